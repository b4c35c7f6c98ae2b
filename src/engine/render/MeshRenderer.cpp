/*
 * Decides which material each part of a mesh is drawn with, makes private copies of materials on
 * request, and ties the mesh's bones to objects by name. Bones are looked up on loading and again
 * whenever bindBones is called.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshPose.h"

namespace calm {

CALM_COMPONENT(MeshRenderer) {
  BASE(Renderer);
  FIELDS(mesh, material, materials, color, castsShadows, receivesShadows, rig, blendWeights, bones_);
}

const Material& MeshRenderer::materialOf(int part) const {
  static const Material kPlain;
  // A negative part turns into a huge number here and falls through to `material`.
  if (std::size_t(part) < materials.size() && materials[part]) return *materials[part];
  return material ? *material : kPlain;
}

Material& MeshRenderer::ownMaterial(int part) {
  const bool usesList = part > 0 || !materials.empty() || (mesh && mesh->parts.size() > 1);
  if (usesList && std::size_t(part) >= materials.size()) materials.resize(part + 1);
  // Both lists are resized before a reference into one of them is taken, since resizing could move
  // the elements.
  if (std::size_t(part) >= owned_.size()) owned_.resize(part + 1);
  Asset<Material>& slot = usesList ? materials[part] : material;
  // Copies when the slot is empty or holds a material other than the one copied earlier, so
  // repeated calls return the same object.
  if (!slot || slot != owned_[part]) slot = owned_[part] = materialOf(part).copy();
  return *slot;
}

int MeshRenderer::blendShapeIndex(std::string_view name) const {
  if (!mesh) return -1;
  const auto found = std::ranges::find(mesh->blendShapes, name, &Mesh::BlendShape::name);
  return found == mesh->blendShapes.end() ? -1 : int(found - mesh->blendShapes.begin());
}

float MeshRenderer::blendWeight(int shape) const {
  return std::size_t(shape) < blendWeights.size() ? blendWeights[shape] : 0;
}

void MeshRenderer::setBlendWeight(int shape, float weight) {
  if (shape < 0) return;
  if (std::size_t(shape) >= blendWeights.size()) blendWeights.resize(shape + 1);
  blendWeights[shape] = weight;
}

void MeshRenderer::bindBones() {
  bones_.clear();
  if (!mesh) return;
  // Keeps the order of boneNames, so that a bone's number in the skin is also its index here.
  for (const std::string& name : mesh->boneNames) {
    Ref<Object> bone = (rig ? rig : object())->findBelow(name);
    if (!bone && !rig && object()->parent()) bone = object()->parent()->findBelow(name);
    if (!bone) throw DataError("the rig has no bone " + name);
    bones_.push_back(bone);
  }
}

Bounds MeshRenderer::bounds() const {
  if (!mesh) return {object()->position(), object()->position()};
  return MeshPose(*this, &Object::worldMatrix).bounds();
}

void MeshRenderer::onLoaded() {
  if (bones_.empty()) bindBones();
}

void MeshRenderer::onCopied(const Component& original) {
  const auto& source = static_cast<const MeshRenderer&>(original);
  for (std::size_t part = 0; part < source.owned_.size(); ++part) {
    // Where the original still draws with its private copy, this renderer makes its own; otherwise
    // a change to one would show on both.
    if (source.owned_[part].get() == &materialOf(int(part))) ownMaterial(int(part));
  }
}

}  // namespace calm
