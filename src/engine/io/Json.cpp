/*
 * Turns JSON text into a Json tree and back, leaving tokenising, string quoting and the printing
 * of fractions to nlohmann's library. Parser events go to TreeBuilder, which keeps a stack of
 * unfinished containers and files each finished value in the one around it; dump() walks the tree
 * through append(). The `as` readers, items() and members() check the kind first and throw through
 * wrongKind(), while a lookup that finds nothing yields a shared null.
 */
#include "engine/io/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace calm {
namespace {

// Counts open containers: 256 levels parse, the 257th bracket throws. Copying, dumping and
// destroying a tree recurse with its depth, so the cap also bounds their use of the stack for
// parsed text.
constexpr std::size_t kDeepestNesting = 256;

/// Builds our own tree straight from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  Json result;

  bool null() override { return put({}); }
  bool boolean(bool value) override { return put(value); }
  bool number_integer(std::int64_t value) override { return put(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Values above INT64_MAX would turn negative as an int64, so they become doubles and lose
    // digits: 18446744073709551615 is kept as about 1.8e19.
    return put(value > INT64_MAX ? Json(double(value)) : Json(value));
  }
  bool number_float(double value, const std::string&) override { return put(value); }
  bool string(std::string& value) override { return put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(std::string& name) override {
    // The name arrives before its value and waits here. A nested container goes on top of the
    // stack with a key of its own, so this one is still there when close() files the child.
    open_.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw DataError(error.what());
  }

 private:
  struct Container {
    Json value;
    std::string key;
  };

  bool open(Json container) {
    if (open_.size() >= kDeepestNesting) throw DataError("JSON is nested too deeply");
    open_.push_back({std::move(container), {}});
    return true;
  }
  bool close() {
    Json finished = std::move(open_.back().value);
    open_.pop_back();
    return put(std::move(finished));
  }
  bool put(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& parent = open_.back(); parent.value.isArray()) {
      parent.value.push(std::move(value));
    } else {
      // A repeated name replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3} gives
      // a=3, then b=2.
      parent.value.set(parent.key, std::move(value));
    }
    return true;
  }

  std::vector<Container> open_;
};

std::string quote(const std::string& text) {
  // With the replace handler, bytes that are not valid UTF-8 come out as U+FFFD; the default
  // handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append(std::string& out, const Json& json) {
  const char* separator = "";
  if (json.isObject()) {
    out += '{';
    for (const auto& [key, value] : json.members()) {
      out += std::exchange(separator, ",") + quote(key) + ':';
      append(out, value);
    }
    out += '}';
  } else if (json.isArray()) {
    out += '[';
    for (const Json& item : json.items()) append(out += std::exchange(separator, ","), item);
    out += ']';
  } else if (json.isText()) {
    out += quote(json.asText());
  } else if (json.isInteger()) {
    out += std::to_string(json.asInteger());
  } else if (json.isNumber()) {
    // A whole double keeps its fraction, as in "2.0", so it parses back as a double and not as an
    // integer. NaN and infinity come out as null.
    out += nlohmann::json(json.asDouble()).dump();
  } else {
    out += json.isNull() ? "null" : json.asBool() ? "true" : "false";
  }
}

double shortestDecimal(float value) {
  char digits[32];
  // 0.1f widened directly is 0.10000000149011612; printed as a float it is "0.1", which reads back
  // as the double 0.1.
  double result = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
  return result;
}

const Json& nothing() {
  static const Json null;
  return null;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(float value) : value_(shortestDecimal(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Members value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// The copy is complete before the old value goes, so a tree can be assigned a part of itself.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::object(Members members) { return Json(std::move(members)); }
Json Json::array(Array items) { return Json(std::move(items)); }

Json Json::parse(std::string_view text) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::optional<Json> Json::tryParse(std::string_view text) {
  try {
    return parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string Json::dump() const {
  std::string out;
  append(out, *this);
  return out;
}

void Json::wrongKind(const char* expected) const {
  throw DataError(fmt::format("expected {}, found {:.60}", expected, dump()));
}

bool Json::asBool() const {
  if (!isBool()) wrongKind("true or false");
  return std::get<bool>(value_);
}

std::int64_t Json::asInteger() const {
  if (isInteger()) return std::get<std::int64_t>(value_);
  // Takes 2.0 but not 2.5. NaN fails the comparison with itself, infinity the size test, and 9e18
  // lies just under 2^63, so the cast below cannot overflow.
  if (!isNumber() || asDouble() != std::trunc(asDouble()) || std::abs(asDouble()) > 9e18) wrongKind("a whole number");
  return std::int64_t(asDouble());
}

int Json::asInt() const {
  if (!std::in_range<int>(asInteger())) wrongKind("a 32-bit number");
  return int(asInteger());
}

double Json::asDouble() const {
  if (!isNumber()) wrongKind("a number");
  return isInteger() ? double(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

const std::string& Json::asText() const {
  if (!isText()) wrongKind("a text");
  return std::get<std::string>(value_);
}

const Json::Array& Json::items() const {
  if (!isArray()) wrongKind("a list");
  return std::get<Array>(value_);
}

const Json::Members& Json::members() const {
  if (!isObject()) wrongKind("an object");
  return std::get<Members>(value_);
}

std::size_t Json::size() const { return isArray() ? items().size() : isObject() ? members().size() : 0; }

// The pointer leads into the member vector, so a later set() that appends may leave it dangling.
const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = find(key);
  return member ? *member : nothing();
}

const Json& Json::operator[](std::size_t index) const {
  return isArray() && index < size() ? items()[index] : nothing();
}

Json& Json::set(std::string_view key, Json value) {
  if (isNull()) value_ = Members();
  if (const Json* member = find(key)) {
    *const_cast<Json*>(member) = std::move(value);
  } else {
    // For a value that is neither null nor an object, find() gave nullptr and members() throws
    // here, before anything changes.
    const_cast<Members&>(members()).emplace_back(key, std::move(value));
  }
  return *this;
}

Json& Json::push(Json value) {
  if (isNull()) value_ = Array();
  const_cast<Array&>(items()).push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // Makes 1 equal 1.0. Two integers are compared exactly instead, and objects are equal only with
  // their members in the same order.
  if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return asDouble() == other.asDouble();
  return value_ == other.value_;
}

}  // namespace calm
