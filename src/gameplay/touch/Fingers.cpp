/*
 * Finds touches by id and casts a camera ray through a screen pixel to learn whether a given
 * object is the first thing hit. Both casts share one ownership test and answer with the hit point
 * or nothing.
 */
#include "gameplay/touch/Fingers.h"

#include "engine/host/Options.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

namespace calm::Fingers {
namespace {

bool isOn(const auto& hit, Ref<Object> object) {
  // A collider on a child counts as the object too when its body sits on the object.
  return hit && (hit->object == object || (hit->body && hit->body->object() == object));
}

}  // namespace

const Touch* find(int id) {
  for (const Touch& touch : Input::touches()) {
    if (touch.id == id) return &touch;
  }
  return nullptr;
}

Vec3 toViewport(Vec2 pixels) { return {glm::clamp(pixels / Screen::size(), 0.f, 1.f), 0}; }

std::optional<Vec3> hitOn(Ref<Object> object, const Camera& camera, Vec2 pixels, float length, LayerMask layers) {
  const std::optional<RayHit> hit = Physics::raycast(camera.screenRay(pixels), length, layers);
  if (!isOn(hit, object)) return {};
  return hit->point;
}

std::optional<Vec3> hitOn2D(Ref<Object> object, const Camera& camera, Vec2 pixels, float length, LayerMask layers) {
  const std::optional<RayHit2D> hit = Physics2D::pick(camera.screenRay(pixels), layers);
  // The 2D pick takes no length, so the limit is applied here, after isOn has proved that there is
  // a hit.
  if (!isOn(hit, object) || hit->distance > length) return {};
  return Vec3(hit->point, 0);
}

}  // namespace calm::Fingers
