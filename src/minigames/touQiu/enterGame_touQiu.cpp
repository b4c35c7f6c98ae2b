#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr float kTurnSeconds = 2;
constexpr float kShotImpulse = 3000;
constexpr float kFailGravityScale = 500;
constexpr float kRestartSeconds = 2;
constexpr float kPinProgress = 5;
constexpr int kShotVibration = 20;
constexpr int kSkins = 3;
/// From a pin's middle to its point.
constexpr float kPinReach = 120;
constexpr Color kInk = Color::rgb(0x3d3a50), kMissColor = Color::rgb(0xdd5f53);

}  // namespace

class jianFengChaZhen_Zhen;

/// A ball that turns, and pins shot into it until one meets another.
class enterGame_touQiu : public MiniGame {
 public:
  std::vector<Ref<Object>> skins;
  Ref<Text> shootNumTxt;
  Ref<Object> zhenPoolObj;
  std::vector<Ref<Object>> zhenPool;
  Ref<Object> zhenTEMPLATE, zhenStartPointObj, curShootZhen;
  bool canShoot = false;
  /// Heard at every shot, so each has several takes.
  std::vector<Asset<Clip>> shootClip, chaQiuClip;
  Asset<Clip> zhaungZhenClip;
  int curQiuSkinID = 1;
  Ref<Object> qiu;
  std::vector<Ref<Object>> usingZhens;
  Ref<Object> qiuZhensPar;
  /// Gives way under each shot, and the ball nods when a pin goes in.
  Ref<Object> shootButton, ballFace;
  /// Flies where a pin meets a pin.
  Ref<Particles> spark;

  void StartGame() {
    shootNumTxt->color = kInk;
    for (std::size_t i = 0; i < skins.size(); ++i) skins[i]->setActive(int(i) + 1 == curQiuSkinID);
    curQiuSkinID = curQiuSkinID % kSkins + 1;

    if (!qiuTween.active()) {
      qiuTween = tweens.rotateLocal(qiu, {0, 0, 360}, kTurnSeconds, Turn::Full)
                     .ease(Ease::Linear)
                     .loops(kForever)
                     .in(allTweens);
    } else {
      qiuTween.resume();
    }

    for (Ref<Object> pin : usingZhens) returnToPool(pin);
    usingZhens.clear();
    ReadyToShoot();
  }

  void ReadyToShoot() {
    curShootZhen = GetZhen();
    usingZhens.push_back(curShootZhen);
    curShootZhen->setParent(zhenStartPointObj, false);
    curShootZhen->setLocalPosition({});
    curShootZhen->setLocalEuler({});
    curShootZhen->setActive(true);
    Ref<Body2D> body = curShootZhen->get<Body2D>();
    body->type = BodyType::Static;
    body->stop();
    body->wakeUp();
    // The new pin slides up into place.
    if (Ref<Object> look = curShootZhen->find("Look")) {
      tweens.cancel(look);
      look->setLocalPosition({0, -90, 0});
      tweens.moveLocal(look, Vec3(), 0.18f).ease(Ease::OutBack).in(allTweens);
    }
    canShoot = true;
  }

  Ref<Object> GetZhen() {
    if (zhenPool.empty()) return instantiate(zhenTEMPLATE, {.parent = zhenPoolObj});
    Ref<Object> pin = zhenPool.back();
    zhenPool.pop_back();
    return pin;
  }

  void BtnShoot() {
    if (!canShoot) return;
    canShoot = false;
    MyAudios::Instance()->PlaySound(shots.next(shootClip));
    MyGameManager::Vibrate(kShotVibration);
    Ref<Body2D> body = curShootZhen->get<Body2D>();
    body->type = BodyType::Dynamic;
    body->gravityScale = 1;
    body->addImpulse({0, kShotImpulse});
    tweens.cancel(shootButton);
    shootButton->setLocalScale(0.88f);
    tweens.scale(shootButton, 1, 0.3f).ease(Ease::OutBack).in(allTweens);
  }

  void Die(Ref<Object> pin) {
    qiuTween.pause();
    Ref<Body2D> body = pin->get<Body2D>();
    body->stop();
    body->wakeUp();
    body->type = BodyType::Dynamic;
    body->gravityScale = kFailGravityScale;
    after(kRestartSeconds, [this] { StartGame(); });
    spark->object()->setPosition(pin->toWorld({0, kPinReach, 0}));
    spark->play();
    // The counter blushes and gives a start.
    shootNumTxt->color = kMissColor;
    Ref<Object> hub = shootNumTxt->object();
    tweens.cancel(hub);
    hub->setLocalScale(1.35f);
    tweens.scale(hub, 1, 0.5f).ease(Ease::OutElastic).in(allTweens);
  }

  void Stuck() {
    tweens.cancel(ballFace);
    ballFace->setLocalScale(1.06f);
    tweens.scale(ballFace, 1, 0.25f).ease(Ease::OutBack).in(allTweens);
  }

  void PlayZhuangZhenSound() { MyAudios::Instance()->PlaySound(zhaungZhenClip); }
  void PlayChaQiuSound() { MyAudios::Instance()->PlaySound(hits.next(chaQiuClip)); }

 private:
  Tween qiuTween;
  Takes shots, hits;

  void returnToPool(Ref<Object> pin);

  void onWake() override {
    zhenPool.clear();
    for (Ref<Object> pin : zhenPoolObj->children()) zhenPool.push_back(pin);
    curQiuSkinID = 1;
    StartGame();
  }

  void onUpdate() override { shootNumTxt->text = std::to_string(qiuZhensPar->children().size()); }
};

/// A pin: it sticks where it meets the ball and fails the round where it meets another pin.
class jianFengChaZhen_Zhen : public Component, public ContactHandler2D {
 public:
  Ref<enterGame_touQiu> enterGame_TouQiu_1;
  bool isDie = false;
  Ref<Body2D> ri;

 private:
  void onLoaded() override { ri = get<Body2D>(); }

  // A pin that strikes a stuck pin and the ball in the same step has met a pin, whichever contact is told first:
  // what it met is settled at the start of the next step, before anything has moved again.
  void onContactBegin(const Contact2D& contact) override {
    if (!inFlight()) return;
    const Ref<Object> other = contact.colliderObject;
    if (other->name == "qiu_collider") metBall = other;
    if (other->name == "zhen_collider") metPin = true;
  }

  void onPhysicsStep() override {
    const Ref<Object> ball = std::exchange(metBall, {});
    const bool pin = std::exchange(metPin, false);
    if (!inFlight()) return;
    if (pin) {
      enterGame_TouQiu_1->PlayZhuangZhenSound();
      MyAudios::Instance()->PlayOhNoFail();
      isDie = true;
      enterGame_TouQiu_1->Die(object());
    } else if (ball) {
      ri->stop();
      ri->type = BodyType::Static;
      object()->setParent(ball->parent()->find("zhens"));
      RankUI::Instance()->AddJieYaJinDuTiao(kPinProgress);
      enterGame_TouQiu_1->PlayChaQiuSound();
      enterGame_TouQiu_1->Stuck();
      enterGame_TouQiu_1->ReadyToShoot();
    }
  }

  bool inFlight() const { return !isDie && ri->isDynamic() && object()->parent() != enterGame_TouQiu_1->qiuZhensPar; }

  Ref<Object> metBall;
  bool metPin = false;
};

void enterGame_touQiu::returnToPool(Ref<Object> pin) {
  Ref<Body2D> body = pin->get<Body2D>();
  body->stop();
  body->wakeUp();
  body->type = BodyType::Static;
  body->gravityScale = 1;
  if (Ref<jianFengChaZhen_Zhen> rules = pin->get<jianFengChaZhen_Zhen>()) rules->isDie = false;
  pin->setParent(zhenPoolObj, false);
  zhenPool.push_back(pin);
}

/// Anywhere below the bar, a touch fires the loaded pin the moment it lands.
class touQiu_ShootPad : public Component, public PressHandler {
 public:
  Ref<enterGame_touQiu> enterGame_TouQiu_1;

 private:
  void onPointerDown(const PointerEvent&) override { enterGame_TouQiu_1->BtnShoot(); }
};

CALM_COMPONENT(enterGame_touQiu) {
  FIELDS(skins, shootNumTxt, zhenPoolObj, zhenPool, zhenTEMPLATE, zhenStartPointObj, curShootZhen, canShoot, shootClip,
         zhaungZhenClip, chaQiuClip, curQiuSkinID, qiu, usingZhens, qiuZhensPar, shootButton, ballFace, spark);
  HANDLERS(BtnShoot);
}
CALM_COMPONENT(jianFengChaZhen_Zhen) { FIELDS(enterGame_TouQiu_1, isDie, ri); }
CALM_COMPONENT(touQiu_ShootPad) { FIELDS(enterGame_TouQiu_1); }

}  // namespace calm
