#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kBean = "douZi";
constexpr const char* kBomb = "zhaDan";
constexpr const char* kFloor = "mapDownCollider";
constexpr float kFirstDropSeconds = 2, kStartDelaySeconds = 1;
constexpr float kFallingGravity = 20;
constexpr float kDroppedScale = 0.8f;
constexpr ProgressStep kCatchProgress{.step = 2};
constexpr float kFrozenSeconds = 1, kIdleAfterBombSeconds = 1;
constexpr Vec2 kCatchSquash{1.05f, 0.95f};
constexpr float kCatchRecoverySeconds = 0.45f;
/// The bowl glides to a finger that comes down away from it, and then follows the finger.
constexpr float kBowlGlideSeconds = 0.12f;

bool named(const Ref<Object>& object, const char* word) {
  return object && object->name.find(word) != std::string::npos;
}

/// Between the slower and the faster drops, with more beans in the bowl.
float dropInterval(int caught) { return caught <= 10 ? 3.f : caught <= 25 ? 2.f : 1.f; }

}  // namespace

/// Gold beans and bombs fall from the top; a bowl slid along the bottom catches them.
class enterGame_jieJinDou : public MiniGame {
 public:
  Asset<Clip> jieJinDouClip;
  std::vector<Ref<Object>> douZis, zhaDans;
  Ref<Object> templates;
  Ref<Object> upPos, downPos, leftPos, rightPos;
  float worldPos_max_x = 0, worldPos_min_x = 0, worldPos_max_y = 0, worldPos_min_y = 0;
  bool canFalling = false;
  float fall_timer = 0, fall_timerTarget = 10;
  int douZiNum = 0;
  Ref<Object> pefab_douZi, pefab_zhaDan;
  Ref<Object> fallThingsPar;
  Ref<Text> douZiNumText;
  std::vector<Ref<Object>> notHuiShuoObjs;
  Ref<Object> penOut_Contails, penOut_DownPos;
  float fallSpeed = kFallingGravity;
  std::vector<Ref<Object>> hasReveieDouZis;
  bool canMove = false;
  Ref<Object> zhaDanAni;
  Asset<Clip> baoZhaClip;
  std::vector<Ref<Object>> fallObjs;
  /// A catch glints at the bowl's mouth, and the bowl gives a little under it.
  Ref<Particles> catchSparkle;
  std::vector<Ref<Object>> bowlLayers;

  void fallThings() {
    fallSpeed = kFallingGravity;
    fallObjs = {take(douZis, pefab_douZi), take(douZis, pefab_douZi), take(zhaDans, pefab_zhaDan)};
    for (const Ref<Object>& item : fallObjs) {
      item->setParent(fallThingsPar);
      const int x = MyTool::GetRandomIntNum(int(worldPos_min_x), int(worldPos_max_x));
      const int y = MyTool::GetRandomIntNum(int(worldPos_min_y), int(worldPos_max_y));
      item->setPosition({float(x), float(y), 0});
      item->setLocalEuler({});
      item->setLocalScale(Vec3(kDroppedScale));
      item->setActive(true);
      if (const Ref<Body2D> body = item->get<Body2D>()) {
        body->type = BodyType::Dynamic;
        body->gravityScale = kFallingGravity;
        body->stop();
      }
      notHuiShuoObjs.push_back(item);
    }
  }

  void GetDouZi(Ref<Object> go) {
    if (!go || contains(hasReveieDouZis, go)) return;
    hasReveieDouZis.push_back(go);
    if (const Ref<Body2D> body = go->get<Body2D>()) {
      body->gravityScale = 0;
      // It slides down the bowl's side in place of falling: the slide moves it, not the solver.
      body->stop();
      body->type = BodyType::Kinematic;
    }
    go->setParent(penOut_Contails);
    const float slide = 20 / fallSpeed;
    tweens.moveLocal(go, penOut_DownPos->localPosition(), slide).ease(Ease::InQuad).onComplete([this, go] {
      HuiShuo(go);
    });
    tweens.after(go, slide / 2, [this] { counted(); });
  }

  void GetZhaDan(Vec3 zhaDanWorldPos, Ref<Object> zhaDan) {
    canFalling = canMove = false;
    zhaDanAni->setPosition(zhaDanWorldPos);
    // Shown afresh, so that its sparks fly again at every bomb.
    zhaDanAni->setActive(false);
    zhaDanAni->setActive(true);
    if (const Ref<Skeleton> boom = zhaDanAni->get<Skeleton>()) boom->play("boom");
    if (zhaDan) zhaDan->setActive(false);
    MyAudios::Instance()->PlaySound(baoZhaClip);
    for (const Ref<Object>& item : notHuiShuoObjs) {
      tweens.cancel(item);
      if (const Ref<Body2D> body = item->get<Body2D>()) body->type = BodyType::Static;
    }
    after(kFrozenSeconds, [this] {
      for (const Ref<Object>& item : std::vector(notHuiShuoObjs)) HuiShuo(item);
      canMove = true;
      after(kIdleAfterBombSeconds, [this] {
        douZiNum = 0;
        showCount();
        fall_timer = kFirstDropSeconds;
        canFalling = true;
      });
    });
  }

  void HuiShuo(Ref<Object> go) {
    const auto out = std::find(notHuiShuoObjs.begin(), notHuiShuoObjs.end(), go);
    if (!go || out == notHuiShuoObjs.end()) return;
    std::erase(hasReveieDouZis, go);
    tweens.cancel(go);
    go->setParent(templates);
    if (named(go, kBean)) {
      douZis.push_back(go);
    } else if (named(go, kBomb)) {
      zhaDans.push_back(go);
    }
    notHuiShuoObjs.erase(std::find(notHuiShuoObjs.begin(), notHuiShuoObjs.end(), go));
  }

 private:
  void onStart() override {
    worldPos_max_x = rightPos->position().x;
    worldPos_min_x = leftPos->position().x;
    worldPos_max_y = upPos->position().y;
    worldPos_min_y = downPos->position().y;
    showCount();
    for (const Ref<Object>& child : templates->children()) {
      if (named(child, kBean)) {
        douZis.push_back(child);
      } else if (named(child, kBomb)) {
        zhaDans.push_back(child);
      }
    }
    canFalling = false;
    douZiNum = 0;
    fall_timer = kFirstDropSeconds;
    canMove = true;
    after(kStartDelaySeconds, [this] { canFalling = true; });
  }

  void onPhysicsStep() override {
    if (Progress::interrupted() || !canFalling) return;
    fall_timer += Time::delta();
    fall_timerTarget = dropInterval(douZiNum);
    if (fall_timer + Time::kSlack < fall_timerTarget) return;
    fall_timer = 0;
    fallThings();
  }

  void counted() {
    MyAudios::Instance()->PlaySound(jieJinDouClip);
    if (catchSparkle) catchSparkle->play();
    for (const Ref<Object>& layer : bowlLayers) {
      tweens.cancel(layer);
      layer->setLocalScale({kCatchSquash.x, kCatchSquash.y, 1});
      tweens.scale(layer, 1, kCatchRecoverySeconds).ease(Ease::OutElastic);
    }
    Progress::report(kCatchProgress);
    RankUI& bar = *RankUI::Instance();
    bar.isStoppingMiniGame = bar.jieYaJinDuZhi >= RankUI::kFull;
    ++douZiNum;
    showCount();
  }

  void showCount() {
    if (douZiNumText) douZiNumText->text = std::to_string(douZiNum);
  }

  /// The top of the stack, or a new copy of the template when it is empty.
  Ref<Object> take(std::vector<Ref<Object>>& stack, const Ref<Object>& original) {
    if (stack.empty()) return instantiate(original, {.parent = fallThingsPar});
    const Ref<Object> item = stack.back();
    stack.pop_back();
    return item;
  }

  static bool contains(const std::vector<Ref<Object>>& list, const Ref<Object>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

CALM_COMPONENT(enterGame_jieJinDou) {
  FIELDS(jieJinDouClip, douZis, zhaDans, templates, upPos, downPos, leftPos, rightPos, worldPos_max_x, worldPos_min_x,
         worldPos_max_y, worldPos_min_y, canFalling, fall_timer, fall_timerTarget, douZiNum, pefab_douZi, pefab_zhaDan,
         fallThingsPar, douZiNumText, notHuiShuoObjs, penOut_Contails, penOut_DownPos, fallSpeed, hasReveieDouZis,
         canMove, zhaDanAni, baoZhaClip, fallObjs, catchSparkle, bowlLayers);
}

/// The bowl: it slides along the bottom under the finger, and its front and back follow it.
class jieJinDou_drag : public Component {
 public:
  Ref<Object> pen_out, pen_in;
  Vec3 offset_pen_out, offset_pen_in;
  float start_world_pos_y = 0;
  Ref<enterGame_jieJinDou> enterGame_JieJinDou_1;
  float fallSpeed = 1;
  /// The bowl's middle stays this far inside the screen's edges.
  float margin = 220;

 private:
  void onStart() override {
    offset_pen_out = pen_out->position() - object()->position();
    offset_pen_in = pen_in->position() - object()->position();
    start_world_pos_y = object()->position().y;
  }

  void onUpdate() override {
    if (Progress::interrupted() || !enterGame_JieJinDou_1->canMove) return;
    if (Input::pressed()) {
      glideFrom_ = object()->position().x;
      pressed_ = Time::now();
    }
    if (!Input::held()) return;
    const float target = std::clamp(Input::pointer().x, margin, float(Screen::width()) - margin);
    // Just down, the bowl is on its way to the finger, from this very frame; then it is under it.
    const float gliding = float(Time::now() - pressed_) + Time::delta();
    const float share = eased(Ease::OutQuad, std::min(gliding / kBowlGlideSeconds, 1.f));
    moveTo(glideFrom_ + (target - glideFrom_) * share);
  }

  void moveTo(float x) {
    object()->setPosition({x, start_world_pos_y, 0});
    pen_out->setPosition(object()->position() + offset_pen_out);
    pen_in->setPosition(object()->position() + offset_pen_in);
  }

  double pressed_ = -1e9;
  float glideFrom_ = 0;
};

CALM_COMPONENT(jieJinDou_drag) {
  FIELDS(pen_out, pen_in, offset_pen_out, offset_pen_in, start_world_pos_y, enterGame_JieJinDou_1, fallSpeed, margin);
}

/// The bowl's mouth: a bean that drops in is caught; a bomb explodes.
class jieJinDou_PenOutCollider : public Component, public TriggerHandler2D {
 public:
  Ref<enterGame_jieJinDou> enterGame_JieJinDou_1;

 private:
  void onTriggerEnter(Ref<Collider2D> other) override {
    const Ref<Object> collider = other->object();
    if (named(collider, kBean)) {
      enterGame_JieJinDou_1->GetDouZi(collider->parent());
    } else if (named(collider, kBomb) && !Progress::interrupted()) {
      enterGame_JieJinDou_1->GetZhaDan(collider->position(), collider->parent());
    }
  }

  // A bomb that fell in while the ranking popup was up lies in the bowl until the game goes on, and then goes off.
  void onTriggerStay(Ref<Collider2D> other) override {
    const Ref<Object> collider = other->object();
    if (named(collider, kBomb) && collider->activeInHierarchy() && !Progress::interrupted() &&
        enterGame_JieJinDou_1->canFalling) {
      enterGame_JieJinDou_1->GetZhaDan(collider->position(), collider->parent());
    }
  }
};

CALM_COMPONENT(jieJinDou_PenOutCollider) { FIELDS(enterGame_JieJinDou_1); }

/// On every falling thing: landing on the floor below the screen, it goes back to its pool.
class jieJinDou_fallThings : public Component, public ContactHandler2D {
 public:
  Ref<enterGame_jieJinDou> enterGame_JieJinDou_1;

 private:
  void onContactBegin(const Contact2D& contact) override {
    if (contact.colliderObject && contact.colliderObject->name == kFloor) enterGame_JieJinDou_1->HuiShuo(object());
  }
};

CALM_COMPONENT(jieJinDou_fallThings) { FIELDS(enterGame_JieJinDou_1); }

}  // namespace calm
