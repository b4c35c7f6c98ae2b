// Components that show or hide an object, and those that only mark one.
#include "engine/scene/Component.h"
#include "platform/PlatUtils.h"

namespace calm {

class DisattivaSeAndroid : public Component {
 protected:
  void onWake() override {
    if (PlatUtils::isAndroid()) object()->setActive(false);
  }
};
CALM_COMPONENT(DisattivaSeAndroid) {}

/// Shows `obj` again whenever it has been hidden.
class AwakeLuckSpin : public Component {
 public:
  Ref<Object> obj;

 protected:
  void onUpdate() override { obj->setActive(true); }
};
CALM_COMPONENT(AwakeLuckSpin) { FIELDS(obj); }

class TestLiquidsGameMainControl : public Component {
 public:
  static inline Ref<TestLiquidsGameMainControl> Instance;

 protected:
  void onWake() override { Instance = this; }
};
CALM_COMPONENT(TestLiquidsGameMainControl) {}

class DisattivaSeIOS : public Component {};
CALM_COMPONENT(DisattivaSeIOS) {}

class PoolingCamera : public Component {};
CALM_COMPONENT(PoolingCamera) {}

class NewBehaviourScript : public Component {};
CALM_COMPONENT(NewBehaviourScript) {}

class StressBall : public Component {};
CALM_COMPONENT(StressBall) {}

}  // namespace calm
