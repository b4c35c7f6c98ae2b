#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calm {

/// Data that is malformed or not of the shape its reader expects.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. The `as` readers throw DataError on another kind.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral T>
  Json(T value) : Json(std::int64_t(value)) {}
  Json(double value);
  /// Kept as the shortest decimal that reads back as the same float, so 0.1f is written "0.1".
  Json(float value);
  Json(std::string value);
  Json(const char* value);
  Json(Array value);
  Json(Members value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json object(Members members = {});
  static Json array(Array items = {});
  /// Throws DataError on malformed or absurdly nested text.
  static Json parse(std::string_view text);
  static std::optional<Json> tryParse(std::string_view text);
  std::string dump() const;

  bool isNull() const { return value_.index() == 0; }
  bool isBool() const { return value_.index() == 1; }
  bool isInteger() const { return value_.index() == 2; }
  bool isNumber() const { return value_.index() == 2 || value_.index() == 3; }
  bool isText() const { return value_.index() == 4; }
  bool isArray() const { return value_.index() == 5; }
  bool isObject() const { return value_.index() == 6; }

  bool asBool() const;
  std::int64_t asInteger() const;
  int asInt() const;
  double asDouble() const;
  float asFloat() const { return float(asDouble()); }
  const std::string& asText() const;
  const Array& items() const;
  const Members& members() const;

  /// Items or members; 0 for anything else.
  std::size_t size() const;
  bool has(std::string_view key) const { return find(key); }
  const Json* find(std::string_view key) const;
  /// Null when there is no such member or item.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;
  /// Replaces or appends a member; a null becomes an object first.
  Json& set(std::string_view key, Json value);
  /// A null becomes an array first.
  Json& push(Json value);
  bool operator==(const Json& other) const;

 private:
  [[noreturn]] void wrongKind(const char* expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace calm
