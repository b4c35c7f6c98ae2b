/*
 * Keeps the enabled renderers in order and draws sprites as one kind of them. onEnable files the
 * renderer under the next number of a shared counter, onDisable erases that entry, and all() walks
 * the map by ascending number. SpriteRenderer takes its rectangle from area() for both bounds and
 * painting, so the two agree.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

namespace calm {
namespace {

std::map<std::uint64_t, Ref<Renderer>> activeRenderers;
std::uint64_t lastTurn = 0;

}  // namespace

CALM_COMPONENT(Renderer) { FIELDS(sortingLayer, sortingOrder); }

CALM_COMPONENT(SpriteRenderer) {
  BASE(Renderer);
  FIELDS(sprite, color, pixelsPerUnit, size, flipX, flipY, blend);
}

std::vector<Renderer*> Renderer::all() {
  std::vector<Renderer*> renderers;
  renderers.reserve(activeRenderers.size());
  for (const auto& [turn, renderer] : activeRenderers) {
    if (renderer) renderers.push_back(renderer.get());
  }
  return renderers;
}

void Renderer::onEnable() {
  turn_ = ++lastTurn;
  activeRenderers.emplace(turn_, this);
}

void Renderer::onDisable() { activeRenderers.erase(turn_); }

bool Renderer::showsIn(const Camera* camera) const { return camera && camera->layers.has(object()->layer); }

// A 200 by 100 sprite at 100 pixels per unit with a centred pivot covers {-1, -0.5, 2, 1}.
// Flipping mirrors the pivot, so 0.25 becomes 0.75.
Rect SpriteRenderer::area() const {
  const Vec2 extent = size != Vec2() || !sprite ? size : sprite->size / pixelsPerUnit;
  Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Bounds SpriteRenderer::bounds() const {
  const Rect local = area();
  return Bounds{Vec3(local.min(), 0), Vec3(local.max(), 0)}.transformed(object()->worldMatrix());
}

void SpriteRenderer::paint(Painter& painter) {
  if (!sprite) return;
  Mat4 toWorld = object()->drawnMatrix();
  Rect local = area();
  if (flipX) {
    // Axis and rectangle are mirrored together, so the picture flips but stays within area(): a
    // span of -0.5 to 1.5 becomes -1.5 to 0.5, which the negated axis maps back.
    toWorld[0] = -toWorld[0];
    local.x = -local.max().x;
  }
  if (flipY) {
    toWorld[1] = -toWorld[1];
    local.y = -local.max().y;
  }
  painter.setTransform(toWorld);
  painter.setBlend(blend);
  // The area is in world units but borders are in sprite pixels, hence the border scale.
  painter.sliced(*sprite, local, color, 1 / pixelsPerUnit);
}

}  // namespace calm
