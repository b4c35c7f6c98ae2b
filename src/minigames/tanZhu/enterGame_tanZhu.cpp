#include "engine/host/Options.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr float kStrongBounce = 4;
constexpr float kReleaseProgress = 5;
constexpr float kPulseScale = 0.8f, kPulseSeconds = 0.15f;
constexpr float kSideKickSeconds = 1;
/// Where the flower may land, in the table's space.
constexpr float kFlowerLeft = -220, kFlowerRight = 200, kFlowerLow = -20, kFlowerHigh = 300;
constexpr float kFlowerClearance = 110;
constexpr int kFlowerTries = 8;

bool isBumper(const std::string& name) {
  return name == "luYuanZhangAi_1" || name == "luYuanZhangAi_2" || name == "left_jiao" || name == "right_jiao";
}

}  // namespace

/// Sizes the table to the screen's shape.
class enterGame_tanZhu : public Component {
 public:
  Ref<Object> gameSpace;

 private:
  void onWake() override {
    const float ratio = float(Screen::height()) / float(Screen::width());
    const auto [k, b] = MyTool::GetFun_kxb(1.77f, 1.3f, 2.22f, 1.15f);
    gameSpace->setLocalScale(k * ratio + b);
  }
};

class tanZhu_taiGang_iPointButton;

/// The marble: what it meets decides how hard it is sent away.
class tanZhu_qiu : public Component, public ContactHandler2D {
 public:
  Asset<Clip> fuQiClip, finishClip;
  /// Heard often, so each has several takes.
  std::vector<Asset<Clip>> taiGangClip, qiuTouchClip;
  Takes flips;
  /// The marble's speed after a plain bounce.
  float bounceForce = 10;
  /// The booster's kicks are counted in these.
  float impulseUnit = 1;
  Ref<Body2D> rb;
  TweenList allTweens{this};

 private:
  Takes knocks;
  /// The velocity with which the marble came into this step.
  Vec2 incoming;

  void onLoaded() override { rb = get<Body2D>(); }
  void onPhysicsStep() override { incoming = rb->velocity(); }

  void onContactBegin(const Contact2D& contact) override;

  void pulse(Ref<Object> bumper) {
    if (bumper->localScale().y != 1) return;
    tweens.scale(bumper, kPulseScale, kPulseSeconds)
        .ease(Ease::OutQuad)
        .append(tweens.scale(bumper, 1, kPulseSeconds).ease(Ease::OutBack))
        .in(allTweens);
  }
};

/// A flipper: it swings up while its button is held and falls back when it is let go.
class tanZhu_taiGang_iPointButton : public Component, public PressHandler {
 public:
  float targetAngle = 50;
  bool isUping = false;
  Vec3 nowAngle;
  bool isleft_taiGang = false;
  /// Degrees a frame.
  float turnAngleSpeed = 0.1f;
  Ref<tanZhu_qiu> tanZhu_Qiu_1;

  void onPointerDown(const PointerEvent&) override { isUping = true; }
  void onPointerUp(const PointerEvent&) override {
    isUping = false;
    MyAudios::Instance()->PlaySound(tanZhu_Qiu_1->flips.next(tanZhu_Qiu_1->taiGangClip));
    RankUI::Instance()->AddJieYaJinDuTiao(kReleaseProgress);
  }

 private:
  void onWake() override { isleft_taiGang = object()->name == "left_taiGang"; }

  void onUpdate() override {
    const float way = (isleft_taiGang ? 1.f : -1.f) * (isUping ? 1.f : -1.f);
    const float low = std::min(0.f, targetAngle), high = std::max(0.f, targetAngle);
    nowAngle.z = std::clamp(nowAngle.z + way * turnAngleSpeed, low, high);
    object()->setLocalEuler(nowAngle);
  }
};

void tanZhu_qiu::onContactBegin(const Contact2D& contact) {
  const Ref<Object> other = contact.colliderObject;
  const std::string& name = other->name;
  if (name == "downFuLiCollider") {
    rb->addImpulse({0, float(MyTool::GetRandomIntNum(12, 14)) * impulseUnit});
    MyAudios::Instance()->PlaySound(fuQiClip);
    MyTool::DelayToDo(whileAlive([this] {
                        rb->addImpulse({float(MyTool::GetRandomIntNum(-1, 1)) * impulseUnit, 0});
                      }),
                      kSideKickSeconds, &allTweens);
    return;
  }
  if (name == "hua") {
    MyAudios::Instance()->PlaySound(finishClip);
    // A few more tries keep it off the bumpers, where it would be hidden and hard to reach.
    Vec3 spot;
    for (int attempt = 0; attempt < kFlowerTries; ++attempt) {
      spot = {MyTool::GetRandomFloatNum(kFlowerLeft, kFlowerRight), MyTool::GetRandomFloatNum(kFlowerLow, kFlowerHigh),
              0};
      const bool clear = std::ranges::none_of(other->parent()->children(), [&](Ref<Object> near) {
        return near->name.starts_with("luYuanZhangAi_") &&
               glm::distance(near->localPosition(), spot) < kFlowerClearance;
      });
      if (clear) break;
    }
    other->setLocalPosition(spot);
    return;
  }

  float strength = bounceForce;
  if (name == "tanGangSprCollider") {
    const Ref<tanZhu_taiGang_iPointButton> flipper = other->parent()->get<tanZhu_taiGang_iPointButton>();
    if (flipper && flipper->isUping) strength *= kStrongBounce;
  } else if (isBumper(name)) {
    strength *= kStrongBounce;
    pulse(name.ends_with("_jiao") ? other->parent() : other);
  }
  MyAudios::Instance()->PlaySound(knocks.next(qiuTouchClip));

  // The solver has already met the obstacle, so the velocity brought into the step is the one reflected, and a
  // marble that was already leaving keeps its way: either way it goes away from what it hit.
  const float speed = glm::length(incoming);
  Vec2 away = contact.normal;
  if (speed > 1) {
    const Vec2 heading = incoming / speed;
    away = glm::dot(heading, contact.normal) < 0 ? glm::reflect(heading, contact.normal) : heading;
  }
  rb->setVelocity(away * strength);
  incoming = rb->velocity();
}

/// A pointer area that holds a flipper for as long as it is pressed.
class tanZhu_pad : public Component, public PressHandler {
 public:
  Ref<tanZhu_taiGang_iPointButton> flipper;

 private:
  void onPointerDown(const PointerEvent& event) override { flipper->onPointerDown(event); }
  void onPointerUp(const PointerEvent& event) override { flipper->onPointerUp(event); }
};

CALM_COMPONENT(enterGame_tanZhu) { FIELDS(gameSpace); }
CALM_COMPONENT(tanZhu_qiu) { FIELDS(fuQiClip, taiGangClip, qiuTouchClip, finishClip, bounceForce, impulseUnit, rb); }
CALM_COMPONENT(tanZhu_taiGang_iPointButton) {
  FIELDS(targetAngle, isUping, nowAngle, isleft_taiGang, turnAngleSpeed, tanZhu_Qiu_1);
}
CALM_COMPONENT(tanZhu_pad) { FIELDS(flipper); }

}  // namespace calm
