#pragma once

#include "shell/Singleton.h"

namespace calm {

/// Turns the first finger and the back key into process-wide events, while game time runs.
class InputManager : public SingletonComponent<InputManager> {
 public:
  /// With a screen point. Press comes in every frame of a hold, with the point of the frame before.
  static inline Event<Vec3> onMouseDown, onMouseUp, onMousePress, onMouseDrag;
  static inline Event<> onEscape;
  /// Game seconds for which the back key is ignored after it has counted.
  static inline float timeEscapeInterval = 0.6f;

  bool CheckAndroidEscapeKeyState() const;
  void ResetAndroidEscapeKeyState() { timeEscape = Time::now(); }

 protected:
  void onUpdate() override;

 private:
  void followFinger(Vec3 finger);

  bool buttonDown = false;
  Vec3 mousePosition;
  double timeEscape = 0;
};

}  // namespace calm
