/*
 * Packs a value's JSON and its type's name into Base64 text, and unpacks such text again with
 * checks.
 */
#include "shell/widgets/SettingsStoreSerializer.h"

#include "engine/io/Base64.h"

namespace calm {

std::string SettingsStoreSerializer::wrap(const std::type_info& type, const Json& value) {
  const std::string serialized = Base64::encode(Json::object({{"type", type.name()}, {"value", value}}).dump());
  // Measured after Base64, which adds a third, so the JSON may take up to 786432 bytes.
  if (serialized.size() > kMaxLength) throw DataError("the value is too large to save");
  return serialized;
}

Json SettingsStoreSerializer::unwrap(const std::type_info& type, const std::string& serialized) {
  if (serialized.size() > kMaxLength) throw DataError("the saved value is too large");
  const Json wrapped = Json::parse(Base64::decode(serialized));
  if (!wrapped.has("value")) throw DataError("not a saved value");
  const Json& value = wrapped["value"];
  // A null passes whatever type is asked for, as Encode(nullptr) writes the name of void.
  if (!value.isNull() && wrapped["type"].asText() != type.name()) throw DataError("the saved value is of another type");
  return value;
}

}  // namespace calm
