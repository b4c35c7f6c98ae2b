#include "engine/anim/Skeleton.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kKnockSpeed = 2;
constexpr std::int64_t kKnockVibration = 15;
constexpr float kPopInSeconds = 0.5f;
/// Screen pixels that a pad is dragged from where it was pressed before its frog is startled.
constexpr float kStartlePixels = 100;
/// World units that a pond spot travels before it counts as pushed.
constexpr float kPushedUnits = 10;
/// A ring on the water where a finger finds no pad.
constexpr float kRippleSeconds = 0.9f, kRippleFrom = 0.25f, kRippleTo = 1.3f;

/// The frog's way off its pad, by the pad's `id`; empty for none.
std::string frogAnimation(int id) {
  switch (id) {
    case 2:
      return "gun3";
    case 3:
      return "jump2";
    case 4:
      return "jump1";
    case 5:
      return "gun1";
    case 7:
      return "gun2";
    default:
      return "";
  }
}

bool isJump(int id) { return id == 3 || id == 4; }

/// The line of `GetFun_kxb` at x, rounded as the layout rounds.
float onLine(std::array<float, 2> line, float x) { return MyTool::GetFloatSubXiaoShu(line[0] * x + line[1], 3); }

}  // namespace

/// A pond of lily pads that fingers push about; a pad that drifts out is replaced at the place it came from.
class enterGame_shuiLian : public MiniGame {
 public:
  std::vector<Ref<Object>> pefabHeHuas;
  Ref<Object> gameSpace;
  float maxX = 0, minX = 0, maxY = 0, minY = 0;
  float screenBiLi = 1.7f;
  Ref<Camera> camera;
  /// Copied where the water is touched.
  Ref<Object> ripple;
  std::vector<Asset<Clip>> dipClips;

  /// A ring that widens on the water and fades.
  void ringAt(Vec3 at, float size = 1) {
    const Ref<Object> ring = instantiate(ripple, {.parent = ripple->parent(), .position = at});
    ring->setActive(true);
    ring->setLocalScale(kRippleFrom * size);
    tweens.scale(ring, kRippleTo * size, kRippleSeconds).ease(Ease::OutQuad).in(allTweens);
    tweens.fade(ring->get<SpriteRenderer>(), 0, kRippleSeconds).ease(Ease::InQuad).in(allTweens).onComplete([ring] {
      if (ring) ring->destroy();
    });
  }

  void BirthNewHeHua(Vec3 position) {
    const Ref<Object> original = pefabHeHuas.at(std::size_t(MyTool::GetRandomIntNum(0, int(pefabHeHuas.size()) - 1)));
    const Ref<Object> pad = instantiate(original, {.parent = gameSpace, .position = position});
    pad->setActive(true);
  }

 private:
  void onWake() override {
    screenBiLi = MyTool::GetFloatSubXiaoShu(Screen::size().y / Screen::size().x, 3);
    minX = onLine(MyTool::GetFun_kxb(1.778f, -3.44f, 2.222f, -2.9f), screenBiLi);
    maxX = onLine(MyTool::GetFun_kxb(1.778f, 3.45f, 2.222f, 2.9f), screenBiLi);
    maxY = 6.64f;
    minY = -4.62f;
  }

  // Water touched beside the pads rings, so that a finger is answered wherever it lands.
  void onUpdate() override {
    if (Progress::interrupted()) return;
    for (const Touch& touch : Input::touches()) {
      if (touch.phase != TouchPhase::Began || MyTool::isTouchGameUIBtn(touch.position)) continue;
      const Ray ray = camera->screenRay(touch.position);
      if (Physics2D::pick(ray)) continue;
      ringAt(ray.hitPlane(gameSpace->position(), kForward).value_or(ray.at(10)));
      MyAudios::Instance()->PlaySound(dips_.next(dipClips));
    }
  }

  Takes dips_;
};

CALM_COMPONENT(enterGame_shuiLian) {
  FIELDS(pefabHeHuas, gameSpace, maxX, minX, maxY, minY, screenBiLi, camera, ripple, dipClips);
}

/// One lily pad, and the frog that may sit on it.
class Ninfea : public Component, public ContactHandler2D, public PressHandler, public DragHandler {
 public:
  std::vector<Asset<Clip>> suonoCollisione;
  TweenList allTweens{this};
  Vec3 startWorldPos;
  Ref<enterGame_shuiLian> enterGame_ShuiLian_1;
  bool canUpdate = true, isDie = false;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  Vec2 mouseDownPos;
  int id = 0;
  Ref<Object> ani;
  Ref<Object> skeletonAnimation;
  bool isFall = false;
  Asset<Clip> jumpClip;

  void PlayAni() {
    if (isFall || !ani) return;
    isFall = true;
    const Ref<Skeleton> frog = skeletonAnimation->get<Skeleton>();
    const std::string animation = frogAnimation(id);
    if (isJump(id)) MyAudios::Instance()->PlaySound(jumpClip);
    // An id without a way off leaves the frog sitting still.
    if (animation.empty()) {
      frog->paused = true;
      return;
    }
    frog->play(animation, false);
  }

 private:
  void onStart() override {
    startWorldPos = object()->position();
    const Vec3 size = object()->localScale();
    object()->setLocalScale(0.01f);
    tweens.scale(object(), size, kPopInSeconds).ease(Ease::OutBack).in(allTweens);
  }

  void onUpdate() override {
    if (!canUpdate) return;
    minX = enterGame_ShuiLian_1->minX;
    maxX = enterGame_ShuiLian_1->maxX;
    minY = enterGame_ShuiLian_1->minY;
    maxY = enterGame_ShuiLian_1->maxY;
    const Vec3 at = object()->position();
    if (at.x >= minX && at.x <= maxX && at.y >= minY && at.y <= maxY) return;
    canUpdate = false;
    isDie = true;
    enterGame_ShuiLian_1->ringAt(at, 1.6f);
    enterGame_ShuiLian_1->BirthNewHeHua(startWorldPos);
    if (ani && isFall) ani->destroy();
    object()->destroy();
  }

  void onContactBegin(const Contact2D& contact) override {
    if (glm::length(contact.relativeVelocity) <= kKnockSpeed) return;
    GestoreSuoni::Instance()->Play(knocks_.next(suonoCollisione),
                                   {.channel = SoundChannel::Stroke, .randomPitch = 0.2f});
    MyGameManager::Vibrate(kKnockVibration);
  }

  void onPointerDown(const PointerEvent& event) override { mouseDownPos = event.position; }

  void onDrag(const PointerEvent& event) override {
    if (glm::distance(event.position, mouseDownPos) >= kStartlePixels) PlayAni();
  }

  Takes knocks_;
};

CALM_COMPONENT(Ninfea) {
  FIELDS(suonoCollisione, startWorldPos, enterGame_ShuiLian_1, canUpdate, isDie, minX, maxX, minY, maxY, mouseDownPos,
         id, ani, skeletonAnimation, isFall, jumpClip);
}

/// The frog's own spot: a touch on it startles the frog at once.
class shuiLian_QingGua : public Component, public PressHandler {
 public:
  Ref<Ninfea> ninfea;

 private:
  void onPointerDown(const PointerEvent&) override { ninfea->PlayAni(); }
};

CALM_COMPONENT(shuiLian_QingGua) { FIELDS(ninfea); }

/// Notes in the log whether a pad was tapped or pushed far.
class chiTang_IPoint : public Component, public PressHandler {
 public:
  Vec2 clickPoint;
  bool canUpdate = false;
  Vec3 clickPos;
  bool isFinish = false;

 private:
  void onPointerDown(const PointerEvent& event) override {
    clickPoint = event.position;
    if (isFinish) return;
    canUpdate = true;
    clickPos = object()->position();
  }

  void onPointerUp(const PointerEvent& event) override {
    if (event.position != clickPoint) return;
    Log::info("点击操作");
    canUpdate = false;
  }

  void onUpdate() override {
    if (!canUpdate || glm::distance(object()->position(), clickPos) < kPushedUnits) return;
    canUpdate = false;
    isFinish = true;
    Log::info("推动了");
  }
};

CALM_COMPONENT(chiTang_IPoint) { FIELDS(clickPoint, canUpdate, clickPos, isFinish); }

}  // namespace calm
