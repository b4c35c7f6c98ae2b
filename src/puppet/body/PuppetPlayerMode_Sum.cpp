/*
 * Holds the state of a puppet as a whole and moves its limbs together. onStart fills allRbs, and
 * gravity, the watch for rest and the scattering all run over that list. The bones set the ground
 * flags and hasBreak from outside, and each physics step turns them into gravity. The watch works
 * in spans of several steps, and IsStatyState only returns the verdict of the last full span.
 */
#include "puppet/body/PuppetPlayerMode_Sum.h"

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

CALM_COMPONENT(PuppetPlayerMode_Sum) {
  FIELDS(isSystemMadeRollDoll, isOnGround, isLeftFootOnGround, isRigihtFootOnGround, onGroundName, enterGame_Puppet,
         hasBreak, isDraging, needAutoStand, centerPoint, looseGravityScale, face, knockClips);
}

namespace {

constexpr float kScatterSpread = 100, kRestingSpeed = 1;
/// The while over which a limb's speed is taken, by how far it went.
constexpr float kRestSeconds = 0.3f;
constexpr float kQuietestKnockSpeed = 3, kLoudestKnockSpeed = 22, kSecondsBetweenKnocks = 0.07f;

}  // namespace

void PuppetPlayerMode_Sum::onStart() {
  const Ref<Object> rig = object()->find(isSystemMadeRollDoll ? "Bip001" : "nodes/down");
  centerPoint = rig->find("Bip001 Pelvis/Bip001 Spine/Bip001 Spine1");
  GetChildRigidbodies(object());
}

void PuppetPlayerMode_Sum::onUpdate() {
  // The order ranks the states: a broken puppet looks dazed even while it is dragged or in the
  // air.
  if (face) face->play(hasBreak ? "dazed" : isDraging || !isOnGround ? "flying" : "calm");
}

void PuppetPlayerMode_Sum::onPhysicsStep() {
  const bool upright = isOnGround && !isDraging && !hasBreak;
  // Set anew at every step, because the flags behind it can change at any time.
  for (const Ref<Body>& body : allRbs) body->gravityScale = upright ? 1 : looseGravityScale;
  watchRest();
}

void PuppetPlayerMode_Sum::watchRest() {
  // A step of 0.02 seconds would make this 15 steps; the lower limit keeps the span from being
  // empty.
  const int window = std::max(1, int(std::lround(kRestSeconds / Time::kPhysicsStep)));
  // A changed number of limbs starts a new span, since the notes are matched to allRbs by index.
  // The last verdict stands until that span is full.
  if (restFrom_.size() != allRbs.size()) {
    restFrom_.clear();
    for (const Ref<Body>& body : allRbs) restFrom_.push_back(body->object()->position());
    restReach_.assign(allRbs.size(), 0);
    restSteps_ = 0;
    return;
  }
  // How far each limb strays from where the span began, at any step of it: a limb that swings to and fro comes back
  // near its start, yet is not at rest, while one that only trembles never leaves it.
  for (std::size_t i = 0; i < allRbs.size(); ++i)
    restReach_[i] = std::max(restReach_[i], glm::distance(allRbs[i]->object()->position(), restFrom_[i]));
  if (++restSteps_ < window) return;
  // At 1 unit a second over 0.3 seconds, a limb may stray just under 0.3 units from its start and
  // still count as resting.
  const float farthest = kRestingSpeed * float(restSteps_) * Time::kPhysicsStep;
  // One limb that strays too far is enough to deny rest to the whole puppet.
  resting_ = std::ranges::all_of(restReach_, [farthest](float reach) { return reach < farthest; });
  for (std::size_t i = 0; i < allRbs.size(); ++i) restFrom_[i] = allRbs[i]->object()->position();
  std::ranges::fill(restReach_, 0.f);
  restSteps_ = 0;
}

// Appends without clearing, so calling it again for the same top would list its bodies twice.
void PuppetPlayerMode_Sum::GetChildRigidbodies(Ref<Object> top) {
  std::ranges::copy(top->getAllBelow<Body>(true), std::back_inserter(allRbs));
}

// Needs a PuppetPlayerMode_Part on every body in allRbs. It marks each bone as broken, so a later
// BreakBody on one of them returns at once.
void PuppetPlayerMode_Sum::BodyAllSanZhaKai(float breakForce, float volume, bool useSecendForce, float minForce,
                                            float maxFroce) {
  for (const Ref<Body>& body : allRbs) {
    body->get<PuppetPlayerMode_Part>()->comeOff(volume);
    // comeOff loosens only a SwingTwistJoint, so a hinge has to be loosened here.
    if (const Ref<HingeJoint> hinge = body->get<HingeJoint>()) hinge->breakForce = 0;
    const float angle = rng().range(0, 2 * kPi);
    // A breakForce of 300 gives 200 to 400. With useSecendForce that value is ignored and the two
    // limits are used as they are.
    const float size = useSecendForce ? rng().range(minForce, maxFroce)
                                      : rng().range(breakForce - kScatterSpread, breakForce + kScatterSpread);
    body->addImpulse(size * Vec3(std::cos(angle), std::sin(angle), 0));
  }
}

// A puppet without limbs counts as at rest; otherwise the answer is false until the first span is
// over.
bool PuppetPlayerMode_Sum::IsStatyState() const { return allRbs.empty() || resting_; }

void PuppetPlayerMode_Sum::UnFreeAllRigibody() {
  for (const Ref<Body>& body : allRbs) body->unfreeze();
}

// The pause is shared by all limbs of the puppet, so several that land together give one sound.
// Volume grows with speed: 11 gives 11 / 22 = 0.5, and from 22 on it stays at 1.
void PuppetPlayerMode_Sum::knock(float speed) {
  if (speed < kQuietestKnockSpeed || Time::now() < nextKnockTime_ || knockClips.empty()) return;
  nextKnockTime_ = Time::now() + kSecondsBetweenKnocks;
  MyAudios::Instance()->PlaySound(knocks.next(knockClips), false, std::min(speed / kLoudestKnockSpeed, 1.f));
}

}  // namespace calm
