#include <set>

#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A stamping press in a workshop, its spinning die going up and down over an anvil. A limb caught between the die
/// and the anvil at once, in the two traps under the one and over the other, is crushed, and the puppet with it.
class Puppet_Level_34 : public EnterGame_Puppet {
 public:
  Ref<AudioPlayer> level_34_chuiZi_audioSource;

  /// A bone has come into or gone out of one of the two traps.
  void setInTrap(Ref<Object> bone, bool up, bool inside) {
    std::set<Ref<Object>>& trap = up ? inUp_ : inDown_;
    if (inside) {
      trap.insert(bone);
    } else {
      trap.erase(bone);
    }
  }

 private:
  static constexpr float kScatter = 200;

  // The crush is looked for in every frame, whether or not something is held.
  void onUpdate() override {
    EnterGame_Puppet::onUpdate();
    if (!canCheck_) return;
    for (const Ref<Object>& bone : inUp_) {
      if (!inDown_.contains(bone)) continue;
      canCheck_ = false;
      PlayerDie_Common(kScatter, 1, 1, false, 0, 0);
      return;
    }
  }

  bool canCheck_ = true;
  std::set<Ref<Object>> inUp_, inDown_;
};

CALM_COMPONENT(Puppet_Level_34) {
  BASE(EnterGame_Puppet);
  FIELDS(level_34_chuiZi_audioSource);
}

/// One of the two traps: "trigger_up" under the die, "trigger_down" over the anvil. It notes the bones inside it.
class Puppet_Level_34_trap : public Component, public TriggerHandler {
 protected:
  void onTriggerEnter(Ref<Collider> other) override { note(other, true); }
  void onTriggerExit(Ref<Collider> other) override { note(other, false); }

 private:
  void note(Ref<Collider> other, bool inside) {
    if (!other->object()->get<PuppetPlayerMode_Part>()) return;
    if (const Ref<Puppet_Level_34> level = object()->getAbove<Puppet_Level_34>()) {
      level->setInTrap(other->object(), object()->name == "trigger_up", inside);
    }
  }
};

CALM_COMPONENT(Puppet_Level_34_trap) {}

/// The press's ram: it goes down and up between two heights for ever, its die spinning, and thumps at the bottom.
class Puppet_Level_34_shanBan : public Component {
 public:
  TweenList allTweens{this};
  Vec3 dir = -kUp;
  Ref<Object> zhuanTou;
  Ref<EnterGame_Puppet> enterGame_Puppet;
  bool canPlay = true;

  static constexpr float kTop = 17.32f, kBottom = 9.46f, kStep = 0.2f;

 protected:
  void onStart() override { tweens.spin(zhuanTou, kUp, 360, 1).ease(Ease::Linear).loops(kForever).in(allTweens); }

  void onPhysicsStep() override {
    const float y = object()->position().y;
    if (y >= kTop) {
      dir = -kUp;
      canPlay = true;
    } else if (y <= kBottom) {
      dir = kUp;
      if (std::exchange(canPlay, false) && MyGameManager::IsOpenSound()) {
        static_cast<Puppet_Level_34&>(*enterGame_Puppet).level_34_chuiZi_audioSource->play();
      }
    }
    // Moved as scenery, it sweeps to its new place and pushes what it meets.
    object()->setPosition(object()->position() + object()->rotation() * dir * kStep);
  }

  void onDestroy() override { allTweens.killAll(); }
};

CALM_COMPONENT(Puppet_Level_34_shanBan) { FIELDS(dir, zhuanTou, enterGame_Puppet, canPlay); }

}  // namespace calm
