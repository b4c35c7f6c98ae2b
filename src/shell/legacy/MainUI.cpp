/*
 * Brings the menu's buttons, titles and advertisements up to date whenever it is enabled.
 * ReflashUI can also be called alone after a sound or vibration setting has changed.
 */
#include "shell/legacy/MainUI.h"

#include "platform/QxUtils.h"
#include "shell/MyGameManager.h"
#include "shell/ToyLauncher.h"

namespace calm {

CALM_COMPONENT(MainUI) {
  FIELDS(homeBtn, soundBtn, vibrationBtn, oldUI_title_cn_obj, oldUI_title_en_obj, newUI_OPZIONI);
}

void MainUI::onEnable() {
  ReflashUI();
  ShowAD();
  // The two titles belong to the older look, so the newer one leaves them alone.
  if (MyGameManager::isNewUI) return;
  oldUI_title_cn_obj->setActive(MyGameManager::isChinese());
  oldUI_title_en_obj->setActive(!MyGameManager::isChinese());
}

void MainUI::ReflashUI() {
  (MyGameManager::isNewUI ? newUI_OPZIONI : homeBtn)->setActive(false);
  showSwitch(soundBtn, MyGameManager::IsOpenSound());
  showSwitch(vibrationBtn, MyGameManager::IsOpenVibration());
}

void MainUI::ShowAD() {
  const auto show = [this](bool withPrivacy) {
    // The callback may run after ShowAD has returned, so it holds its values by copy and is bound
    // to this component's life. The actions given to RunAd refer to the local `show` and must run
    // before ShowAD returns.
    QxUtils::registerServerInitEvent(whileAlive([this, withPrivacy] {
      if (withPrivacy) QxUtils::showPrivacyWidget(QxAdParame{.parent = object(), .right = 0, .bottom = 600});
      QxUtils::showMoreGamesWidget(QxAdParame{.parent = object(), .left = 0, .top = 400, .scale = 0.8f});
      QxUtils::adManager->showNativeIconAd({.top = 350, .right = 0});
      QxUtils::adManager->showBannerAd(QxAdLocation::Home);
    }));
  };
  MyGameManager::RunAd([&] { show(true); }, [&] { show(false); }, {});
}

}  // namespace calm
