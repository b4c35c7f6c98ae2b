#pragma once

#include "engine/render/Mesh.h"

namespace calm {

/// One of the shapes of MeshRecipe.h, as a mesh of one part with normals and UVs. `commonMembers` are those that
/// the recipe may have besides the shape's own.
Mesh buildShape(const Json& recipe, float detail, std::string_view commonMembers);

}  // namespace calm
