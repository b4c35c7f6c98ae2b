#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Pointer.h"

namespace calm {

enum class ButtonType {
  /// A toggle: each press flips it between its two looks.
  pressDownSwitch,
  /// A push button: it shows its pressed look while it is held.
  pressHoldSwitch,
};
CALM_ENUM(ButtonType, pressDownSwitch, pressHoldSwitch);

/// A button or key of the button board and of the calculator. It clicks and buzzes as it goes down and, held, as it
/// comes up; every press fills the bar a little. A calculator key named "btn_" and its text types that text, and
/// "btn_=" works the sum out.
class IPointerButton : public Component, public PressHandler {
 public:
  ButtonType buttonType = ButtonType::pressHoldSwitch;
  /// Either look may be missing, but a toggle needs both.
  Ref<Object> btnDownObj, btnUpObj;
  Asset<Clip> pressDownAudioClip, pressUpAudioClip;

  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;

 private:
  /// A look that comes up swells a little and settles.
  void show(Ref<Object> look, Ref<Object> hidden, bool rising);
};

}  // namespace calm
