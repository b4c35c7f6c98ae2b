#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "gameplay/Takes.h"

namespace calm {

class Animator;
class EnterGame_Puppet;

/// The root of a puppet: what its bones and its level know of it as a whole.
class PuppetPlayerMode_Sum : public Component {
 public:
  /// The bones hang from "Bip001"; otherwise from "nodes/down".
  bool isSystemMadeRollDoll = true;
  bool isOnGround = true, isLeftFootOnGround = true, isRigihtFootOnGround = true;
  /// What a foot stood on last.
  std::string onGroundName = "Ground_1";
  Ref<EnterGame_Puppet> enterGame_Puppet;
  bool hasBreak = false, isDraging = false, needAutoStand = true;
  Ref<Object> centerPoint;
  std::vector<Ref<Body>> allRbs;
  /// The share of gravity that it feels unless it is being held upright. At its size it would otherwise float.
  float looseGravityScale = 1;
  /// Has the states "calm", "flying" and "dazed".
  Ref<Animator> face;
  std::vector<Asset<Clip>> knockClips;
  Takes knocks;

  /// Breaks every joint and scatters the limbs in the xy plane, with impulses of about `breakForce` or, with
  /// `useSecendForce`, between the two limits. It does not count the puppet as broken.
  void BodyAllSanZhaKai(float breakForce, float volume, bool useSecendForce, float minForce, float maxFroce);
  /// Whether every limb has all but come to rest: each has moved slower than a unit a second over the last short
  /// while. A limb that trembles where it lies, faster than that for a moment and back, is at rest.
  bool IsStatyState() const;
  void GetChildRigidbodies(Ref<Object> top);
  void UnFreeAllRigibody();
  /// The sound of a limb that meets something at this speed.
  void knock(float speed);

 protected:
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;

 private:
  void watchRest();

  double nextKnockTime_ = 0;
  /// Where each limb was when the present look at its rest began, and the physics steps since.
  std::vector<Vec3> restFrom_;
  std::vector<float> restReach_;
  int restSteps_ = 0;
  bool resting_ = false;
};

}  // namespace calm
