#pragma once

#include "Cache.h"
#include "engine/math/Math.h"

namespace calm {

/// A rasterised picture and what its root's attributes say of it.
struct Picture {
  /// Names the pixels.
  std::string key;
  std::string png;
  Int2 texels;
  Vec2 size;
  Vec2 pivot{0.5f};
  Vec4 border;
  bool mayShareTexture = true;
};

/// `libraries` are SVG documents from which the picture takes the ids that it uses and does not define, the first
/// that has one winning. Throws DataError.
Picture rasterise(const std::string& svg, const std::vector<std::string>& libraries, const Cache& cache);

}  // namespace calm
