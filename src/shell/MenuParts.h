#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace calm {

class newUI_mainUI;
class UiGroup;

/// The lock of one menu icon.
class LevelCheck : public Component {
 public:
  bool isUnLock = true;

  /// Works on a hidden icon too, since the overlay can unlock a game while the menu is away.
  void SetIsLock(bool isNeedVedioLockInConfig);
};

/// The menu's scroll handle.
class mainUI_huaTiao : public Component, public DragHandler {
 public:
  Ref<newUI_mainUI> newUI_MainUI_1;
  bool isDraging = false;

  void onBeginDrag(const PointerEvent&) override { isDraging = true; }
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent&) override { isDraging = false; }

 protected:
  void onDisable() override { isDraging = false; }
};

/// A row of icons. It is not drawn while off the screen, and swells into place when it comes into view.
class MenuRow : public Component {
 public:
  Ref<UiGroup> group;

 protected:
  void onEnable() override;
  void onLateUpdate() override;

 private:
  float shownSeconds_ = 0;
};

}  // namespace calm
