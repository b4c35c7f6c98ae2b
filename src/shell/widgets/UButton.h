#pragma once

#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"

namespace calm {

/// The base of a button that shows whether it is both pressed and under the pointer.
class UButton : public Component {
 public:
  /// The same object's when empty.
  Ref<PointerEvents> et;
  bool isIn = false, isDown = false;

  /// `AddEvent(&PointerEvents::click, ...)`; the callback ends with this button.
  void AddEvent(Event<PointerEvent> PointerEvents::*eventType, std::function<void(const PointerEvent&)> callback);

 protected:
  virtual void Initialize() {}
  virtual void OnHoverOver() = 0;
  virtual void OnHoverOut() = 0;

  void onWake() override;
};

/// Grows while it is held.
class UButtonScale : public UButton {
 public:
  Vec3 hoverScale{1.1f};
  float tweenDuration = 0.1f;

  bool IsTweening() const { return tweener.active(); }

 protected:
  void Initialize() override { orgScale = object()->localScale(); }
  void OnHoverOver() override { scaleTo(hoverScale); }
  void OnHoverOut() override { scaleTo(orgScale); }
  void onDisable() override;

 private:
  void scaleTo(Vec3 scale);

  Tween tweener;
  Vec3 orgScale;
};

}  // namespace calm
