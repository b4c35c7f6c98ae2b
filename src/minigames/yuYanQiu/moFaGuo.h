#pragma once

#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {

/// A 32-bit colour, as the layers' tints are stepped: whole numbers from 0 to 255.
struct Color32 {
  int r = 255, g = 255, b = 255, a = 255;
  Color color() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
  CALM_RECORD(r, g, b, a);
};

/// A magic pot: stirring fades its liquid from one colour into the next.
class moFaGuo : public MiniGame {
 public:
  /// The layers of liquid, stacked: the last child shows on top and fades, the one below it appears.
  Ref<Object> rongYePar;
  Ref<Text> titleTxt;
  Ref<Image> curImg, nextImg;
  Color32 curImgColor32, nextImgColor32;
  float timer = 0;
  /// The streaks on the liquid, which turn faster while it is stirred; and the sparkles that rise from it.
  Ref<Object> swirl;
  Ref<Object> sparkles;
  /// Drawn under the layers in the colour to come, so that the two colours blend evenly while one fades.
  Ref<Image> backing;
  /// Rings when one colour has given way to the next.
  Asset<Clip> changeClip;

  void StartGame();
  /// One tick of stirring.
  void CaluteColor();

 private:
  void onStart() override;
  void onUpdate() override;

  float swirlSpeed_ = 0, stirredAgo_ = 1;
};

/// The stirring stick. Its 2D trigger stirs while it stays in the liquid's.
class moFaGuo_bangzi : public Component, public TriggerHandler2D {
 public:
  /// Stirring counts only after the first press on the pot.
  bool canCheck = false;
  Ref<moFaGuo> moFaGuo_1;
  /// The stir sound, in several takes.
  std::vector<Asset<Clip>> clip;
  bool isPlaying = false;
  Vec3 lastMousePos;
  float timer = 0;
  bool isSlideMove = false;
  /// The ring that spreads round the stick where it dips into the liquid.
  Ref<Object> ripple;

  /// Puts the stick's tip at a world point, leaning it outward from the pot's middle as a hand would.
  void moveTo(Vec3 point);

 private:
  void onUpdate() override;
  void onTriggerEnter(Ref<Collider2D>) override { showRipple(true); }
  void onTriggerStay(Ref<Collider2D>) override;
  void onTriggerExit(Ref<Collider2D>) override { showRipple(false); }
  void showRipple(bool shown);

  Takes takes_;
};

/// The pot's opening, an ellipse: a press here lets the stick stir, and a drag keeps the stick inside the rim.
class moFaGuo_MOUSE : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> title, bang;
  Ref<moFaGuo_bangzi> moFaGuo_Bangzi_1;
  bool canDrag = true;
  Ref<Object> centerPoint, xZhouPoint, yZhouPoint;
  float h = 0, k = 0, a = 1, b = 1;

  bool isInTuoYuan(Vec3 position) const;
  Vec3 getSidePoint(Vec3 position) const;

 private:
  void onStart() override;
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override { follow(event.position); }
  void follow(Vec2 pointer);
};

/// Round the pot: the stick can be dragged here anywhere, but it does not stir until the pot has been pressed.
class moFaGuo_MveeArea : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  Ref<Object> title, bang;
  bool canDrag = false;

 private:
  void onPointerDown(const PointerEvent&) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerEnter(const PointerEvent&) override { canDrag = true; }
  void onPointerExit(const PointerEvent&) override { canDrag = false; }
};

}  // namespace calm
