#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace {

constexpr float kNudgeScale = 1.12f, kNudgeSeconds = 0.6f;

}  // namespace

/// Advice for a toy that is shaken or tilted: one wording for a phone, and one that names the keys. It bounces when the
/// player tries a finger instead. See `motionHint` in content/kit.libsonnet.
class MotionHint : public Component {
 public:
  Ref<Object> withSensor, withKeys;
  /// Off in a toy that takes touches too.
  bool bouncesOnTouch = true;

 private:
  void onStart() override {
    withSensor->setActive(Input::hasMotionSensor());
    withKeys->setActive(!Input::hasMotionSensor());
  }

  void onUpdate() override {
    if (!bouncesOnTouch || !Input::pressed()) return;
    tweens.cancel(object());
    object()->setLocalScale(kNudgeScale);
    tweens.scale(object(), 1, kNudgeSeconds).ease(Ease::OutElastic);
  }
};

CALM_COMPONENT(MotionHint) { FIELDS(withSensor, withKeys, bouncesOnTouch); }

}  // namespace calm
