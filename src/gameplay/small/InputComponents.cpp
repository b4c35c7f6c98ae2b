// Small components about keys and touches, which only templates use.
#include "engine/host/Options.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "gameplay/touch/Fingers.h"
#include "shell/MyGameManager.h"

namespace calm {

class InputFromKeyboard : public Component {
 public:
  /// A key's name, as Input knows it.
  std::string tasto;
  Event<> callback;

 protected:
  void onUpdate() override {
    if (Input::keyPressed(tasto)) callback();
  }
};
CALM_COMPONENT(InputFromKeyboard) { FIELDS(tasto, callback); }

/// Fires in every frame in which the first touch is on its 3D collider. No touch counts as one at (0, 0).
class SimpleOnKeep : public Component {
 public:
  LayerMask layerMask = ~LayerMask::only(Layers::kNoRays);
  Event<> onKeep;

 protected:
  void onStart() override { teleCamera = Camera::main(); }
  void onUpdate() override {
    constexpr float kReach = 100;
    const Vec2 pointer = Input::touchCount() > 0 ? Input::touches().front().position : Vec2(0);
    if (onKeep.boundCount() > 0 && Fingers::hitOn(object(), *teleCamera, pointer, kReach, layerMask)) onKeep();
  }

 private:
  Ref<Camera> teleCamera;
};
CALM_COMPONENT(SimpleOnKeep) { FIELDS(layerMask, onKeep); }

/// Shows a copy of `modelloTocco` under every finger, just in front of the camera.
class TouchVisualizer : public Component {
 public:
  Ref<Object> modelloTocco;

 protected:
  void onStart() override {
    telecamera = Camera::main();
    modelloTocco->setActive(false);
    for (Ref<Object>& marker : tocchiObj) marker = instantiate(modelloTocco, {object(), Vec3(0), fromEuler({})});
  }

  void onUpdate() override {
    const std::span<const Touch> touches = Input::touches();
    for (std::size_t i = 0; i < tocchiObj.size(); ++i) {
      tocchiObj[i]->setActive(i < touches.size());
      if (i < touches.size()) tocchiObj[i]->setPosition(placeUnder(touches[i]));
    }
  }

 private:
  Vec3 placeUnder(const Touch& touch) const {
    return telecamera->screenToWorld({touch.position, telecamera->nearPlane + 0.1f});
  }

  std::array<Ref<Object>, Input::kMaxTouches> tocchiObj;
  Ref<Camera> telecamera;
};
CALM_COMPONENT(TouchVisualizer) { FIELDS(modelloTocco); }

/// Takes the pointer in its rectangle and draws nothing.
class NonDrawingImage : public Graphic {
 public:
  NonDrawingImage() { hittable = true; }
  void paint(Painter&, Color) override {}
};
CALM_COMPONENT(NonDrawingImage) { BASE(Graphic); }

/// Makes the distance at which a drag begins the same length on every screen.
class AdaptingEventSystemDragThreshold : public Component {
 public:
  int referenceDPI = 100;
  float referencePixelDrag = 8;
  bool runOnAwake = true;
  float dpi = 0;

  void UpdatePixelDrag(float screenDpi) {
    Pointer::dragThreshold = int(std::lrint(referencePixelDrag * screenDpi / float(referenceDPI)));
  }

 protected:
  void onWake() override {
    if (runOnAwake) UpdatePixelDrag(dpi = Screen::kDotsPerInch);
  }
};
CALM_COMPONENT(AdaptingEventSystemDragThreshold) {
  FIELDS(referenceDPI, referencePixelDrag, runOnAwake, dpi);
  HANDLERS(UpdatePixelDrag);
}

/// Vibrates when a finger enters it.
class Test : public Component, public PressHandler, public HoverHandler {
 public:
  bool isClicked = false;

  void onPointerDown(const PointerEvent&) override { isClicked = true; }
  void onPointerExit(const PointerEvent&) override { isClicked = false; }
  void onPointerEnter(const PointerEvent&) override {
    constexpr int kMilliseconds = 25;
    if (!isClicked) MyGameManager::Vibrate(kMilliseconds);
  }
};
CALM_COMPONENT(Test) { FIELDS(isClicked); }

}  // namespace calm
