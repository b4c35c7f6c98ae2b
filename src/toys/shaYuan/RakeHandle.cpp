#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace calm {
namespace {

/// How quickly the rake turns to trail behind the way it is pulled, per second.
constexpr float kTurnRate = 12;
/// Pulls shorter than this, in world units, leave its heading alone.
constexpr float kLeastPull = 0.02f;
/// The teeth mark the sand only once the rake has turned this near to across the pull, so that a pull in a new
/// direction does not start with a hook.
constexpr float kMarkingTurn = 8;

}  // namespace

/// Lets a finger that lands on the rake pull it about the garden, its head turned across the pull, within the sand.
class RakeHandle : public Component {
 public:
  LayerMask layerMask;
  /// The corners of the rectangle that the rake's middle stays in.
  Vec2 least{-4, -6}, most{4, 6};
  /// What its teeth leave in the sand.
  Ref<WorldTrail> marks;

 private:
  int finger_ = -1;
  Vec2 grip_{0};

  void onUpdate() override {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    for (const Touch& touch : Input::touches()) {
      const Vec2 point(camera->screenToWorld({touch.position, 0}));
      if (finger_ < 0 && touch.phase == TouchPhase::Began) {
        const Ref<Collider2D> hit = Physics2D::overlapPoint(point, layerMask);
        if (hit && hit->object()->isBelow(object())) {
          finger_ = touch.id;
          grip_ = Vec2(object()->position()) - point;
        }
      } else if (touch.id == finger_ && touch.lifted()) {
        finger_ = -1;
        mark(false);
      } else if (touch.id == finger_ && touch.phase == TouchPhase::Moved) {
        pull(glm::clamp(point + grip_, least, most));
      }
    }
  }

  void pull(Vec2 to) {
    const Vec3 from = object()->position();
    const Vec2 step = to - Vec2(from);
    if (glm::length(step) < 1e-5f) return;
    object()->setPosition({to, from.z});
    if (glm::length(step) < kLeastPull) return;
    // The handle points the way the rake is pulled, so that its teeth drag behind.
    const float heading = glm::degrees(std::atan2(step.y, step.x)) - 90;
    const float now = object()->localEuler().z;
    const float turn = std::remainder(heading - now, 360.f);
    object()->setLocalEuler({0, 0, now + turn * std::min(1.f, kTurnRate * Time::delta())});
    mark(std::abs(turn) < kMarkingTurn);
  }

  void mark(bool on) {
    if (!marks || marks->emitting == on) return;
    if (on) marks->beginStroke();
    marks->emitting = on;
  }
};

CALM_COMPONENT(RakeHandle) { FIELDS(layerMask, least, most, marks); }

}  // namespace calm
