#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

enum class Level_42_eYu_state { idleMoveTurn, idleMove, attackMove, attack, backIdleMove };
CALM_ENUM(Level_42_eYu_state, idleMoveTurn, idleMove, attackMove, attack, backIdleMove);

/// A crocodile that swims to and fro along a jungle river, turning at the ends of its beat, and snaps at whatever of
/// the puppet comes down near the water.
class Puppet_Level_42_eYu : public Component {
 public:
  Level_42_eYu_state level_42_EYu_State = Level_42_eYu_state::idleMove;
  /// Has "idle" and "eat".
  Ref<Animator> animator;
  bool idleMove_isRight = true;
  /// Units a second.
  float idleMove_speed = 2;
  Vec3 startPos{};
  /// The beat, in its parent's x.
  float minX = -20, maxX = 20;
  /// The part of the puppet that it watches, and goes for.
  Ref<Object> playerPoint;
  Ref<PuppetPlayerMode_Sum> puppetPlayerMode_Sum;
  bool canCheckTurn = true;

  /// Whether the part that it watches has come down to the water.
  bool IsInAttckErea() const { return playerPoint->position().y <= kAttackHeight; }

  void IdleMove() {
    const float x = object()->localPosition().x;
    if (canCheckTurn && (x >= maxX || x <= minX)) {
      idleMove_isRight = x >= maxX;
      canCheckTurn = false;
      level_42_EYu_State = Level_42_eYu_state::idleMoveTurn;
      tweens.rotateLocal(object(), {0, idleMove_isRight ? -90.f : 90.f, 0}, kTurnSeconds)
          .onComplete([this] {
            level_42_EYu_State = Level_42_eYu_state::idleMove;
            level().after(kSecondsBetweenTurns, whileAlive([this] { canCheckTurn = true; }));
          })
          .in(level().allTweens);
      return;
    }
    object()->setPosition(object()->position() + object()->forward() * idleMove_speed * Time::delta());
  }

  /// Turns to the part that it watches, lunges at it and swims back to its line, facing left.
  void AttackMove() {
    const Vec3 target = playerPoint->position(), at = object()->position();
    // The time of each move goes by how far out in the river the crocodile is.
    const float distance = glm::length(at);
    const float yaw = glm::degrees(std::atan2(target.x - at.x, target.z - at.z));
    const Vec3 back{target.x, startPos.y, startPos.z};
    tweens.sequence()
        .append(tweens.rotate(object(), {0, yaw, 0}, kFaceSeconds))
        .append(tweens.move(object(), target, distance / 10 * kLungeSecondsPerTen))
        .append(tweens.rotate(object(), {0, -90, 0}, kTurnBackSeconds))
        .append(tweens.move(object(), back, distance / 10 * kReturnSecondsPerTen))
        .appendCallback([this] { level_42_EYu_State = Level_42_eYu_state::idleMove; })
        .in(level().allTweens);
  }

 protected:
  static constexpr float kAttackHeight = 5, kTurnSeconds = 0.8f, kSecondsBetweenTurns = 2;
  static constexpr float kFaceSeconds = 0.2f, kLungeSecondsPerTen = 0.3f, kTurnBackSeconds = 0.6f,
                         kReturnSecondsPerTen = 2;

  void onStart() override { startPos = object()->position(); }

  void onUpdate() override {
    if (level_42_EYu_State == Level_42_eYu_state::idleMove) IdleMove();
    if (IsInAttckErea() && level_42_EYu_State == Level_42_eYu_state::idleMove && !puppetPlayerMode_Sum->hasBreak) {
      level_42_EYu_State = Level_42_eYu_state::attackMove;
      AttackMove();
    }
  }

 private:
  static EnterGame_Puppet& level() { return *EnterGame_Puppet::Instence; }
};

CALM_COMPONENT(Puppet_Level_42_eYu) {
  FIELDS(level_42_EYu_State, animator, idleMove_isRight, idleMove_speed, startPos, minX, maxX, playerPoint,
         puppetPlayerMode_Sum, canCheckTurn);
}

/// A jungle river with a jetty over it. The crocodile's jaws break whatever they close on; the wooden limbs float.
class Puppet_Level_42 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Object>> level_42_tx_shuiHuas;
  Asset<Clip> level_42_eYu_yao;
  Ref<AudioPlayer> level_42_eYu_jiao;
  /// The height of the water, and how hard it bears up what lies under it, for each unit of its depth.
  float level_42_surface = 3, level_42_lift = 20;

  /// A splash where a bone comes down fast into the water, unless one shows near by.
  void Level_42_Player_Tx_Water(PuppetPlayerMode_Part& bone) {
    const auto free =
        std::ranges::find_if(level_42_tx_shuiHuas, [](Ref<Object> splash) { return !splash->activeSelf(); });
    if (free == level_42_tx_shuiHuas.end()) return;
    const float x = std::clamp(bone.object()->position().x, -kSplashEdge, kSplashEdge);
    if (bone.get<Body>()->speed() < kSplashSpeed) return;
    const auto near = [x](Ref<Object> splash) {
      return splash->activeSelf() && std::abs(splash->position().x - x) <= kSplashSpacing;
    };
    if (std::ranges::any_of(level_42_tx_shuiHuas, near)) return;
    const Vec3 at = (*free)->position();
    flash(*free, {x, at.y, at.z}, kSplashSeconds);
  }

 private:
  static constexpr float kSplashEdge = 16, kSplashSpeed = 10, kSplashSpacing = 7, kSplashSeconds = 1.2f;
  static constexpr float kQuietSeconds = 0.5f, kGrowlAgainSeconds = 2, kGrowlVolume = 0.5f, kEatSeconds = 1;
  /// Wood floats: the water bears a limb up by its depth, and slows it.
  static constexpr float kMostDepth = 1.5f, kWaterDrag = 2.5f;

  void InitLevelSound() override { startSound(level_42_eYu_jiao); }

  void onToolTrigger(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    if (tool->name == "trigger_shuiMian") Level_42_Player_Tx_Water(bone);
  }

  void applyLevelForces() override {
    for (const Ref<PuppetPlayerMode_Sum>& puppet : puppetPlayerMode_Sums) {
      for (const Ref<Body>& body : puppet->allRbs) {
        const float depth = level_42_surface - body->object()->position().y;
        if (depth <= 0) continue;
        body->addForce(kUp * std::min(depth, kMostDepth) * level_42_lift, ForceMode::Acceleration);
        body->addForce(-body->velocity() * kWaterDrag, ForceMode::Acceleration);
      }
    }
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    const Ref<Puppet_Level_42_eYu> crocodile = tool->parent()->parent()->parent()->get<Puppet_Level_42_eYu>();
    crocodile->animator->restart("eat");
    after(kEatSeconds, [animator = crocodile->animator] { animator->play("idle"); });
    if (MyGameManager::IsOpenSound()) {
      MyAudios::Instance()->PlaySound(level_42_eYu_yao);
      const Ref<AudioPlayer> growl = level_42_eYu_jiao;
      tweens.value(this, growl->volume, 0, kQuietSeconds, [growl](float volume) { growl->volume = volume; })
          .in(allTweens);
      after(kGrowlAgainSeconds, [this, growl] {
        growl->volume = kGrowlVolume;
        growl->stop();
        startSound(growl);
      });
    }
    // A splash and a spray of paint where the jaws close.
    flashFirstFree(level_42_tx_shuiHuas, {bone.object()->position().x, level_42_surface, 0}, kSplashSeconds);
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(50, 0.05f, true, 20, 21);
    sides->setActive(false);
    return {};
  }
};

CALM_COMPONENT(Puppet_Level_42) {
  BASE(EnterGame_Puppet);
  FIELDS(level_42_tx_shuiHuas, level_42_eYu_yao, level_42_eYu_jiao, level_42_surface, level_42_lift);
}

}  // namespace calm
