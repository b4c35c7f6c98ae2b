#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kDropProgress{.step = 2};
constexpr float kRestartSeconds = 2;
/// World units a second of the sideways glide to the tapped column.
constexpr float kGlideSpeed = 10;
constexpr float kWebTapDelay = 0.3f;
constexpr std::int64_t kLandVibration = 20;
constexpr float kPopInSeconds = 0.22f, kClearSeconds = 0.3f;
/// The chopsticks: their angles held and opened, how far they travel off to the right and back, and how long.
constexpr float kUpperHeld = 24, kLowerHeld = 31, kOpenBy = 9;
constexpr float kSticksAway = 7, kOpenSeconds = 0.1f, kLeaveSeconds = 0.35f, kComeSeconds = 0.3f;
/// World units kept clear between the top of the stack and the hanging piece; a taller stack lifts the view.
constexpr float kHeadroom = 4.5f, kLiftSeconds = 0.6f;

}  // namespace

class shuoSi_food;

/// Sushi dropped one by one onto a board until the stack topples; then the board is cleared and a new stack begins.
class shouSi : public MiniGame {
 public:
  std::vector<Ref<Object>> templates;
  Ref<Object> gmaeSpace, startPoint;
  std::vector<Ref<Object>> curGameAllObjs;
  Ref<Object> leftSide, rightSide;
  bool isDie = false;
  /// World x where the current drop is aimed.
  float dropTargetX = 0;
  /// Half the width of the drop range: the screen's half width.
  float sideXVal = 0;
  bool canControl = true;
  Ref<Object> curDanGao;
  Vec2 mousDownPos;
  std::vector<Asset<Clip>> clickClip;
  bool canCheckUpdate = false;

  Asset<Clip> toppleClip;
  /// A landed piece whose middle sinks below its top has slipped off, wherever it came to rest.
  Ref<Collider2D> table;
  Ref<Object> chopsticks, upperStick, lowerStick;
  /// The camera, raised with the stack.
  Ref<Object> view;
  Vec3 hangingSize_{1};
  /// Says why taps are refused while the board is cleared.
  Ref<Object> toppled;

  void BirthDanGao(bool isFirst) {
    lift(isFirst);
    const Ref<Object> piece =
        instantiate(templates.at(std::size_t(MyTool::GetRandomIntNum(0, int(templates.size()) - 1))),
                    {.parent = gmaeSpace, .position = startPoint->position()});
    if (isFirst) isDie = false;
    curGameAllObjs.push_back(piece);
    const float a = MyTool::GetRandomFloatNum(0.7f, 0.9f), b = MyTool::GetRandomFloatNum(0.85f, 1.15f);
    const Vec3 size{2 * a, 2 * a * b, 1};
    hangingSize_ = size;
    piece->setLocalScale(size * 0.6f);
    piece->setActive(true);
    tweens.scale(piece, size, kPopInSeconds).ease(Ease::OutBack);
    curDanGao = piece;
    canControl = true;
    bringSticks(size.y * piece->get<BoxCollider2D>()->size.value_or(Vec2(1)).y);
  }

  void RestartGame() {
    for (Ref<Object> piece : curGameAllObjs) {
      if (piece) piece->destroy();
    }
    curGameAllObjs.clear();
    toppled->setActive(false);
    BirthDanGao(true);
  }

  void Die() {
    if (isDie) return;
    isDie = true;
    canControl = false;
    MyAudios::Instance()->PlaySound(toppleClip);
    toppled->setActive(true);
    bool first = true;
    MyTool::TweenUpdate(
        [this, first]() mutable {
          if (!std::exchange(first, false)) return;
          if (curDanGao) curDanGao->destroy();
          curDanGao = {};
          openSticks();
        },
        kRestartSeconds, [this] { RestartGame(); }, &allTweens);
    // The pieces shrink away just before the board is cleared.
    after(kRestartSeconds - kClearSeconds, [this] {
      for (Ref<Object> piece : curGameAllObjs) {
        if (piece) tweens.scale(piece, 0.05f, kClearSeconds).ease(Ease::InBack).in(allTweens);
      }
    });
  }

 private:
  void onWake() override {
    startY_ = startPoint->position().y;
    MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -9.75f, -8.4f, 9.71f, 8.37f);
    BirthDanGao(true);
    const auto [k, b] = MyTool::GetFun_kxb(1.778f, 6.75f, 2.222f, 5.4f);
    sideXVal = k * (Screen::size().y / Screen::size().x) + b;
    if (PlatUtils::isWebPlayer()) {
      after(kWebTapDelay, [this] { canCheckUpdate = true; });
    } else {
      canCheckUpdate = true;
    }
  }

  void onUpdate() override {
    if (Progress::interrupted() || !canCheckUpdate) return;
    if (Input::pressed()) mousDownPos = Input::pointer();
    if (!Input::released() || MyTool::isTouchGameUIBtn(mousDownPos) || !canControl || !curDanGao) return;
    canControl = false;
    dropTargetX = sideXVal * (2 * mousDownPos.x / Screen::size().x - 1);
    tweens.cancel(curDanGao);
    curDanGao->setLocalScale(hangingSize_);
    const float seconds = std::abs(curDanGao->position().x - dropTargetX) / kGlideSpeed;
    tweens.move(curDanGao, Axis::X, dropTargetX, seconds).ease(Ease::OutSine).in(allTweens);
    const Ref<Body2D> body = curDanGao->get<Body2D>();
    body->type = BodyType::Dynamic;
    body->gravityScale = 1;
    MyAudios::Instance()->PlaySound(drops_.next(clickClip));
    Progress::report(kDropProgress);
    openSticks();
  }

  /// Brings the chopsticks in from the right, pinching a piece `height` units tall.
  void bringSticks(float height) {
    tweens.cancel(chopsticks);
    tweens.cancel(upperStick);
    tweens.cancel(lowerStick);
    upperStick->setLocalPosition({0.15f, height / 2, 0});
    lowerStick->setLocalPosition({0.15f, -height / 2, 0});
    upperStick->setLocalEuler({0, 0, kUpperHeld});
    lowerStick->setLocalEuler({0, 0, kLowerHeld});
    const Vec3 at = startPoint->position();
    chopsticks->setPosition(at + Vec3(kSticksAway, 0, 0));
    tweens.move(chopsticks, at, kComeSeconds).ease(Ease::OutBack);
  }

  void openSticks() {
    tweens.cancel(chopsticks);
    tweens.rotateLocal(upperStick, Axis::Z, kUpperHeld + kOpenBy, kOpenSeconds);
    tweens.rotateLocal(lowerStick, Axis::Z, kLowerHeld - kOpenBy, kOpenSeconds);
    tweens.move(chopsticks, startPoint->position() + Vec3(kSticksAway, kSticksAway / 3, 0), kLeaveSeconds)
        .delay(kOpenSeconds)
        .ease(Ease::InQuad);
  }

  /// Keeps the hanging piece clear above the stack, lifting the view with it; a new stack brings it down again.
  void lift(bool isFirst);

  Takes drops_;
  float startY_ = 0;
};

CALM_COMPONENT(shouSi) {
  FIELDS(templates, gmaeSpace, startPoint, curGameAllObjs, leftSide, rightSide, isDie, dropTargetX, sideXVal,
         canControl, curDanGao, mousDownPos, clickClip, canCheckUpdate, toppleClip, toppled, table, chopsticks,
         upperStick, lowerStick, view);
}

/// One piece of sushi: it tells the stack when it lands and when it falls where nothing catches it.
class shuoSi_food : public Component, public ContactHandler2D, public TriggerHandler2D {
 public:
  Ref<shouSi> shouSi_1;
  Ref<Body2D> rb;
  bool isFinsh = false;
  Ref<Object> die;
  std::vector<Asset<Clip>> foodDrapClip;

 private:
  void onStart() override { rb = object()->get<Body2D>(); }

  void onContactBegin(const Contact2D& contact) override {
    // The hanging piece lands on nothing: a stack grown up to it only touches it.
    if (isFinsh || shouSi_1->isDie || !dropped()) return;
    const std::string& other = contact.colliderObject->name;
    if (other.find("food_") == std::string::npos && other != "table") return;
    isFinsh = true;
    die->setActive(false);
    die->setActive(true);
    rb->type = BodyType::Dynamic;
    rb->gravityScale = 1;
    MyAudios::Instance()->PlaySound(lands_.next(foodDrapClip));
    MyGameManager::Vibrate(kLandVibration);
    shouSi_1->BirthDanGao(false);
  }

  void onTriggerEnter(Ref<Collider2D> other) override {
    if (other->object()->name != "die") return;
    // A piece that was dropped and met neither the board nor the stack also ends the stack, so that the next tap
    // has a piece to drop; so does one that comes to rest beside the board, between it and a wall.
    if (isFinsh || dropped()) shouSi_1->Die();
  }

  void onUpdate() override {
    if (dropped() && object()->position().y < shouSi_1->table->bounds().max.y) shouSi_1->Die();
  }

  bool dropped() const { return rb && rb->isDynamic(); }

  Takes lands_;
};

CALM_COMPONENT(shuoSi_food) { FIELDS(shouSi_1, rb, isFinsh, die, foodDrapClip); }

void shouSi::lift(bool isFirst) {
  float top = -kUnlimited;
  for (Ref<Object> piece : curGameAllObjs) {
    if (piece && !isFirst && piece->get<shuoSi_food>()->isFinsh)
      top = std::max(top, piece->get<Collider2D>()->bounds().max.y);
  }
  const float raised = std::max(0.f, top + kHeadroom - startY_);
  if (raised == view->position().y) return;
  Vec3 at = startPoint->position();
  at.y = startY_ + raised;
  startPoint->setPosition(at);
  tweens.move(view, Axis::Y, raised, kLiftSeconds).ease(Ease::InOutSine).in(allTweens);
}

}  // namespace calm
