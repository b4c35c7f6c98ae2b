#include "engine/physics3d/Physics.h"
#include "engine/ui/Text.h"
#include "platform/QxUtils.h"

// Components that only templates use.
namespace calm {

/// Changes a scale, without easing, while it is held.
class UI_Button_PressScale : public Component, public PressHandler {
 public:
  /// Its own object when empty.
  Ref<Object> targetObj;
  Vec3 pressDownScale{1.3f}, pressUpScale{1};

  void onPointerDown(const PointerEvent&) override { setScale(pressDownScale); }
  void onPointerUp(const PointerEvent&) override { setScale(pressUpScale); }

 private:
  void setScale(Vec3 scale) {
    if (!targetObj) targetObj = object();
    targetObj->setLocalScale(scale);
  }
};
CALM_COMPONENT(UI_Button_PressScale) { FIELDS(targetObj, pressDownScale, pressUpScale); }

/// Shows an object while it is held.
class UI_Button_PressChangeImage : public Component, public PressHandler {
 public:
  Ref<Object> pressShowImgObj;

  void onPointerDown(const PointerEvent&) override { show(true); }
  void onPointerUp(const PointerEvent&) override { show(false); }

 private:
  void show(bool shown) {
    if (pressShowImgObj) pressShowImgObj->setActive(shown);
  }
};
CALM_COMPONENT(UI_Button_PressChangeImage) { FIELDS(pressShowImgObj); }

/// Keeps an element of an overlay canvas over a model.
class UIFllowerModel : public Component {
 public:
  Ref<Object> m_TargeModel;

 protected:
  void onUpdate() override {
    const Ref<Camera> camera = Camera::main();
    if (m_TargeModel && camera) object()->setPosition(camera->worldToScreen(m_TargeModel->position()));
  }
};
CALM_COMPONENT(UIFllowerModel) { FIELDS(m_TargeModel); }

/// Turns a label in the world to a camera that looks down from its right.
class TextNameItem : public Component {
 public:
  Ref<Text> textName;

 protected:
  void onWake() override { textName = object()->getAbove<Text>(); }
  void onUpdate() override {
    textName->object()->setRotation(lookRotation({-180, -40, Camera::main()->object()->forward().z}));
  }
};
CALM_COMPONENT(TextNameItem) { FIELDS(textName); }

class LimitSpeed : public Component {
 public:
  /// Units a second.
  float maxSpeed = 200;
  /// The same object's when empty.
  Ref<Body> rigid;

 protected:
  void onWake() override {
    if (!rigid) rigid = get<Body>();
  }
  void onPhysicsStep() override {
    if (rigid->speed() > maxSpeed) rigid->setVelocity(clampLength(rigid->velocity(), maxSpeed));
  }
};
CALM_COMPONENT(LimitSpeed) { FIELDS(maxSpeed, rigid); }

/// Looks its configuration flag up, which logs it, and does no more.
class SetImage : public Component {
 protected:
  void onEnable() override { QxUtils::getConfigBooleanValue("showPatternOne", false); }
};
CALM_COMPONENT(SetImage) {}

// These do nothing.

class MyScrollVideContent : public Component {};
CALM_COMPONENT(MyScrollVideContent) {}

class ScrollOffset : public Component {};
CALM_COMPONENT(ScrollOffset) {}

class SetPos : public Component {};
CALM_COMPONENT(SetPos) {}

struct otherConfig : Component {
  Ref<Object> obj;
};
CALM_COMPONENT(otherConfig) { FIELDS(obj); }

}  // namespace calm
