#pragma once

#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace calm {

/// How a material lets what lies behind it show.
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// Helpers for lists and materials.
namespace Drellik_Tool_Static {

/// Any uniform shuffle serves; this one draws from the game's source, so that a seeded run replays.
template <class List>
void ShuffleList(List& list) {
  auto n = list.size();
  while (n > 1) {
    const auto k = std::size_t(rng().below(int(n)));
    --n;
    std::swap(list[k], list[n]);
  }
}

/// Throws std::invalid_argument for a missing material.
RenderingMode GetRenderingMode(const Material* material);
/// Sets the blending, depth writing and cut-off of a mode, and keeps its settings by their usual names.
void SetRenderingMode(Material* material, RenderingMode mode);

}  // namespace Drellik_Tool_Static
}  // namespace calm
