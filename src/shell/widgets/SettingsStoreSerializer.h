#pragma once

#include "engine/io/Store.h"
#include "engine/scene/Fields.h"

namespace calm {

/// Keeps a value among the saved ones as Base64 text. It takes any type that a template's field can have and that
/// holds no links; a struct lists its members with CALM_RECORD. The text names its type only so that another can be
/// refused: the caller alone decides what is built.
class SettingsStoreSerializer {
 public:
  /// The longest text that is written or read.
  static constexpr std::size_t kMaxLength = 1 << 20;

  template <Storable T>
  static std::string Encode(const T& serializableObject) {
    return wrap(typeid(T), Codec<T>::write(serializableObject));
  }
  static std::string Encode(std::nullptr_t) { return wrap(typeid(void), Json()); }

  /// Nothing for an encoded null. Throws DataError for any text that is not an encoded T.
  template <Storable T>
  static std::optional<T> Decode(const std::string& serialized) {
    const Json value = unwrap(typeid(T), serialized);
    return value.isNull() ? std::nullopt : std::optional<T>(decode<T>(value));
  }

  template <class T>
  static void Save(const std::string& prefKey, const T& serializableObject) {
    Store::setText(prefKey, Encode(serializableObject));
  }

  /// Nothing when the key holds nothing.
  template <Storable T>
  static std::optional<T> Load(const std::string& prefKey) {
    const Json saved = Store::get(prefKey);
    return saved.isNull() ? std::nullopt : Decode<T>(saved.asText());
  }

 private:
  static std::string wrap(const std::type_info& type, const Json& value);
  static Json unwrap(const std::type_info& type, const std::string& serialized);
};

}  // namespace calm
