#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/Math.h"

namespace calm {

/// A small generator whose sequence is the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  /// In [0, 1).
  float value();
  float range(float low, float high);
  /// From `low` to `high`, both included.
  int between(int low, int high);
  /// From 0 to `count` - 1; 0 when there is nothing to choose from.
  int below(int count);
  Vec2 inCircle();
  Vec3 inSphere();
  Vec3 direction();
  Quat rotation();

  template <class List>
  const auto& pick(const List& list) {
    return list.at(below(int(std::size(list))));
  }
  template <class List>
  void shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
  }

 private:
  std::uint64_t state_;
};

/// The run's generator, seeded by --seed. Seed private generators from it, never from a clock.
Random& rng();

}  // namespace calm
