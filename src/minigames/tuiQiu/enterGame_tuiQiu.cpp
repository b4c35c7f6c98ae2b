#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "platform/PlatUtils.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

/// Where the ball waits, on the table.
constexpr Vec3 kStart{0, -406, 0};
/// The hole wanders over this part of the upper table.
constexpr float kHoleLeft = -362, kHoleRight = 367, kHoleLow = 127, kHoleHigh = 483;
/// The table's lengths are those of a world in which the screen is 10.8 wide: a hundredth of a pixel.
constexpr float kPixelsPerUnit = 100;
/// A sink lasts one second for each unit a second less than the ball's speed, within these bounds: a creeping or
/// resting ball would otherwise keep the game waiting for ever.
constexpr float kShortestSink = 0.1f, kLongestSink = 1;
constexpr float kWinTextSeconds = 1;
constexpr float kHoleProgress = 4;
constexpr ProgressStep kBounceProgress{2, 0.01f, 97};
/// What a bounce may give the ball at most, so that a run of bounces never outruns the solver.
constexpr float kFastest = 2600;
constexpr const char* kHoleName = "dong_collider";

}  // namespace

float sinkSeconds(float speedInPixels) {
  const float speed = speedInPixels / kPixelsPerUnit;
  return speed > 0 ? std::clamp(1 / speed, kShortestSink, kLongestSink) : kLongestSink;
}

class tuiQiu_IPointButton;

/// The ball: it bounces off the rails harder than a plain knock would, and sinks into the hole.
class tuiQiu_qiu : public MiniGame, public ContactHandler2D, public TriggerHandler2D {
 public:
  float force = 10;
  std::vector<Asset<Clip>> qiuTouchClip;
  Asset<Clip> winClip;
  Ref<Body2D> rb;
  bool canControl = true;
  Ref<Object> winTx;
  Ref<tuiQiu_IPointButton> tuiQiu_IPointButton_1;
  /// Bursts where the ball sinks.
  Ref<Particles> sparkle;

  void NextHole();

 private:
  Takes knocks;
  /// The ball's velocity as the step began: what it brought to the rail.
  Vec2 incoming;

  void onPhysicsStep() override { incoming = rb->velocity(); }

  void onContactBegin(const Contact2D& contact) override {
    // The solver has already stopped the ball against the rail, so the velocity that it came with is the one
    // reflected: the reflection then always leaves the rail.
    const float speed = glm::length(incoming);
    MyAudios::Instance()->PlaySound(knocks.next(qiuTouchClip), false, 1, MyTool::GetRandomFloatNum(0.8f, 1.2f));
    Progress::report(kBounceProgress);
    if (speed <= 0 || glm::dot(incoming, contact.normal) >= 0) return;
    const Vec2 away = glm::reflect(incoming / speed, contact.normal);
    rb->setVelocity(away * std::min(force * speed / 10, kFastest));
    incoming = rb->velocity();
  }

  void onTriggerEnter(Ref<Collider2D> other) override {
    if (other->object()->name != kHoleName || !canControl) return;
    canControl = false;
    const float seconds = sinkSeconds(rb->speed());
    rb->stop();
    rb->type = BodyType::Static;

    Ref<Object> sprite = object()->find("qiuSpr");
    const Ref<Object> hole = other->object();
    tweens.scale(sprite, 0.9f, seconds).ease(Ease::InQuad).in(allTweens).onComplete([this] {
      object()->setActive(false);
    });
    tweens.move(object(), hole->position(), seconds).ease(Ease::OutQuad).in(allTweens);
    after(seconds, [this, hole] {
      winTx->setActive(true);
      tweens.cancel(winTx);
      winTx->setLocalScale(0.4f);
      tweens.scale(winTx, 1, 0.45f).ease(Ease::OutBack).in(allTweens);
      MyAudios::Instance()->PlaySound(winClip);
      sparkle->object()->setPosition(hole->position());
      sparkle->play();
      after(kWinTextSeconds, [this] { endHole(); });
    });
  }

  void endHole();
};

/// Aims with the pointer and pushes the ball away from it: drag down to shoot up.
class tuiQiu_IPointButton : public Component {
 public:
  float addForceStandVal = 10;
  Vec2 dir;
  float dirVal = 0;
  Ref<Object> zhiShiObj, jianTouObj;
  Vec3 jianTouObjScale{1};
  Ref<Object> qiu;
  Ref<Body2D> qiu_rb;
  Ref<tuiQiu_qiu> tuiQiu_Qiu_1;
  Ref<Object> dong, ani;
  bool canCheckUpdate = false;
  TweenList allTweens{this};

  void ReadyGame() {
    qiu_rb->stop();
    qiu_rb->wakeUp();
    qiu_rb->type = BodyType::Dynamic;
    zhiShiObj->setActive(false);
    qiu->setActive(true);
    qiu->setLocalPosition(kStart);
    qiu->setLocalEuler({});
    qiu->setLocalScale(1);
    Ref<Object> sprite = qiu->find("qiuSpr");
    if (!sprite && qiu->parent()) {
      sprite = qiu->parent()->find("qiuSpr");
      if (sprite) sprite->setParent(qiu, false);
    }
    if (sprite) {
      tweens.cancel(sprite);
      sprite->setLocalPosition({});
      sprite->setLocalScale(2);
      sprite->setActive(true);
    }
    setAngle();
    tuiQiu_Qiu_1->canControl = true;
  }

  void setAngle() {
    const Vec3 at = GetNormalizedMousePosition();
    dir = GetTruePos(Vec2(at));
    dirVal = GetTrueVal(glm::length(dir));
    zhiShiObj->setLocalEuler({0, 0, glm::degrees(std::atan2(dir.y, dir.x))});
    jianTouObj->setLocalScale({jianTouObjScale.x, dirVal + 0.5f, jianTouObjScale.z});
  }

  void AddForce() { qiu_rb->addForce(-dir * addForceStandVal); }

  static Vec3 GetNormalizedMousePosition() { return Vec3(Input::pointer() / Screen::size(), 0); }

  /// The aim for a pointer at a share of the screen: across it, -1 to 1; up it, the band from 0.1 to 0.5.
  static Vec2 GetTruePos(Vec2 normalised) {
    const float a = (normalised.y - 0.3f) * 2;
    const float y = a <= -0.4f ? -1 : a >= 0.4f ? 1 : (a + 0.4f) / 0.8f * 2 - 1;
    return {(normalised.x - 0.5f) * 2, y};
  }
  static float GetTrueVal(float length) { return length >= 1.4f ? 1 : length * 0.71f; }

 private:
  void onWake() override {
    if (PlatUtils::isWebPlayer()) {
      MyTool::DelayToDo(whileAlive([this] { canCheckUpdate = true; }), 0.3f, &allTweens);
    } else {
      canCheckUpdate = true;
    }
  }

  void onUpdate() override {
    if (Progress::interrupted() || !canCheckUpdate || !tuiQiu_Qiu_1->canControl) return;
    const bool onOverlay = MyTool::isTouchGameUIBtn(Input::pointer());
    if (Input::pressed() && !onOverlay) {
      ani->setActive(false);
      ReadyGame();
      zhiShiObj->setActive(true);
    }
    if (Input::held() && !onOverlay) setAngle();
    if (Input::released()) {
      setAngle();
      zhiShiObj->setActive(false);
      AddForce();
    }
  }
};

void tuiQiu_qiu::endHole() {
  // Near the top of the bar the round ends with the popup, and the hole moves when it closes; below that the hole
  // moves at once and the round counts for a little.
  const bool nearlyFull = RankUI::Instance()->jieYaJinDuZhi >= 90;
  endRound([this] { NextHole(); });
  if (!nearlyFull) Progress::report({kHoleProgress});
}

void tuiQiu_qiu::NextHole() {
  winTx->setActive(false);
  tuiQiu_IPointButton_1->dong->setLocalPosition(
      {MyTool::GetRandomFloatNum(kHoleLeft, kHoleRight), MyTool::GetRandomFloatNum(kHoleLow, kHoleHigh), 0});
  tuiQiu_IPointButton_1->ReadyGame();
}

CALM_COMPONENT(tuiQiu_qiu) {
  FIELDS(force, qiuTouchClip, winClip, rb, canControl, winTx, tuiQiu_IPointButton_1, sparkle);
}
CALM_COMPONENT(tuiQiu_IPointButton) {
  FIELDS(addForceStandVal, dir, dirVal, zhiShiObj, jianTouObj, jianTouObjScale, qiu, qiu_rb, tuiQiu_Qiu_1, dong, ani,
         canCheckUpdate);
}

}  // namespace calm
