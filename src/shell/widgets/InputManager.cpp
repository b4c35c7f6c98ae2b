/*
 * Each frame turns the first touch into down, press, drag and up events, then checks the back key.
 * With the time scale at 0 or below neither is looked at.
 */
#include "shell/widgets/InputManager.h"

#include "engine/input/Input.h"
#include "platform/PlatUtils.h"

namespace calm {

CALM_COMPONENT(InputManager) {}

void InputManager::onUpdate() {
  if (Time::scale() <= 0) return;
  if (Input::touchCount() > 0) followFinger({Input::touches().front().position, 0});
  if (CheckAndroidEscapeKeyState()) {
    ResetAndroidEscapeKeyState();
    onEscape();
  }
}

void InputManager::followFinger(Vec3 finger) {
  const Vec3 before = mousePosition;
  // buttonDown pairs the events: a second down needs an up in between, and an up without a down is
  // dropped.
  if (Input::pressed() && !std::exchange(buttonDown, true)) onMouseDown(mousePosition = finger);
  if (Input::released() && std::exchange(buttonDown, false)) onMouseUp(mousePosition = finger);
  if (!Input::held() || !buttonDown) return;
  onMousePress(mousePosition);
  mousePosition = finger;
  if (before != finger) onMouseDrag(mousePosition);
}

bool InputManager::CheckAndroidEscapeKeyState() const {
  const bool hasBackKey = PlatUtils::isAndroid() || PlatUtils::isDebug();
  return hasBackKey && Input::keyReleased("Escape") && Time::now() - timeEscape > timeEscapeInterval;
}

}  // namespace calm
