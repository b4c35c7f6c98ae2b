#pragma once

#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {

/// What a food is, by its id.
enum class FoodKind { cream, fruit, chocolate, bread, none };
CALM_ENUM(FoodKind, cream, fruit, chocolate, bread, none);

/// How a food is held under the finger: the scale of what carries it and the box that meets the drop areas.
struct HeldFood {
  FoodKind kind;
  Vec3 scale;
  Vec2 colliderSize, colliderOffset;
};

/// The number in front of the first "_" of a food's sprite or button name; -1 when there is none.
int foodIdOf(std::string_view name);
HeldFood heldFoodOf(int foodId);

class tianPinDanGao_UiFromMouse;

/// A dessert kitchen: a food taken from the tray and let go over the stand goes onto the cake, base first, then cream,
/// fruit and chocolate; the serve button carries the dessert to one of three plates.
class enterGame_tianPinDanGao : public MiniGame {
 public:
  std::vector<Asset<Sprite>> foodImgs;
  Ref<Image> handFoodImg;
  Ref<Object> mousePoint;
  Ref<Image> curQiaoKeLi_1, curQiaoKeLi_2, curMianBaoImg, curNaiPaoImg, curShuiGuoImg_1, curShuiGuoImg_2,
      curShuiGuoImg_3;
  Ref<Object> aniObj;
  bool canControl = false;
  Ref<Object> btn_canel, btn_next, curFoodPar, panZi_1, panZi_2, panZi_3;
  int lastPanZiIndex = 1;

  /// The voices of what is put on the cake, of a served dessert and of a cleared stand.
  std::vector<Asset<Clip>> breadClips, creamClips, fruitClips, chocolateClips;
  Asset<Clip> serveClip, clearClip;
  /// Crumbs where a food lands; sparkles where a dessert is served.
  Ref<Particles> dropPuff, serveSparkle;
  /// The soft shadow under a held food, which shows it lifted off the counter.
  Ref<Object> heldShadow;
  /// The cake stand, which gives a little under a base.
  Ref<Object> stand;

  static constexpr float kIntroDelaySeconds = 1, kIntroSeconds = 15;

  void SelectFood(int foodId);
  void ClearFood();
  void NextFood();

  /// The seven images of the work area, in the order they are drawn.
  std::vector<Ref<Image>> workImages() const;
  /// Shows a button that was hidden, springing up.
  void popIn(Ref<Object> button);
  /// Called by the drop for what it has placed: its voice and a little landing.
  void landed(Ref<Image> image, FoodKind kind);

  // The introduction's cues: the hand presses a button, a food lands on the demo cake, the demo cake is served.
  void DemoPressed() { MyAudios::Instance()->PlayGameBtnCommonSound_1(); }
  void DemoLanded(FoodKind kind) { playLanding(kind); }
  void DemoServed() { MyAudios::Instance()->PlaySound(serveClip); }

 private:
  void onStart() override;

  void hideWork();
  void playLanding(FoodKind kind);
  /// A quick squash of something that has been landed on, which springs back to its rest.
  void bounce(Ref<Object> object, Vec3 rest, float squash);
  Ref<Object> plateForNextDessert();
  void carryToPlate(Ref<Object> dessert, Vec3 from, Vec3 fromScale);

  std::vector<Tween> landings_;
  Takes breadTakes_, creamTakes_, fruitTakes_, chocolateTakes_;
};

/// What the finger holds: it follows the pointer, and its trigger tells whether it is over a place it may go.
class tianPinDanGao_UiFromMouse : public Component, public TriggerHandler2D {
 public:
  Ref<enterGame_tianPinDanGao> enterGame_TianPinDanGao_1;
  Ref<Object> canvas, canvasRectTransform;
  Vec2 pos;
  bool isInFoodAera = false;
  Ref<Object> curFoodPar;

  void FollowMouseMove();
  void HandMouseUp();
  void HandPutFirut(int spriteId);
  void HandPutQiaoKeLi(int spriteId);

 private:
  void onUpdate() override;
  void onTriggerEnter(Ref<Collider2D> other) override;
  void onTriggerExit(Ref<Collider2D> other) override;

  std::string heldName() const;
  void lean(Vec2 moved);

  float leaning_ = 0;
};

/// A food's button in the tray: pressing it takes that food.
class tianPinDanGao_foodBtn : public Component, public PressHandler {
 public:
  Ref<enterGame_tianPinDanGao> enterGame_TianPinDanGao_1;

 private:
  void onPointerDown(const PointerEvent& event) override;
};

}  // namespace calm
