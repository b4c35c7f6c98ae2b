/*
 * Keeps the robot hovering, holds up the puppet's head while the claw's joint exists, and shows
 * splashes where fast bones enter the lava. Splashes come from a fixed pool, and the list of their
 * x positions keeps them apart until a timer frees both.
 */
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

/// A flying robot holds the puppet by the head in its claw, over a pool of lava with a rock in its middle.
class Puppet_Level_10 : public EnterGame_Puppet {
 public:
  Ref<HingeJoint> level_10_hingeJoint;
  Ref<Object> level_10_robot, level_10_robot_jiYi;
  std::vector<Ref<Object>> Level_10_shuiHuaTxs;
  std::vector<float> Level_10_PlayingTxPosXs;
  Ref<AudioPlayer> level_10_bg_audio;

  /// A splash on the lava, unless one shows near by or the point is over the rock.
  void Play_Level_10_tx_shuiHua(Vec3 point) {
    if (point.x >= kRockFromX && point.x <= kRockToX) return;
    const auto near = [&](float x) { return std::abs(x - point.x) <= kSplashSpacing; };
    // A splash at x = -10 blocks new ones from -12 to -8 until its second is over.
    if (std::ranges::any_of(Level_10_PlayingTxPosXs, near)) return;
    const auto free =
        std::ranges::find_if(Level_10_shuiHuaTxs, [](Ref<Object> splash) { return !splash->activeSelf(); });
    // With the whole pool showing, the splash is dropped before its x is noted, so no entry is
    // left without a timer to remove it.
    if (free == Level_10_shuiHuaTxs.end()) return;
    Level_10_PlayingTxPosXs.push_back(point.x);
    (*free)->setPosition({point.x, kSurfaceY, kSurfaceZ});
    (*free)->setActive(true);
    after(kSplashSeconds, [this, splash = *free, x = point.x] {
      splash->setActive(false);
      // Erasing by value removes just this splash's entry, since the spacing check admits no
      // second equal x.
      std::erase(Level_10_PlayingTxPosXs, x);
    });
  }

 private:
  static constexpr float kRockFromX = -4.28f, kRockToX = 10.35f, kSplashSpacing = 2;
  static constexpr float kSurfaceY = -31, kSurfaceZ = 33.7f, kSplashSeconds = 1;
  static constexpr float kHeadLiftNewtons = 500, kSplashSpeed = 10;

  void InitLevel() override {
    keepTurning(level_10_robot_jiYi, kUp, 0.25f);
    // Pairs of local height and seconds; one round takes 6.5 s.
    constexpr std::pair<float, float> kHover[] = {{2.7f, 1.2f}, {2.8f, 1}, {3, 1.1f},
                                                  {2.8f, 1.3f}, {2.6f, 1}, {2.8f, 0.9f}};
    const Tween hover = tweens.sequence().loops(kForever).in(allTweens);
    for (const auto& [height, seconds] : kHover)
      hover.append(tweens.moveLocal(level_10_robot, Axis::Y, height, seconds));
  }

  void InitLevelSound() override { startSound(level_10_bg_audio); }

  void applyLevelForces() override {
    // The lift ends with the joint, so a freed puppet falls without it.
    if (level_10_hingeJoint) headRbs.at(0)->addForce(kUp * kHeadLiftNewtons);
  }

  void onToolTrigger(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    // The trigger hands over no impulse, so the bone's speed decides.
    if (tool->name == "GroundYanJiang_break_0" && bone.get<Body>()->speed() >= kSplashSpeed) {
      Play_Level_10_tx_shuiHua(bone.object()->position());
    }
  }
};

CALM_COMPONENT(Puppet_Level_10) {
  BASE(EnterGame_Puppet);
  FIELDS(level_10_hingeJoint, level_10_robot, level_10_robot_jiYi, Level_10_shuiHuaTxs, Level_10_PlayingTxPosXs,
         level_10_bg_audio);
}

}  // namespace calm
