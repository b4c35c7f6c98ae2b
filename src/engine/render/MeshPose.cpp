/*
 * Works out where a renderer's mesh lies once blend shapes and bones have moved it. The
 * constructor gathers the matrices and the weights that are not 0; bounds() and deform() then
 * apply the shapes first and the bones after them. The pose points into the mesh, which must
 * outlive it unchanged.
 */
#include "engine/render/MeshPose.h"

namespace calm {
namespace {

constexpr float kWholeShape = 100;
constexpr std::size_t kRememberedMeshes = 256;

/// For each bone, the box around the vertices that it moves, in the mesh's space.
const std::vector<std::optional<Bounds>>& reachOfBones(const Mesh& mesh) {
  static std::unordered_map<std::uint64_t, std::vector<std::optional<Bounds>>> byVersion;
  if (byVersion.size() > kRememberedMeshes) byVersion.clear();
  auto& boxes = byVersion[mesh.version()];
  // A new entry is empty and gets filled below. An edit without Mesh::changed() keeps the version,
  // and so the old boxes.
  if (boxes.size() == mesh.bindPoses.size()) return boxes;
  boxes.assign(mesh.bindPoses.size(), {});
  for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
    const Vec3 position = mesh.positions[vertex];
    for (int i = 0; i < 4; ++i) {
      const std::size_t bone = mesh.skin[vertex].bones[i];
      if (mesh.skin[vertex].weights[i] == 0 || bone >= boxes.size()) continue;
      if (!boxes[bone]) boxes[bone] = Bounds{position, position};
      boxes[bone]->include(position);
    }
  }
  return boxes;
}

Vec3 longestOffset(const Mesh::BlendShape& shape) {
  Vec3 longest;
  for (Vec3 offset : shape.positionOffsets) longest = glm::max(longest, glm::abs(offset));
  return longest;
}

}  // namespace

MeshPose::MeshPose(const MeshRenderer& renderer, MatrixOf matrixOf)
    : mesh_(renderer.mesh.get()), toWorld_((*renderer.object().*matrixOf)()) {
  const Mesh& mesh = *mesh_;
  // Bones count only if each vertex has a skin entry and each bind pose a bone; otherwise the mesh
  // is posed as a rigid one. The other methods rely on this when they index `skin`.
  if (mesh.skin.size() == mesh.positions.size() && renderer.bones().size() == mesh.bindPoses.size()) {
    bones_.reserve(mesh.bindPoses.size());
    for (const Ref<Object>& bone : renderer.bones()) {
      // bones_.size() is the index of the bone being added. Vertices of a bone that is gone follow
      // the renderer's object.
      bones_.push_back(bone ? (*bone.*matrixOf)() * mesh.bindPoses[bones_.size()] : toWorld_);
    }
  }
  for (std::size_t i = 0; i < mesh.blendShapes.size(); ++i) {
    const float weight = renderer.blendWeight(int(i)) / kWholeShape;
    if (weight != 0) shapes_.push_back({&mesh.blendShapes[i], weight});
  }

  const glm::mat3 axes(bones_.empty() ? toWorld_ : bones_.front());
  // The longest axis counts: a scale of (1, 2, 3) gives 3.
  scale_ = std::sqrt(std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
  mirrored_ = glm::determinant(axes) < 0;
  // The bones' matrices already include the way to the world, so applying toWorld_ as well would
  // move the mesh twice.
  if (!bones_.empty()) toWorld_ = Mat4(1);
}

Bounds MeshPose::bounds() const {
  Vec3 margin;
  // Added up as if every shape pushed its farthest vertex the same way, so the box may be too
  // large but not too small for the shapes.
  for (const Shape& shape : shapes_) margin += std::abs(shape.weight) * longestOffset(*shape.offsets);
  auto place = [&](const Bounds& box, const Mat4& matrix) {
    return Bounds{box.min - margin, box.max + margin}.transformed(matrix);
  };
  if (bones_.empty()) return place(mesh_->bounds(), toWorld_);

  std::optional<Bounds> whole;
  const auto& reach = reachOfBones(*mesh_);
  for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
    if (!reach[bone]) continue;
    const Bounds box = place(*reach[bone], bones_[bone]);
    whole = whole ? Bounds{glm::min(whole->min, box.min), glm::max(whole->max, box.max)} : box;
  }
  return whole.value_or(Bounds{});
}

// The results follow the order of `vertices`, not the mesh's numbering. Without bones they stay in
// the mesh's space, with toWorld_ still to be applied.
void MeshPose::deform(std::span<const std::uint32_t> vertices, std::vector<Vertex>& result) const {
  result.clear();
  result.reserve(vertices.size());
  for (const std::uint32_t index : vertices) {
    Vertex vertex{mesh_->positions[index], normalOf(*mesh_, index)};
    for (const auto& [offsets, weight] : shapes_) {
      if (index < offsets->positionOffsets.size()) vertex.position += weight * offsets->positionOffsets[index];
      if (index < offsets->normalOffsets.size()) vertex.normal += weight * offsets->normalOffsets[index];
    }
    if (!bones_.empty()) {
      const Mesh::Skin& skin = mesh_->skin[index];
      const Vec3 p = vertex.position, n = vertex.normal;
      Vec4 position, normal;
      for (int i = 0; i < 4; ++i) {
        if (skin.weights[i] == 0 || skin.bones[i] >= bones_.size()) continue;
        const Mat4& bone = bones_[skin.bones[i]];
        position += skin.weights[i] * (bone[0] * p.x + bone[1] * p.y + bone[2] * p.z + bone[3]);
        // A direction takes no translation, so bone[3] is left out. The sum is not brought back to
        // length 1.
        normal += skin.weights[i] * (bone[0] * n.x + bone[1] * n.y + bone[2] * n.z);
      }
      vertex = {Vec3(position), Vec3(normal)};
    }
    result.push_back(vertex);
  }
}

}  // namespace calm
