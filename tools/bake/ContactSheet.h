#pragma once

#include "Cache.h"

namespace calm {

/// Draws the baked sprites whose paths start with `prefix` side by side, each with its name and size.
void writeContactSheet(const fs::path& resourceTree, const std::string& prefix, const fs::path& pngFile);

}  // namespace calm
