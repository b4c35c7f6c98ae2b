/*
 * Builds meshes from recipes and renews what is derived from their vertices: the normals, the
 * bounds and the version.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshRecipe.h"

namespace calm {

std::shared_ptr<Mesh> Mesh::fromJson(const Json& recipe) { return std::make_shared<Mesh>(buildMesh(recipe)); }

void Mesh::computeNormals() {
  normals.assign(positions.size(), Vec3());
  for (const auto& part : parts) {
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
      const Vec3 a = positions.at(part[i]), b = positions.at(part[i + 1]), c = positions.at(part[i + 2]);
      // The cross product is twice the triangle's area long, so large triangles turn a shared
      // vertex's normal more than small ones.
      const Vec3 weightedByArea = glm::cross(b - a, c - a);
      for (std::size_t corner = i; corner < i + 3; ++corner) normals[part[corner]] += weightedByArea;
    }
  }
  // Not normalized(), to which the sum around a very small triangle is no direction.
  for (Vec3& normal : normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::changed() {
  // One counter for all meshes, so a version can serve as a key for cached data.
  static std::uint64_t lastVersion = 0;
  version_ = ++lastVersion;
  bounds_ = positions.empty() ? Bounds() : Bounds{positions.front(), positions.front()};
  for (Vec3 position : positions) bounds_.include(position);
}

}  // namespace calm
