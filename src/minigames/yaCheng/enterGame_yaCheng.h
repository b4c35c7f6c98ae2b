#pragma once

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"

namespace calm {

/// A kitchen scale: every finger on the pan weighs a little, and the display shows what they weigh together.
class enterGame_yaCheng : public MiniGame {
 public:
  Asset<Clip> touchAudioClip, clickSwtichClip;
  int touchEffectCount = 0;
  Ref<Image> touchEffectImg;
  std::vector<int> touchsIds;
  bool isOpen = true;
  Ref<Object> nums, nums_p1, nums_p2, nums_p4, nums_p5;
  float standVal = 0.73f;
  Ref<Object> tuoPan;
  bool canTween = true;
  /// The part that sinks under the fingers; the pan inside it shakes.
  Ref<Object> spring;

  /// The weight's text with at least two decimals: 2 is "2.00" and 1.5 is "1.50", so that every position of the
  /// display has a digit to show.
  static std::string digitsOf(float weight);

  bool clickEffect(const Touch& touch) const;
  /// `x` and `y` from the pan's bottom-left corner, in the units of its rectangle.
  bool IsTouchingOpaquePixel(float x, float y) const;
  /// Off the web build every touch counts; there, a record that was already taken is refused.
  bool checkWeChatTouch(const Touch& touch);
  void SetNums();
  void Btn_Switch();

 private:
  void onWake() override { touchEffectCount = 0; }
  void onStart() override;
  void onUpdate() override;

  void readFingers();
  void weigh();
  void count(const Touch& touch, bool onPan);
  void shake();
  void sink();

  std::vector<Touch> touchPosDic;
  /// The pan's own pixels, read by the fingers.
  Bitmap panPixels_;
  float sinkSpeed_ = 0;
};

}  // namespace calm
