/*
 * Runs a round of the red-light game: the doll's turns, the lamp, the clock, the shots, the result
 * and the return to play after a loss. Two timers share one green time: the coroutine dollCycle,
 * which turns the head and ends IsSafeState, and the countdown in onUpdate, which turns the lamp
 * red. showGreenLight sets the length for both. Runners ask IsSafeState before they run and report
 * their deaths here. m_IsStartGame gates the clock, the countdown and the finish line;
 * onSetGameResult drops it and FuHuo raises it again, while the doll may go on in between.
 */
#include "squid/muTouRen/WoodenManController.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidAssets.h"
#include "squid/common/SquidSwitches.h"
#include "squid/muTouRen/PlayerController.h"
#include "squid/muTouRen/Props.h"

namespace calm {

CALM_COMPONENT(WoodenManController) {
  BASE(TQ::BaseGameComponent);
  FIELDS(m_TotalRoleCount, m_CurrentRemainRoleCount, m_TotalTime, m_SmallTotalTime, m_girlTurnTime, m_dangerousTime,
         m_safeTime, m_CurrentDiminishingIndex, bgAudioPitch, m_IsStartGame, IsSafeState, isInMySafeState,
         lineWinMeshRender, bossRender, lineStart, playerModelPar, templateEnemy, obstacle_level_1, obstacle_level_2,
         obstacle_level_3, redLightImg, tipText, bgAudioSource, checkStartPoints, checkEndPoints, dollAnimator,
         turnClip);
}

namespace {

constexpr float kFacingAway = 0, kFacingField = 180, kDollFadeSeconds = 0.25f;
constexpr float kPitchStep = 0.1f, kHighestPitch = 1.8f;
constexpr float kResultDelaySeconds = 2.1f, kLeastSecondsForRevive = 2;
constexpr float kSteadyLineDistance = 155, kBlinkSeconds = 0.1f;
constexpr float kCameraSeconds = 1.5f, kFollowHeight = -50.5f, kFollowPitch = 10;
/// Above a runner's feet.
const Vec3 kShotHeight{0, 10, 0};

}  // namespace

void WoodenManController::onClickStartGameCB() {
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  QxGameAnalytics::GameStart(StagedGameInfo::find("muTouRen")->storedDifficulty() + 1, "木头人");
  object()->find("GameCanvas/tip")->setActive(true);
  ProjectStart::Instance->gameUI->HideSquicGameUI();
  m_Bt_StartGame->setActive(false);
  // This is the z that CameraMove will keep, so following sets in without a jump. With the player
  // at -200 and an offset of -80 the camera glides to -280.
  const float behindPlayer = m_PlayerObj->position().z + m_CameraCtrl->m_diffDistanceZ;
  glideCamera({0, kFollowHeight, behindPlayer}, kFollowPitch, [this] { beginPlay(); });
}

void WoodenManController::beginPlay() {
  for (const Ref<Object>& shown :
       {m_PlayerNameObj, m_UITipNode, m_UIRemainTime->object(), m_UIRemainPersonCount->object()}) {
    shown->setActive(true);
  }
  m_CameraCtrl->InitCameraData();
  turnHead(kFacingAway).onComplete([this] { dollCycle_ = run(dollCycle()); });
}

// The doll

/// Begins with the doll looking away, and ends when a green time runs out while the game stands still.
Task WoodenManController::dollCycle() {
  showGreenLight();
  while (true) {
    co_await waitSeconds(m_safeTime);
    if (!m_IsStartGame) co_return;
    MyAudios::Instance()->PlaySound(turnClip);
    co_await turnHead(kFacingField);
    // Danger begins when the head has arrived. The lamp is red before that, as its countdown
    // starts in showGreenLight and does not include the turns. With turns of 0.5 seconds it leads
    // by half a second in the first round and by one second in later ones.
    IsSafeState = false;
    co_await waitSeconds(m_dangerousTime);
    // Moving is allowed as soon as she begins to turn away.
    showGreenLight();
    co_await turnHead(kFacingAway);
  }
}

Tween WoodenManController::turnHead(float degrees) {
  dollAnimator->crossFade(degrees == kFacingField ? "watch" : "sing", kDollFadeSeconds);
  return tweens.rotateLocal(m_GirlHeadObj, Vec3(0, degrees, 0), m_girlTurnTime).in(allTweens);
}

void WoodenManController::showGreenLight() {
  isInMySafeState = IsSafeState = true;
  tipText->text = MyGameManager::isChinese() ? "允许活动" : "Green Light";
  // With the default values the green times are 4, 3.2, 2.4 and 1.6 seconds, and from then on 1,
  // since 0.8 is below the floor.
  m_safeTime =
      std::max(m_MinsafeTime, m_InitSafeTime - m_DiminishingSafeTimeInterval * float(m_CurrentDiminishingIndex++));
  if (!m_PlayerCtrl->onGetIsNoOperastate()) {
    bgAudioSource->pitch = bgAudioPitch;
    if (MyGameManager::IsOpenSound()) bgAudioSource->play();
    bgAudioPitch = std::min(bgAudioPitch + kPitchStep, kHighestPitch);
  }
  m_WarningUIObj->setActive(false);
  m_UIStopNode->setActive(false);
  drawRunnerStates(true);

  IsProessDaoJiShi = true;
  m_proess_total = m_safeTime;
  m_UIProess->fillAmount = redLightImg->fillAmount = m_small_proess_time = 0;
  greenSince_ = Time::now();
  // Only the first green light starts the game. Later ones must not, for the doll can go on after
  // a result and would set a finished round going again.
  if (std::exchange(isFristGoin, false)) m_IsStartGame = true;
}

void WoodenManController::showRedLight() {
  IsProessDaoJiShi = isInMySafeState = false;
  m_small_proess_time = 0;
  tipText->text = MyGameManager::isChinese() ? "不准动" : "Red Light";
  silence(bgAudioSource);
  if (muTuoRenBgAudioSource) muTuoRenBgAudioSource->pause();
  m_WarningUIObj->setActive(true);
  m_UIStopNode->setActive(true);
  drawRunnerStates(false);
}

void WoodenManController::drawRunnerStates(bool green) {
  for (const Ref<Object>& runner : m_allRoleList) {
    if (const Ref<TQ::EnemyAICtrl> mind = runner->get<TQ::EnemyAICtrl>()) mind->onSetRandomState(green);
  }
}

// Each frame

void WoodenManController::onUpdate() {
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space")) onSetGameResult(true);
  if (!m_IsStartGame) return;
  updateFinishLine();
  updateCountdown();
  updateClock();
}

void WoodenManController::updateFinishLine() {
  const bool near =
      glm::distance(m_PlayerObj->position(), lineWinMeshRender->object()->position()) <= kSteadyLineDistance;
  if (!near && isInMySafeState) {
    if (!std::exchange(isTweening, true)) blinkFinishLine(true);
    return;
  }
  if (!near) isTweening = false;
  // The pending blink goes first, or it would switch the line again after its state is set here.
  lineWinTweens.killAll();
  lineWinMeshRender->setEnabled(near);
}

void WoodenManController::blinkFinishLine(bool shown) {
  lineWinMeshRender->setEnabled(shown);
  // Each call books the opposite one 0.1 seconds later, so the blinking lasts until lineWinTweens
  // is killed.
  MyTool::DelayToDo([this, shown] { blinkFinishLine(!shown); }, kBlinkSeconds, &lineWinTweens);
}

void WoodenManController::updateCountdown() {
  if (!IsProessDaoJiShi) return;
  m_small_proess_time += Time::delta();
  const bool full = m_small_proess_time >= m_proess_total;
  m_UIProess->fillAmount = redLightImg->fillAmount = full ? 1 : m_small_proess_time / m_proess_total;
  if (full) showRedLight();
}

void WoodenManController::updateClock() {
  m_SmallTotalTime += Time::delta();
  const float left = MyGameManager::isTestCharacetrMode ? 0 : std::max(m_TotalTime - m_SmallTotalTime, 0.f);
  // Both parts are rounded down before they are printed, as the format would round 12.7 up to 13.
  // With 12.5 seconds left the text is 12:50.
  m_UIRemainTime->text = format("{:02.0f}:{:02.0f}", std::floor(left), std::floor((left - std::floor(left)) * 100));
  if (left > 0) return;
  // A player who has touched the finish wins when the dive is over.
  if (!MyGameManager::isTestCharacetrMode && !m_PlayerCtrl->isWin) onSetGameResult(false);
  // While the player's dive is under way the game goes on at zero, so this loop can run in several
  // frames. onKillRole passes over runners that have died or finished.
  for (const Ref<Object>& runner : m_allRoleList) {
    if (runner != m_PlayerObj || !SquidSwitches::isWuDi) runner->get<PlayerController>()->onKillRole();
  }
}

// Shots

void WoodenManController::onShootMoveRole(Ref<Object> runner) {
  if (const int turrets = int(m_allBatteryCtrlList.size())) {
    // Any but the last one, where there is a choice.
    m_logBeforBatteryID = m_logBeforBatteryID < 0
                              ? CommonTQ::onGetRandomNumber(0, turrets - 1)
                              : (m_logBeforBatteryID + CommonTQ::onGetRandomNumber(1, turrets - 1)) % turrets;
    m_allBatteryCtrlList.at(m_logBeforBatteryID)->onShootLine(runner->position() + kShotHeight);
  }
  if (!m_CurrentGunAudio) m_CurrentGunAudio = SquidAssets::load<Clip>("TQ/Sound", "Gun_4_2");
  onCreateAudioRes(m_CurrentGunAudio);
}

Color WoodenManController::lastPaint() const {
  return m_logBeforBatteryID < 0 ? Color() : m_allBatteryCtrlList.at(m_logBeforBatteryID)->paint;
}

void WoodenManController::onAddBloodstainTemplate(Vec3 position) {
  if (!splat_) return;
  const Ref<Object> splat = instantiate(
      splat_, {.parent = object(), .position = position, .rotation = rotationAround(kUp, rng().range(0, 360))});
  for (const Ref<Tintable>& part : splat->getAllBelow<Tintable>()) part->setTint(lastPaint());
}

void WoodenManController::countRunners(int change) {
  m_CurrentRemainRoleCount += change;
  m_UIRemainPersonCount->text = std::to_string(m_CurrentRemainRoleCount);
}

// The end, and going on after it

void WoodenManController::onSetGameResult(bool win) {
  silence(bgAudioSource);
  // One result counts until FuHuo sets the flag again. A win that is reported a second time stops
  // here.
  if (!std::exchange(m_IsStartGame, false)) return;
  for (const Ref<Object>& each : m_allRoleList) {
    const Ref<PlayerController> runner = each->get<PlayerController>();
    // Without the idle pose they would run on the spot. m_CurrentRoleState stays RUNING, so they
    // can go on after FuHuo.
    if (runner->m_CurrentRoleState == EOLESTATE::RUNING) runner->onPlayAnimation("idle_1");
  }
  const Map_level1& row = m_CurrentMap_level1Data.value();
  const int gold = win ? CommonTQ::onGetRandomNumber(row.level_gold_min, row.level_gold_max) : 0;
  run(DetimeFunc([this, win, gold] { reportResult(win, gold); }, kResultDelaySeconds));
}

void WoodenManController::reportResult(bool win, int gold) {
  // The clock stands still during the delay, so this is the time left at the moment of the loss. A
  // loss at 42.5 of 44 seconds leaves 1.5, and ToGameFailCB is called in place of onResultCB.
  if (!win && m_TotalTime - m_SmallTotalTime <= kLeastSecondsForRevive)
    return ProjectStart::Instance->mainUI->ToGameFailCB();
  PauseAllGameAudioSource();
  onResultCB(win, gold);
}

void WoodenManController::FuHuo() {
  ResumeAllGameAudioSource();
  if (MyGameManager::IsOpenSound()) bgAudioSource->play();
  m_PlayerCtrl->revive();
  m_ModelCamera->setPosition(cameraFollowDieBeforWorldPos);
  m_ModelCamera->setEuler({kFollowPitch, 0, 0});
  m_CameraCtrl->IsMove = true;
  m_PlayerNameObj->setActive(true);
  // Takes back what onRoleDieFunc counted off at the death.
  countRunners(+1);
  m_IsStartGame = true;
  IsGameOver = false;

  // The doll went on while the game stood still. The lamp catches up, or she would turn round on green.
  m_small_proess_time = float(Time::now() - greenSince_);
  // A cycle that is still running is kept, as two would turn the head against each other. One that
  // has ended did so with the doll looking away, which is how a new one has to begin.
  if (dollCycle_.done()) dollCycle_ = run(dollCycle());
}

// The camera

void WoodenManController::glideCamera(Vec3 position, float pitch, Action done) {
  tweens.sequence()
      .append(tweens.moveLocal(m_ModelCamera, position, kCameraSeconds))
      .join(tweens.rotateLocal(m_ModelCamera, Vec3(pitch, 0, 0), kCameraSeconds))
      .in(allTweens)
      .onComplete(std::move(done));
}

void WoodenManController::closeInOnPlayer(float height, float behind, float pitch, Action done) {
  // CameraMove sets the position in each late update and would undo the glide.
  m_CameraCtrl->onStopCameraMove();
  m_UIStopNode->parent()->setActive(false);
  onSetUITipNodeState(false);
  m_PlayerNameObj->setActive(false);
  const Vec3 player = m_PlayerObj->localPosition();
  glideCamera({player.x, height, player.z - behind}, pitch, std::move(done));
}

void WoodenManController::onWinCameraAniamtion(Action done) { closeInOnPlayer(-65.3f, 30, 21.66f, std::move(done)); }

void WoodenManController::onLoseCameraAniamtion(Action done) {
  // Has to be read before the camera glides off, for FuHuo puts the camera back here.
  cameraFollowDieBeforWorldPos = m_ModelCamera->position();
  closeInOnPlayer(-45.6f, 60, 36.3f, std::move(done));
}

}  // namespace calm
