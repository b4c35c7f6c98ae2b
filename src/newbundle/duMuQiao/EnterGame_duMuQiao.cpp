/*
 * Runs a walk along a log from the first button press to the fall into the lava and the next try.
 * The root component clones a template; the first press starts the scenery, and each physics step
 * then checks the sideways offset and moves the scenery past the walker, who drifts unless a press
 * is running. Too large an offset hands the walker to physics, and touching the lava brings the
 * splash, the settlement panel and the end of that walk. Continuing clones the template again, so
 * no state is reset by hand.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyGameManager.h"
#include "shell/StagedGame.h"

namespace calm {
namespace {

constexpr const char* kBestKey = "duMuQiao_bestDis";
constexpr const char* kLava = "trigger_yanJiang";
/// The walker falls once its sideways offset is this far from the middle of the log.
constexpr float kFallLimit = 0.4f;
/// The warning sounds from this share of the limit on, at most once in `kWarningSeconds`.
constexpr float kWarningShare = 0.3f, kWarningSeconds = 1;
constexpr float kMarkerPixels = 300, kMarkerHeight = 15;
// kPressLean is added on each tween step without scaling by time, so the total lean depends on the
// step rate, unlike the speeds below.
constexpr float kPressSeconds = 1, kPressLean = 0.001f;
constexpr float kSidewaysSpeed = 0.15f, kPivotSpeed = 0.05f, kRollSpeed = 0.07f, kSpineTwistSpeed = 0.02f;
/// Metres a second along the scenery's own forward axis, and seconds of the distance timer to a metre.
constexpr float kWalkSpeed = 2, kSecondsPerMetre = 4;
/// In the scenery's local units.
constexpr float kBlockLength = 1800;
constexpr float kDriftSpeed = 0.001f, kDriftResetSeconds = 5;
constexpr float kFallForce = 700;
constexpr float kCameraSeconds = 0.65f;
const Vec3 kCameraEuler{80, -180, 0};
constexpr float kCameraSide = 1.8f, kCameraHeight = 28, kCameraBack = 5;
constexpr float kSplashSide = 3.8f, kSplashHeight = -18.24f;
constexpr float kSplashSeconds = 1.5f;
constexpr const char* kGameName = "独木桥";

// Callers change single components, which alters the length; this restores a unit rotation, and
// gives identity for zero length instead of dividing by zero.
Quat normalised(Quat q) {
  const float length = glm::length(q);
  return length > 0 ? q / length : Quat(1, 0, 0, 0);
}

}  // namespace

class EnterGame_duMuQiao;

/// Sits on the walker and notices the lava.
class DuMuQiao_Player : public Component, public TriggerHandler {
 public:
  Ref<EnterGame_duMuQiao> enterGame_duMuQiao;
  // Written by Die and handed back to FallInLava, so the splash appears on the side where the
  // walker left the log.
  bool isInRightSide = false;

 private:
  void onTriggerEnter(Ref<Collider> other) override;
};

/// The walk along a log over lava: two buttons hold the walker upright against its own drift.
class EnterGame_duMuQiao : public MiniGame {
 public:
  static inline Ref<EnterGame_duMuQiao> Instance;

  Ref<Text> txt_dis, txt_best;
  /// The balance marker, in pixels.
  Ref<Object> node;
  int currDis = 0;
  float disCount = 0;
  Ref<Object> player;
  Ref<Animator> animator;
  Ref<Object> bodyCenterNode, bodyNode_Bip001Spine1;
  std::vector<Ref<Object>> moveScenes;
  std::vector<Ref<Animator>> moveSceneAnimators;
  std::vector<Ref<Particles>> moveSceneParticles;
  int forwardSceneIndex = 2, beHindSceneIndex = 0;
  Ref<Body> player_rb;
  // The working rotation of bodyCenterNode. It is left unnormalised while its y is changed; only
  // the copy given to the node is normalised.
  Quat qutation{1, 0, 0, 0};
  bool isTweeing = false;
  float autoDownSpeed = kDriftSpeed;
  bool playerHasFall = false;
  Ref<Object> tx_fallInYanJiang;
  bool GameIsStart = false;
  Ref<Object> gameUIPanel, tipPanel;
  Asset<Clip> playerDieScreamClip, playerFallInYanJiangClip;
  Ref<AudioPlayer> bgAudioSource;
  Asset<Clip> playerXia_left, playerXia_right;
  bool isPlayingXia = false;
  std::vector<Ref<AudioPlayer>> audioSourcesList;
  Tween lastClickTween;

  /// The left button passes true.
  void Btn_Click_HuangDong(bool isTurnLeft) {
    if (playerHasFall) return;
    // A new press replaces the running one, so presses restart the second rather than add up: two
    // presses 0.4 s apart lean for 1.4 s in all.
    if (isTweeing) lastClickTween.kill();
    if (!GameIsStart) {
      GameIsStart = true;
      MyAudios::Instance()->AudioSouecePlay(bgAudioSource, audioSourcesList);
      tipPanel->setActive(false);
      gameUIPanel->setActive(true);
      PlayEnvMoveAni();
    }
    isTweeing = true;
    const float sign = isTurnLeft ? 1.f : -1.f;
    // Starts from the rotation now applied, and is shared because the tween's callback goes on
    // using it after this method returns.
    auto y = std::make_shared<float>(bodyCenterNode->localRotation().y);
    lastClickTween = MyTool::TweenFixedUpdate(
        [this, y, sign, isTurnLeft] {
          *y += sign * kPressLean;
          qutation.y = GetLimitRotaY(*y);
          bodyCenterNode->setLocalRotation(normalised(qutation));
          PlayerBodyMveRotate(!isTurnLeft);
        },
        kPressSeconds, &allTweens, [this] { isTweeing = false; });
  }

  /// Below 0 is the right side.
  bool IsInRight() const { return player->localPosition().x < 0; }

  float GetLimitRotaY(float rotaY) const { return rotaY; }

  // Presses and drift both come through here, so both shift the walker 0.15 a second. As a press
  // suspends the drift, a full press toward the middle regains about what one second of drift
  // took.
  void PlayerBodyMveRotate(bool isTurnRight) {
    const float t = Time::delta(), k = isTurnRight ? -1.f : 1.f;
    bodyCenterNode->translateLocal(kForward * (k * kPivotSpeed * t));
    player->translateLocal(kRight * (k * kSidewaysSpeed * t));
    Quat roll = player->localRotation();
    roll.z += (isTurnRight ? kRollSpeed : -kRollSpeed) * t;
    player->setLocalRotation(normalised(roll));
    if (bodyNode_Bip001Spine1) {
      Quat twist = bodyNode_Bip001Spine1->localRotation();
      twist.y += (isTurnRight ? -kSpineTwistSpeed : kSpineTwistSpeed) * t;
      bodyNode_Bip001Spine1->setLocalRotation(normalised(twist));
    }
  }

  // Besides testing the limit, this moves the marker and may sound the warning. The marker goes
  // opposite to x: at x = 0.2 the share is 0.5 and the marker sits at -150 pixels.
  bool IsOutLimit() {
    const float x = player->localPosition().x, a = std::abs(x), share = a / kFallLimit;
    Asset<Clip> warning;
    if (x == 0) {
      node->setLocalPosition({0, kMarkerHeight, 0});
    } else {
      node->setLocalPosition({(x > 0 ? -share : share) * kMarkerPixels, kMarkerHeight, 0});
      warning = x > 0 ? playerXia_left : playerXia_right;
    }
    // Warns from an offset of 0.12 up to the limit. At x = 0 no clip is chosen, but the share is
    // then 0 and this is skipped.
    if (share >= kWarningShare && a < kFallLimit && !isPlayingXia) {
      isPlayingXia = true;
      MyAudios::Instance()->PlaySound(warning);
      MyTool::DelayToDo([this] { isPlayingXia = false; }, kWarningSeconds, &allTweens);
    }
    return a >= kFallLimit;
  }

  void CheckIsFall() {
    if (!IsOutLimit()) return;
    if (QXLocalStorage::getIntItem(kBestKey, 0) < currDis) QXLocalStorage::setIntItem(kBestKey, currDis);
    Die(IsInRight());
  }

  // Drift pushes further toward the side the walker is already on: x = -0.1 counts as right and
  // goes more negative. Exactly 0 counts as left, so even a centred walker does not stay balanced;
  // left alone, it falls after roughly 0.4 / 0.15 = 2.7 s.
  void AutoHuangDong() {
    const bool right = IsInRight();
    qutation.y += right ? -autoDownSpeed : autoDownSpeed;
    bodyCenterNode->setLocalRotation(normalised(qutation));
    PlayerBodyMveRotate(right);
  }

  void AutoWalkForward() {
    const float t = Time::delta();
    for (const Ref<Object>& scene : moveScenes) {
      if (scene) scene->translateLocal(kForward * (kWalkSpeed * t));
      // The timer is stepped once for each block, as it always has been.
      disCount += t;
      // With three blocks the timer gains three times the step, so a shown metre takes about 4 / 3
      // = 1.33 s. Any excess is dropped at the reset.
      if (disCount >= kSecondsPerMetre) {
        disCount = 0;
        ++currDis;
        ShowDistance();
      }
    }
    const Ref<Object> front = moveScenes.at(forwardSceneIndex), rear = moveScenes.at(beHindSceneIndex);
    if (front->localPosition().z >= kBlockLength) {
      // The new place is measured from where the rear block is now, so overshoot past 1800 opens
      // no gap. With blocks at 1800, 0 and -1800, the front one lands at -3600.
      front->setLocalPosition({0, 0, rear->localPosition().z - kBlockLength});
      // Adding 2 modulo 3 steps each index back by one: front 2 and rear 0 become front 1 and rear
      // 2, the block just moved.
      forwardSceneIndex = (forwardSceneIndex + 2) % 3;
      beHindSceneIndex = (beHindSceneIndex + 2) % 3;
    }
  }

  void Die(bool isInRihgtSide) {
    playerHasFall = true;
    if (bgAudioSource) bgAudioSource->stop();
    player->get<DuMuQiao_Player>()->isInRightSide = isInRihgtSide;
    PauseEnvMoveAni();
    player_rb->useGravity = true;
    player_rb->setKinematic(false);
    player_rb->addForce({0, -kFallForce, 0}, ForceMode::Force);
    // Lets the falling walker meet the lava's trigger; onTriggerEnter switches the box off again.
    if (const Ref<BoxCollider> box = player->get<BoxCollider>()) box->setEnabled(true);
    if (const Ref<Camera> camera = Camera::main()) {
      const float side = isInRihgtSide ? -kCameraSide : kCameraSide;
      tweens.moveLocal(camera->object(), Vec3{side, kCameraHeight, kCameraBack}, kCameraSeconds).in(allTweens);
      tweens.rotateLocal(camera->object(), kCameraEuler, kCameraSeconds).in(allTweens);
    }
    MyAudios::Instance()->PlaySound(playerDieScreamClip);
  }

  /// The walker has reached the lava.
  void FallInLava(bool rightSide) {
    tx_fallInYanJiang->setPosition({rightSide ? -kSplashSide : kSplashSide, kSplashHeight, 0});
    MyAudios::Instance()->PlaySound(playerFallInYanJiangClip);
    tx_fallInYanJiang->setActive(true);
    if (const Ref<Particles> splash = tx_fallInYanJiang->getBelow<Particles>()) splash->play();
    MyTool::DelayToDo(
        [this] {
          tx_fallInYanJiang->setActive(false);
          const Ref<SettlementPanel> panel = MyGameManager::instance->SquicGame_JieSuanUI_1;
          QxGameAnalytics::GameFail(1, kGameName);
          if (panel) panel->show(LevelGame_Type::duMuQiao, 1, false);
          // Comes last, because the lambda works on members of the component this destroys. The
          // failure is reported even when there is no panel.
          object()->destroyNow();
        },
        kSplashSeconds, &allTweens);
  }

  void PlayEnvMoveAni() { setSceneryRunning(true); }
  void PauseEnvMoveAni() { setSceneryRunning(false); }

  void CloseBodyColliders() {}
  void OpenBodyColldiers() {}

 private:
  void onWake() override { Instance = this; }

  void onStart() override {
    PauseEnvMoveAni();
    ShowBest(QXLocalStorage::getIntItem(kBestKey, 0));
    ShowDistance();
    qutation = bodyCenterNode->localRotation();
    player_rb = player->get<Body>();
    // Whatever value autoDownSpeed starts with, it is kDriftSpeed once this has run.
    after(kDriftResetSeconds, [this] { autoDownSpeed = kDriftSpeed; });
  }

  void onPhysicsStep() override {
    if (!GameIsStart) return;
    if (!isTweeing) {
      if (playerHasFall) return;
      AutoHuangDong();
    }
    if (playerHasFall) return;
    CheckIsFall();
    // Tested again because CheckIsFall may just have ended the walk; the step of the fall then
    // adds no distance.
    if (!playerHasFall) AutoWalkForward();
  }

  void onDestroy() override {
    // The callbacks hold a bare pointer to this component, so none may outlive it.
    allTweens.killAll();
    for (const Ref<AudioPlayer>& source : audioSourcesList) {
      if (source) source->stop();
    }
  }

  void setSceneryRunning(bool running) {
    if (animator) animator->setEnabled(running);
    for (const Ref<Animator>& each : moveSceneAnimators) {
      if (each) each->setEnabled(running);
    }
    for (const Ref<Particles>& each : moveSceneParticles) {
      if (each) running ? each->play() : each->stop();
    }
  }

  void ShowDistance() {
    txt_dis->text = format("{}{}m", MyGameManager::isChinese() ? "距离：" : "Distance：", currDis);
  }
  void ShowBest(int best) { txt_best->text = format("{}{}m", MyGameManager::isChinese() ? "最佳：" : "Best：", best); }
};

CALM_COMPONENT(EnterGame_duMuQiao) {
  FIELDS(txt_dis, txt_best, node, currDis, disCount, player, animator, bodyCenterNode, bodyNode_Bip001Spine1,
         moveScenes, moveSceneAnimators, moveSceneParticles, forwardSceneIndex, beHindSceneIndex, isTweeing,
         autoDownSpeed, playerHasFall, tx_fallInYanJiang, GameIsStart, gameUIPanel, tipPanel, playerDieScreamClip,
         playerFallInYanJiangClip, bgAudioSource, playerXia_left, playerXia_right, isPlayingXia);
  HANDLERS(Btn_Click_HuangDong);
}

void DuMuQiao_Player::onTriggerEnter(Ref<Collider> other) {
  if (!other || other->object()->name != kLava || !enterGame_duMuQiao) return;
  // Switched off before the call, so that one fall does not start FallInLava twice.
  if (const Ref<BoxCollider> box = object()->get<BoxCollider>()) box->setEnabled(false);
  enterGame_duMuQiao->FallInLava(isInRightSide);
}

CALM_COMPONENT(DuMuQiao_Player) { FIELDS(enterGame_duMuQiao, isInRightSide); }

/// The template's root: it makes the walk, and makes it again for another try.
class EnterGame_duMuQiao_SumControl : public Component, public ContinuableGame {
 public:
  static inline Ref<EnterGame_duMuQiao_SumControl> Instance;

  Ref<Object> gameScene, gameTemplate, lastGame;
  TweenList allTweens{this};

  void StartGame() {
    // A walk still standing goes first, so that two clones never run side by side.
    if (lastGame) lastGame->destroyNow();
    lastGame = instantiate(gameTemplate, {.parent = gameScene});
    lastGame->setActive(true);
  }
  void RestartGame() { StartGame(); }
  void continueAfterSettlement() override { RestartGame(); }

 private:
  void onWake() override { Instance = this; }
  void onStart() override { StartGame(); }
  void onDestroy() override { allTweens.killAll(); }
};

CALM_COMPONENT(EnterGame_duMuQiao_SumControl) { FIELDS(gameScene, gameTemplate, lastGame); }

}  // namespace calm
