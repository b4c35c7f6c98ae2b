/*
 * Carries the world through one fixed step and prepares how it is drawn between steps. step()
 * catches up with the tree, moves kinematic 2D bodies, lets the solver move the dynamic ones and
 * then looks for overlaps. Velocities belong to the bodies: they are copied into the solids before
 * the solver runs and back afterwards. Each body also keeps the way back to its previous pose,
 * from which the drawn pose is blended.
 */
#include "engine/physics/Space.h"

namespace calm::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kTopSpeedMeters = 500, kTopSpinRadians = 300;
constexpr float kFarthestAnchorMeters = 1e4f;
/// Scenery that goes farther than this in one step was put there, and sweeps nothing aside on the way.
constexpr float kLongestSweepMeters = 2.5f, kWidestSweepRadians = 1.5f;
/// A part that turns with its parent may be this far from the axis.
constexpr float kLongestArmMeters = 10;

Vec3 flatten(Vec3 vector) { return {vector.x, vector.y, 0}; }

void measure(Solid& solid, std::span<Shape* const> shapes) {
  solid.thickness = solid.reach = 0;
  for (const Shape* shape : shapes) {
    const Bounds box = shape->geometry->bounds(shape->offset);
    solid.thickness = std::max(solid.thickness, shape->geometry->thickness);
    // Takes the farther side of the box on each axis: with the center at 0, a box from -1 to 3
    // counts as 3. The result is a radius that encloses all shapes.
    solid.reach = std::max(solid.reach, glm::length(glm::max(box.max - solid.center, solid.center - box.min)));
  }
}

}  // namespace

void Space::step() {
  // Remaining meetings keep the step going even without colliders, so that they can still be
  // ended.
  if (shapes_.empty() && bodies_.empty() && contacts_.empty() && overlaps_.empty()) return;
  for (auto& state : joints_) {
    // A limit of zero or less breaks the joint without any load.
    if (state->joint->breakForce <= 0) broken_.push_back(state->joint);
  }
  refresh();
  coast();
  if (std::ranges::any_of(bodies_, &BodyState::dynamic)) {
    solve();
    // The colliders have to follow the bodies just written before overlaps are tested.
    refresh();
  } else {
    dropSolver();
  }
  // Forces last for one step and are cleared even if no solver ran.
  for (auto& state : bodies_) state->force = state->torque = Vec3(0);
  findOverlaps();
}

/// Moves the kinematic 2D bodies that have a velocity.
void Space::coast() {
  bool moved = false;
  for (auto& state : bodies_) {
    if (state->dynamic()) continue;
    // Dynamic bodies get their lag in writeBack(); for the others an old one would keep them drawn
    // behind.
    state->lag = state->turnLag = Vec3(0);
    const BodyBase& body = *state->body;
    if (!flat_ || body.type != BodyType::Kinematic || !state->placed) continue;
    if (body.velocity_ == Vec3(0) && body.angularVelocity_ == Vec3(0)) continue;
    // The lag points backwards, so subtracting it below moves the body forwards by velocity times
    // step.
    state->lag = flatten(body.velocity_) * -kStep;
    state->turnLag = kForward * (body.angularVelocity_.z * kToRadians * -kStep);
    // Read afresh, because a body above may have been moved earlier in this loop.
    const Pose from = poseOf(*body.object());
    moveObject(*state, {from.position - state->lag, rotationOf(-state->turnLag) * from.rotation});
    moved = true;
  }
  if (moved) refresh();
}

void Space::solve() {
  if (!solver_) solver_ = makeSolver();
  stepping_.clear();
  carries_.clear();
  for (auto& state : bodies_) {
    // A solid is made either dynamic or not, so a change of type needs a new one.
    if (state->solid && (!state->placed || state->solid->dynamic != state->dynamic())) dropSolid(*state);
    if (state->placed && !state->solid) {
      state->solid = solver_->makeSolid(state->dynamic(), state->pose);
      state->needsRebuild = true;
      // The new solid already stands at the body's pose.
      state->teleported = false;
    }
    if (state->dynamic() && state->teleported && state->carried) {
      // The motion in world space that takes the old pose to the new one: from x = 1 to x = 6 it
      // is a shift by 5. drive() looks for scenery that moved alike.
      carries_.push_back(state->pose * state->solid->pose.inverse());
    }
  }
  // The order matters. Linking a joint marks bodies for a rebuild and lets them jump, which the
  // next two loops read; all three can set `wakeAll_`, so it is looked at after them.
  for (auto& state : joints_) prepareJoint(*state);
  for (auto& state : bodies_) prepareBody(*state);
  for (auto& shape : shapes_) prepareScenery(*shape);
  for (auto& state : bodies_) state->jumps = false;
  if (std::exchange(wakeAll_, false)) {
    for (Solid* solid : stepping_) solid->wake();
  }

  solver_->step(stepping_, gravity_);

  for (Solid* solid : stepping_) {
    // Driven solids take their new pose only after the step, since contact velocities are worked
    // out from the old one.
    if (!solid->dynamic) solid->pose = solid->target;
  }
  for (auto& state : bodies_) {
    if (state->dynamic()) writeBack(*state);
  }
  for (auto& state : joints_) {
    JointBase& joint = *state->joint;
    if (state->link) joint.force_ = state->link->force();
    // The joint is only noted here; report() tells its handler and destroys it.
    if (joint.force_ > joint.breakForce) broken_.push_back(&joint);
  }
  // A NaN spreads through everything that the solver remembers, so the next step starts with a new one.
  if (std::exchange(diverged_, false)) dropSolver();
}

void Space::prepareBody(BodyState& state) {
  if (!state.solid) return;
  Solid& solid = *state.solid;
  BodyBase& body = *state.body;
  // Both marks are used up here, even if the body is not dynamic.
  const bool teleported = std::exchange(state.teleported, false), stirred = std::exchange(body.stirred_, false);
  if (!solid.dynamic) return drive(solid, state.pose, state.jumps);

  solid.settings = state.settings;
  if (teleported) {
    // A sleeping body that is moved away may have held others up, so they must wake too.
    wakeAll_ |= solid.asleep;
    solid.pose = state.pose;
    solid.teleport();
  }
  const bool rebuilt = std::exchange(state.needsRebuild, false);
  if (rebuilt) {
    std::vector<Shape*> shapes;
    // Only shapes that collide enter the solid; the others add neither thickness nor reach.
    std::ranges::copy_if(state.shapes, std::back_inserter(shapes), &Shape::collides);
    solid.center = state.center;
    solid.inertia = state.inertia;
    measure(solid, shapes);
    solid.rebuild(shapes);
  }
  const Vec3 free = state.settings.freezePosition.others(), turning = state.settings.freezeRotation.others();
  // Frozen axes are multiplied away, then the length is limited, which keeps the direction.
  solid.velocity = clampLength(body.velocity_ * free, kTopSpeedMeters * unitsPerMeter_);
  solid.spin = clampLength(body.angularVelocity_ * turning * kToRadians, kTopSpinRadians);
  // No push does more than bring the body to its top speed within the step.
  solid.force = clampLength(state.force * free, state.settings.mass * kTopSpeedMeters * unitsPerMeter_ / kStep);
  // The same limit for turning: inertia times top spin, divided by the step.
  solid.torque = clampLength(state.torque * turning, glm::length(state.inertia) * kTopSpinRadians / kStep);
  if (stirred || teleported || rebuilt) solid.wake();
  stepping_.push_back(&solid);
}

void Space::prepareScenery(Shape& shape) {
  // A shape on a dynamic body is part of that body's solid and must not have a second one.
  if (!shape.collides() || shape.attached) return shape.solid.reset();
  if (!shape.solid) {
    shape.solid = solver_->makeSolid(false, shape.pose);
    shape.needsRebuild = true;
  }
  if (std::exchange(shape.needsRebuild, false)) {
    const std::array shapes{&shape};
    measure(*shape.solid, shapes);
    shape.solid->rebuild(shapes);
    wakeAll_ = true;
  }
  // A body that was just linked passes its jump on to its colliders.
  drive(*shape.solid, shape.pose, shape.body && shape.body->jumps);
}

/// Gives something that the game has moved the velocity that takes it there in this step.
void Space::drive(Solid& solid, const Pose& target, bool jumps) {
  // Something that has just stopped passes through once more, so that its velocity is set to zero.
  const bool wasMoving = solid.moves();
  if (!wasMoving && target == solid.pose) return;
  const Vec3 offset = target.position - solid.pose.position;
  const Vec3 shift = flat_ ? flatten(offset) : offset;
  // Equal rotations are sorted out first, so that rounding cannot leave a tiny spin.
  const Vec3 turn =
      target.rotation == solid.pose.rotation ? Vec3(0) : turnOf(target.rotation * glm::conjugate(solid.pose.rotation));
  // A turn moves outer parts farther, so it widens the limit: at 0.2 radians it is 2.5 + 10 * 0.2
  // = 4.5 meters.
  const float longest = (kLongestSweepMeters + kLongestArmMeters * glm::length(turn)) * unitsPerMeter_;
  // What an ancestor moves along with the bodies must not run into them.
  auto carriedAlike = [&](const Pose& carry) {
    // What is left between the target and the place where the carry would have put the solid.
    // Nearly nothing means that both moved together.
    const Pose miss = target.inverse() * (carry * solid.pose);
    return glm::length(miss.position) < 1e-3f * unitsPerMeter_ && glm::length(turnOf(miss.rotation)) < 1e-3f;
  };
  jumps = jumps || glm::length(shift) > longest || glm::length(turn) > kWidestSweepRadians ||
          std::ranges::any_of(carries_, carriedAlike);

  solid.target = target;
  solid.velocity = jumps ? Vec3(0) : shift / kStep;
  solid.spin = jumps ? Vec3(0) : turn / kStep;
  // A jump puts the solid there at once without any velocity, and wakes everything, as support may
  // have appeared or gone.
  if (jumps) {
    solid.pose = target;
    solid.teleport();
    wakeAll_ = true;
  }
  stepping_.push_back(&solid);
}

void Space::prepareJoint(JointState& state) {
  JointBase& joint = *state.joint;
  const Ref<BodyBase> own = joint.get<BodyBase>(), other = joint.other();
  // If the other body is gone and was not simply left out, neither condition holds: the joint is
  // not tied again and its link is dropped below.
  const bool toScenery = other.life() == Life();
  const bool sceneryGone = toScenery && !joint.scenery_ && joint.scenery_.life() != Life();
  if ((other || toScenery) && (joint.tiedTo_ != other.life() || sceneryGone)) joint.tie();

  BodyState* near = own && &own->space() == this ? own->state_ : nullptr;
  BodyState* far = other ? other->state_ : nullptr;
  const bool complete = near && near->solid && (toScenery || (far && far != near && far->solid));
  // At least one end must be dynamic, and a body cannot be joined to itself.
  if (!complete || !(near->dynamic() || (far && far->dynamic())) || joint.breakForce <= 0) return dropLink(state);

  const Pose farPose = far ? far->pose : joint.scenery_ ? poseOf(*joint.scenery_) : Pose();
  // Both anchors are expressed in the space of their own side, so they stay put while the bodies
  // move.
  const JointFrame frame{near->pose.inverse() * joint.worldAnchor(), farPose.inverse() * joint.worldConnectedAnchor(),
                         joint.restRotation_};
  // One sum checks all three lengths, since a NaN or a huge value in any of them spoils it.
  const float reach = glm::length(frame.anchor) + glm::length(frame.farAnchor) + glm::length(farPose.position);
  if (!(reach < kFarthestAnchorMeters * unitsPerMeter_) || !isFinite(turnOf(frame.rest) + turnOf(farPose.rotation))) {
    if (!std::exchange(state.refused, true))
      Log::warning("{}: the joint is left out, its anchor is out of range", joint.object()->path());
    return dropLink(state);
  }
  const bool separates = far && !joint.collideConnected;
  // The link is made anew only when its ends or the separation change; otherwise a new frame is
  // enough. After dropLink() `near` is null, so a joint that becomes complete again comes through
  // here.
  if (std::exchange(joint.retied_, false) || near != state.near || far != state.far || separates != state.separates) {
    dropLink(state);
    // Set after dropLink(), which needs the old value to take the partners out again.
    state.separates = separates;
    if (!far) state.scenery = solver_->makeSolid(false, farPose);
    link(state, near, far);
  }
  if (state.scenery && state.scenery->pose != farPose) {
    state.scenery->pose = farPose;
    state.scenery->teleport();
    // Moving the fixed end pulls on the body, which would not notice it asleep.
    near->solid->wake();
  }
  state.link->update(frame);
}

void Space::link(JointState& state, BodyState* near, BodyState* far) {
  state.near = near;
  state.far = far;
  for (auto [body, partner] : {std::pair(near, far), std::pair(far, near)}) {
    if (!body) continue;
    // A handle that was put at the finger to grab something has not travelled there.
    body->jumps = true;
    body->solid->wake();
    if (!state.separates) continue;
    // Partners are what mayCollide() looks up, so both solids are rebuilt in this same step.
    body->partners.push_back(partner);
    body->needsRebuild = true;
  }
  state.link = solver_->makeLink(*state.joint, *near->solid, far ? *far->solid : *state.scenery);
}

void Space::writeBack(BodyState& state) {
  Solid& solid = *state.solid;
  BodyBase& body = *state.body;
  // In 2D the depth belongs to the object, and the solver's z must not replace it.
  if (flat_) solid.pose.position.z = state.pose.position.z;
  // A NaN or an infinity in any part survives the sum. The object then keeps its last pose, as
  // nothing is written.
  if (!isFinite(solid.pose.position + turnOf(solid.pose.rotation) + solid.velocity + solid.spin)) {
    Log::warning("{}: the body's motion ran out of range and was stopped", body.object()->path());
    body.stop();
    diverged_ = true;
    return;
  }
  // A body counts as rested only if it also had no velocity before, so the step in which it falls
  // asleep is still written.
  const bool rested = solid.asleep && body.velocity_ == Vec3(0) && body.angularVelocity_ == Vec3(0);
  body.velocity_ = solid.velocity;
  body.angularVelocity_ = solid.spin * kToDegrees;
  state.lag = rested ? Vec3(0) : state.pose.position - solid.pose.position;
  state.turnLag = rested ? Vec3(0) : turnOf(state.pose.rotation * glm::conjugate(solid.pose.rotation));
  // A body at rest is written too when a body above it has just moved it.
  if (!rested || body.object()->worldVersion() != state.version) moveObject(state, solid.pose);
}

void Space::moveObject(BodyState& state, const Pose& pose) {
  Object& object = *state.body->object();
  // In 2D only the turn about z is exchanged and any tilt is kept: from 30 to 50 degrees the
  // object is turned by 20 more.
  object.setRotation(flat_ ? pose.rotation * glm::conjugate(poseOf(object).rotation) * object.rotation()
                           : pose.rotation);
  object.setPosition(pose.position);
  // The pose is read back from the object and stored with its version, so the next refresh() does
  // not take this move for a teleport by the game.
  state.pose = poseOf(object);
  state.localPosition = object.localPosition();
  state.version = object.worldVersion();
  // A result out of range is looked at again by refresh(), which then leaves the body out.
  state.stale = !isSane(object);
}

Vec3 Space::drawingLag(const BodyBase& body) {
  // One that the game has placed since the step is drawn where it was put.
  const bool lags = body.state_ && body.object()->localPosition() == body.state_->localPosition;
  // The lag shrinks as the next step comes nearer: moving from 2 to 5 leaves -3, and at a fraction
  // of 0.25 the body is drawn at 5 - 2.25 = 2.75.
  return lags ? body.state_->lag * (1 - Time::stepFraction()) : Vec3(0);
}

void Space::placeForDrawing() {
  auto lags = [](const auto& state) { return state->lag != Vec3(0) || state->turnLag != Vec3(0); };
  if (std::ranges::none_of(bodies_, lags)) return;
  for (auto& state : bodies_) {
    // Dynamic bodies are placed even without a lag once any body has one; the others only if they
    // moved.
    if (!state->dynamic() && !lags(state)) continue;
    Object& object = *state->body->object();
    object.setDrawnPose(object.position() + drawingLag(*state->body),
                        rotationOf(state->turnLag * (1 - Time::stepFraction())) * object.rotation());
  }
}

}  // namespace calm::physics
