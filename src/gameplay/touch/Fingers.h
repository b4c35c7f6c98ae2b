#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace calm {

class Camera;

/// What the components that poll touches share.
namespace Fingers {

/// The touch with that id in this frame, or null.
const Touch* find(int id);
/// Screen pixels as fractions of the screen, clamped to it.
Vec3 toViewport(Vec2 pixels);
/// Whether a movement is more than rounding.
inline bool isMovement(Vec3 delta) { return glm::dot(delta, delta) >= 1e-10f; }
/// Where the camera's ray through a screen point meets `object`, when the first 3D collider in its way is on that
/// object or belongs to its body.
std::optional<Vec3> hitOn(Ref<Object> object, const Camera& camera, Vec2 pixels, float length, LayerMask layers);
/// The same among 2D colliders; z is 0.
std::optional<Vec3> hitOn2D(Ref<Object> object, const Camera& camera, Vec2 pixels, float length, LayerMask layers);

}  // namespace Fingers
}  // namespace calm
