#pragma once

#include "engine/io/Parse.h"

namespace calm {

/// The number in one of a name's '_'-separated fields, counted from 0. A clone's suffix is left out.
inline std::optional<float> numberInName(std::string_view name, int field) {
  for (; field > 0; --field) {
    const std::size_t separator = name.find('_');
    if (separator == name.npos) return {};
    name.remove_prefix(separator + 1);
  }
  return parseNumber<float>(name.substr(0, name.find_first_of("_(")));
}

}  // namespace calm
