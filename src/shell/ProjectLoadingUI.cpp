/*
 * Drives the loading screen: a bar, a row of blinking dots, a drifting background and the panels
 * of the current edition and platform. Enabling the object restarts the bar, background and dots;
 * the first start then picks logos and panels, and physics steps fill the bar until the screen is
 * hidden. The tweens are held in one list that is killed on disabling, so the next showing starts
 * without leftovers.
 */
#include "shell/ProjectLoadingUI.h"

#include "engine/ui/Image.h"
#include "platform/PlatUtils.h"
#include "shell/AssestBundleManager.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"

namespace calm {

CALM_COMPONENT(ProjectLoadingUI) {
  FIELDS(progress, curProgress, loadSpeed, originLoadSpeed, loadEnterSmallGameLoadSpeed, p1, p2, p3, oneStepTime,
         cnObjs, enObjs, dians_cn, dians_en, logos, oppoMiniGamePanel, wxMiniGamePanel, androidPanel,
         androidPanel_curGameIcon, mascot);
}

namespace {

// The bar stops adding once it has reached 0.95, though the last step may pass it: at 0.008 a step
// it goes from 0.944 to 0.952 after 119 steps and rests there.
constexpr float kFullestFill = 0.95f, kDotSeconds = 0.3f, kIconScale = 1.5f;
// The position in this list is cast to a LogoName, so the words must stay in the order of that
// enum's values.
constexpr const char* kEditionWords[] = {"dorvaPilenStrucka", "mibruKasteloFi", "lumaTarenVeshko", "grisolTamberNu",
                                         "zentaPorvikEbo"};

/// Of the children named `prefix` and an edition's word, shows the current edition's.
void showEditionChild(Ref<Object> parent, const std::string& prefix) {
  for (int edition = 0; edition < int(std::size(kEditionWords)); ++edition) {
    // A parent need not have a child for every edition; missing ones are passed over.
    if (const Ref<Object> child = parent->find(prefix + kEditionWords[edition])) {
      child->setActive(LogoName(edition) == MyGameManager::curLogoName);
    }
  }
}

}  // namespace

void ProjectLoadingUI::showForGame(Ref<Image> icon) {
  loadSpeed = loadEnterSmallGameLoadSpeed;
  if (icon) {
    const Ref<Object> shown = androidPanel_curGameIcon->object();
    androidPanel_curGameIcon->sprite = icon->sprite;
    shown->setSize(icon->object()->size());
    shown->setLocalScale(icon->object()->localScale() * kIconScale);
    shown->setActive(true);
    mascot->setActive(false);
  }
  // Activation comes last, so the icon and the pace are in place when the screen appears.
  object()->setActive(true);
}

void ProjectLoadingUI::hide() {
  object()->setActive(false);
  loadSpeed = originLoadSpeed;
}

void ProjectLoadingUI::stopLoading() {
  // The pending tween would otherwise go on calling showDots. The background keeps drifting, as
  // its tweens are left alone.
  nextDot_.kill();
  progress->object()->parent()->setActive(false);
  for (const auto* dots : {&dians_cn, &dians_en}) {
    // The text is the parent of its dots and is reached through the first one, so an empty list
    // has to be skipped.
    if (!dots->empty()) dots->front()->parent()->setActive(false);
  }
}

void ProjectLoadingUI::onEnable() {
  Log::info("打开加载界面");
  progress->fillAmount = curProgress = 0;
  startBackground();
  showDots(1);
}

void ProjectLoadingUI::onStart() {
  MyTool::ShowLanguageObjs(cnObjs, enObjs);
  showLogo();
  showEditionPanel();
  // At start-up the screen is shown before the language is known.
  showDots(1);
}

void ProjectLoadingUI::onPhysicsStep() {
  // The screen can be up before ProjectStart has set its Instance, and then the bar moves at the
  // steady pace.
  const Ref<AssestBundleManager> packages =
      ProjectStart::Instance ? ProjectStart::Instance->assestBundleManager : nullptr;
  if (const std::optional<float> share = packages ? packages->downloadShare() : std::nullopt) {
    // A slow server must not look nearly done.
    progress->fillAmount = curProgress = *share;
  } else if (progress->fillAmount < kFullestFill) {
    progress->fillAmount = curProgress += loadSpeed;
  }
}

void ProjectLoadingUI::onDisable() { allTweens.killAll(); }

void ProjectLoadingUI::showLogo() {
  logos->setActive(!MyGameManager::isHideNewUI_Logo);
  if (logos->activeSelf() && MyGameManager::isChinese()) showEditionChild(logos, "cn_");
}

void ProjectLoadingUI::showEditionPanel() {
  using enum DebugTestRunPlatform;
  // An imitated platform counts in debug runs alone; elsewhere it is Null and the real platform
  // decides.
  const DebugTestRunPlatform imitated = PlatUtils::isDebug() ? MyGameManager::debugTestRunPlatform : Null;
  androidPanel->setActive(PlatUtils::isAndroid() || imitated == Android_Home || imitated == Android_Overseas);
  wxMiniGamePanel->setActive(PlatUtils::isWechat() || imitated == WeChat);
  oppoMiniGamePanel->setActive(PlatUtils::isOppoKyx() || imitated == oppoMiniGame);
  if (oppoMiniGamePanel->activeSelf()) showOppoPanel();
}

void ProjectLoadingUI::showOppoPanel() {
  if (MyGameManager::curLogoName == LogoName::zentaPorvikEbo) return;
  showEditionChild(oppoMiniGamePanel, "info_");
  // Unlike the pass in showLogo, this also runs when the language is not Chinese.
  logos->find("cn_lumaTarenVeshko")->setActive(MyGameManager::curLogoName == LogoName::lumaTarenVeshko);
}

void ProjectLoadingUI::startBackground() {
  // The places are recorded on the first showing, before any tween has moved a piece. Later
  // showings start from them, wherever the last one stopped.
  if (std::exchange(isFirstEnable, false)) {
    p1_start_worldPos = p1->position();
    p2_start_worldPos = p2->position();
    p3_start_worldPos = p3->position();
  }
  p1->setPosition(p1_start_worldPos);
  p2->setPosition(p2_start_worldPos);
  driftToEnd(p2);
  loopPiece(p3);
}

// A piece goes from p3's place to p2's, on to p1's, and then jumps back to p3's. As p2 sets out
// one leg ahead and each leg takes oneStepTime, the two moving pieces stay a leg apart.
void ProjectLoadingUI::loopPiece(Ref<Object> piece) {
  piece->setPosition(p3_start_worldPos);
  tweens.move(piece, p2_start_worldPos, oneStepTime).ease(Ease::Linear).in(allTweens).onComplete([this, piece] {
    driftToEnd(piece);
  });
}

void ProjectLoadingUI::driftToEnd(Ref<Object> piece) {
  tweens.move(piece, p1_start_worldPos, oneStepTime).ease(Ease::Linear).in(allTweens).onComplete([this, piece] {
    loopPiece(piece);
  });
}

void ProjectLoadingUI::showDots(int count) {
  const auto& dots = MyGameManager::isChinese() ? dians_cn : dians_en;
  for (int i = 0; i < int(dots.size()); ++i) dots[i]->setActive(i < count);
  // onEnable and onStart both start the dots, so the earlier timer must go or two chains would run
  // at once. The count goes 1, 2, 3 and back to 1.
  nextDot_.kill();
  nextDot_ = tweens.after(this, kDotSeconds, [this, count] { showDots(count % 3 + 1); }).in(allTweens);
}

}  // namespace calm
