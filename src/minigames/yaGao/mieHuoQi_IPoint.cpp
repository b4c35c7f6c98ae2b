/*
 * Plays rounds of putting out a fire. While the button is held, onUpdate calls spray() every
 * frame, and three flags slow it down: isPlaying for the sound and the progress, isPlayingAni for
 * the visible burst, canPutFire for the shrinking. Each shrinking step ends in fireOutTest, which
 * either allows the next step or puts the fire out and ends the round, after which RestartGame
 * sets everything up again.
 */
#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kSprayProgress{.step = 2, .smallStep = 0.1f, .above = 97};
constexpr float kSprayShownSeconds = 0.83f;
constexpr float kShrinkDelay = 0.25f, kShrinkSeconds = 0.35f, kShrinkStep = 0.12f;
// From 1.5 in steps of 0.12 the fire passes 1.38, 1.26, 1.14 and 1.02, and the fifth step, 0.90,
// is the first not above 0.95. With its delay a step takes 0.6 seconds, so a full fire needs about
// 3 seconds of spraying.
constexpr float kOutScale = 0.95f, kFullScale = 1.5f;
constexpr float kQuieterEachStep = 0.05f, kQuietest = 0.05f, kVolumeWhenOut = 0.2f;
constexpr float kLeverLowest = -20, kLeverDegreesPerFrame = 1;
constexpr float kRestartSeconds = 2, kRoarDelay = 1;

constexpr float kFoamPerSecond = 90, kSteamPerSecond = 14;
constexpr float kSquashSeconds = 0.3f, kRekindleSeconds = 0.6f;

}  // namespace

/// The fire extinguisher: while its button is held, the lever goes down, foam sprays and the fire shrinks a step at
/// a time, until it goes out in a puff of smoke and comes back for the next round.
class mieHuoQi_IPoint : public MiniGame, public PressHandler {
 public:
  /// Takes of the spray and of the lever.
  std::vector<Asset<Clip>> fireClip, leverClip;
  Asset<Clip> outClip, igniteClip;
  Ref<Object> wu, yaoGang;
  bool isPress = false, isPlaying = false, isPlayingAni = false;
  Vec3 angle;
  Ref<Object> fire;
  bool canPutFire = true;
  Ref<Object> yanWu, audioSoureceObjs;
  Ref<AudioPlayer> fireAudioSource_1, fireAudioSource_2;
  /// What flies from the horn and rises from the fire while the spray runs.
  Ref<Particles> foam, steam;
  Ref<Object> bottle;

  void RestartGame() {
    yanWu->setActive(false);
    fire->setActive(true);
    audioSoureceObjs->setActive(true);
    fire->setLocalScale(kFullScale);
    // fireOutTest left this false, so spraying during the pause between rounds shrinks nothing.
    canPutFire = true;
    after(kRoarDelay, [this] { startRoar(); });

    MyAudios::Instance()->PlaySound(igniteClip);
    // Only the child grows back from small. The fire's own scale is already full, and that is the
    // one shrinkStep and fireOutTest measure.
    const Ref<Object> flames = fire->find("Flames");
    flames->setLocalScale(0.2f);
    tweens.scale(flames, 1, kRekindleSeconds).ease(Ease::OutBack).in(allTweens);
  }

 private:
  void onStart() override {
    after(kRoarDelay, [this] { startRoar(); });
    if (soundMayPlay()) {
      fireAudioSource_1->play();
      fireAudioSource_2->play();
    } else {
      stopFireSounds();
    }
  }

  void onPointerDown(const PointerEvent&) override {
    // Set before the check, so a button still held when the interruption ends starts spraying
    // without a new press.
    isPress = true;
    if (Progress::interrupted()) return;
    MyAudios::Instance()->PlaySound(levers_.next(leverClip));
    bottle->setLocalScale({1.03f, 0.96f, 1});
    tweens.scale(bottle, 1, kSquashSeconds).ease(Ease::OutElastic).in(allTweens);
  }
  void onPointerUp(const PointerEvent&) override { isPress = false; }

  void onUpdate() override {
    // Runs even while progress is interrupted, so the foam and steam stop once the last burst is
    // hidden.
    showSpray();
    if (Progress::interrupted()) return;
    if (isPress) {
      spray();
      angle.z -= kLeverDegreesPerFrame;
    } else {
      angle.z += kLeverDegreesPerFrame;
    }
    // At one degree a frame the lever takes 20 frames from rest to its lowest point, and as many
    // back.
    angle.z = std::clamp(angle.z, kLeverLowest, 0.f);
    yaoGang->setLocalEuler(angle);
  }

  void spray() {
    if (!isPlaying) {
      const Asset<Clip> clip = sprays_.next(fireClip);
      MyAudios::Instance()->PlaySound(clip);
      // Reported once for each clip played, not for each frame, so the clip's length sets how fast
      // holding the button fills the bar. Without a clip the pace is one second.
      Progress::report(kSprayProgress);
      isPlaying = true;
      after(clip ? clip->length() : 1, [this] { isPlaying = false; });
    }
    if (!isPlayingAni) {
      isPlayingAni = true;
      wu->setActive(true);
      // A burst is shown for its full time even if the button is let go earlier.
      after(kSprayShownSeconds, [this] {
        wu->setActive(false);
        isPlayingAni = false;
      });
    }
    if (canPutFire) shrinkStep();
  }

  void shrinkStep() {
    // Stays false through the delay and the tween, so the steps never overlap and the target
    // worked out below still fits when the tween begins.
    canPutFire = false;
    for (const Ref<AudioPlayer>& player : {fireAudioSource_1, fireAudioSource_2}) {
      player->volume = std::max(player->volume - kQuieterEachStep, kQuietest);
    }
    const float target = fire->localScale().x - kShrinkStep;
    after(kShrinkDelay, [this, target] {
      tweens.scale(fire, target, kShrinkSeconds).in(allTweens).onComplete([this] { fireOutTest(); });
    });
  }

  void fireOutTest() {
    if (fire->localScale().x > kOutScale) {
      canPutFire = true;
      return;
    }
    fire->setActive(false);
    for (const Ref<AudioPlayer>& player : {fireAudioSource_1, fireAudioSource_2}) {
      // This is the volume the next round starts from: 0.2 falls to 0.15, 0.10 and 0.05, and stays
      // there for the remaining steps.
      player->volume = kVolumeWhenOut;
      player->seek(0);
    }
    // Switched off by itself as well as through audioSoureceObjs: RestartGame turns the group on
    // at once, but this one stays silent until startRoar, a second later.
    fireAudioSource_2->object()->setActive(false);
    audioSoureceObjs->setActive(false);
    yanWu->setActive(true);
    MyAudios::Instance()->PlaySound(outClip);
    endRound([this] { RestartGame(); }, kRestartSeconds);
  }

  void startRoar() {
    fireAudioSource_2->object()->setActive(true);
    if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) stopFireSounds();
  }

  static bool soundMayPlay() { return MyGameManager::IsOpenSound() || !PlatUtils::isWebPlayer(); }

  void stopFireSounds() {
    fireAudioSource_1->stop();
    fireAudioSource_2->stop();
    Log::info("灭火器：声音已关闭，火焰的声音不播放");
  }

  /// The foam flows on from one burst of the spray to the next, and steam rises from the fire while it is hit.
  void showSpray() {
    const bool spraying = wu->activeInHierarchy();
    foam->rate = spraying ? kFoamPerSecond : 0;
    // Steam also needs the fire to be there, so a burst that outlasts the fire gives foam alone.
    steam->rate = spraying && fire->activeInHierarchy() ? kSteamPerSecond : 0;
  }

  Takes sprays_, levers_;
};

CALM_COMPONENT(mieHuoQi_IPoint) {
  FIELDS(fireClip, leverClip, outClip, igniteClip, wu, yaoGang, isPress, isPlaying, isPlayingAni, angle, fire,
         canPutFire, yanWu, audioSoureceObjs, fireAudioSource_1, fireAudioSource_2, foam, steam, bottle);
  HANDLERS(RestartGame);
}

}  // namespace calm
