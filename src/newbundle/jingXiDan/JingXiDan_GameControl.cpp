/*
 * Runs a surprise egg that slides in wrapped, loses a layer for each accepted tap and ends as a
 * toy that does tricks. Two small press components feed it: one passes a press to Btn_Click_Egg,
 * the other calls HuanDan on release. The stage is read back from the playing animation, so the
 * order of kStageAnimations decides what a tap does. HuanDan clears both input flags and they
 * return once the new egg has arrived, while a tap on a layer clears canClickEgg until the egg
 * settles. Slides and delayed settling share allTweens, so ClearTweens cancels whatever is under
 * way.
 */
#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "gameplay/MiniGame.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool_animation.h"

namespace calm {
namespace {

/// The egg's stage is not stored: it is the place in this list, from 1, of the animation that plays.
constexpr std::array<std::string_view, 10> kStageAnimations{"1mo-daiji", "1mo-s",    "2d-daiji",  "2d-kai",
                                                            "3j-daiji",  "3j-kai",   "4g-daiji1", "4g-daiji2",
                                                            "4g-daiji3", "4g-daiji4"};
// Only the stages that wait for a tap are named. The animation that opens a layer is the next
// number: kEgg is 3, "2d-daiji", and opens with 4, "2d-kai". The tricks are 8 to 10.
enum Stage { kWrapped = 1, kEgg = 3, kCapsule = 5, kToy = 7, kFirstTrick };
// Indexed by trick less kFirstTrick, so stage 9, "4g-daiji3", is the one that runs 4 seconds.
constexpr std::array kTrickSeconds{2.66f, 4.f, 2.66f};

constexpr float kOffStagePixels = 1000, kSlideSeconds = 0.3f;
constexpr ProgressStep kTapProgress{2};
constexpr int kButtonVibrationMilliseconds = 100;

}  // namespace

/// The surprise egg: each tap takes off one layer, down to a toy that does tricks.
class JingXiDan_GameControl : public MiniGame {
 public:
  Ref<AudioPlayer> danYaoAudioSource, playSoundAudioSource;
  Asset<Clip> cheYiFuClip, danTiaoAudioClip, kaiDanAudioClip, kaiHeAudioClip;
  /// Hints, by stage less one.
  std::vector<Ref<Object>> clickImgs;
  Ref<Object> touchTip, egg;
  Ref<Particles> tapSparkle, confetti;
  std::vector<std::string> skins{"green", "mtr", "xuer"};
  int curIndex = 0;
  bool isFirst = true, canClcikHuanDan = false, canClickEgg = false;

  void HuanDan() {
    canClcikHuanDan = canClickEgg = false;
    ClearTweens();
    danYaoAudioSource->stop();
    playSoundAudioSource->stop();
    // The first egg has no predecessor to push out, so it comes straight in. Later calls slide the
    // old one away and bring in the new one when that ends.
    std::exchange(isFirst, false) ? NowMove() : LastMove();
    // On the first call NowMove has already read curIndex, but later it reads it after this step.
    // Starting from 0, the eggs wear skins 0, 2, 0 and 1.
    curIndex = (curIndex + 1) % 3;
  }

  void Btn_Click_Egg() {
    if (!canClickEgg) return;
    if (MyGameManager::GameIsOpenRankMode("newAb1_enterGame_jingXiDan")) Progress::report(kTapProgress);
    // Further taps are dropped until the settle step in playOnce sets this again, so one layer
    // cannot be opened twice.
    canClickEgg = false;
    ClearTweens();
    touchTip->setActive(false);
    tapSparkle->play();
    switch (const int stage = GetCurrClickIndex()) {
      case kWrapped:
        danYaoAudioSource->stop();
        return playOnce(stage + 1, cheYiFuClip, 2, 1.065f, kEgg);
      case kEgg:
        return playOnce(stage + 1, kaiDanAudioClip, 0.7f, 1, kCapsule);
      case kCapsule:
        confetti->play();
        return playOnce(stage + 1, kaiHeAudioClip, 1, 0.86f, kToy);
      // Reached from the resting toy, stage 7, and from a trick in progress, stages 8 to 10.
      default:
        return doAnotherTrick(stage);
    }
  }

  int GetCurrClickIndex() const {
    const auto playing = std::ranges::find(kStageAnimations, MyTool::UiSkeleton_GetPlayingAnimationName(egg));
    // A name that is not in the list counts as the wrapped stage.
    return playing == kStageAnimations.end() ? int(kWrapped) : int(playing - kStageAnimations.begin()) + 1;
  }

  void SetClickImg() {
    // Needs an entry for the stage, since at() throws past the end. An empty entry is allowed and
    // hides all the other hints.
    const Ref<Object> shown = clickImgs.at(GetCurrClickIndex() - 1);
    for (Ref<Object> hint : clickImgs) {
      if (hint) hint->setActive(hint == shown);
    }
  }

  void PlayTouchTipAni() {
    touchTip->setActive(true);
    touchTip->find("ani")->get<Animator>()->play("touchTip_1");
  }

  void PlaySound(const Asset<Clip>& clip) {
    if (!MyGameManager::IsOpenSound()) return;
    playSoundAudioSource->stop();
    playSoundAudioSource->clip = clip;
    playSoundAudioSource->play();
  }

  void ClearTweens() { allTweens.killAll(); }

 private:
  void onStart() override {
    curIndex = MyTool::GetRandomIntNum(0, 2);
    touchTip->setActive(false);
    HuanDan();
  }

  void LastMove() {
    tweens.moveLocal(egg, Axis::X, kOffStagePixels, kSlideSeconds).in(allTweens).onComplete([this] { NowMove(); });
  }

  void NowMove() {
    MyTool::UiSkeleton_SetSkin(egg, skins.at(curIndex), &skinDict);
    loopStage(kWrapped);
    MyAudios::Instance()->AudioSouecePlay(danYaoAudioSource, allAudioSources);
    // The old egg was left off to the right, so the new one is put on the left before it slides to
    // the middle.
    egg->setLocalPosition({-kOffStagePixels, 0, 0});
    tweens.moveLocal(egg, Axis::X, 0, kSlideSeconds).in(allTweens).onComplete([this] {
      canClcikHuanDan = canClickEgg = true;
      SetClickImg();
      PlayTouchTipAni();
    });
  }

  static std::string animationOf(int stage) { return std::string(kStageAnimations.at(stage - 1)); }
  void loopStage(int stage) { MyTool::UiSkeleton_Play(egg, animationOf(stage), skinDict, true); }

  /// Plays a stage's animation, and `seconds` later waits for a tap in the stage `next`.
  void playOnce(int stage, const Asset<Clip>& clip, float speed, float seconds, Stage next) {
    PlaySound(clip);
    // Runs through allTweens, so changing the egg in mid-opening cancels it, and with it the
    // bounce sound and the next hint.
    const Action settle = [this, next] {
      loopStage(next);
      if (next == kEgg) PlaySound(danTiaoAudioClip);
      canClickEgg = true;
      SetClickImg();
    };
    // The advice for this layer stays until the egg settles and shows the next one's.
    MyTool::UiSkeleton_Play(egg, animationOf(stage), skinDict, false, seconds, settle, &allTweens, speed);
  }

  void doAnotherTrick(int stage) {
    std::vector<int> tricks{kFirstTrick, kFirstTrick + 1, kFirstTrick + 2};
    // Taking out the trick that plays rules out a repeat: from 9 the choice is 8 or 10, while from
    // the resting toy all three remain.
    std::erase(tricks, stage);
    const int trick = rng().pick(tricks);
    // A trick may be interrupted. The next tap's ClearTweens then drops this trick's settle step,
    // which would otherwise cut the new trick short.
    canClickEgg = true;
    playOnce(trick, kaiDanAudioClip, 1, kTrickSeconds.at(trick - kFirstTrick), kToy);
  }

  MyTool::SkinRecord skinDict;
  std::vector<Ref<AudioPlayer>> allAudioSources;
};

CALM_COMPONENT(JingXiDan_GameControl) {
  FIELDS(danYaoAudioSource, playSoundAudioSource, cheYiFuClip, danTiaoAudioClip, kaiDanAudioClip, kaiHeAudioClip,
         clickImgs, touchTip, egg, tapSparkle, confetti, curIndex, canClcikHuanDan, canClickEgg);
}

struct JingXiDan_DanClick : Component, PressHandler {
  // The member has the same name as its type, so the type is written with calm:: in front.
  Ref<calm::JingXiDan_GameControl> JingXiDan_GameControl;

  void onPointerDown(const PointerEvent&) override { JingXiDan_GameControl->Btn_Click_Egg(); }
};

CALM_COMPONENT(JingXiDan_DanClick) { FIELDS(JingXiDan_GameControl); }

/// The button that asks for another egg. Its child "on" is its pressed look.
struct JingXiDan_HuanEggBtn : Component, PressHandler {
  Ref<JingXiDan_GameControl> jingXiDan_GameControl;
  Ref<Object> bg_on;

  void onWake() override { bg_on = object()->find("on"); }
  void onPointerDown(const PointerEvent&) override { bg_on->setActive(true); }
  void onPointerUp(const PointerEvent&) override {
    bg_on->setActive(false);
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    MyGameManager::Vibrate(kButtonVibrationMilliseconds);
    // A release during the slide still clicks and vibrates but leaves the egg alone.
    if (jingXiDan_GameControl->canClcikHuanDan) jingXiDan_GameControl->HuanDan();
  }
};

CALM_COMPONENT(JingXiDan_HuanEggBtn) { FIELDS(jingXiDan_GameControl); }

}  // namespace calm
