#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// A chain of bones that bends under a push and springs back, like a young tree or a fishing rod. Each bone leans
/// away from its rest pose, sideways (towards +x) and in depth (towards +z), and swings about it; the bones are
/// nested, so their leans add up towards the tip. Meshes skinned to the bones bend with them.
class SpringBone : public Component {
 public:
  /// From the root to the tip, each a child of the one before.
  std::vector<Ref<Object>> bones;
  /// The push on the chain, in world units for each sixtieth of a second; only x and z bend it. Whoever owns the
  /// chain sets it, every frame or once for a knock.
  Vec3 externalForce;
  /// How hard the root bone is pulled back to rest and how much of its swing it keeps, each sixtieth of a second.
  float stiffness = 0.03f, damping = 0.02f;
  /// Each bone is this much softer than the one below it, so the tip whips.
  float softening = 0.85f;
  /// Radians of lean that a push of one unit gives in a step.
  float response = 0.066f;
  /// No bone leans further than this from its parent.
  float maxDegrees = 20;

  /// Degrees that the bone leans towards +x and towards +z.
  Vec2 lean(std::size_t bone) const;

 protected:
  void onStart() override;
  void onLateUpdate() override;

 private:
  void step();

  std::vector<Quat> rest_;
  std::vector<Vec2> angle_, spin_;
  float owed_ = 0;
};

}  // namespace calm
