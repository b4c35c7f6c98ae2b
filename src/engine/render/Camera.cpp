/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen.
 * halfHeightAt() is the common measure: the projection matrix uses it at the near plane, and
 * viewSizeAt() at any distance, from which the point and ray conversions follow. A change to the
 * framing belongs there, or rays and points would no longer match the picture.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Options.h"
#include "engine/render/View.h"

namespace calm {
namespace {

constexpr float kDesignAspect = 9.f / 16;

/// In the order in which they were enabled.
std::vector<Ref<Camera>> activeCameras;

}  // namespace

CALM_COMPONENT(Camera) {
  type.wakeOrder = -20;
  FIELDS(isMain, order, orthographic, orthographicSize, fieldOfView, keepWidth, nearPlane, farPlane, clear, background,
         layers, target);
}

Ref<Camera> Camera::main() {
  // Searched from the back, so the latest enabled wins. Cameras that draw into a texture are
  // passed over.
  auto found = std::find_if(activeCameras.rbegin(), activeCameras.rend(),
                            [](Ref<Camera> camera) { return camera && camera->isMain && !camera->target; });
  return found == activeCameras.rend() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::all() {
  std::vector<Ref<Camera>> cameras = activeCameras;
  std::erase(cameras, nullptr);
  // The sort is stable, so cameras of equal order stay in the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });
  return cameras;
}

void Camera::onEnable() { activeCameras.push_back(this); }

void Camera::onDisable() { std::erase(activeCameras, Ref<Camera>(this)); }

float Camera::aspect() const {
  const Vec2 size = target ? Vec2(target->width(), target->height()) : Screen::size();
  return size.x / size.y;
}

float Camera::halfHeightAt(float distance, float aspect) const {
  // At an aspect of 0.45 the stretch is 0.5625 / 0.45 = 1.25: a half height of 5 becomes 6.25, and
  // the half width stays at 2.81. Screens wider than 9:16 keep the height and show more at the
  // sides.
  const float stretch = keepWidth ? std::max(1.f, kDesignAspect / aspect) : 1;
  return stretch * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kToRadians / 2));
}

Mat4 Camera::viewMatrix() const { return viewFrom(object()->position(), object()->rotation()); }

Mat4 Camera::projectionMatrix(float aspect) const {
  const float y = halfHeightAt(nearPlane, aspect), x = y * aspect;
  return orthographic ? glm::orthoLH_NO(-x, x, -y, y, nearPlane, farPlane)
                      : glm::frustumLH_NO(-x, x, -y, y, nearPlane, farPlane);
}

Vec2 Camera::viewSizeAt(float distance) const { return 2 * halfHeightAt(distance, aspect()) * Vec2(aspect(), 1); }

Vec3 Camera::worldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(object()->rotation()) * (point - object()->position());
  const Vec2 size = viewSizeAt(local.z);
  // A perspective view has no size at distance 0, so such a point is put in the centre instead of
  // being divided by zero. Behind the camera the size is negative and mirrors the point, so
  // callers must look at z.
  return {size.y == 0 ? Vec2(0.5f) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
  return object()->position() + object()->rotation() * Vec3((Vec2(point) - 0.5f) * viewSizeAt(point.z), point.z);
}

Vec3 Camera::worldToScreen(Vec3 point) const { return worldToViewport(point) * Vec3(Screen::size(), 1); }

Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld(point / Vec3(Screen::size(), 1)); }

Ray Camera::viewportRay(Vec2 point) const {
  // The offset at distance 1, with 1 as its depth, is the direction itself. Orthographic rays are
  // parallel and differ only in where they start.
  const Vec3 direction = orthographic ? kForward : normalized(Vec3((point - 0.5f) * viewSizeAt(1), 1));
  return {viewportToWorld({point, nearPlane}), object()->rotation() * direction};
}

Ray Camera::screenRay(Vec2 point) const { return viewportRay(point / Screen::size()); }

bool Camera::sees(const Bounds& bounds) const { return Frustum(projectionMatrix() * viewMatrix()).touches(bounds); }

}  // namespace calm
