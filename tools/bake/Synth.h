#pragma once

#include "Cache.h"
#include "engine/io/Json.h"

namespace calm {

/// The FLAC file of a recipe, as content/voices.libsonnet describes them. Throws DataError.
std::string synthesise(const Json& recipe, const Cache& cache);

}  // namespace calm
