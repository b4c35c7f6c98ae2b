#pragma once

#include "engine/io/Json.h"

namespace calm {

/// Runs a reader of nested data, so that a mistake is reported as "place: what".
template <class Read>
auto within(std::string_view place, Read read) {
  try {
    return read();
  } catch (const DataError& error) {
    throw DataError(std::string(place) + ": " + error.what());
  }
}

/// The items of a list that may be absent.
inline const Json::Array& itemsOf(const Json& json) {
  static const Json::Array none;
  return json.isNull() ? none : json.items();
}

/// Reads each member of an object that may be absent, as `read(name, value)`.
template <class Read>
void readMembers(const Json& json, Read read) {
  if (json.isNull()) return;
  for (const auto& member : json.members()) within(member.first, [&] { read(member.first, member.second); });
}

}  // namespace calm
