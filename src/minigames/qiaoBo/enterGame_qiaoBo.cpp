#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr std::int64_t kVibrateMilliseconds = 20;
constexpr float kSwingLegSeconds = 0.05f, kStrikeSeconds = 0.1f;
constexpr float kStrikeDegrees = 5, kRestDegrees = -20;
constexpr ProgressStep kStrikeProgress{.step = 2};

/// Holding the stick draws it back, and the further it is drawn the harder it strikes.
constexpr float kFullDrawSeconds = 0.6f, kDrawnDegrees = -45;
/// A strike this hard or harder rings with the bright takes; softer ones with the mellow takes.
constexpr float kBrightFrom = 0.55f;
constexpr float kSoftestVolume = 0.45f;
/// Channels that the strikes take in turn, so that a bowl struck again rings on under the new strike.
constexpr std::array kRingChannels{SoundChannel::Tap, SoundChannel::Stroke, SoundChannel::Finger};

constexpr Vec3 kTipStart{0, -82, 0};
constexpr float kTipRise = 200, kTipStartScale = 2, kTipEndScale = 0.5f;
constexpr float kTipSeconds = 1, kTipShrinkDelay = 0.3f, kTipFreeSeconds = 1.3f;

constexpr float kRingSeconds = 1.8f, kRingGrowth = 1.9f;
constexpr float kQuiverSeconds = 0.6f;

}  // namespace

/// A singing bowl, struck with a stick. Every strike is counted, and a word floats up from the bowl.
class enterGame_qiaoBo : public Component {
 public:
  Asset<Clip> qiaoBoSound;
  /// The strike's takes, bright for a hard strike and mellow for a soft one.
  std::vector<Asset<Clip>> brightClips, mellowClips;
  Ref<Object> showTips_cn, showTips_en;
  TweenList alltweens{this};
  int curIndex = 1;
  Ref<Object> qiaoBang;
  Tween qiaoBangTween;
  Ref<Text> countTex;
  int count = 0;
  /// The bowl, which quivers when it is struck, and the rings of sound that spread from its rim.
  Ref<Object> bowl;
  std::vector<Ref<Image>> rings;
  /// How hard the last strike was, from 0 to 1.
  float lastStrength = 0;

  /// The finger is down: the stick is drawn back for as long as it stays.
  void LaQiaoBang() {
    if (Progress::interrupted() || qiaoBangTween.active()) return;
    drawnSince = Time::now();
    drawing = tweens.rotateLocal(qiaoBang, Axis::Z, kDrawnDegrees, kFullDrawSeconds).ease(Ease::OutQuad).in(alltweens);
  }

  void QiaoMuYu() {
    if (Progress::interrupted() || qiaoBangTween.active()) return;
    const float strength = drawnSince ? clamp01(float(Time::now() - *drawnSince) / kFullDrawSeconds) : 0;
    drawnSince.reset();
    drawing.kill();
    MyGameManager::Vibrate(kVibrateMilliseconds);

    qiaoBangTween =
        tweens.rotateLocal(qiaoBang, {0, 0, kStrikeDegrees}, kSwingLegSeconds).ease(Ease::InQuad).in(alltweens);
    qiaoBangTween.onComplete([this] {
      qiaoBangTween = tweens.rotateLocal(qiaoBang, {0, 0, kRestDegrees}, kSwingLegSeconds).in(alltweens);
      qiaoBangTween.onComplete([this] { qiaoBangTween = {}; });
    });
    MyTool::DelayToDo([this, strength] { ring(strength); }, kStrikeSeconds, &alltweens);
  }

 private:
  void onEnable() override { countTex->text = std::to_string(count); }
  void onUpdate() override { MyTool::QuickPauseGameTest(); }
  void onDisable() override { alltweens.killAll(); }

  void ring(float strength) {
    lastStrength = strength;
    countTex->text = std::to_string(++count);
    const bool bright = strength >= kBrightFrom;
    const Asset<Clip> clip = (bright ? brightTakes : mellowTakes).next(bright ? brightClips : mellowClips);
    const float volume = lerp(kSoftestVolume, 1, strength);
    GestoreSuoni::Instance()->Play(clip ? clip : qiaoBoSound, {.channel = kRingChannels.at(channel), .volume = volume});
    channel = (channel + 1) % int(kRingChannels.size());
    Progress::report(kStrikeProgress);
    quiver(strength);
    showTip();
  }

  /// The bowl gives a little under the blow, and a ring of sound spreads from its rim, wider for a harder one.
  void quiver(float strength) {
    tweens.cancel(bowl);
    bowl->setLocalScale({1 + 0.02f * (0.4f + strength), 1 - 0.03f * (0.4f + strength), 1});
    tweens.scale(bowl, 1, kQuiverSeconds).ease(Ease::OutElastic).in(alltweens);

    const auto idle = std::ranges::find_if(rings, [](Ref<Image> ring) { return !ring->object()->activeSelf(); });
    if (idle == rings.end()) return;
    const Ref<Image> wave = *idle;
    wave->object()->setActive(true);
    wave->object()->setLocalScale(1);
    wave->color = Color::rgb(0xfff3c4, 0.35f + 0.6f * strength);
    tweens.scale(wave->object(), 1 + (kRingGrowth - 1) * (0.5f + strength / 2), kRingSeconds)
        .ease(Ease::OutCubic)
        .in(alltweens);
    tweens.fade(wave, 0, kRingSeconds).ease(Ease::OutQuad).in(alltweens).onComplete([wave] {
      wave->object()->setActive(false);
    });
  }

  void showTip() {
    const Ref<Object> tips = MyGameManager::language == Language::Chinese ? showTips_cn : showTips_en;
    Ref<Object> slot;
    for (Ref<Object> child : tips->children()) {
      if (!child->activeInHierarchy()) {
        slot = child;
        break;
      }
    }
    if (!slot) return;
    const std::string chosen = format("Image_{}", MyTool::GetRandomIntNum(1, 4));
    const Ref<Image> picture = slot->find(chosen)->get<Image>();
    slot->setLocalPosition(kTipStart);
    slot->setLocalScale(kTipStartScale);
    picture->color = Color::rgb(0xffffff);
    MyTool::ShowObjTargetChildObj(slot, chosen);

    tweens.moveLocal(slot, Axis::Y, kTipRise, kTipSeconds).in(alltweens);
    tweens.fade(picture, 0, kTipSeconds).ease(Ease::InQuad).in(alltweens);
    tweens.scale(slot, kTipEndScale, kTipSeconds - kTipShrinkDelay).delay(kTipShrinkDelay).in(alltweens);
    MyTool::DelayToDo([slot] { slot->setActive(false); }, kTipFreeSeconds, &alltweens);
  }

  std::optional<double> drawnSince;
  Tween drawing;
  Takes brightTakes, mellowTakes;
  int channel = 0;
};

CALM_COMPONENT(enterGame_qiaoBo) {
  FIELDS(qiaoBoSound, brightClips, mellowClips, showTips_cn, showTips_en, curIndex, qiaoBang, countTex, count, bowl,
         rings, lastStrength);
  HANDLERS(LaQiaoBang, QiaoMuYu);
}

}  // namespace calm
