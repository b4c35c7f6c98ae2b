/*
 * Carries what bodies, colliders and joints share, while subclasses choose the Space through
 * space(). Enabling a part adds it to that Space and disabling removes it. Lasting forces gather
 * in the body's state for the next step, whereas impulses and velocity changes reach the
 * velocities at once through setMotion(). Mass properties and bounds are read only after
 * space().refresh().
 */
#include "engine/physics/Space.h"

namespace calm {
namespace {

/// Anything greater would overflow inside a solver.
constexpr float kGreatestPush = 1e12f;

/// The state of an active body, with its mass shared out.
physics::BodyState* weighed(physics::Space& space, physics::BodyState* state) {
  if (state) space.refresh();
  return state;
}

}  // namespace

// Order and repeats do not matter: "zxz" reads as x and z, and write() gives it back as "xz".
void Codec<Axes>::read(Axes& axes, const Json& json, const Linker&) {
  const std::string& letters = json.asText();
  if (letters.find_first_not_of("xyz") != std::string::npos) throw DataError("expected some of the letters x, y and z");
  auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  axes = {has('x'), has('y'), has('z')};
}

Json Codec<Axes>::write(const Axes& axes) {
  return format("{}{}{}", axes.x ? "x" : "", axes.y ? "y" : "", axes.z ? "z" : "");
}

CALM_COMPONENT(BodyBase) {
  FIELDS(type, mass, drag, angularDrag, useGravity, gravityScale, freezePosition, freezeRotation, continuous, canSleep,
         massCenter, velocity_, angularVelocity_);
  HANDLERS(setKinematic, stop, wakeUp);
  type.wakeOrder = -3;
}

void BodyBase::onEnable() { space().add(*this); }

void BodyBase::onDisable() {
  space().remove(*this);
  stop();
}

void BodyBase::onParentChanged() { space().treeChanged(); }

void BodyBase::stop() { setMotion(Vec3(0), Vec3(0)); }

// A body without a solid counts as awake, and so does one that was stirred, even if the solver
// still has its solid asleep.
bool BodyBase::isSleeping() const { return state_ && state_->solid && !state_->solid->moves() && !stirred_; }

Vec3 BodyBase::centerOfMass() const {
  const physics::BodyState* state = weighed(space(), state_);
  return state ? object()->toLocal(state->pose * state->center) : massCenter.value_or(Vec3(0));
}

bool BodyBase::accepts(Vec3 value, std::string_view what) const {
  // Written as "less than" so that NaN, which fails every comparison, is refused along with
  // infinity.
  if (glm::length(value) < kGreatestPush) return true;
  Log::warning("{}: a {} out of range was refused", object()->path(), what);
  return false;
}

// If either vector is refused, both velocities stay as they were. Setting the values a body
// already has does not stir it, so repeating them leaves a sleeping body asleep.
void BodyBase::setMotion(Vec3 velocity, Vec3 angularVelocity) {
  if (!accepts(velocity, "velocity") || !accepts(angularVelocity, "velocity")) return;
  stirred_ |= velocity != velocity_ || angularVelocity != angularVelocity_;
  velocity_ = velocity;
  angularVelocity_ = angularVelocity;
}

void BodyBase::push(Vec3 force, ForceMode mode) {
  if (!accepts(force, "force") || !isDynamic() || force == Vec3(0)) return;
  const float safeMass = mass > 0 ? mass : 1;
  // Multiplying by the mass cancels the division below: a velocity change of 3 on a mass of 2
  // becomes 6, then 3 again. A lasting force goes into the state unmasked by the frozen axes.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= safeMass;
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
    setMotion(velocity_ + force * freezePosition.others() / safeMass, angularVelocity_);
  } else if (state_) {
    state_->force += force;
    wakeUp();
  }
}

void BodyBase::pushAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!accepts(force, "force") || !accepts(worldPoint, "point")) return;
  push(force, mode);
  const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  // push() took the force by value and scaled only its own copy, so the scaling here is not a
  // second one. From here on the force is a true force or impulse, which is why two modes are
  // enough for the torque.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force *= mass;
  twist(glm::cross(worldPoint - object()->toWorld(centerOfMass()), force),
        lasts ? ForceMode::Force : ForceMode::Impulse);
}

void BodyBase::twist(Vec3 torque, ForceMode mode) {
  if (!accepts(torque, "torque") || !isDynamic() || !state_ || torque == Vec3(0)) return;
  wakeUp();
  if (mode == ForceMode::Force) {
    state_->torque += torque;
  } else if (mode == ForceMode::Impulse) {
    const physics::BodyState& state = *weighed(space(), state_);
    const Quat turn = state.pose.rotation;
    // Inertia is known along the body's own axes, so the torque is turned into them, divided axis
    // by axis and turned back. An impulse of 2 about an axis of inertia 4 gives 0.5 radians per
    // second, stored as about 28.6 degrees.
    twist(turn * (glm::conjugate(turn) * torque / state.inertia) * kToDegrees, ForceMode::VelocityChange);
  } else {
    // An angular acceleration is added at once as one step's worth of velocity, unlike a torque in
    // Force mode, which waits in the state.
    const float seconds = mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1;
    setMotion(velocity_, angularVelocity_ + torque * freezeRotation.others() * seconds);
  }
}

CALM_COMPONENT(ColliderBase) {
  FIELDS(isTrigger, friction, bounciness, collidesWith);
  type.wakeOrder = -2;
}

void ColliderBase::onEnable() { space().add(*this); }
void ColliderBase::onDisable() { space().remove(*this); }
void ColliderBase::onParentChanged() { space().treeChanged(); }

Bounds ColliderBase::bounds() const {
  if (shape_) space().refresh();
  const Vec3 position = object()->position();
  Bounds box = shape_ && shape_->geometry ? shape_->bounds : Bounds{position, position};
  // A box with no depth takes its object's z, so that flat shapes lie where their object does.
  if (box.min.z == box.max.z) box.min.z = box.max.z = position.z;
  return box;
}

Ref<BodyBase> ColliderBase::owner() const {
  // Starts at the collider's own object. A disabled body is passed over and the search goes on
  // upwards, so the collider can belong to a body further up.
  for (Ref<Object> above = object(); above; above = above->parent()) {
    Ref<BodyBase> body = above->get<BodyBase>();
    if (body && body->enabled()) return body;
  }
  return {};
}

CALM_COMPONENT(JointBase) {
  FIELDS(anchor, connectedAnchor, autoAnchor, collideConnected, breakForce, broke);
  type.wakeOrder = -1;
}

// Enabling again with the same connected body keeps the rest pose, as tiedTo_ still matches; only
// a different one ties the joint anew.
void JointBase::onEnable() {
  // A joint to the scenery waits for the first step, by when the game has put its object in place.
  if (other() && tiedTo_ != other().life()) tie();
  space().add(*this);
}

void JointBase::onDisable() { space().remove(*this); }

// The copy takes the original's rest rotation but records its own partner's life, so a later
// onEnable() does not replace that rest pose with the present one.
void JointBase::onCopied(const Component& original) {
  const auto& source = static_cast<const JointBase&>(original);
  if (!other() || source.tiedTo_ != source.other().life()) return;
  tiedTo_ = other().life();
  restRotation_ = source.restRotation_;
}

Ref<Object> JointBase::farObject() const { return other() ? other()->object() : scenery_; }

Vec3 JointBase::worldConnectedAnchor() const {
  return farObject() ? farObject()->toWorld(connectedAnchor) : connectedAnchor;
}

void JointBase::tie() {
  tiedTo_ = other().life();
  retied_ = true;
  // Ends above the topmost body among the ancestors: under a Wheel and a Car that both have
  // bodies, inside a Level without one, this is the Level. It must be settled before farObject()
  // is asked, which falls back on it.
  scenery_ = object()->parent();
  for (Ref<Object> above = scenery_; above; above = above->parent()) {
    if (above->get<BodyBase>()) scenery_ = above->parent();
  }
  const Ref<Object> far = farObject();
  const Quat farRotation = far ? space().poseOf(*far).rotation : Quat();
  // With the far object turned 30 degrees and this one 50 about the same axis, the rest rotation
  // is 20.
  restRotation_ = glm::conjugate(farRotation) * space().poseOf(*object()).rotation;
  if (autoAnchor) connectedAnchor = far ? far->toLocal(worldAnchor()) : worldAnchor();
}

CALM_COMPONENT(ColliderPicker) { FIELDS(layers); }

Vec3 smoothPosition(Ref<Object> object) {
  const Ref<BodyBase> body = object->getAbove<BodyBase>();
  return object->position() + (body ? physics::Space::drawingLag(*body) : Vec3(0));
}

}  // namespace calm
