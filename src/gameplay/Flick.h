#pragma once

#include <deque>

#include "engine/scene/Time.h"

namespace calm {

/// The speed of a flick, read from the last stretch of a finger's motion rather than from its last frame. A finger
/// or a mouse often lifts a frame or two after it last moved; the speed of that last frame is then nothing, and the
/// throw with it. Here the speed is the motion of the last `kSpanSeconds` up to the finger's last move, as long as it
/// moved within `kRestSeconds` of the release: a finger that comes to rest before it lifts still throws nothing.
///
/// `Value` is whatever the game follows: a screen point, a world point, or an angle that keeps adding up.
template <class Value>
class Flick {
 public:
  static constexpr double kSpanSeconds = 0.05, kRestSeconds = 0.1;

  /// The finger came down at `at`; what went before is forgotten.
  void start(Value at, double seconds = Time::now()) {
    samples_.clear();
    samples_.push_back({seconds, at});
    moved_ = seconds;
  }

  /// Where the finger is in this frame, the frame of its release included.
  void follow(Value at, double seconds = Time::now()) {
    if (samples_.empty()) return start(at, seconds);
    if (at != samples_.back().at) moved_ = seconds;
    samples_.push_back({seconds, at});
    while (samples_.size() > 2 && samples_[1].seconds <= seconds - kSpanSeconds - kRestSeconds) samples_.pop_front();
  }

  /// Units a second at the last `follow`: zero before any motion, and once the finger has rested for long enough.
  Value perSecond() const {
    if (samples_.size() < 2 || samples_.back().seconds - moved_ > kRestSeconds) return Value{};
    // The newest sample that moved, and the place it was at the start of the span before it.
    auto last = samples_.end() - 1;
    while (last->seconds > moved_) --last;
    const double from = last->seconds - kSpanSeconds;
    auto before = last;
    while (before != samples_.begin() && before->seconds > from) --before;
    if (before->seconds < from) {
      // Where the finger was exactly a span before, between the two samples around that moment.
      const auto after = before + 1;
      const float share = float((from - before->seconds) / (after->seconds - before->seconds));
      const Value base = before->at + (after->at - before->at) * share;
      return (last->at - base) * float(1 / kSpanSeconds);
    }
    const double seconds = last->seconds - before->seconds;
    return seconds > 0 ? (last->at - before->at) * float(1 / seconds) : Value{};
  }

 private:
  struct Sample {
    double seconds;
    Value at;
  };
  std::deque<Sample> samples_;
  double moved_ = 0;
};

}  // namespace calm
