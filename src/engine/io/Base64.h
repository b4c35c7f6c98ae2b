#pragma once

#include "engine/io/Json.h"

/// The standard alphabet, with padding.
namespace calm::Base64 {

std::string encode(std::string_view bytes);
/// Spare bits in the last group are ignored. Throws DataError on anything else that is not Base64.
std::string decode(std::string_view text);

}  // namespace calm::Base64
