/*
 * Turns pointer events into the isIn and isDown flags and tells the subclass when the pressed look
 * begins and ends; UButtonScale answers by tweening its scale.
 */
#include "shell/widgets/UButton.h"

namespace calm {

CALM_COMPONENT(UButton) { FIELDS(et, isIn, isDown); }

CALM_COMPONENT(UButtonScale) {
  BASE(UButton);
  FIELDS(hoverScale, tweenDuration);
}

void UButton::AddEvent(Event<PointerEvent> PointerEvents::*eventType,
                       std::function<void(const PointerEvent&)> callback) {
  (*et.*eventType).add(this, std::move(callback));
}

void UButton::onWake() {
  if (!et) et = get<PointerEvents>();
  AddEvent(&PointerEvents::enter, [this](const PointerEvent&) {
    isIn = true;
    if (isDown) OnHoverOver();
  });
  AddEvent(&PointerEvents::down, [this](const PointerEvent&) {
    isDown = true;
    OnHoverOver();
  });
  AddEvent(&PointerEvents::up, [this](const PointerEvent&) {
    isDown = false;
    // If the pointer left first, the exit handler has already called OnHoverOut().
    if (isIn) OnHoverOut();
  });
  AddEvent(&PointerEvents::exit, [this](const PointerEvent&) {
    isIn = false;
    if (isDown) OnHoverOut();
  });
  Initialize();
}

void UButtonScale::scaleTo(Vec3 scale) {
  tweener.kill();
  if (object()->localScale() != scale) tweener = widgetTweens.scale(object(), scale, tweenDuration);
}

void UButtonScale::onDisable() {
  tweener.kill();
  // The killed tween may have stopped half way, so the scale is put back at once.
  object()->setLocalScale(orgScale);
}

}  // namespace calm
