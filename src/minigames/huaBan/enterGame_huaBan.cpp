#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr ProgressStep kSwipeProgress{.step = 2};
constexpr ProgressStep kPickProgress{.step = 2, .smallStep = 0.1f, .above = 95};
constexpr ProgressStep kRoundProgress{.step = 4};
/// Below this the round's end only adds its step and the round starts again by itself.
constexpr float kNearlyFull = 90;
constexpr float kFastestSpin = 800;

constexpr int kFewestCoconuts = 6, kMostCoconuts = 13;
constexpr float kGrowSeconds = 0.3f, kCountedAfter = 3, kNextRoundSeconds = 1.5f;
constexpr float kFallingGravity = 40;
constexpr std::int64_t kKnockVibration = 20;
constexpr int kSandGrains = 7;

}  // namespace

/// The palm's crown, spun by horizontal swipes; it slows down by itself.
class enterGame_huaBan : public MiniGame {
 public:
  Ref<Object> yeZis, totual;
  /// Degrees a second; positive turns the crown anticlockwise.
  float rotationSpeed = 0;
  /// Lost in every physics step.
  float rotationSlowSpeed = 0;
  /// Degrees a second for a swipe across the whole screen.
  float slideStandVal = 10;
  /// Fractions of the screen's width.
  float minSwipeDistance = 0.2f, swipeDistance = 0;
  Vec3 startPosition;
  /// Takes of the swipe.
  std::vector<Asset<Clip>> huaClip;

  static Vec3 GetNormalizedMousePosition() {
    const Vec2 pointer = Input::pointer() / Screen::size();
    return {pointer, 0};
  }

 private:
  void onUpdate() override {
    if (Progress::interrupted()) return;
    if (Input::pressed()) {
      totual->setActive(false);
      startPosition = GetNormalizedMousePosition();
      swipeDistance = 0;
    }
    if (Input::held()) swipeDistance = GetNormalizedMousePosition().x - startPosition.x;
    if (Input::released() && std::abs(swipeDistance) >= minSwipeDistance) {
      MyAudios::Instance()->PlaySound(swishes_.next(huaClip));
      rotationSpeed += slideStandVal * swipeDistance;
      Progress::report(kSwipeProgress);
    }
  }

  void onPhysicsStep() override {
    rotationSpeed = moveTowards(rotationSpeed, 0, rotationSlowSpeed);
    rotationSpeed = std::clamp(rotationSpeed, -kFastestSpin, kFastestSpin);
    yeZis->rotateLocal({0, 0, rotationSpeed * Time::delta()});
  }

  Takes swishes_;
};

CALM_COMPONENT(enterGame_huaBan) {
  FIELDS(yeZis, totual, rotationSpeed, rotationSlowSpeed, slideStandVal, minSwipeDistance, swipeDistance, startPosition,
         huaClip);
}

/// A round of coconuts: they grow at shuffled places, and once all that were tapped have landed, the next ones grow.
class zhaiYeZi : public MiniGame {
 public:
  std::int32_t yeZiCount = 0, maxYeZiCount = 0;
  std::vector<Ref<Object>> fallYeZis;
  Ref<Object> pfefab;
  std::vector<Ref<Object>> birthPoss;
  Ref<Object> yeZiPar;
  /// Where fallen coconuts lie, away from the spinning crown.
  Ref<Object> fallenPar;
  Ref<Particles> sandPuff;
  /// Shared by the coconuts, so that no take follows itself.
  Takes snaps, knocks;

  void StartGame() {
    yeZiCount = 0;
    maxYeZiCount = MyTool::GetRandomIntNum(kFewestCoconuts, kMostCoconuts);
    for (const Ref<Object>& fallen : fallYeZis) {
      if (fallen) fallen->destroy();
    }
    fallYeZis.clear();
    MyTool::ShuffleArray(birthPoss);
    for (int i = 0; i < maxYeZiCount; ++i) {
      const Ref<Object> coconut =
          instantiate(pfefab, {.parent = yeZiPar, .position = birthPoss.at(std::size_t(i))->position()});
      coconut->setLocalScale(0);
      coconut->setActive(true);
      tweens.scale(coconut, 1, kGrowSeconds).ease(Ease::OutBack).in(allTweens);
    }
  }

  /// A tapped coconut leaves the crown and falls; it counts once it has had time to land.
  void Fall(Ref<Object> coconut) {
    coconut->setParent(fallenPar);
    fallYeZis.push_back(coconut);
    after(kCountedAfter, [this] {
      if (++yeZiCount == maxYeZiCount) endOfRound();
    });
  }

 private:
  void onStart() override { StartGame(); }

  // The next round is kept even while the bar is busy with a swipe that is filling it, or has filled it.
  void endOfRound() {
    const bool restartsBySelf = RankUI::Instance()->jieYaJinDuZhi < kNearlyFull;
    endRound([this] { StartGame(); }, kNextRoundSeconds);
    if (restartsBySelf) Progress::report(kRoundProgress);
  }
};

CALM_COMPONENT(zhaiYeZi) {
  FIELDS(yeZiCount, maxYeZiCount, fallYeZis, pfefab, birthPoss, yeZiPar, fallenPar, sandPuff);
}

/// One coconut: a tap drops it, and it knocks once when it lands on the ground or on another.
class yeZi_IPoint : public Component, public PressHandler, public ContactHandler2D {
 public:
  Ref<Body2D> rb;
  Ref<zhaiYeZi> zhaiYeZi_1;
  /// Takes of the tap and of the knock.
  std::vector<Asset<Clip>> clickClip, colliderClip;
  bool isStart = true, hasPlaySound = false;

 private:
  void onStart() override { rb = get<Body2D>(); }

  void onPointerDown(const PointerEvent&) override {
    if (!isStart) return;
    Progress::report(kPickProgress);
    isStart = false;
    MyAudios::Instance()->PlaySound(zhaiYeZi_1->snaps.next(clickClip));
    rb->type = BodyType::Dynamic;
    rb->gravityScale = kFallingGravity;
    get<CircleCollider2D>()->setEnabled(true);
    zhaiYeZi_1->Fall(object());
  }

  void onContactBegin(const Contact2D& contact) override {
    const std::string& other = contact.colliderObject->name;
    if (hasPlaySound || (other.find("down") == std::string::npos && other.find("yeZi") == std::string::npos)) return;
    hasPlaySound = true;
    MyAudios::Instance()->PlaySound(zhaiYeZi_1->knocks.next(colliderClip));
    MyGameManager::Vibrate(kKnockVibration);
    if (other.find("down") != std::string::npos) {
      zhaiYeZi_1->sandPuff->emitAt({contact.point, object()->position().z}, kSandGrains);
    }
  }
};

CALM_COMPONENT(yeZi_IPoint) { FIELDS(rb, zhaiYeZi_1, clickClip, colliderClip, isStart, hasPlaySound); }

}  // namespace calm
