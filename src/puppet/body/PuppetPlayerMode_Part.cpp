/*
 * Decides when a bone breaks and what follows from it. Contacts and triggers with a tool are
 * reported to the level and may lead to BreakBody, which loosens the bone through comeOff and, for
 * the first one of its puppet, goes on to breakPuppet. A bone's own hasBreak is separate from the
 * one in PuppetPlayerMode_Sum: later bones still come off, but the puppet is counted once. The
 * feet also write what they stand on into the shared PuppetPlayerMode_Sum.
 */
#include "puppet/body/PuppetPlayerMode_Part.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/NumberInName.h"
#include "shell/MyAudios.h"

namespace calm {

CALM_COMPONENT(BreakableLimb) { FIELDS(hasBreak, touchSoundNum); }

CALM_COMPONENT(PuppetPlayerMode_Part) {
  BASE(BreakableLimb);
  FIELDS(puppetPlayerMode_Sum, groundLayer, footShootDir, footShootDis);
}

namespace {

constexpr std::string_view kLeftFoot = "Bip001 L Foot", kRightFoot = "Bip001 R Foot";
constexpr int kMostClatters = 3;
constexpr float kBreakImpulse = 150;

// The upward share is 1 before scaling and each sideways share at most 1, so the direction leans
// no more than about 55 degrees from straight up.
Vec3 somewhereUpwards() { return glm::normalize(Vec3{rng().range(-1, 1), 1, rng().range(-1, 1)}); }

}  // namespace

void BreakableLimb::comeOff(float volume) {
  hasBreak = true;
  EnterGame_Puppet::Instence->showBreakAt(object()->position());
  // The break sound belongs to the joint: a limb without a SwingTwistJoint is marked as broken
  // silently.
  if (const Ref<SwingTwistJoint> joint = get<SwingTwistJoint>()) {
    joint->breakForce = 0;
    MyAudios::Instance()->PlayMuOuBdoyBreak(volume);
  }
}

bool BreakableLimb::clatter(const Contact& contact) {
  if (!hasBreak || touchSoundNum >= kMostClatters || contact.object->get<PuppetPlayerMode_Part>()) return false;
  ++touchSoundNum;
  MyAudios::Instance()->PlayMuOuBdoyBreak(1);
  return true;
}

bool PuppetPlayerMode_Part::canCheckFootRay() const {
  return object()->name == kLeftFoot || object()->name == kRightFoot;
}

void PuppetPlayerMode_Part::onUpdate() {
  if (canCheckFootRay()) lookForGround();
}

void PuppetPlayerMode_Part::lookForGround() {
  PuppetPlayerMode_Sum& puppet = *puppetPlayerMode_Sum;
  const auto ground = Physics::raycast({object()->position(), footShootDir}, footShootDis, groundLayer);
  (object()->name == kLeftFoot ? puppet.isLeftFootOnGround : puppet.isRigihtFootOnGround) = ground.has_value();
  // Each foot renews only its own flag, so this joins its new result with the other foot's latest
  // one.
  puppet.isOnGround = puppet.isLeftFootOnGround || puppet.isRigihtFootOnGround;
  if (ground) puppet.onGroundName = ground->object->name;
}

void PuppetPlayerMode_Part::onContactBegin(const Contact& contact) {
  // This and the knock read hasBreak before the contact can break the bone, so the blow that
  // breaks it sounds as a knock, not as a clatter.
  clatter(contact);
  // Only the speed along the normal counts: a limb moving at (3, -4, 0) over a level floor knocks
  // with 4, and pure sliding with 0.
  if (!hasBreak) puppetPlayerMode_Sum->knock(std::abs(glm::dot(contact.relativeVelocity, contact.normal)));
  if (contact.object->tag != kPuppetToolTag) return;

  EnterGame_Puppet& level = *puppetPlayerMode_Sum->enterGame_Puppet;
  // Comes before the checks below, so the level also hears of tools that touch a broken bone or
  // have no number.
  level.onToolContact(*this, contact);
  const std::optional<float> toolNumber = numberInName(contact.object->name, 2);
  if (hasBreak || !toolNumber) return;
  if (*toolNumber == 0) {
    const float wait = level.secondsBeforeBreak(contact.object);
    if (wait <= 0) {
      BreakBody(contact.object, kBreakImpulse * somewhereUpwards());
    } else if (!std::exchange(breakComing_, true)) {
      // breakComing_ lets only the first touch start the wait. If something else breaks the bone
      // meanwhile, BreakBody returns at once when the time is up.
      level.after(wait,
                  whileAlive([this, tool = contact.object] { BreakBody(tool, kBreakImpulse * somewhereUpwards()); }));
    }
  } else if (level.breaksOnBlow(contact, *toolNumber)) {
    BreakBody(contact.object, {});
  }
}

void PuppetPlayerMode_Part::onTriggerEnter(Ref<Collider> other) {
  const Ref<Object> trigger = other->object();
  // Shares its counter with clatter, so contacts and triggers together give at most three sounds.
  if (hasBreak && touchSoundNum < kMostClatters && !trigger->get<PuppetPlayerMode_Part>()) {
    ++touchSoundNum;
    MyAudios::Instance()->PlayMuOuBdoyBreak(1);
  }
  if (trigger->tag != kPuppetToolTag) return;
  puppetPlayerMode_Sum->enterGame_Puppet->onToolTrigger(*this, trigger);
  if (!hasBreak && numberInName(trigger->name, 2)) BreakBody(trigger, kBreakImpulse * somewhereUpwards());
}

// comeOff sets hasBreak, so a second call for the same bone does nothing. The joint is loosened
// before the push, which then acts on a limb that is no longer held.
void PuppetPlayerMode_Part::BreakBody(Ref<Object> tool, Vec3 impulse) {
  if (hasBreak) return;
  comeOff();
  if (puppetPlayerMode_Sum->enterGame_Puppet->pushesBrokenBones) get<Body>()->addImpulse(impulse);
  if (!puppetPlayerMode_Sum->hasBreak) breakPuppet(tool);
}

void PuppetPlayerMode_Part::breakPuppet(Ref<Object> tool) {
  EnterGame_Puppet& level = *puppetPlayerMode_Sum->enterGame_Puppet;
  const EnterGame_Puppet::BreakScene scene = level.playBreakScene(*this, tool);
  EnterGame_Puppet::ChangePlayerBodyColor(puppetPlayerMode_Sum->object()->find("render"), Camera::main(),
                                          scene.shakeLevel, scene.afterShake, &level.allTweens);
  // From here on BreakBody no longer calls breakPuppet for this puppet's other bones, so it adds
  // one to the level's count, not one for each bone.
  puppetPlayerMode_Sum->hasBreak = true;
  if (++level.hasBreakModelNum >= level.needBreakModelNum) level.GameOver();
}

}  // namespace calm
