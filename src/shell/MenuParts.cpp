/*
 * Shows a menu icon's lock, passes handle drags on to the main menu, and animates a row of icons.
 * The lock joins the configured demand for a video with the stored unlocks. The row recomputes its
 * opacity and scale at every late update from its height on the screen and the time since it was
 * shown.
 */
#include "shell/MenuParts.h"

#include "engine/host/Options.h"
#include "engine/ui/Canvas.h"
#include "shell/MyGameManager.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(LevelCheck) { FIELDS(isUnLock); }
CALM_COMPONENT(mainUI_huaTiao) { FIELDS(newUI_MainUI_1, isDraging); }
CALM_COMPONENT(MenuRow) { FIELDS(group); }

void LevelCheck::SetIsLock(bool isNeedVedioLockInConfig) {
  const Ref<Object> icon = object();
  isUnLock = !isNeedVedioLockInConfig || MyGameManager::isUnlockedByVideo(icon->name);
  icon->find("name")->setActive(true);
  icon->find("nameBg")->setActive(true);
  icon->find("lockPanel")->setActive(!isUnLock);
  icon->find("lockPanel/cn")->setActive(MyGameManager::isChinese());
  icon->find("lockPanel/en")->setActive(!MyGameManager::isChinese());
}

void mainUI_huaTiao::onDrag(const PointerEvent& event) { newUI_MainUI_1->dragHandleTo(event.position.y); }

void MenuRow::onEnable() { shownSeconds_ = 0; }

void MenuRow::onLateUpdate() {
  constexpr float kHalfHeight = 270, kSwellSeconds = 0.4f, kRippleSpeed = 7000, kSmallest = 0.86f;
  // Time also counts for a row off the screen, so one scrolled in later has already arrived. A row
  // 1400 below the top starts at 0.1 s and is complete at 0.5 s.
  shownSeconds_ += Time::unscaledDelta();
  const float y = object()->position().y, top = float(Screen::height());
  if (y < -kHalfHeight || y > top + kHalfHeight) {
    group->alpha = 0;
    return;
  }
  // When the menu opens, the rows arrive in a ripple from the top.
  const float arrival = clamp01((shownSeconds_ - (top - y) / kRippleSpeed + 0.1f) / kSwellSeconds);
  const float inView = inverseLerp(-kHalfHeight, kHalfHeight / 2, y);
  group->alpha = clamp01(arrival * 4);
  group->object()->setLocalScale(
      glm::mix(kSmallest, 1.f, eased(Ease::OutBack, arrival) * eased(Ease::OutQuad, inView)));
}

}  // namespace calm
