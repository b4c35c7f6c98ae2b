/*
 * Turns an animation's time into bone poses, and those into coloured triangles. The frame hook
 * moves just the time forward; painting, bounds and bone positions are worked out on demand from
 * the played data, animation, time and skin. Local poses are chained into bone matrices, which
 * then place the vertices of what each slot shows. load() has to run first, because most of the
 * queries read playedData_ without checking it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/scene/Roster.h"

namespace calm {
namespace {

Roster<Skeleton> playing;
const FrameHook hook(Phase::Animation,
                     [] { playing.each("animation", [](Skeleton& skeleton) { skeleton.advance(); }); });

}  // namespace

CALM_COMPONENT(UiSkeleton) {
  BASE(Graphic);
  FIELDS(data, startSkin, startAnimation, startLoop, speed, paused, unscaledTime);
}

CALM_COMPONENT(WorldSkeleton) {
  BASE(Renderer);
  FIELDS(data, startSkin, startAnimation, startLoop, speed, paused, unscaledTime, color, pixelsPerUnit);
}

// Costs one comparison when nothing was replaced, so the entry points can call it freely. After
// copyPlayback() a copy with the same `data` keeps its animation and time.
void Skeleton::load() {
  if (data != playedData_) reset();
}

// The fade is left out, so a copy taken in the middle of one shows the new animation's pose at
// once.
void Skeleton::copyPlayback(const Skeleton& original) {
  skin_ = original.skin_;
  playedData_ = original.playedData_;
  animation_ = original.animation_;
  time_ = original.time_;
  loop_ = original.loop_;
}

// playedData_ is set first because setSkin() and play() call load(), which would otherwise come
// back here without end. Clearing fadeSeconds_ also keeps fadeFrom_, sized for the old bones, from
// being read with new ones.
void Skeleton::reset() {
  playedData_ = data;
  animation_ = nullptr;
  time_ = fadeSeconds_ = 0;
  skin_ = data ? data->defaultSkin() : Skin();
  if (!data) return;
  if (!startSkin.empty()) setSkin(startSkin);
  if (!startAnimation.empty()) play(startAnimation, startLoop);
}

// Needs `data` to be set. An unknown name throws before the running animation is touched.
void Skeleton::play(const std::string& name, bool loop, float fadeSeconds) {
  load();
  const SkeletonData::Animation* animation = data->animation(name);
  if (!animation) throw DataError(format("the skeleton has no animation \"{}\"", name));
  // Must come before the assignments below: it captures the pose shown now, including a fade that
  // is still under way.
  if (fadeSeconds > 0) fadeFrom_ = localPoses();
  fadeSeconds_ = fadeSeconds;
  animation_ = animation;
  loop_ = loop;
  time_ = 0;
}

void Skeleton::setSkin(const std::string& name) {
  load();
  const Skin* skin = data->skin(name);
  if (!skin) throw DataError(format("the skeleton has no skin \"{}\"", name));
  skin_ = *skin;
}

// The slack lets a time that falls just short of the end through rounding count as finished. A
// loop is never finished.
bool Skeleton::finished() const { return animation_ && !loop_ && time_ + Time::kSlack >= animation_->length; }

void Skeleton::advance() {
  load();
  if (animation_ && !paused) time_ += speed * (unscaledTime ? Time::unscaledDelta() : Time::delta());
}

// Needs an animation. Flooring also wraps a negative time: at -0.5 in a loop of 2 seconds the
// result is 1.5. A finished animation is held at exactly its length.
float Skeleton::timeInAnimation() const {
  if (loop_ && animation_->length > 0)
    return float(time_ - std::floor(time_ / animation_->length) * animation_->length);
  return finished() ? animation_->length : float(time_);
}

std::vector<Skeleton::Pose> Skeleton::localPoses() const {
  std::vector<Pose> poses;
  for (const auto& bone : playedData_->bones) poses.push_back(bone.rest);
  if (!animation_) return poses;

  const float time = timeInAnimation(), length = animation_->length;
  for (const auto& keys : animation_->bones) {
    Pose& pose = poses[keys.bone];
    pose.position += Vec2(keys.position.at(time, length));
    pose.rotation += keys.rotation.at(time, length).x;
    pose.scale *= Vec2(keys.scale.at(time, length));
  }
  // Compares the time since play(), not the wrapped one, so a loop shorter than the fade does not
  // fade again on its next round.
  if (fadeSeconds_ <= 0 || time_ >= fadeSeconds_) return poses;

  const float share = float(time_) / fadeSeconds_;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const Pose &from = fadeFrom_[i], to = poses[i];
    // The angle uses deltaAngle() instead of lerp, so that going from 350 to 10 turns 20 degrees
    // onward, not 340 back.
    poses[i] = {lerp(from.position, to.position, share), from.rotation + deltaAngle(from.rotation, to.rotation) * share,
                lerp(from.scale, to.scale, share)};
  }
  return poses;
}

std::vector<glm::mat3> Skeleton::boneMatrices() const {
  std::vector<glm::mat3> matrices;
  for (const Pose& pose : localPoses()) {
    // The number of matrices so far is the number of the current bone. Parents come first in the
    // data, so the parent's matrix is already there.
    const int parent = playedData_->bones[matrices.size()].parent;
    matrices.push_back(parent < 0 ? pose.matrix() : matrices[parent] * pose.matrix());
  }
  return matrices;
}

Vec2 Skeleton::bonePosition(const std::string& name) const {
  const int bone = playedData_->boneIndex(name);
  if (bone < 0) throw DataError(format("the skeleton has no bone \"{}\"", name));
  return Vec2(boneMatrices()[bone][2]);
}

const SkeletonData::SlotKeys* Skeleton::keysOf(int slot) const {
  if (!animation_) return nullptr;
  const auto found = std::ranges::find(animation_->slots, slot, &SkeletonData::SlotKeys::slot);
  return found == animation_->slots.end() ? nullptr : &*found;
}

// Keys are in rising time, so the last one reached wins. With keys at 0.2 and 0.4, time 0.3 shows
// the first, and time 0.1 still shows the slot's own attachment.
std::shared_ptr<const Attachment> Skeleton::attachment(int slot) const {
  const std::string* name = &playedData_->slots.at(slot).attachment;
  if (const auto* keys = keysOf(slot)) {
    for (const auto& [time, keyed] : keys->attachments) {
      if (time <= timeInAnimation()) name = &keyed;
    }
  }
  auto worn = skin_.find(slot, *name);
  return worn ? worn : playedData_->defaultSkin().find(slot, *name);
}

Color Skeleton::slotColor(int slot) const {
  Color color = playedData_->slots[slot].color;
  if (const auto* keys = keysOf(slot)) {
    if (keys->color) color = keys->color.colorAt(timeInAnimation(), animation_->length);
    // Comes after the color so that alpha keys win over the color's alpha. Clamped because an
    // easing such as OutBack can overshoot.
    if (keys->alpha) color.a = clamp01(keys->alpha.at(timeInAnimation(), animation_->length).x);
  }
  return color;
}

void Skeleton::placeVertices(const Attachment& attachment, int bone, std::span<const glm::mat3> matrices,
                             std::vector<PaintVertex>& vertices) const {
  const auto& bones = playedData_->bones;
  const glm::mat3 placement = attachment.placement(), rigid = matrices[bone] * placement;
  std::vector<glm::mat3> pulls;
  for (int puller : attachment.boneIndices) {
    // Read from the right: picture to skeleton at rest, into the puller's space at rest, then to
    // where the puller is now. With every bone at rest this equals `rigid`.
    pulls.push_back(matrices[puller] * glm::inverse(bones[puller].restMatrix) * bones[bone].restMatrix * placement);
  }
  vertices.clear();
  // Weights lie vertex by vertex, one for each pulling bone in the order of boneIndices. With two
  // bones, the third vertex uses weights 4 and 5.
  auto weight = attachment.weights.begin();
  for (Vec2 vertex : attachment.vertices) {
    Vec2 point = pulls.empty() ? transformPoint(rigid, vertex) : Vec2();
    for (const glm::mat3& pull : pulls) point += transformPoint(pull, vertex) * *weight++;
    vertices.push_back({Vec3(point, 0), attachment.sprite ? attachment.sprite->uv(vertex) : vertex});
  }
}

void Skeleton::paintSlots(Painter& painter, Color tint) const {
  if (!playedData_) return;
  const std::vector<glm::mat3> matrices = boneMatrices();
  std::vector<PaintVertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int slot = 0; slot < int(playedData_->slots.size()); ++slot) {
    const auto shown = attachment(slot);
    if (!shown) continue;
    const Color color = tint * slotColor(slot) * shown->color;
    if (color.a <= 0) continue;
    placeVertices(*shown, playedData_->slots[slot].bone, matrices, vertices);
    for (PaintVertex& vertex : vertices) vertex.color = color;
    // The painter takes 16-bit indices; the finest grid has 65 x 65 = 4225 vertices, well within
    // them.
    indices.assign(shown->triangles.begin(), shown->triangles.end());
    painter.setBlend(playedData_->slots[slot].blend);
    painter.triangles(shown->sprite ? shown->sprite->texture.get() : nullptr, vertices, indices);
  }
  painter.setBlend(Blend::Normal);
}

// Colors are not consulted, so a slot faded to nothing still counts and the bounds do not jump
// during a fade.
Bounds Skeleton::extent() const {
  Bounds bounds;
  if (!playedData_) return bounds;
  const std::vector<glm::mat3> matrices = boneMatrices();
  std::vector<PaintVertex> vertices;
  for (int slot = 0; slot < int(playedData_->slots.size()); ++slot) {
    const auto shown = attachment(slot);
    if (!shown) continue;
    placeVertices(*shown, playedData_->slots[slot].bone, matrices, vertices);
    for (const PaintVertex& vertex : vertices) bounds.include(vertex.position);
  }
  return bounds;
}

void UiSkeleton::onEnable() {
  Graphic::onEnable();
  load();
  playing.join(*this, *this);
}

void WorldSkeleton::onEnable() {
  Renderer::onEnable();
  load();
  playing.join(*this, *this);
}

// At 100 pixels per unit, 250 pixels become 2.5 units. pixelsPerUnit must not be zero.
Mat4 WorldSkeleton::pixelsToWorld() const { return object()->drawnMatrix() * compose({}, {}, Vec3(1 / pixelsPerUnit)); }

void WorldSkeleton::paint(Painter& painter) {
  painter.setTransform(pixelsToWorld());
  paintSlots(painter, color);
}

}  // namespace calm
