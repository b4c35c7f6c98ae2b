/*
 * Turns the play that a game reports into a filling bar and, once the bar is full, into a
 * celebration and a leaderboard popup. An accepted report passes through AddJieYaJinDuTiao, a fill
 * tween, onFillEnd, celebrate, openPopup and showResult, until finishRound runs the callback and
 * empties the bar. canAdd, celebrating_ and waitingRoundEnd_ decide what becomes of a report that
 * arrives in between. Closing is locked while the player's row climbs.
 */
#include "shell/RankUI.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_gameUI.h"

namespace calm {

CALM_COMPONENT(RankUI) {
  FIELDS(jieYaJinDuZhi, canAdd, isStoppingMiniGame, lastStage, jieYaZhi, jieYaPaiMing, name_100, content, winAni,
         closeButton, cnObjs, enObjs, scrollRect, jinDuTiaoFinish, jieYaTanChuangClip, jieYaPaiMingUpClip, yanHuaSource,
         canEnable);
  HANDLERS(Btn_Close);
}

namespace {

// A full bar shows face 8, as 100 / 12.5 = 8.
constexpr float kPointsPerFace = 12.5f, kWholeFillSeconds = 2.5f, kLastFillSeconds = 0.01f;
constexpr float kCelebrationSeconds = 1, kPauseBeforeClimbSeconds = 0.7f, kFireworksSeconds = 3;

Ref<newUI_gameUI> overlay() { return ProjectStart::Instance->gameUI; }

}  // namespace

Ref<RankUI> RankUI::Instance() {
  const Ref<ProjectStart> boot = ProjectStart::Instance;
  return boot && boot->myGameManager ? boot->myGameManager->rankUI : nullptr;
}

void RankUI::onEnable() {
  if (canEnable) ShowUI();
}

void RankUI::onStart() { MyTool::ShowLanguageObjs(cnObjs, enObjs); }

void RankUI::onDisable() {
  rankUI_tanChuangCloseCB = {};
  canEnable = true;
  allowClosing(true);
  winAni->setActive(false);
  allTweens.killAll();
  if (yanHuaSource) yanHuaSource->stop();
}

void RankUI::AddJieYaJinDuTiao(float addVal, Action tanChunagCloseCB, bool isAutoShowRankTanChuang) {
  if (!std::isfinite(addVal)) return;
  if (!canAdd) {
    if (addVal >= kFull && tanChunagCloseCB) keepRoundEnd({addVal, tanChunagCloseCB, isAutoShowRankTanChuang});
    return;
  }
  rankUI_tanChuangCloseCB = std::move(tanChunagCloseCB);
  const float sum = jieYaJinDuZhi + addVal;
  // A sum of 12.5 gives face 1 and 50 gives face 4. The cap comes before the cast because a float
  // beyond int's range cannot be converted.
  const int face = int(std::ceil(std::min(sum, 2 * kFull) / kPointsPerFace));
  overlay()->showFace(face, face != std::exchange(lastStage, face));
  canAdd = false;
  jieYaJinDuZhi = std::min(sum, kFull);

  // The exact comparison holds because std::min yields kFull itself once the sum reaches it.
  const bool full = jieYaJinDuZhi == kFull;
  if (full && !MyGameManager::isOpenRankMode) return finishRound();
  // A report of 20 fills for 20 / 100 * 2.5 = 0.5 seconds; the one that completes the bar takes
  // 0.01, whatever its size.
  const float seconds = full ? kLastFillSeconds : addVal / kFull * kWholeFillSeconds;
  overlay()->fillBar(jieYaJinDuZhi / kFull, seconds).ownedBy(this).onComplete([this, full, isAutoShowRankTanChuang] {
    onFillEnd(full && isAutoShowRankTanChuang);
  });
}

/// The callback is all that restarts some games, so it must not be lost with the report.
void RankUI::keepRoundEnd(Report report) {
  if (celebrating_) {
    rankUI_tanChuangCloseCB = std::move(report.closeCallback);
  } else {
    waitingRoundEnd_ = std::move(report);
  }
}

void RankUI::onFillEnd(bool opensPopup) {
  // After celebrate() canAdd stays false until endGame(), so a waiting report handed on below only
  // replaces the callback. After a plain fill it is accepted and fills the bar.
  opensPopup ? celebrate() : void(canAdd = true);
  if (const std::optional<Report> report = std::exchange(waitingRoundEnd_, {})) {
    AddJieYaJinDuTiao(report->addVal, report->closeCallback, report->opensPopup);
  }
}

void RankUI::FullTanChuang(Action tanChunagCloseCB) {
  rankUI_tanChuangCloseCB = std::move(tanChunagCloseCB);
  celebrate();
}

void RankUI::celebrate() {
  // A second call during a celebration stops here, so one celebration earns one credit.
  // FullTanChuang has already replaced the callback by then.
  if (std::exchange(celebrating_, true)) return;
  MyAudios::Instance()->PlaySound(jinDuTiaoFinish);
  overlay()->showFullBar();
  tweens.after(this, kCelebrationSeconds, [this] { openPopup(); }).unscaled().in(overlay()->allTweens);
}

void RankUI::openPopup() {
  isStoppingMiniGame = true;
  // Keeps onEnable from filling the rows on activation; onDisable sets it back.
  canEnable = false;
  object()->setActive(true);
  // In first place there is nobody to pass, so the credit is booked first and the rows drawn next
  // include it. Otherwise the rows show the old standing, from which the climb starts.
  if (jieYaPaiMing == 1) {
    showResult();
    ShowUI();
    return;
  }
  allowClosing(false);
  ShowUI();
  tweens.after(this, kPauseBeforeClimbSeconds, [this] { WatchEndFun(); }).unscaled().in(allTweens);
}

void RankUI::showResult() {
  allowClosing(true);
  MyAudios::Instance()->PlaySound(jieYaTanChuangClip);
  winAni->setActive(true);
  winAni->get<Skeleton>()->reset();
  PlayYanHuaSound();
  AddJieYaZhi();
  const Action interstitial = [] { QxUtils::adManager->showIntersititialAd(QxAdLocation::None); };
  MyGameManager::RunFun_android_weChat(interstitial, interstitial);
}

void RankUI::PlayYanHuaSound() {
  if (!MyGameManager::IsOpenSound()) return;
  yanHuaSource->stop();
  yanHuaSource->play();
  tweens.after(this, kFireworksSeconds, [this] { yanHuaSource->stop(); }).in(allTweens);
}

bool RankUI::canClose() const { return scrollRect->enabled(); }

void RankUI::allowClosing(bool allowed) {
  scrollRect->setEnabled(allowed);
  closeButton->setTint({1, 1, 1, allowed ? 1 : 0.35f});
}

void RankUI::Btn_Close() {
  MyAudios::Instance()->PlayBtnSound();
  if (canClose()) finishRound();
}

void RankUI::finishRound() {
  // Whatever becomes of the game's callback, the popup closes.
  if (const Action callback = std::exchange(rankUI_tanChuangCloseCB, {})) dispatch(this, "the round's end", callback);
  endGame();
  InitJieYaJinDuTiao();
}

void RankUI::endGame() {
  object()->setActive(false);
  // onDisable clears this too, but it does not run if the object was already inactive, as when a
  // full bar ends the round without the popup.
  rankUI_tanChuangCloseCB = {};
  waitingRoundEnd_.reset();
  jieYaJinDuZhi = 0;
  canAdd = true;
  isStoppingMiniGame = celebrating_ = false;
}

void RankUI::InitJieYaJinDuTiao() {
  overlay()->jieYaAllTweens.killAll();
  jieYaJinDuZhi = 0;
  overlay()->InitJieYaJinDuUI();
}

}  // namespace calm
