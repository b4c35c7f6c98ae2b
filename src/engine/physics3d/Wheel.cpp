/*
 * Simulates wheels without colliders by casting a ray down from each and pushing the car where it
 * meets the ground. Enabled wheels enter a shared list, and rollWheels() takes each one with a
 * dynamic body through a Suspension for one substep: findGround() first, then carry() for the
 * spring, then grip() for motor, brake and side forces. grip() needs the impulse from carry(),
 * because friction is limited by the load. The results stay in the wheel for rpm(), isGrounded()
 * and hubPosition().
 */
#include "engine/physics3d/Wheel.h"

#include "engine/physics3d/Bullet.h"

namespace calm {
namespace {

/// How much stiffer the suspension is once its travel is used up.
constexpr btScalar kBumpStop = 20;
constexpr btScalar kAirDrag = 0.3;  // 1/s

std::vector<Wheel*> wheels;

}  // namespace

/// One wheel through one substep.
struct Suspension {
  Wheel& wheel;
  physics::BodyState& state;
  btRigidBody& car;
  btScalar seconds;

  void roll() {
    const btMatrix3x3& turn = car.getWorldTransform().getBasis();
    const btVector3 up = turn.getColumn(1);
    // The wheel's place is taken relative to the body's pose, then carried through the rigid
    // body's present transform. Bullet puts that transform's origin at the centre of mass, hence
    // the subtraction.
    const btVector3 mount =
        car.getWorldTransform() * physics::toBullet(state.pose.inverse() * wheel.object()->position() - state.center);
    const Ray down{physics::fromBullet(mount), physics::fromBullet(-up)};
    const std::optional<physics::Hit> ground = findGround(down);
    wheel.grounded_ = ground.has_value();
    wheel.drop_ = ground ? std::max(ground->distance - wheel.radius, 0.f) : wheel.suspensionDistance;
    if (!ground) {
      wheel.rpm_ /= 1 + kAirDrag * seconds;
      return;
    }
    const btVector3 point = physics::toBullet(down.at(ground->distance)), normal = physics::toBullet(ground->normal);
    // With the normal along +y and the heading along +z, side is +x, and side x normal gives +z
    // again as the direction of travel along the ground.
    const btVector3 side = normal.cross(turn.getColumn(2).rotate(up, wheel.steerAngle * kToRadians)).safeNormalize();
    const btScalar load = carry(point, normal, ground->distance - wheel.radius);
    grip(point, side.cross(normal), side, load * wheel.grip);
  }

  std::optional<physics::Hit> findGround(const Ray& down) const {
    const physics::Space& space = physics::space3D();
    std::optional<physics::Hit> nearest;
    for (const auto& shape : space.shapes()) {
      if (!shape->collides() || shape->attached || !space.layersCollide(wheel.object()->layer, shape->surface.layer))
        continue;
      // The reach starts at radius plus travel, 0.8 with the defaults, and shrinks to the nearest
      // hit so far, so later shapes count only within that distance.
      if (auto hit = space.cast(*shape, down, nearest ? nearest->distance : wheel.radius + wheel.suspensionDistance))
        nearest = hit;
    }
    return nearest;
  }

  btScalar carry(const btVector3& point, const btVector3& normal, btScalar drop) {
    // Negative while compressed. With 0.3 of travel, a drop of 0.1 gives -0.2, and a drop of -0.01
    // gives -0.31 - 0.2 = -0.51.
    const btScalar stretch = drop - wheel.suspensionDistance + kBumpStop * std::min(drop, 0.0);
    const btScalar impulse = physics::springImpulse(stretch, normal.dot(physics::velocityAt(car, point)), wheel.spring,
                                                    wheel.damper, physics::mobilityAt(car, point, normal), seconds);
    // The ground pushes but never pulls; written this way, the test turns away NaN too.
    if (!(impulse > 0)) return 0;
    physics::pushAt(car, point, normal * impulse);
    return impulse;
  }

  void grip(const btVector3& point, const btVector3& ahead, const btVector3& side, btScalar most) {
    const btVector3 velocity = physics::velocityAt(car, point);
    auto stopping = [&](const btVector3& along) {
      return -along.dot(velocity) / physics::mobilityAt(car, point, along);
    };
    const btScalar perTorque = seconds / wheel.radius, brake = std::abs(wheel.brakeTorque) * perTorque;
    // The clamp lets the brake take away at most the speed there is, so it cannot drive the car
    // backwards. Without brake torque the wheel rolls freely.
    btVector3 impulse =
        side * stopping(side) + ahead * (wheel.motorTorque * perTorque + std::clamp(stopping(ahead), -brake, brake));
    // Scaling the whole vector makes side and forward forces share one limit: hard driving or
    // braking leaves less hold in a bend.
    if (impulse.length() > most) impulse *= most / impulse.length();
    if (std::isfinite(impulse.length())) physics::pushAt(car, point, impulse);
    wheel.rpm_ = ahead.dot(velocity) / (2 * kPi * wheel.radius) * 60;
  }
};

void physics::rollWheels(btScalar seconds) {
  for (Wheel* wheel : wheels) {
    const Ref<Body> body = wheel->object()->getAbove<Body>();
    BodyState* state = body ? Space::stateOf(*body) : nullptr;
    if (!state || !state->dynamic() || !(wheel->radius > 0)) continue;
    Suspension{*wheel, *state, static_cast<Solid3D&>(*state->solid).rigid, seconds}.roll();
  }
}

CALM_COMPONENT(Wheel) {
  FIELDS(radius, suspensionDistance, spring, damper, grip, motorTorque, brakeTorque, steerAngle);
}

void Wheel::onEnable() { wheels.push_back(this); }
void Wheel::onDisable() { std::erase(wheels, this); }

void Wheel::onPhysicsStep() {
  const Ref<Body> body = object()->getAbove<Body>();
  // A motor wakes the body at each step, but a brake does so only when it changes, so a car held
  // by a steady brake can sleep and still rolls off when released.
  if (body && (motorTorque != 0 || brakeTorque != lastBrakeTorque_)) body->wakeUp();
  lastBrakeTorque_ = brakeTorque;
}

Vec3 Wheel::hubPosition() const {
  const Ref<Body> body = object()->getAbove<Body>();
  return object()->position() - (body ? body->object()->up() : kUp) * drop_;
}

}  // namespace calm
