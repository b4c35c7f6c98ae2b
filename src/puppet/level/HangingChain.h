#pragma once

#include <array>

#include "engine/physics3d/Physics.h"

namespace calm {

/// A chain whose links hang frozen and come loose one at a time, from the end that holds the puppet upwards: a link
/// is let go once the link below it moves at a level's threshold.
namespace HangingChain {

/// Takes links listed from the top down and turns them round, so that the lowest comes first. Returns the last index.
inline int SetUp(std::vector<Ref<Body>>& links, int& current) {
  std::ranges::reverse(links);
  current = 0;
  return int(links.size()) - 1;
}

/// The band of link `current` out of `last`, for thresholds that fall along the chain.
inline int Band(int current, int last) { return int(std::ceil(float(current - 1) / (float(last - 2) / 5))); }

/// The least speed that counts as a link moving. The solver leaves a still link trembling at about a ten-thousandth
/// of a unit a second, around the smallest thresholds, and reads a sleeping one as 0: below this, a chain that nobody
/// touches would come loose by itself at one moment and not at the next.
inline constexpr float kLeastMovingSpeed = 0.1f;

/// Lets the next link go when the watched one moves at `threshold` or faster, and at least at the least speed that
/// counts as moving. True when it did.
inline bool ReleaseNext(const std::vector<Ref<Body>>& links, int& current, int last, float threshold) {
  if (current > last || links.at(current)->speed() < std::max(threshold, kLeastMovingSpeed)) return false;
  if (++current <= last) {
    Body& link = *links[current];
    link.useGravity = true;
    link.setKinematic(false);
    link.freezeRotation = {};
    link.freezePosition = Axes{.z = true};
    link.wakeUp();
  }
  return true;
}

/// Thresholds of the six bands along a chain; a link outside them needs 0.1.
using Thresholds = std::array<float, 6>;
/// A chain that a shaken puppet works loose from the top down: the shark's and the fire's.
inline constexpr Thresholds kShakenLoose = {0, 0.009f, 0.0001f, 0.0001f, 0.0001f, 0.0001f};

/// One frame's watch: lets the next link go when the watched one moves fast enough for its band. The watch closes
/// while a link is let go and stays closed once the whole chain is loose.
inline void Watch(const std::vector<Ref<Body>>& links, int& current, int last, bool& canCheck,
                  const Thresholds& byBand) {
  if (!canCheck || current >= last) return;
  canCheck = false;
  const int band = Band(current, last);
  ReleaseNext(links, current, last, band >= 0 && band < int(byBand.size()) ? byBand[band] : 0.1f);
  canCheck = current <= last;
}

}  // namespace HangingChain
}  // namespace calm
