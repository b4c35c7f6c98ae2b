/*
 * Moves a cruising shark that dashes at a puppet once its centre sinks into the water, and ends
 * the level at the first bite. The level component keeps what the others share: the chain, the
 * swimming sound, the splashes and the body centre that the shark measures from. The shark's
 * update picks the moment to dash, the dash runs as a tween, and swimBack gives the cruise back; a
 * few flags keep these from overlapping. A bone that touches the shark loses its joint, and the
 * puppet's own component lets only the first such hit end the level.
 */
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"
#include "shell/MyAudios.h"

namespace calm {

class Puppet_Level_16_Player_Sum;

/// A puppet hangs by the head from a crane's chain over the sea, where a shark swims to and fro.
class Puppet_Level_16 : public EnterGame_Puppet {
 public:
  Ref<AudioPlayer> level_16_audioSource_shaYu_1_youYong;
  Ref<Puppet_Level_16_Player_Sum> puppet_Level_16_Player_Sum;
  std::vector<Ref<Object>> level_16_tx_shuiHuass;
  Ref<Object> level_16_play_body_center;
  std::vector<Ref<Body>> level_16_lianZi_checkObjs;
  int level_16_lianZi_checkIndex_curr = 0, level_16_lianZi_Index_max = 0;
  bool level_16_lianZi_check_can = true;
  /// The hold of the head on the chain, and the pull that it bears once the puppet has settled.
  Ref<HingeJoint> level_16_hold;
  float level_16_holdBreakForce = 9000;

  // Public because the shark stops this sound when it bites and starts it again through here when
  // it goes back to swimming.
  void startSwimSound() { startSound(level_16_audioSource_shaYu_1_youYong); }

 private:
  static constexpr float kSecondsToSettle = 1.5f;

  void InitLevel() override {
    level_16_lianZi_Index_max = HangingChain::SetUp(level_16_lianZi_checkObjs, level_16_lianZi_checkIndex_curr);
    // The chain waits for a hand: the puppet swaying at the start does not shake it loose.
    level_16_lianZi_check_can = false;
    // The hold gets its breaking force only after 1.5 seconds, and it may be gone by then, hence
    // the test.
    after(kSecondsToSettle, [this] {
      if (level_16_hold) level_16_hold->breakForce = level_16_holdBreakForce;
    });
  }

  void InitLevelSound() override { startSwimSound(); }

  void onGrabbed(Ref<Body>) override {
    // Only a grab made while the index is still 0 turns the check on; later grabs leave the flag
    // as it stands.
    if (level_16_lianZi_checkIndex_curr == 0) level_16_lianZi_check_can = true;
  }

  void checkLevel() override {
    HangingChain::Watch(level_16_lianZi_checkObjs, level_16_lianZi_checkIndex_curr, level_16_lianZi_Index_max,
                        level_16_lianZi_check_can, HangingChain::kShakenLoose);
  }
};

CALM_COMPONENT(Puppet_Level_16) {
  BASE(EnterGame_Puppet);
  FIELDS(level_16_audioSource_shaYu_1_youYong, puppet_Level_16_Player_Sum, level_16_tx_shuiHuass,
         level_16_play_body_center, level_16_lianZi_checkObjs, level_16_lianZi_checkIndex_curr,
         level_16_lianZi_Index_max, level_16_lianZi_check_can, level_16_hold, level_16_holdBreakForce);
}

/// This level's puppet: it only gathers its bodies and ends the level when it is bitten.
class Puppet_Level_16_Player_Sum : public Component {
 public:
  bool hasBreak = false;
  std::vector<Ref<Body>> allRbs;

  void Hand_Be_Hit() {
    // A bite can touch several bones, and each contact calls this; the first sets the flag, so the
    // colouring and GameOver run once.
    if (std::exchange(hasBreak, true)) return;
    EnterGame_Puppet& level = *EnterGame_Puppet::Instence;
    EnterGame_Puppet::ChangePlayerBodyColor(object()->find("render"), Camera::main(), 1, {}, &level.allTweens);
    level.GameOver();
  }

  void GetChildRigidbodies(Ref<Object> top) {
    std::ranges::copy(top->getAllBelow<Body>(true), std::back_inserter(allRbs));
  }

 protected:
  void onStart() override { GetChildRigidbodies(object()); }
};

CALM_COMPONENT(Puppet_Level_16_Player_Sum) { FIELDS(hasBreak); }

/// A bone of this level's puppet, which splashes as it goes into the sea.
class Puppet_Level_16_Player_Part : public Component, public TriggerHandler {
 public:
  // Uses the first inactive splash, and shows none when all are in use, when the body is slower
  // than 10, or when another already plays close by.
  void Player_Tx_Water() {
    const Ref<Puppet_Level_16> level = object()->getAbove<Puppet_Level_16>();
    const auto& splashes = level->level_16_tx_shuiHuass;
    const auto free = std::ranges::find_if(splashes, [](Ref<Object> splash) { return !splash->activeSelf(); });
    if (free == splashes.end()) return;
    float x = object()->position().x;
    // Splashes far out are moved 4 inwards: a bone at 3.5 splashes at -0.5, and one at -3.5 at
    // 0.5. The second test cannot undo the first, since x is at least -1 after it.
    if (x >= kInward) x -= kShift;
    if (x <= -kInward) x += kShift;
    const auto near = [x](Ref<Object> splash) {
      return splash->activeSelf() && std::abs(splash->position().x - x) <= 1;
    };
    if (get<Body>()->speed() < kSplashSpeed || std::ranges::any_of(splashes, near)) return;
    const Vec3 at = (*free)->position();
    (*free)->setPosition({x, at.y, at.z});
    (*free)->setActive(true);
    level->after(kSplashSeconds, [splash = *free] { splash->setActive(false); });
  }

 protected:
  static constexpr float kInward = 3, kShift = 4, kSplashSpeed = 10, kSplashSeconds = 1.2f;

  void onTriggerEnter(Ref<Collider> other) override {
    if (other->object()->name == "shuiMian") Player_Tx_Water();
  }
};

CALM_COMPONENT(Puppet_Level_16_Player_Part) {}

/// The shark cruises to the left and, when the puppet is in the water near it, dashes at it and bites.
class Puppet_Level_16_ShaYu : public Component, public ContactHandler, public TriggerHandler {
 public:
  Ref<Animator> animator;
  bool canMove = true;
  // Where the shark started; its y and z are the lane it returns to after a dash and at each new
  // run.
  Vec3 statPos;
  Ref<Object> shaYu;
  bool isEating = false;
  bool can_Check_Player_WhenInWater = true, can_Check_Player_WhenOutWater = true;
  bool isDashPlayInWater = false, isDashPlayOutWater = false;
  /// Heard at each bite.
  Ref<AudioPlayer> biteSound;

  bool PlayerIsInWater() const { return level().level_16_play_body_center->position().y <= kInWater; }
  bool PlayerIsOutWater() const { return level().level_16_play_body_center->position().y >= kOutOfWater; }

  void Check_Player_WhenInWater() {
    const Vec3 centre = level().level_16_play_body_center->position();
    // The dash keeps to the shark's own z, so the distance leaves out how far the puppet hangs in
    // front of it or behind.
    const Vec3 target{centre.x, centre.y, statPos.z};
    const float distance = glm::distance(object()->position(), target);
    if (distance >= kSight) return;
    // Cruising stops, or onUpdate would go on pushing the shark while the tween moves it. Both
    // flags stay off until a bite or swimBack sets canMove again and swimBack allows the next
    // dash.
    canMove = can_Check_Player_WhenInWater = false;
    isDashPlayInWater = true;
    const bool facesRight = object()->position().x < centre.x;
    // The yaw comes first: tiltTowards turns the nose from where it points now, and from the wrong
    // side that would be about half a turn.
    object()->setLocalEuler({0, facesRight ? 180.f : 0.f, 0});
    swim();
    tweens.move(object(), target, distance * kSecondsPerUnitOfDash)
        .ease(Ease::Linear)
        .in(level().allTweens)
        .onComplete(whileAlive([this] { swimBack(); }));
    tiltTowards(centre);
  }

  /// The leap at a puppet above the water is never started: the shark only bites what it can reach.
  void Check_Player_WhenOutWater() {}

 protected:
  static constexpr float kInWater = -0.1f, kOutOfWater = 0.2f, kSight = 20, kCruise = 2, kSecondsPerUnitOfDash = 0.05f;
  static constexpr float kPause = 0.4f, kSecondsPerUnitBack = 0.2f, kTurnBack = 0.5f, kBiteSeconds = 0.8f;
  static constexpr float kRestartX = 20;

  // The cast is unchecked, so the shark may be used only while the current level is a
  // Puppet_Level_16.
  static Puppet_Level_16& level() { return static_cast<Puppet_Level_16&>(*EnterGame_Puppet::Instence); }

  void onStart() override {
    statPos = object()->position();
    animator = object()->find("shaYu_1")->get<Animator>();
  }

  void onUpdate() override {
    if (canMove) object()->translateWorld(-object()->right() * Time::delta() * kCruise);
    const bool whole = level().puppet_Level_16_Player_Sum && !level().puppet_Level_16_Player_Sum->hasBreak;
    const bool dashing = isDashPlayInWater || isDashPlayOutWater;
    if (PlayerIsInWater() && can_Check_Player_WhenInWater && whole && !dashing) Check_Player_WhenInWater();
    if (PlayerIsOutWater() && can_Check_Player_WhenOutWater && whole && !dashing && canMove)
      Check_Player_WhenOutWater();
  }

  void onContactBegin(const Contact& contact) override {
    if (!contact.object->get<Puppet_Level_16_Player_Part>()) return;
    // Guards only the bite's animation, sounds and timer; a bone touched during a bite still loses
    // its joint below.
    if (!std::exchange(isEating, true)) {
      canMove = false;
      animator->play("bite");
      if (biteSound) biteSound->play();
      level().level_16_audioSource_shaYu_1_youYong->stop();
      level().after(kBiteSeconds, whileAlive([this] {
                      isEating = false;
                      // If a dash is still under way, swimBack gives the cruise back instead.
                      canMove = !isDashPlayInWater;
                      swim();
                    }));
    }
    if (const Ref<SwingTwistJoint> joint = contact.object->get<SwingTwistJoint>()) {
      joint->breakForce = 0;
      MyAudios::Instance()->PlayMuOuBdoyBreak(1);
    }
    level().puppet_Level_16_Player_Sum->Hand_Be_Hit();
  }

  // The end of its run, after which it comes round again from the right.
  void onTriggerEnter(Ref<Collider> other) override {
    if (other->object()->name != "shaYu_endPoint") return;
    object()->setPosition({kRestartX, statPos.y, statPos.z});
    object()->setLocalEuler({0, 0, 0});
  }

 private:
  void swim() {
    animator->play("swim");
    level().startSwimSound();
  }

  // Nose down or up at the puppet, belly under.
  void tiltTowards(Vec3 centre) {
    const Vec3 towards = centre - object()->position();
    // Too close to give a direction: a vector of no length cannot be normalised.
    if (glm::length(towards) < 1e-3f) return;
    const Vec3 nose = object()->rotation() * -kRight;
    object()->setRotation(rotationBetween(nose, glm::normalize(towards)) * object()->rotation());
  }

  void swimBack() {
    level().after(kPause, whileAlive([this] {
                    // Home is 5 to the left of where the shark is after the pause, so at 0.2
                    // seconds a unit the way back takes at least 1 second.
                    const Vec3 home{object()->position().x - 5, statPos.y, statPos.z};
                    const float seconds =
                        std::max(glm::distance(object()->position(), home) * kSecondsPerUnitBack, 0.1f);
                    tweens.move(object(), home, seconds).in(level().allTweens);
                    swim();
                    tweens.rotateLocal(object(), Vec3(0), kTurnBack).in(level().allTweens);
                    // The flags come back only when both the swim and the turn are over; sooner,
                    // cruising or a new dash would fight the tweens.
                    level().after(std::max(seconds, kTurnBack), whileAlive([this] {
                                    canMove = can_Check_Player_WhenInWater = true;
                                    isDashPlayInWater = false;
                                  }));
                  }));
  }
};

CALM_COMPONENT(Puppet_Level_16_ShaYu) {
  FIELDS(canMove, statPos, shaYu, isEating, can_Check_Player_WhenInWater, can_Check_Player_WhenOutWater,
         isDashPlayInWater, isDashPlayOutWater, biteSound);
}

}  // namespace calm
