#pragma once

#include "engine/physics3d/Physics.h"

namespace calm {

class PuppetPlayerMode_Sum;

/// The tag of whatever can break a bone. A tool is named like "saw_break_0": with 0 any touch breaks, with another
/// number only a hard one (see EnterGame_Puppet::breakThreshold).
inline constexpr std::string_view kPuppetToolTag = "puppet_breakPlayerTool";

/// A limb that comes off its joint and clatters about afterwards.
class BreakableLimb : public Component {
 public:
  bool hasBreak = false;
  /// How often it has sounded since it broke.
  int touchSoundNum = 0;

  void comeOff(float volume = 1);

 protected:
  /// Sounds the first few contacts of a broken limb with anything but a puppet. False when it stays silent.
  bool clatter(const Contact& contact);
};

/// One bone of a puppet. It decides when a tool breaks it; a foot also looks for the ground. A tool that is a trigger
/// breaks whatever bone enters it, whatever its number.
class PuppetPlayerMode_Part : public BreakableLimb, public ContactHandler, public TriggerHandler {
 public:
  Ref<PuppetPlayerMode_Sum> puppetPlayerMode_Sum;
  LayerMask groundLayer;
  Vec3 footShootDir{0, -1, 0};
  float footShootDis = 0.5f;

  /// The first bone to break breaks its puppet.
  void BreakBody(Ref<Object> tool, Vec3 impulse);
  bool canCheckFootRay() const;

 protected:
  void onUpdate() override;
  void onContactBegin(const Contact& contact) override;
  void onTriggerEnter(Ref<Collider> other) override;

 private:
  void lookForGround();
  void breakPuppet(Ref<Object> tool);

  /// A tool has touched it that breaks it a moment later.
  bool breakComing_ = false;
};

}  // namespace calm
