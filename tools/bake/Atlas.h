#pragma once

#include <map>

#include "Svg.h"

namespace calm {

/// The .sprite and .png files of pictures given by resource path. The small ones share the textures
/// `atlasPath`-1, -2 and so on, unless that is empty; each of the others has the texture of its own path.
std::map<std::string, std::string> spriteFiles(const std::map<std::string, Picture>& pictures,
                                               const std::string& atlasPath, const Cache& cache);

}  // namespace calm
