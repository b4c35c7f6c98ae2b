#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// Timers on game time that belong to no object and outlive scenes. Games use tweens instead.
class QxTimer : public Component {
 public:
  struct TimerComponent {
    int tag = 0;
    /// Seconds gathered, and the period.
    double tm = 0, life = 0;
    /// Firings left; below 1 it never ends.
    int count = 0;
    Action func;
  };

  static constexpr int kForever = -1;

  /// Returns the timer's tag. A timer fires at most once a frame.
  static int SetInterval(float interval, Action func, int times);
  static int SetTimeout(float delay, Action func) { return SetInterval(delay, std::move(func), 1); }
  /// SetTimeout, unless the same function is waiting already.
  static void CallerLate(float delay, void (*func)());
  /// Throws std::out_of_range for a tag that is not running.
  static void ClearTimer(int tag);
  static std::optional<TimerComponent> GetTimer(int tag);
  static void ClearTimers();
  static void Init();

 protected:
  void onUpdate() override;
  void onPause(bool paused) override { isBackground = paused; }

 private:
  bool isBackground = false;
};

}  // namespace calm
