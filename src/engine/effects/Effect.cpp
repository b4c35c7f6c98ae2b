/*
 * Advances the joined effects once a frame and paints them as world-space triangles. paintEffect()
 * takes the view's directions from the painter's camera and sets the blend around paintShapes(),
 * whose shapes end up in draw().
 */
#include "engine/effects/Effect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"

namespace calm {
namespace {

Roster<Effect> running;
const FrameHook hook(Phase::Effects, [] { running.each("an effect", [](Effect& effect) { effect.advance(); }); });

}  // namespace

void Effect::Shape::quad(const std::array<PaintVertex, 4>& corners) {
  // Counted from the vertices already there, so this must come before the insertion: with four
  // present, the new quad is 4 5 6, 4 6 7.
  for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(vertices.size() + corner));
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Effect::join(Component& owner) {
  running.join(owner, *this);
  shown();
}

float Effect::unit() const {
  const Vec3 scale = glm::abs(object()->worldScale());
  return std::max(scale.x, scale.y);
}

void Effect::paintEffect(Painter& painter, Color tint) const {
  View view;
  if (const Camera* camera = painter.camera()) {
    const Ref<Object> viewer = camera->object();
    view = {viewer->right(), viewer->up(), viewer->forward()};
    // Without an eye, the view has only its directions, as suits a canvas or an orthographic
    // camera.
    if (!camera->orthographic && !onCanvas_) view.eye = viewer->position();
  }
  painter.setTransform(Mat4(1));
  painter.setBlend(blend);
  paintShapes(painter, view, tint);
  painter.setBlend(Blend::Normal);
}

void Effect::draw(Painter& painter, const Sprite* picture, Shape& shape) {
  if (shape.indices.empty()) return;
  if (picture) {
    for (PaintVertex& vertex : shape.vertices) vertex.uv = picture->uv(vertex.uv);
  }
  painter.triangles(picture ? picture->texture.get() : nullptr, shape.vertices, shape.indices);
  shape.vertices.clear();
  shape.indices.clear();
}

}  // namespace calm
