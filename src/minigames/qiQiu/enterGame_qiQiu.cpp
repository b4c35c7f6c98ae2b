#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kNewScale = 0.5f, kBurstScale = 6;
constexpr float kHandleTop = -139, kHandleBottom = -407;
constexpr float kHandleFallPerStep = 10, kHandleRisePerStep = 8;
constexpr ProgressStep kPressProgress{.step = 2};
constexpr float kPumpPitchSpread = 0.15f;
constexpr int kBurstVibrationMs = 20;
constexpr float kFlashSeconds = 0.1f, kShredSeconds = 0.1f, kNextBalloonSeconds = 1;
constexpr int kShredScatter = 80;

/// How far the button's cap sinks under a finger, in pixels, and how long it takes to come back up.
constexpr float kCapTravel = 14, kCapReturnSeconds = 0.25f;

}  // namespace

/// The rubber of one balloon, under the part that the pump blows up. It has a shape of its own at each size: folds
/// while it is nearly empty, round and gleaming once full. Each puff of air stretches it upwards and it wobbles back;
/// near bursting it pales, thinned, and trembles.
class BalloonSkin : public Component {
 public:
  Ref<Image> limp, taut, shine, neck;
  Color colour;
  /// How far it is stretched, as a share of its height; and how fast that changes, a second.
  float stretch = 0, stretchSpeed = 0;

  void setColour(Color rubber) {
    colour = rubber;
    dress();
  }

 private:
  static constexpr float kSpring = 260, kDamping = 9, kKick = 7, kMostStretch = 0.18f;
  static constexpr float kTautFrom = 0.6f, kTautAt = 1.3f, kStrainFrom = 4.2f;
  static constexpr float kPalest = 0.35f, kTrembleDegrees = 1.6f;
  /// It sways a little on its nozzle, as if in a draught.
  static constexpr float kSwayDegrees = 2, kSwayPerSecond = 1.3f;

  float size() const { return object()->parent()->localScale().x; }

  void onStart() override {
    lastSize_ = size();
    dress();
  }

  void onPhysicsStep() override {
    const float grown = size() - std::exchange(lastSize_, size());
    const float dt = Time::delta();
    stretchSpeed += (kKick * std::max(grown, 0.f) / dt - kSpring * stretch - kDamping * stretchSpeed) * dt;
    stretch = std::clamp(stretch + stretchSpeed * dt, -kMostStretch, kMostStretch);
    object()->setLocalScale({1 - 0.6f * stretch, 1 + stretch, 1});
    const float strain = std::clamp((size() - kStrainFrom) / (kBurstScale - kStrainFrom), 0.f, 1.f);
    const float sway = kSwayDegrees * std::sin(float(Time::now()) * kSwayPerSecond);
    object()->setLocalEuler({0, 0, sway + strain * rng().range(-kTrembleDegrees, kTrembleDegrees)});
    dress();
  }

  void dress() {
    const float full = std::clamp((size() - kTautFrom) / (kTautAt - kTautFrom), 0.f, 1.f);
    const float strain = std::clamp((size() - kStrainFrom) / (kBurstScale - kStrainFrom), 0.f, 1.f);
    const float pale = kPalest * strain;
    const Color thinned{lerp(colour.r, 1.f, pale), lerp(colour.g, 1.f, pale), lerp(colour.b, 1.f, pale), 1};
    limp->color = thinned.withAlpha(1 - full);
    taut->color = thinned.withAlpha(full);
    shine->color = Color{1, 1, 1, full * (0.8f + 0.2f * strain)};
    neck->color = thinned;
  }

  float lastSize_ = kNewScale;
};

CALM_COMPONENT(BalloonSkin) { FIELDS(limp, taut, shine, neck, colour, stretch, stretchSpeed); }

/// The balloon pump: holding the button drives the handle down and blows the balloon up, letting go lets the
/// handle rise while the balloon slowly loses air. Past its limit the balloon bursts, and a new one follows.
class enterGame_qiQiu : public MiniGame {
 public:
  Ref<Object> qiQiuTemplate;
  Ref<Object> curQiQiu, curQiQiu_qiQiuObj;
  bool isChongQiing = false;
  float curQiQiu_qiQiuObj_scale = kNewScale;
  bool qiQiuIsAlive = false;
  /// Scale gained in each physics step while pumping, and lost in each step otherwise.
  float chongQiSpeed = 0.045f, louQiSpeed = 0.005f;
  Asset<Clip> qiQiuExplsieon;
  /// Takes of the pump's stroke.
  std::vector<Asset<Clip>> qiQiuChongQi;
  Ref<Object> daQiGang;
  Vec3 daQiGangLocalPos{19.2f, kHandleTop, 0};
  bool canChongQi = true;
  /// One balloon after another takes the next of these.
  std::vector<Color> colours;
  int balloons = 0;

  void Restart() {
    curQiQiu = instantiate(qiQiuTemplate, {.parent = qiQiuTemplate->parent()});
    curQiQiu->setLocalPosition(qiQiuTemplate->localPosition());
    curQiQiu->setLocalScale(1);
    curQiQiu->setActive(true);
    curQiQiu_qiQiuObj = curQiQiu->find("normalStage/qiu");
    curQiQiu_qiQiuObj_scale = kNewScale;
    curQiQiu_qiQiuObj->setLocalScale({kNewScale, kNewScale, 1});
    isChongQiing = fingers_ > 0;
    canChongQi = true;
    qiQiuIsAlive = true;
    daQiGangLocalPos = {daQiGangLocalPos.x, kHandleTop, 0};
    daQiGang->setLocalPosition(daQiGangLocalPos);
    paint();
  }

  void QiQiuBaoZha() {
    const Ref<Object> balloon = curQiQiu;
    balloon->find("explosion_tx")->setActive(true);
    playOnPump(qiQiuExplsieon);
    MyGameManager::Vibrate(kBurstVibrationMs);
    // The flash ends with the game: a burst that Home interrupts leaves nothing waiting for the balloon.
    after(kFlashSeconds, [this, balloon] {
      balloon->find("explosion_tx")->setActive(false);
      balloon->find("normalStage")->setActive(false);
      const Ref<Object> stage = balloon->find("explosion_Stage");
      stage->setActive(true);
      for (Ref<Object> shred : stage->find("explosions")->children()) {
        const Vec3 scatter(rng().below(2 * kShredScatter) - kShredScatter,
                           rng().below(2 * kShredScatter) - kShredScatter, 0);
        tweens.move(shred, shred->find("targetPos")->position() + scatter, kShredSeconds)
            .ease(Ease::OutQuad)
            .onComplete([shred] { shred->setActive(false); });
      }
      after(kNextBalloonSeconds, [this, balloon] {
        balloon->destroy();
        Restart();
      });
    });
  }

  /// The pump's button, and the pump itself, which a finger may hold as well.
  void press() {
    ++fingers_;
    isChongQiing = true;
    if (!qiQiuIsAlive) return;
    playOnPump(strokes_.next(qiQiuChongQi));
    Progress::report(kPressProgress);
  }
  void release() {
    fingers_ = std::max(fingers_ - 1, 0);
    isChongQiing = fingers_ > 0;
  }

 private:
  void onStart() override { Restart(); }

  void onPhysicsStep() override {
    if (qiQiuIsAlive) inflate();
    moveHandle();
  }

  void inflate() {
    if (isChongQiing && canChongQi) {
      curQiQiu_qiQiuObj_scale += chongQiSpeed;
      if (curQiQiu_qiQiuObj_scale > kBurstScale) {
        qiQiuIsAlive = false;
        QiQiuBaoZha();
      }
    } else {
      curQiQiu_qiQiuObj_scale = std::max(curQiQiu_qiQiuObj_scale - louQiSpeed, kNewScale);
    }
    curQiQiu_qiQiuObj->setLocalScale({curQiQiu_qiQiuObj_scale, curQiQiu_qiQiuObj_scale, 1});
  }

  void moveHandle() {
    if (isChongQiing) {
      daQiGangLocalPos.y -= kHandleFallPerStep;
      canChongQi = daQiGangLocalPos.y > kHandleBottom;
      daQiGangLocalPos.y = std::max(daQiGangLocalPos.y, kHandleBottom);
    } else {
      canChongQi = true;
      daQiGangLocalPos.y = std::min(daQiGangLocalPos.y + kHandleRisePerStep, kHandleTop);
    }
    daQiGang->setLocalPosition(daQiGangLocalPos);
  }

  /// Each balloon in a colour of its own, its shreds too.
  void paint() {
    if (colours.empty()) return;
    const Color rubber = colours.at(balloons++ % colours.size());
    curQiQiu->find("normalStage/qiu/Skin")->get<BalloonSkin>()->setColour(rubber);
    const Ref<Object> stage = curQiQiu->find("explosion_Stage");
    for (Ref<Image> shred : stage->find("explosions")->getAllBelow<Image>()) shred->color = rubber;
    stage->find("Rubber")->get<Particles>()->startColor = rubber;
  }

  static void playOnPump(const Asset<Clip>& clip) {
    GestoreSuoni::Instance()->Play(clip, {.randomPitch = kPumpPitchSpread});
  }

  Takes strokes_;
  /// Held on the button or the pump.
  int fingers_ = 0;
};

CALM_COMPONENT(enterGame_qiQiu) {
  FIELDS(qiQiuTemplate, curQiQiu, curQiQiu_qiQiuObj, isChongQiing, curQiQiu_qiQiuObj_scale, qiQiuIsAlive, chongQiSpeed,
         louQiSpeed, qiQiuExplsieon, qiQiuChongQi, daQiGang, daQiGangLocalPos, canChongQi, colours, balloons);
}

/// The pump's button: held, it drives the pump. The cap of a button, where it has one, sinks under the finger.
class QiQiu1_IPointButton : public Component, public PressHandler {
 public:
  Ref<enterGame_qiQiu> enterGame_QiQiu_1;
  Ref<Object> cap;

 private:
  void onStart() override {
    if (cap) capRest_ = cap->localPosition();
  }

  void onPointerDown(const PointerEvent&) override {
    enterGame_QiQiu_1->press();
    if (!cap) return;
    cap->setLocalPosition(capRest_ - Vec3(0, kCapTravel, 0));
    cap->setLocalScale({1.04f, 0.94f, 1});
  }

  void onPointerUp(const PointerEvent&) override {
    enterGame_QiQiu_1->release();
    if (!cap) return;
    tweens.moveLocal(cap, capRest_, kCapReturnSeconds).ease(Ease::OutBack).in(enterGame_QiQiu_1->allTweens);
    tweens.scale(cap, 1, kCapReturnSeconds).ease(Ease::OutElastic).in(enterGame_QiQiu_1->allTweens);
  }

  Vec3 capRest_;
};

CALM_COMPONENT(QiQiu1_IPointButton) { FIELDS(enterGame_QiQiu_1, cap); }

}  // namespace calm
