#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A durian on a fruit stall. Its spikes break the puppet under a hard blow.
class Puppet_Level_21 : public EnterGame_Puppet {
 public:
  Asset<Clip> level_21_touch_liuLian_clip;
  /// The durian is quiet while it settles on the stall at the start.
  bool canPlayTouchLiuLianClip = false;

 private:
  static constexpr float kQuietSeconds = 1;

  void InitLevelSound() override {
    after(kQuietSeconds, [this] { canPlayTouchLiuLianClip = true; });
  }
  float breakThreshold(float toolNumber) const override { return toolNumber; }
};

CALM_COMPONENT(Puppet_Level_21) {
  BASE(EnterGame_Puppet);
  FIELDS(level_21_touch_liuLian_clip, canPlayTouchLiuLianClip);
}

/// Thumps whenever it hits something other than the unseen walls hard.
class Puppet_Level_21_liuLian : public Component, public ContactHandler {
  static constexpr float kLoudForce = 500;

  void onContactBegin(const Contact& contact) override {
    static constexpr std::array<std::string_view, 5> kWalls = {"up", "forward", "back", "left", "right"};
    if (std::ranges::find(kWalls, contact.object->name) != kWalls.end()) return;
    const auto& level = static_cast<const Puppet_Level_21&>(*EnterGame_Puppet::Instence);
    if (!level.canPlayTouchLiuLianClip) return;
    if (glm::length(contact.impulse) / Time::kPhysicsStep > kLoudForce) {
      MyAudios::Instance()->PlaySound(level.level_21_touch_liuLian_clip);
    }
  }
};

CALM_COMPONENT(Puppet_Level_21_liuLian) {}

}  // namespace calm
