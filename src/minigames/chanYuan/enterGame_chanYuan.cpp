#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {
namespace {

constexpr ProgressStep kBeanProgress{.step = 2};
constexpr int kBeansUsed = 40;
constexpr float kSpoiledSeconds = 2, kFullBowlSeconds = 2;
constexpr float kLiftedScale = 1.25f, kLiftSeconds = 0.12f, kSettleSeconds = 0.35f;
constexpr float kPopInSeconds = 0.3f, kPopInSpread = 0.35f;
constexpr float kFlashScale = 1.7f, kFlashSeconds = 0.18f;
/// The places spread upwards from this line by the share of the screen's height above them that a taller screen adds.
constexpr float kPlacesFloor = -0.8f, kPlacesStretchAt20To9 = 1.32f;

}  // namespace

class jianDouZi_douZi;
class jianDouZi_pen;

/// Forty beans strewn on a cloth, to be dragged one by one into a bowl without knocking any out again.
class enterGame_chanYuan : public MiniGame {
 public:
  Ref<Text> textMesh;
  Ref<Object> douZisPar;
  std::vector<Ref<Object>> douZis, douZiSuiJiPoints;
  int penZiDouZiCount = 0;
  bool isDieing = false;

  Ref<Object> spoiled;
  Ref<jianDouZi_pen> pen;
  Ref<Particles> confetti;
  Asset<Clip> spillClip, scatterClip;

  /// `array` itself when it has no more than `count` entries; else `count` of them, drawn without repeats.
  static std::vector<Ref<Object>> SelectRandomElements(const std::vector<Ref<Object>>& array, int count) {
    if (int(array.size()) <= count) return array;
    std::vector<Ref<Object>> left = array, chosen;
    for (int i = 0; i < count; ++i) {
      const std::size_t index = std::size_t(MyTool::GetRandomIntNum(0, int(left.size()) - 1));
      chosen.push_back(left[index]);
      left[index] = left.back();
      left.pop_back();
    }
    return chosen;
  }

  void StartGame();
  void showCount() { textMesh->text = std::to_string(penZiDouZiCount); }
  void beanIn(jianDouZi_douZi& bean);
  void beanOut(jianDouZi_douZi& bean);

 private:
  void onWake() override {
    const float stretch = MyTool::SetScreenRepairVal(1, kPlacesStretchAt20To9);
    for (Ref<Object> place : douZiSuiJiPoints) {
      Vec3 at = place->position();
      at.y = kPlacesFloor + (at.y - kPlacesFloor) * stretch;
      place->setPosition(at);
    }
    StartGame();
  }
};

CALM_COMPONENT(enterGame_chanYuan) {
  FIELDS(textMesh, douZisPar, douZis, douZiSuiJiPoints, penZiDouZiCount, isDieing, spoiled, pen, confetti, spillClip,
         scatterClip);
}

/// One bean. It follows the finger that took it by its grab collider, at its own depth.
class jianDouZi_douZi : public Component, public PressHandler, public DragHandler {
 public:
  Ref<enterGame_chanYuan> enterGame_chanYuan_1;
  Ref<Camera> camera;
  bool isInPen = false, isInHand = false;
  Ref<Object> dragColliderObj;
  Ref<Body2D> rb;
  /// The drawing, lifted while the bean is held.
  Ref<Object> look;
  std::vector<Asset<Clip>> pickClips;

  /// Shows which bean it was that jumped out.
  void flash() {
    tweens.cancel(look);
    look->setLocalScale(1);
    tweens.scale(look, kFlashScale, kFlashSeconds).loops(4, Loop::Yoyo).ease(Ease::InOutSine);
  }

  void popIn(float delay) {
    tweens.cancel(look);
    look->setLocalScale(0.01f);
    tweens.scale(look, 1, kPopInSeconds).delay(delay).ease(Ease::OutBack);
  }

 private:
  void onStart() override { rb = object()->get<Body2D>(); }

  void onPointerDown(const PointerEvent&) override {
    isInHand = true;
    tweens.cancel(look);
    tweens.scale(look, kLiftedScale, kLiftSeconds).ease(Ease::OutBack);
    MyAudios::Instance()->PlaySound(picks_.next(pickClips));
  }

  void onPointerUp(const PointerEvent&) override {
    isInHand = false;
    tweens.cancel(look);
    tweens.scale(look, 1, kSettleSeconds).ease(Ease::OutBounce);
  }

  void onDrag(const PointerEvent& event) override {
    if (enterGame_chanYuan_1->isDieing) return;
    const float depth = object()->position().z - camera->object()->position().z;
    const Vec3 point = camera->screenToWorld({event.position, depth});
    object()->setPosition({point.x, point.y, object()->position().z});
  }

  Takes picks_;
};

CALM_COMPONENT(jianDouZi_douZi) {
  FIELDS(enterGame_chanYuan_1, camera, isInPen, isInHand, dragColliderObj, rb, look, pickClips);
}

/// The bowl: it counts the beans that come in, and a bean that leaves it on its own spoils the game.
class jianDouZi_pen : public Component, public TriggerHandler2D {
 public:
  Ref<enterGame_chanYuan> enterGame_ChanYuan_1;
  std::vector<Asset<Clip>> douZiPutClip;

  /// Hides the bean's grab collider while another bean lies close to it. Nothing calls it.
  void CheckCanCloseDragCollider(jianDouZi_douZi& bean) {
    const Vec3 at = bean.object()->position();
    bool crowded = false;
    for (Ref<Object> other : enterGame_ChanYuan_1->douZis) {
      if (other && other != bean.object() && glm::distance(Vec2(other->position()), Vec2(at)) < 0.7f) crowded = true;
    }
    bean.dragColliderObj->setActive(!crowded);
  }

  void playPut() { MyAudios::Instance()->PlaySound(puts_.next(douZiPutClip)); }

 private:
  static Ref<jianDouZi_douZi> beanOf(Ref<Collider2D> other) {
    if (other->object()->name.find("douZi_") == std::string::npos) return {};
    return other->object()->get<jianDouZi_douZi>();
  }

  void onTriggerEnter(Ref<Collider2D> other) override {
    if (const Ref<jianDouZi_douZi> bean = beanOf(other)) enterGame_ChanYuan_1->beanIn(*bean);
  }

  void onTriggerExit(Ref<Collider2D> other) override {
    if (const Ref<jianDouZi_douZi> bean = beanOf(other)) enterGame_ChanYuan_1->beanOut(*bean);
  }

  Takes puts_;
};

CALM_COMPONENT(jianDouZi_pen) { FIELDS(enterGame_ChanYuan_1, douZiPutClip); }

void enterGame_chanYuan::StartGame() {
  penZiDouZiCount = 0;
  isDieing = false;
  showCount();
  spoiled->setActive(false);
  const std::vector<Ref<Object>> places = SelectRandomElements(douZiSuiJiPoints, kBeansUsed);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Ref<Object> bean = douZis.at(i);
    bean->setParent(douZisPar);
    bean->setPosition({Vec2(places[i]->position()), bean->position().z});
    bean->setRotation(places[i]->rotation());
    const Ref<jianDouZi_douZi> douZi = bean->get<jianDouZi_douZi>();
    if (douZi->rb) {
      douZi->rb->stop();
      douZi->rb->wakeUp();
    }
    douZi->isInPen = douZi->isInHand = false;
    douZi->dragColliderObj->setActive(true);
    douZi->popIn(MyTool::GetRandomFloatNum(0, kPopInSpread));
  }
  MyAudios::Instance()->PlaySound(scatterClip);
}

void enterGame_chanYuan::beanIn(jianDouZi_douZi& bean) {
  bean.isInPen = true;
  bean.dragColliderObj->setActive(false);
  pen->playPut();
  Progress::report(kBeanProgress);
  ++penZiDouZiCount;
  showCount();
  // With every bean in the bowl nothing is left to take: that is the end of a round.
  if (penZiDouZiCount < int(std::min(douZis.size(), douZiSuiJiPoints.size())) || isDieing) return;
  isDieing = true;
  confetti->play();
  MyAudios::Instance()->PlayPaiShouSussSoundShort();
  endRound([this] { StartGame(); }, kFullBowlSeconds);
}

void enterGame_chanYuan::beanOut(jianDouZi_douZi& bean) {
  // A scatter has already taken the bean out of the count; its leaving the bowl is no spill.
  if (!bean.isInPen) return;
  bean.isInPen = false;
  bean.dragColliderObj->setActive(true);
  penZiDouZiCount = std::max(0, penZiDouZiCount - 1);
  showCount();
  if (bean.isInHand || isDieing) return;
  isDieing = true;
  spoiled->setActive(true);
  bean.flash();
  MyAudios::Instance()->PlaySound(spillClip);
  after(kSpoiledSeconds, [this] { StartGame(); });
}

}  // namespace calm
