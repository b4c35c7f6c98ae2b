#pragma once

#include "engine/input/Input.h"

namespace calm {

/// What the older toys that read the touch list themselves take from it each frame. With exactly one finger down:
/// whether it came down or lifted in this frame, and where it is. In a frame with any other number of touches only
/// `inputOn` turns false: the rest keeps what the last single finger left.
inline void readOneTouch(bool& inputGiu, bool& inputOn, bool& inputSu, Vec3& inputPosition) {
  const std::span<const Touch> touches = Input::touches();
  if (touches.size() != 1) {
    inputOn = false;
    return;
  }
  const Touch& touch = touches.front();
  inputGiu = touch.phase == TouchPhase::Began;
  inputOn = true;
  inputSu = touch.lifted();
  inputPosition = Vec3(touch.position, 0);
}

}  // namespace calm
