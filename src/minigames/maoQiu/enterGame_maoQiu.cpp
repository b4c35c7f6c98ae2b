#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"

namespace calm {
namespace {

constexpr int kFewestInAWave = 1, kMostInAWave = 5;
constexpr float kFirstWaveSeconds = 15, kWaveSeconds = 17;
constexpr float kSpreadX = 1.82f;
constexpr float kFirstLowY = -4, kFirstHighY = -1, kLaterLowY = -6, kLaterHighY = -4;
/// No two balls of a wave start nearer than this.
constexpr float kApart = 0.8f;
/// A wave with no room left for its next ball stops looking after this many draws.
constexpr int kMostDraws = 200;
constexpr float kBallDepth = 0.5f;
constexpr Vec3 kBallScale{0.5f, 0.5f, 1};
/// Less than nothing: the balls float up, very slowly.
constexpr float kLeastLift = -0.0035f, kMostLift = -0.003f;
constexpr float kFirstLifeSeconds = 18, kLaterLifeSeconds = 20, kLifeJitterSeconds = 1.5f, kFadeSeconds = 1;
// Where the walls stand at 16:9 and at 20:9.
constexpr float kLeftWallWide = -4.42f, kLeftWallNarrow = -3.86f;
constexpr float kRightWallWide = 4.42f, kRightWallNarrow = 3.86f;

}  // namespace

/// Soft fuzz balls rise slowly through a walled space in waves, and fade away after a while.
class enterGame_maoQiu : public MiniGame {
 public:
  Ref<Object> leftSide, rightSide;
  std::vector<Ref<Object>> paoPaoTemplates;
  Ref<Object> paoPaosPar;
  float timer = 0;
  bool isFirstWavaPaoPao = true;
  float timeCount = kFirstWaveSeconds;

  void BirthOneWavePaoPao() {
    if (paoPaoTemplates.empty()) return;
    const int count = MyTool::GetRandomIntNum(kFewestInAWave, kMostInAWave);
    std::vector<Vec2> used;
    for (int i = 0; i < count; ++i) {
      const Ref<Object> original =
          paoPaoTemplates.at(std::size_t(MyTool::GetRandomIntNum(0, int(paoPaoTemplates.size()) - 1)));
      const std::optional<Vec2> at = place(used);
      if (!at) break;
      used.push_back(*at);
      const Ref<Object> ball = instantiate(original, {.parent = paoPaosPar});
      ball->setLocalEuler({});
      ball->setLocalScale(kBallScale);
      ball->setPosition({*at, kBallDepth});
      ball->setActive(true);
      if (const Ref<Body2D> body = ball->get<Body2D>())
        body->gravityScale = MyTool::GetRandomFloatNum(kLeastLift, kMostLift);
      const float life = (isFirstWavaPaoPao ? kFirstLifeSeconds : kLaterLifeSeconds) +
                         MyTool::GetRandomFloatNum(-kLifeJitterSeconds, kLifeJitterSeconds);
      after(life, [ball] {
        const Ref<SpriteRenderer> sprite = ball->get<SpriteRenderer>();
        if (!sprite) return ball->destroy();
        tweens.fade(sprite, 0, kFadeSeconds).ease(Ease::Linear).onComplete([ball] { ball->destroy(); });
      }).ownedBy(ball);
    }
  }

 private:
  void onStart() override {
    MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, kLeftWallWide, kLeftWallNarrow, kRightWallWide,
                                        kRightWallNarrow);
    BirthOneWavePaoPao();
    isFirstWavaPaoPao = false;
  }

  void onPhysicsStep() override {
    timer += Time::delta();
    if (timer + Time::kSlack < timeCount) return;
    timeCount = kWaveSeconds;
    timer = 0;
    BirthOneWavePaoPao();
  }

  /// A point of this wave's area that keeps clear of those already taken.
  std::optional<Vec2> place(const std::vector<Vec2>& used) const {
    const float low = isFirstWavaPaoPao ? kFirstLowY : kLaterLowY, high = isFirstWavaPaoPao ? kFirstHighY : kLaterHighY;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const Vec2 at{MyTool::GetRandomFloatNum(-kSpreadX, kSpreadX), MyTool::GetRandomFloatNum(low, high)};
      if (std::none_of(used.begin(), used.end(), [&](Vec2 other) { return glm::distance(at, other) <= kApart; }))
        return at;
    }
    return std::nullopt;
  }
};

CALM_COMPONENT(enterGame_maoQiu) {
  FIELDS(leftSide, rightSide, paoPaoTemplates, paoPaosPar, timer, isFirstWavaPaoPao, timeCount);
}

/// Turns its object so that its top faces a point, except while it is pressed against a wall.
class maoQiu_dir : public Component, public ContactHandler2D {
 public:
  Ref<Object> targetPoint;
  bool canUpdate = false;

 private:
  void onUpdate() override {
    if (!canUpdate || !targetPoint) return;
    const Vec2 way = Vec2(targetPoint->position() - object()->position());
    if (way == Vec2()) return;
    const float angle = std::atan2(way.y, way.x) * kToDegrees;
    object()->setEuler({0, 0, angle - 90});
  }

  void onContactBegin(const Contact2D& contact) override {
    if (againstWall(contact)) canUpdate = false;
  }
  void onContactEnd(const Contact2D& contact) override {
    if (againstWall(contact)) canUpdate = true;
  }

  static bool againstWall(const Contact2D& contact) {
    const Ref<Object> other = contact.colliderObject ? contact.colliderObject : contact.object;
    return other && other->parent() && other->parent()->name == "sides";
  }
};

CALM_COMPONENT(maoQiu_dir) { FIELDS(targetPoint, canUpdate); }

/// What the balls look at: the lamp above them, or a finger on the glass while there is one.
class maoQiu_Gaze : public Component {
 public:
  Ref<Object> rest;
  /// How quickly the look follows, in 1/s.
  float quickness = 12;

 private:
  void onUpdate() override {
    Vec3 to = rest ? rest->position() : object()->position();
    if (Input::held() && Camera::main()) {
      const Camera& camera = *Camera::main();
      to = camera.screenToWorld({Input::pointer(), -camera.object()->position().z});
      to.z = object()->position().z;
    }
    const float share = Input::pressed() ? 1.f : 1 - std::exp(-quickness * Time::delta());
    object()->setPosition(glm::mix(object()->position(), to, share));
  }
};

CALM_COMPONENT(maoQiu_Gaze) { FIELDS(rest, quickness); }

}  // namespace calm
