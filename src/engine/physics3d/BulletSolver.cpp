/*
 * Runs the 3D physics step on Bullet: hands it the velocity of each solid, simulates a number of
 * substeps chosen from speed, thickness and crowding, and reads poses and velocities back. Within
 * a substep the solids get their forces, then links and wheels act, then Bullet solves the
 * contacts, and bodies that went too far are pulled back before touches are reported. User
 * pointers lead from Bullet's objects back to the engine: to the solid on a rigid body, to the
 * Shape on a child shape. The solver has to outlive its solids, since each takes itself out of the
 * world when destroyed.
 */
#include "engine/physics3d/Bullet.h"
// These need the precision that Bullet.h chooses.
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace calm::physics {
namespace {

constexpr btScalar kStep = Time::kPhysicsStep;
// Many short substeps with few iterations each hold a heavy body on light links far better than the reverse.
constexpr int kSubsteps = 3, kJointedSubsteps = 8, kMostSubsteps = 16, kIterations = 10;
/// Substeps times moving bodies: a crowd gets fewer substeps.
constexpr int kSubstepBudget = 800;
constexpr btScalar kTopSpin = 60;  // radians a second
constexpr btScalar kRestingSpeed = 0.06, kRestingSpin = 0.1, kSecondsToSleep = 0.4;
/// A contact lasts until its sides are this far apart, so that a rattle is not a stream of new contacts.
constexpr btScalar kPartingDistance = 0.02;
/// A body that cannot move along any axis is as good as a wall to what hangs from it.
constexpr float kPinnedMassFactor = 1000;

class World : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Goes past stepSimulation with its clock, its clearing of forces and its guess at kinematic
  // velocities. So beginSubstep clears the forces, and a kinematic body keeps the velocity that
  // beginStep gave it.
  void substep(btScalar seconds) { internalSingleStepSimulation(seconds); }
};

// Ties one solid to one Bullet body. Bullet's origin is the centre of mass while `pose` is the
// solid's own origin, so `center` is added on the way in and taken off on the way out.
class BulletSolid : public Solid3D {
 public:
  // The body holds an empty shape and stays outside the world until rebuild is called.
  BulletSolid(World& world, bool isDynamic, const Pose& start) : world_(world) {
    dynamic = isDynamic;
    pose = target = start;
    rigid.setUserPointer(this);
    rigid.setCollisionShape(&empty_);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    // Only shapes that really touch push each other, so a blow is felt whole in the step in which its contact begins.
    rigid.setContactProcessingThreshold(0);
    if (!dynamic) rigid.forceActivationState(ISLAND_SLEEPING);
    teleport();
  }
  ~BulletSolid() override { leave(); }

  void rebuild(std::span<Shape* const> newShapes) override {
    // The body has to be out of the world first: the old compound is destroyed below while `rigid`
    // still points at it.
    leave();
    shapes.assign(newShapes.begin(), newShapes.end());
    geometries_.clear();
    compound_ = std::make_unique<btCompoundShape>(false);
    for (Shape* shape : shapes) {
      // Bullet's compound does not own its children, so geometries_ keeps them alive as long as
      // the compound uses them.
      const auto& geometry = static_cast<Geometry3D&>(*geometries_.emplace_back(shape->geometry));
      geometry.shape->setUserPointer(shape);
      // Read from the right: from the shape's space to the collider's, then to the solid's, then
      // shifted so that the centre of mass is the origin.
      compound_->addChildShape(toBullet(Pose{-center} * shape->offset * geometry.local), geometry.shape.get());
    }
    rigid.setCollisionShape(shapes.empty() ? static_cast<btCollisionShape*>(&empty_) : compound_.get());
    if (dynamic) weigh();
    teleport();
    // A solid without shapes stays in the world with an empty mask, so it can still move and hold
    // joints but meets nothing. One that is not dynamic skips others of its kind.
    const int scenery = btBroadphaseProxy::StaticFilter, all = btBroadphaseProxy::AllFilter;
    world_.addRigidBody(&rigid, dynamic ? int(btBroadphaseProxy::DefaultFilter) : scenery,
                        shapes.empty() ? 0
                        : dynamic      ? all
                                       : all ^ scenery);
    if (dynamic) rigid.forceActivationState(settings.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  }

  void teleport() override { moveTo(pose); }

  void moveTo(const Pose& where) {
    rigid.setWorldTransform(toBullet(where) * btTransform(btQuaternion::getIdentity(), toBullet(center)));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // The inertia tensor in world axes depends on the rotation just set. The bounding box is
    // refreshed by hand because Bullet has been told to update only those of active bodies.
    rigid.updateInertiaTensor();
    if (rigid.isInWorld()) world_.updateSingleAabb(&rigid);
  }

  void wake() override {
    if (!dynamic) return;
    rigid.activate();
    asleep = false;
  }

  void beginStep() {
    rigid.setLinearVelocity(toBullet(velocity));
    rigid.setAngularVelocity(toBullet(spin));
    if (dynamic) return;
    rigid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (moves() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    // A moving solid must not fall asleep on its way. One at rest counts as sleeping, so
    // reportTouches gives no impulse for its contacts with sleeping bodies.
    rigid.forceActivationState(moves() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  }

  void beginSubstep(btScalar elapsed, btScalar seconds, Vec3 gravity) {
    if (!dynamic) {
      // The pose is worked out from the start of the step each time, so rounding does not add up.
      // With three substeps it is taken at 0, 1/3 and 2/3 of the step; endStep then sets the
      // target exactly.
      if (moves())
        moveTo({pose.position + velocity * float(elapsed), rotationOf(spin * float(elapsed)) * pose.rotation});
      return;
    }
    from = rigid.getWorldTransform().getOrigin();
    rigid.clearForces();
    if (!rigid.isActive()) return;
    const btScalar turning = rigid.getAngularVelocity().length();
    // Dividing instead of subtracting keeps strong drag from turning the motion round: a drag of 2
    // over 0.01 seconds divides by 1.02. The spin is also held to kTopSpin: 120 radians a second
    // is divided by at least 2.
    rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + settings.drag * seconds));
    rigid.setAngularVelocity(rigid.getAngularVelocity() /
                             std::max(1 + settings.angularDrag * seconds, turning / kTopSpin));
    const float weight = settings.useGravity ? settings.mass * settings.gravityScale : 0;
    // Gravity is multiplied by the mass because Bullet divides a force by it. The force takes the
    // same drag divisor as the speed, as if it had acted before the drag.
    rigid.applyCentralForce(toBullet(force + gravity * weight) / (1 + settings.drag * seconds));
    rigid.applyTorque(toBullet(torque));
  }

  void endStep() {
    if (!dynamic) return moveTo(target);
    // A body asleep both before and after keeps its pose untouched. In the step in which it falls
    // asleep the pose is still read, and the velocities become zero.
    const bool slept = std::exchange(asleep, !rigid.isActive());
    if (slept && asleep) return;
    const btTransform& at = rigid.getWorldTransform();
    const Vec3 free = settings.freezePosition.others();
    const Vec3 position = fromBullet(at * toBullet(-center));
    // Without rotation, frozen axes can keep their old position to the last bit, and so can the
    // rotation. A body that turns about its centre of mass may shift its own origin along a frozen
    // axis, so there the position is taken whole.
    if (settings.freezeRotation == Axes::all()) {
      pose.position = glm::mix(pose.position, position, free);
    } else {
      pose = {position, fromBullet(at.getRotation())};
    }
    velocity = asleep ? Vec3(0) : fromBullet(rigid.getLinearVelocity());
    spin = asleep ? Vec3(0) : fromBullet(rigid.getAngularVelocity());
  }

  /// A mesh puts the number of its triangle in place of the child's; it is always alone in its solid.
  const Shape& shapeAt(int child) const { return *shapes[std::size_t(child) < shapes.size() ? child : 0]; }

  std::vector<Shape*> shapes;
  /// The centre of mass before the substep.
  btVector3 from;

 private:
  void leave() {
    if (rigid.isInWorld()) world_.removeRigidBody(&rigid);
  }

  void weigh() {
    // A thin thing that spins too easily about its length makes joints and contacts twitch; and Bullet freezes
    // single axes of rotation soundly only when all three weigh the same.
    const float greatest = std::max({inertia.x, inertia.y, inertia.z});
    // Without frozen rotation an inertia of (1, 10, 10) becomes (4, 10, 10); with a frozen axis it
    // becomes (10, 10, 10).
    const Vec3 steadied = glm::max(inertia, greatest * (settings.freezeRotation == Axes() ? 0.4f : 1));
    const float mass = settings.mass * (settings.freezePosition == Axes::all() ? kPinnedMassFactor : 1);
    // Bullet takes an inertia of zero as one that no torque can turn.
    rigid.setMassProps(mass, toBullet(settings.freezeRotation == Axes::all() ? Vec3(0) : steadied));
    rigid.setLinearFactor(toBullet(settings.freezePosition.others()));
    rigid.setAngularFactor(toBullet(settings.freezeRotation.others()));
  }

  World& world_;
  // Bullet needs some shape on every body; this one stands in while there are no colliders.
  btEmptyShape empty_;
  std::vector<std::shared_ptr<Geometry>> geometries_;
  std::unique_ptr<btCompoundShape> compound_;
};

const BulletSolid& solidOf(const btCollisionObject* object) {
  return *static_cast<BulletSolid*>(object->getUserPointer());
}

bool childrenMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const auto *first = static_cast<Shape*>(a->getUserPointer()), *second = static_cast<Shape*>(b->getUserPointer());
  // Only shapes that rebuild has added carry a Shape; a pair in which one has none is let through.
  return !first || !second || space3D().mayCollide(*first, *second);
}

/// Gives the contacts of a pair the friction and bounce of the very colliders that touch.
void collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  // The contacts must exist before their surfaces can be set, so Bullet's own callback runs first.
  // It leaves no algorithm for a pair that need not collide.
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  if (!pair.m_algorithm) return;
  // The list is shared by all calls to spare allocations, so pairs have to be handled on one
  // thread.
  static btManifoldArray manifolds;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    for (int i = 0; i < manifolds[m]->getNumContacts(); ++i) {
      btManifoldPoint& point = manifolds[m]->getContactPoint(i);
      const Surface& a = solidOf(manifolds[m]->getBody0()).shapeAt(point.m_index0).surface;
      const Surface& b = solidOf(manifolds[m]->getBody1()).shapeAt(point.m_index1).surface;
      // Frictions of 0.4 and 0.9 give 0.6, and a side with 0 makes the contact slippery whatever
      // the other is. For bounce the livelier side decides.
      point.m_combinedFriction = std::sqrt(a.friction * b.friction);
      point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
      // A point whose sides are still apart loses its kept impulse, so the solver does not start
      // from an old push.
      point.m_appliedImpulse *= point.getDistance() <= 0;
    }
  }
}

btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  // These are not limits: when a pool is used up, Bullet allocates from the heap.
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

class BulletSolver : public Solver {
 public:
  BulletSolver() {
    // This and the callbacks below are Bullet globals, shared by every world in the process.
    gDeactivationTime = kSecondsToSleep;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = childrenMayCollide;
    dispatcher_.setNearCallback(collide);
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world_.getSolverInfo();
    info.m_numIterations = kIterations;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Every overlap is mended by moving the bodies apart, never by giving them speed.
    info.m_splitImpulsePenetrationThreshold = 1;
    // Each substep mends about a tenth of the overlap beyond the slop: one of 0.022 shrinks by
    // about 0.002.
    info.m_erp2 = 0.1;
    info.m_linearSlop = 0.002;
    // Blows slower than this do not bounce, which lets things come to rest.
    info.m_restitutionVelocityThreshold = 1;
  }

  std::unique_ptr<Solid> makeSolid(bool dynamic, const Pose& pose) override {
    return std::make_unique<BulletSolid>(world_, dynamic, pose);
  }

  std::unique_ptr<Link> makeLink(const JointBase& joint, Solid& near, Solid& far) override {
    return makeLink3D(joint, static_cast<Solid3D&>(near), static_cast<Solid3D&>(far), world_, links_);
  }

  void step(std::span<Solid* const> stepping, Vec3 gravity) override {
    std::vector<BulletSolid*> solids;
    for (Solid* solid : stepping) solids.push_back(static_cast<BulletSolid*>(solid));
    for (Link3D* link : links_) {
      // A joint between two solids that do not move keeps its last impulse and time, so its
      // force() still tells what it bore. If one side moves, both are woken, or the sleeping one
      // would not answer the pull.
      if (!link->near.moves() && !link->far.moves()) continue;
      if (link->near.asleep) link->near.wake();
      if (link->far.asleep) link->far.wake();
      link->impulse.setZero();
      link->loadedSeconds = 0;
    }
    for (BulletSolid* solid : solids) solid->beginStep();
    const int count = substepsFor(solids);
    // With nothing moving there is no simulation, but contacts that last are still reported.
    if (count == 0) reportTouches();
    for (int i = 0; i < count; ++i) substep(solids, kStep * i / count, kStep / count, gravity);
    for (BulletSolid* solid : solids) solid->endStep();
  }

 private:
  /// Enough that nothing goes farther in one than half the thinnest body is thick.
  int substepsFor(std::span<BulletSolid* const> solids) const {
    int moving = 0;
    float fastest = 0, thinnest = kUnlimited;
    for (const BulletSolid* solid : solids) {
      moving += solid->moves();
      if (solid->shapes.empty()) continue;
      // Spin times reach stands for the speed that turning adds at the far end of the solid.
      fastest = std::max(fastest, glm::length(solid->velocity) + glm::length(solid->spin) * solid->reach);
      if (solid->dynamic) thinnest = std::min(thinnest, solid->thickness);
    }
    if (moving == 0) return 0;
    const int least = links_.empty() ? kSubsteps : kJointedSubsteps;
    // If the fastest solid covers 0.5 in a step and the thinnest is 0.1 thick, 2 * 0.5 / 0.1 = 10
    // substeps are wanted. With 200 moving solids the budget allows 800 / 200 = 4; with 1000 the
    // division gives 0 and the floor of 2 applies.
    const int wanted = int(std::clamp<btScalar>(std::ceil(2 * fastest * kStep / thinnest), least, kMostSubsteps));
    return std::min(wanted, std::max(kSubstepBudget / moving, 2));
  }

  void substep(std::span<BulletSolid* const> solids, btScalar elapsed, btScalar seconds, Vec3 gravity) {
    // This comes before links and wheels because it clears the forces and notes where each body
    // starts, which stopAtWalls needs.
    for (BulletSolid* solid : solids) solid->beginSubstep(elapsed, seconds, gravity);
    for (Link3D* link : links_) link->beforeSubstep(seconds);
    rollWheels(seconds);
    world_.substep(seconds);
    for (Link3D* link : links_) link->afterSubstep(seconds);
    for (BulletSolid* solid : solids) {
      if (solid->dynamic && !solid->shapes.empty()) stopAtWalls(*solid);
    }
    reportTouches();
  }

  /// Takes a body whose middle has shot into something back to its surface, where the next substep finds the contact.
  void stopAtWalls(BulletSolid& solid) {
    btTransform& at = solid.rigid.getWorldTransform();
    const btVector3 travel = at.getOrigin() - solid.from;
    const float length = travel.length(), clearance = solid.thickness / 2;
    // Written as a negation so that a length that is not a number also ends here; a length of 0
    // never reaches the division below.
    if (!(length > clearance)) return;
    const Ray path{fromBullet(solid.from), fromBullet(travel / length)};
    float free = length;
    for (const auto& shape : space3D().shapes()) {
      const Solid* other = shape->attached ? shape->body->solid.get() : shape->solid.get();
      if (!shape->collides() || other == &solid || (other->dynamic && !solid.settings.continuous)) continue;
      // Shapes keep their poses from the start of the step, so only those that hardly move can be trusted.
      if (glm::length(other->velocity) * kStep > clearance ||
          glm::length(other->spin) * other->reach * kStep > clearance)
        continue;
      // The ray goes on by the clearance, since a surface just past the end of the path is already
      // inside the body. With a clearance of 0.1, a travel of 1 and a hit at 0.6, the body is put
      // 0.5 along its path. Its velocity stays, so it still presses on the surface.
      const std::optional<Hit> hit = space3D().cast(*shape, path, length + clearance);
      if (hit && space3D().mayCollide(*solid.shapes[0], *shape))
        free = std::min(free, std::max(hit->distance - clearance, 0.f));
    }
    at.setOrigin(solid.from + travel * (free / length));
  }

  void reportTouches() {
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
      // When both bodies are inactive the solver has skipped the contact and its impulse is left
      // from earlier, so 0 is reported.
      const bool solved = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
      for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kPartingDistance) continue;
        space3D().touch(solidOf(manifold.getBody0()).shapeAt(point.m_index0),
                        solidOf(manifold.getBody1()).shapeAt(point.m_index1), fromBullet(point.getPositionWorldOnB()),
                        fromBullet(point.m_normalWorldOnB), solved ? point.getAppliedImpulse() : 0,
                        point.getDistance() <= 0);
      }
    }
  }

  // The order matters: each member is built from those above it, and the world must be destroyed
  // before the parts that it points to.
  btDefaultCollisionConfiguration configuration_{smallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  World world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<Link3D*> links_;
};

}  // namespace

std::unique_ptr<Solver> makeBulletSolver() { return std::make_unique<BulletSolver>(); }

btScalar mobilityAt(const btRigidBody& body, const btVector3& point, const btVector3& direction) {
  // `direction` has to have length 1. Through the centre of mass the lever is 0 and a body of mass
  // 2 gives 0.5; off the centre, turning adds to it. A body that is not dynamic gives 0.
  const btVector3 lever = (point - body.getCenterOfMassPosition()).cross(direction);
  return body.getInvMass() + lever.dot(body.getInvInertiaTensorWorld() * lever);
}

btVector3 velocityAt(const btRigidBody& body, const btVector3& point) {
  // Despite its name, Bullet's method takes the offset from the centre of mass in world axes.
  return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

void pushAt(btRigidBody& body, const btVector3& point, const btVector3& impulse) {
  // A sleeping body is left as it is; a push from here does not wake it.
  if (body.isActive()) body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
}

btScalar springImpulse(btScalar stretch, btScalar speed, btScalar spring, btScalar damper, btScalar mobility,
                       btScalar seconds) {
  // For stretch 1, speed 0, spring 100, no damper, mobility 1 and 0.1 seconds, the resistance is 1
  // and the impulse -10 / 2 = -5. That speed brings the stretch to 0.5, where the spring gives
  // just 100 * 0.5 * 0.1 = 5.
  const btScalar resistance = seconds * (damper + seconds * spring);
  return -(seconds * spring * stretch + resistance * speed) / (1 + resistance * mobility);
}

}  // namespace calm::physics
