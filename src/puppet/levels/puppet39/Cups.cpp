#include "engine/anim/Animator.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A shell game at a fair: three great cups upside down on a table, and a cork gun on the shelf behind. Once two cups
/// are lifted the puppet is found under the third; lift that one too, and the gun has a clear shot.
class Puppet_Level_39 : public EnterGame_Puppet {
 public:
  bool level_39_canCheckFinalPos = true;
  bool level_39_isUp_bei_1 = false, level_39_isUp_bei_2 = false, level_39_isUp_bei_3 = false;
  /// Each has a child "pos" on the table inside it.
  Ref<Object> level_39_bei_1, level_39_bei_2, level_39_bei_3;
  /// The cup that the puppet is found under, 1 to 3.
  int level_39_resIndex = 0;
  /// How far above where it stood at the start a cup counts as lifted.
  float level_39_liftHeight = 3;
  // What the puppet's head asks for when it comes out
  Ref<Object> level_39_tx_BeHit, level_39_gun, level_39_body_cneter;
  Asset<Clip> level_39_clip_shoot;
  Ref<AudioPlayer> level_39_bg_audio;
  /// Says what to do until a cup is first taken.
  Ref<Object> level_39_tipUI;

  /// Turns the gun on the puppet, fires twice and breaks it. The farther the puppet is from the middle, the longer
  /// the gun takes to swing round.
  void Shoot() {
    const float share = std::min(std::abs(level_39_body_cneter->position().x), kReach) / kReach;
    const float seconds = share <= 0.3f ? 0.05f : share <= 0.6f ? 0.1f : 0.2f;
    tweens.rotate(level_39_gun, aimAt(level_39_body_cneter->position()), seconds)
        .onComplete([this] {
          MyAudios::Instance()->PlaySound(level_39_clip_shoot);
          after(kSecondShot, [this] { MyAudios::Instance()->PlaySound(level_39_clip_shoot); });
          const Ref<Object> model = level_39_gun->find("mode"), fire = level_39_gun->find("mode/tx_fire");
          model->get<Animator>()->restart("Shoot");
          fire->setActive(true);
          after(kHitAfter, [this] {
            flash(level_39_tx_BeHit, level_39_body_cneter->position(), kHitSeconds);
            after(kBreakAfter, [this] { PlayerDie_Common(200, 1, 1, false, 0, 0); });
          });
          after(kIdleAfter, [model, fire] {
            model->get<Animator>()->play("idle");
            fire->setActive(false);
          });
        })
        .in(allTweens);
  }

 private:
  static constexpr float kReach = 11, kAimAbove = 6;
  static constexpr float kSecondShot = 0.3f, kHitAfter = 0.15f, kBreakAfter = 0.2f, kIdleAfter = 1, kHitSeconds = 1.5f;

  /// The gun's barrel runs along its -z.
  Quat aimAt(Vec3 point) const { return lookRotation(level_39_gun->position() - point); }

  void InitLevel() override {
    level_39_gun->setRotation(aimAt(level_39_bei_2->position() + kUp * kAimAbove));
    for (const Ref<Object>& cup : {level_39_bei_1, level_39_bei_2, level_39_bei_3})
      starts_.push_back(cup->position().y);
  }
  void InitLevelSound() override { startSound(level_39_bg_audio); }

  void checkLevel() override { Level_39_Check_Beis(); }
  void onGrabbed(Ref<Body>) override {
    if (level_39_tipUI) level_39_tipUI->setActive(false);
  }

  void Level_39_Check_Beis() {
    if (!level_39_canCheckFinalPos) return;
    const auto lifted = [this](Ref<Object> cup, int i) {
      return cup->position().y - starts_[i] >= level_39_liftHeight;
    };
    level_39_isUp_bei_1 = level_39_isUp_bei_1 || lifted(level_39_bei_1, 0);
    level_39_isUp_bei_2 = level_39_isUp_bei_2 || lifted(level_39_bei_2, 1);
    level_39_isUp_bei_3 = level_39_isUp_bei_3 || lifted(level_39_bei_3, 2);
    if (level_39_isUp_bei_1 && level_39_isUp_bei_2) {
      level_39_resIndex = 3;
    } else if (level_39_isUp_bei_1 && level_39_isUp_bei_3) {
      level_39_resIndex = 2;
    } else if (level_39_isUp_bei_2 && level_39_isUp_bei_3) {
      level_39_resIndex = 1;
    } else {
      return;
    }
    level_39_canCheckFinalPos = false;
    const Ref<Object> cup = std::array{level_39_bei_1, level_39_bei_2, level_39_bei_3}[level_39_resIndex - 1];
    const Ref<Object> puppet = puppetPlayerMode_Sums.at(0)->object();
    const Vec3 inside = cup->find("pos")->position();
    puppet->setPosition({inside.x, inside.y, puppet->position().z});
    puppet->setActive(true);
  }

  std::vector<float> starts_;
};

CALM_COMPONENT(Puppet_Level_39) {
  BASE(EnterGame_Puppet);
  FIELDS(level_39_canCheckFinalPos, level_39_isUp_bei_1, level_39_isUp_bei_2, level_39_isUp_bei_3, level_39_bei_1,
         level_39_bei_2, level_39_bei_3, level_39_resIndex, level_39_liftHeight, level_39_tx_BeHit, level_39_gun,
         level_39_body_cneter, level_39_clip_shoot, level_39_bg_audio, level_39_tipUI);
}

/// On the puppet's head: looks sideways and back, level, from just above it towards the gun. Once nothing stands in
/// the way, the gun fires.
class Puppet_Level_39_head : public Component {
 public:
  LayerMask tarCollisionLayer;
  bool canCheck = true;
  /// How far above the head the look starts.
  float y_offset = 0.5f;

  void CheckShootRay() {
    const Puppet_Level_39& level = this->level();
    const Vec3 from = object()->position() + kUp * y_offset;
    const Vec3 to{from.x >= 0 ? kAside : -kAside, from.y, level.level_39_gun->position().z};
    if (Physics::raycast({from, glm::normalize(to - from)}, kReach, tarCollisionLayer)) return;
    canCheck = false;
    Shoot();
  }
  void Shoot() { level().Shoot(); }

 protected:
  static constexpr float kAside = 3, kReach = 2000;

  void onUpdate() override {
    if (canCheck && !level().isOver) CheckShootRay();
  }

 private:
  static Puppet_Level_39& level() { return static_cast<Puppet_Level_39&>(*EnterGame_Puppet::Instence); }
};

CALM_COMPONENT(Puppet_Level_39_head) { FIELDS(tarCollisionLayer, canCheck, y_offset); }

}  // namespace calm
