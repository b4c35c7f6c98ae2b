#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/Takes.h"
#include "gameplay/drag/MultiDragRigidbody.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr int kTargets = 5;
constexpr float kFlightSeconds = 1, kNextRoundSeconds = 2;
constexpr float kWinStep = 4;
constexpr int kWinVibrationMs = 20;
constexpr ProgressStep kMoveProgress{.step = 2, .smallStep = 0.01f, .above = 97};
/// Screen pixels that a ball must have been carried for its move to count.
constexpr float kLeastMove = 5;

std::string targetName(int number) { return "targetQiu_" + std::to_string(number); }

/// The bounds that four markers give.
struct Bounds2 {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  static Bounds2 of(Ref<Object> up, Ref<Object> down, Ref<Object> left, Ref<Object> right) {
    return {left->position().x, right->position().x, down->position().y, up->position().y};
  }
};

}  // namespace

/// The ball pit: a pit full of balls hides a target ball that the title shows. Balls are pulled about by the
/// fingers; the target, once pressed, flies to its cup and the next target is hidden among the reshuffled balls.
class enterGame_haiYangQiu : public MiniGame {
 public:
  Ref<Object> titleCn, titleEn;
  /// Entry n shows target n; entry 0 is never shown.
  std::vector<Ref<Object>> titleTargets;
  int curTargetNum = 1;
  Ref<Object> qius, targetQiuPar;
  std::vector<Ref<Object>> templateTargetQius;
  Ref<Object> curTemplateQiu;
  Ref<Object> up, down, left, right;
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  bool canControl = false;
  Asset<Clip> winClip, shuffleClip;
  /// The fingers' pull, which rests while nothing may be moved.
  Ref<MultiDragRigidbody2D> drag;
  /// Sparkles round the cup when a ball lands in it.
  Ref<Particles> cheer;
  /// Follows the balls that the fingers pull.
  Ref<SpeedSound> rustle;

  void StartGame() {
    for (int n = 0; n < std::ssize(titleTargets); ++n) titleTargets.at(n)->setActive(n == curTargetNum);
    if (curTemplateQiu) curTemplateQiu->destroy();
    curTemplateQiu = instantiate(templateTargetQius.at(curTargetNum), {.parent = qius});
    curTemplateQiu->setLocalScale(1);
    curTemplateQiu->setActive(true);
    for (Ref<Object> child : qius->children()) scatter(child);
    curTemplateQiu->setSiblingIndex(0);
    MyAudios::Instance()->PlaySound(shuffleClip);
    setControl(true);
  }

  /// The ball that was taken has reached its cup.
  void Win() {
    MyAudios::Instance()->PlaySound(winClip);
    MyGameManager::Vibrate(kWinVibrationMs);
    cheer->play();
    const bool full = RankUI::Instance()->jieYaJinDuZhi >= 90;
    endRound([this] { nextRound(); }, kNextRoundSeconds);
    if (!full) RankUI::Instance()->AddJieYaJinDuTiao(kWinStep, [] {});
  }

  /// Takes the ball if it is the one asked for.
  bool take(Ref<Object> ball) {
    if (ball->name.find(targetName(curTargetNum)) == std::string::npos) return false;
    setControl(false);
    const Ref<Body2D> body = ball->get<Body2D>();
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setKinematic(true);
    // It rises over the others, shoving none on its way.
    ball->get<Collider2D>()->setEnabled(false);
    ball->setParent(targetQiuPar);
    tweens.moveLocal(ball, Vec3(0), kFlightSeconds).ease(Ease::InOutQuad).in(allTweens).onComplete([this, ball] {
      ball->setParent(qius);
      Win();
    });
    return true;
  }

  void setControl(bool allowed) {
    canControl = allowed;
    drag->setEnabled(allowed);
  }

 private:
  void onStart() override {
    const Bounds2 bounds = Bounds2::of(up, down, left, right);
    minX = bounds.minX, maxX = bounds.maxX, minY = bounds.minY, maxY = bounds.maxY;
    const bool chinese = MyGameManager::language == Language::Chinese;
    titleCn->setActive(chinese);
    titleEn->setActive(!chinese);
    curTargetNum = 1;
    StartGame();
  }

  void onUpdate() override {
    for (int finger = 0; finger < drag->maxTouch; ++finger) {
      if (const Ref<BodyBase> held = drag->heldBy(finger)) rustle->follow(held->speed());
    }
  }

  void nextRound() {
    curTargetNum = curTargetNum % kTargets + 1;
    StartGame();
  }

  /// A ball, or the target set with its ball, somewhere in the pit, falling afresh.
  void scatter(Ref<Object> child) {
    const Vec3 at{rng().range(minX, maxX), rng().range(minY, maxY), 0};
    child->setPosition(at);
    for (Ref<Body2D> body : child->getAllBelow<Body2D>()) {
      body->object()->get<Collider2D>()->setEnabled(true);
      body->setKinematic(false);
      body->object()->setPosition(at);
      body->setVelocity({0, 0});
    }
  }
};

CALM_COMPONENT(enterGame_haiYangQiu) {
  FIELDS(titleCn, titleEn, titleTargets, curTargetNum, qius, targetQiuPar, templateTargetQius, curTemplateQiu, up, down,
         left, right, maxX, minX, maxY, minY, canControl, winClip, shuffleClip, drag, cheer, rustle);
}

/// On every ball: a press takes it when it is the target, and a ball carried away and let go makes its sound and
/// feeds the bar. The fingers' springs do the carrying.
class haiYangQiu_followMouse : public Component, public PressHandler {
 public:
  Ref<enterGame_haiYangQiu> enterGame_haiYangQiu_1;
  Ref<Object> up, down, left, right;
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  std::vector<Asset<Clip>> putClip;
  Vec2 mousePos;

 private:
  void onStart() override {
    const Bounds2 bounds = Bounds2::of(up, down, left, right);
    minX = bounds.minX, maxX = bounds.maxX, minY = bounds.minY, maxY = bounds.maxY;
  }

  void onPointerDown(const PointerEvent& event) override {
    if (!enterGame_haiYangQiu_1->canControl) return;
    mousePos = event.position;
    pressed_ = !enterGame_haiYangQiu_1->take(object());
  }

  void onPointerUp(const PointerEvent& event) override {
    if (!std::exchange(pressed_, false) || !enterGame_haiYangQiu_1->canControl) return;
    if (glm::distance(event.position, mousePos) < kLeastMove) return;
    MyAudios::Instance()->PlaySound(puts_.next(putClip));
    Progress::report(kMoveProgress);
  }

  /// A press that this ball took and whose lift is still to come.
  bool pressed_ = false;
  Takes puts_;
};

CALM_COMPONENT(haiYangQiu_followMouse) {
  FIELDS(enterGame_haiYangQiu_1, up, down, left, right, maxX, minX, maxY, minY, putClip, mousePos);
}

}  // namespace calm
