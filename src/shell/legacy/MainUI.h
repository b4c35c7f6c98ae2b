#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// The older main menu, shown in place of the newer one while `isNewUI` is off.
class MainUI : public Component {
 public:
  Ref<Object> homeBtn, soundBtn, vibrationBtn, oldUI_title_cn_obj, oldUI_title_en_obj, newUI_OPZIONI;

  void ReflashUI();
  void ShowAD();

 protected:
  void onEnable() override;
};

}  // namespace calm
