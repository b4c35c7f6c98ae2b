#pragma once

#include "engine/tween/Tween.h"

namespace calm {

/// One tween, timer or sequence. Private to this folder.
struct TweenState {
  /// Writes the value for an eased progress: 0 is the start, 1 the end, and it may overshoot either.
  using Writer = std::function<void(float progress)>;
  /// Reads the start value, when the tween begins.
  using Beginner = std::function<Writer(bool relative)>;

  struct Part {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  /// Adds a running tween.
  static Tween start(const TweenFamily& family, float seconds, std::optional<Ref<Living>> target = {},
                     Beginner begin = {});

  bool alive() const;
  bool touches(const Object& object) const;
  /// Delay and all loops; one loop of an endless tween.
  float span() const { return delay + duration * float(std::max(loops, 1)); }
  /// Plays forwards to `time` since the tween was made.
  void playTo(double time);
  void rewind();

  const TweenFamily* family = nullptr;
  std::vector<Ref<Living>> needs;
  Ref<Object> object;
  Beginner begin;
  Writer write;

  float duration = 0, delay = 0, timeScale = 1;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::Linear;
  Curve curve;
  TweenClock clock = TweenClock::Scaled;
  bool relative = false;
  Action onStart, onUpdate, onLoop, onComplete;

  std::vector<Part> parts;
  float lastAppendedAt = 0;

  double time = 0;
  int loopsDone = 0;
  bool begun = false, paused = false, finished = false, killed = false, nested = false;

 private:
  void show(int loopIndex, float fraction);
  void showPartsBackwards(float position);
  void call(const Action& action);
};

}  // namespace calm
