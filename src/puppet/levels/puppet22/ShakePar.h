#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// Something that can be set trembling about where it stood at the start, for a while; it stands still otherwise.
class Puppet_Level_22_shakePar : public Component {
 public:
  /// How fast the time runs out, and how far from its place it trembles.
  float shakeSpeed = 1, shakeAmount = 0.1f;
  Vec3 originalPosition{};
  /// What is left of the trembling.
  float shakeTimer = 0;

  /// Trembles for that long, in seconds at a speed of 1.
  void StartShaking(float duration);

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace calm
