/*
 * Runs the 2D world on Box2D behind the Solver, Solid and Link interfaces. A step copies settings
 * and velocities into the bodies, creates or tunes the joints, advances the world in several
 * substeps, reports the touching shapes to space2D() and then copies poses and velocities back.
 * Solids go before links, because joints are tuned from the masses and angles of their bodies.
 * Values held by solids and links are in world units and are converted where they cross into
 * Box2D, lengths by unitsPerMeter and torques and inertias by its square.
 */
#include "engine/physics2d/Box2D.h"
#include "engine/physics2d/Joint2D.h"

namespace calm::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kSubsteps = 2, kJointedSubsteps = 4, kMostSubsteps = 16;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kRunawaySpeed = 1e4f;  // metres a second
/// Beyond these a spring overflows.
constexpr float kLeastHertz = 0.01f, kMostHertz = 1000, kMostDamping = 1000;

// NaN fails the comparison and becomes 0, and infinity becomes 1e12.
float positive(float value) { return value > 0 ? std::min(value, 1e12f) : 0; }
// NaN and huge angles fail the comparison and give 0.
float radiansOr0(float degrees) { return std::abs(degrees) < 1e9f ? degrees * kToRadians : 0; }
/// Box2D counts whole turns: this is `angle` with as many as bring it nearest to `near`.
float unwound(float angle, float near) { return near + std::remainder(angle - near, 2 * kPi); }
// For torque and inertia, which grow with the square of length: at 100 units a metre, 50000
// becomes 5.
float squareMeters(float squareUnits) { return squareUnits / std::pow(space2D().unitsPerMeter(), 2.f); }

// Reads the pointer that Solid2D::rebuild stored, so a Shape has to live as long as the fixtures
// made from it.
const Shape& shapeOf(b2Fixture* fixture) { return *reinterpret_cast<const Shape*>(fixture->GetUserData().pointer); }

// One body and its fixtures. A solid that isn't dynamic starts as a static body and becomes
// kinematic in the first step in which it moves; nothing here turns it back.
class Solid2D : public Solid {
 public:
  Solid2D(b2Body& ground, bool isDynamic, const Pose& start) : ground_(ground) {
    dynamic = isDynamic;
    pose = target = start;
    b2BodyDef definition;
    definition.type = dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMeters(Vec2(start.position));
    definition.angle = angleOf(start.rotation);
    body = world().CreateBody(&definition);
  }
  // Box2D destroys the joints attached to a body along with it, rails included. A Link2D must
  // therefore go before either of its solids, or its joint_ would dangle.
  ~Solid2D() override { world().DestroyBody(body); }

  void rebuild(std::span<Shape* const> shapes) override {
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    // A shape can consist of several convex pieces, and each becomes a fixture pointing back to
    // the same Shape. CreateFixture clones the outline, so the local one may go at the end of the
    // loop.
    for (Shape* shape : shapes) {
      for (const Piece& piece : static_cast<Geometry2D&>(*shape->geometry).pieces) {
        const std::unique_ptr<b2Shape> outline = piece.toShape(shape->offset);
        b2FixtureDef definition;
        definition.shape = outline.get();
        definition.friction = shape->surface.friction;
        definition.restitution = shape->surface.bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(shape);
        body->CreateFixture(&definition);
      }
    }
    if (!dynamic) return;
    // Comes before SetMassData, because changing this flag makes Box2D recompute the mass from the
    // fixtures, which have no density here.
    body->SetFixedRotation(settings.freezeRotation.z);
    body->SetSleepingAllowed(settings.canSleep);
    // Box2D takes the inertia about the origin and asserts that some is left about the centre.
    const b2Vec2 middle = toMeters(Vec2(center));
    // Mass times squared distance is what Box2D subtracts again to get the inertia about the
    // centre. With a mass of 2 placed 3 metres off that is 18, and at least 0.0018 is added so
    // that rounding cannot swallow the remainder.
    const float shifted = settings.mass * middle.LengthSquared();
    const b2MassData mass{settings.mass, middle, shifted + std::max(squareMeters(inertia.z), shifted * 1e-4f)};
    body->SetMassData(&mass);
    // The rails run through the centre of mass, which has just been set.
    layRails();
  }

  // The old rails still run through the previous place and would drag the body back, so they are
  // laid again.
  void teleport() override {
    moveTo(pose);
    layRails();
  }

  // Only takes note; the next beginStep hands the velocity to Box2D and wakes the body.
  void wake() override {
    woken_ = true;
    asleep = false;
  }

  void beginStep() {
    if (dynamic) {
      body->SetGravityScale(settings.useGravity ? settings.gravityScale : 0);
      body->SetLinearDamping(settings.drag);
      body->SetAngularDamping(settings.angularDrag);
      body->SetBullet(settings.continuous);
      // Setting a velocity restarts the wait for sleep, so a body that nobody has touched keeps its own.
      if (!std::exchange(woken_, false)) return;
    } else if (moves() && body->GetType() == b2_staticBody) {
      body->SetType(b2_kinematicBody);
      moveTo(pose);
    }
    body->SetAwake(true);
    body->SetLinearVelocity(toMeters(Vec2(velocity)));
    body->SetAngularVelocity(spin.z);
  }

  // Box2D clears forces after each of its steps, so they are applied again for every substep and
  // act over the whole step, however many there are. The `false` leaves a sleeping body asleep.
  void beginSubstep() {
    body->ApplyForceToCenter(toMeters(Vec2(force)), false);
    body->ApplyTorque(squareMeters(torque.z), false);
  }

  void endStep() {
    // The velocity has brought a scripted body roughly to its target; this puts it there exactly,
    // so rounding doesn't add up.
    if (!dynamic) return moveTo(target);
    asleep = !body->IsAwake();
    pose = {toUnits(body->GetPosition()), glm::angleAxis(body->GetAngle(), kForward)};
    velocity = toUnits(body->GetLinearVelocity());
    spin = kForward * body->GetAngularVelocity();
  }

  b2World& world() const { return *ground_.GetWorld(); }

  b2Body* body;

 private:
  // Keeps the body's count of whole turns, which hinges measure by. A body at 350 degrees told to
  // face 10 goes to 370, not back by 340.
  void moveTo(const Pose& where) {
    body->SetTransform(toMeters(Vec2(where.position)), unwound(angleOf(where.rotation), body->GetAngle()));
  }

  /// Box2D has no frozen axes. An unsprung wheel joint keeps the centre on a line and leaves the body free to turn.
  void layRails() {
    for (b2Joint* rail : std::exchange(rails_, {})) world().DestroyJoint(rail);
    auto lay = [&](b2Vec2 along) {
      b2WheelJointDef definition;
      definition.Initialize(&ground_, body, body->GetWorldCenter(), along);
      rails_.push_back(world().CreateJoint(&definition));
    };
    // Freezing x leaves a line along y to slide on, and the other way round. With both frozen the
    // two lines cross and hold the centre still.
    if (settings.freezePosition.x) lay({0, 1});
    if (settings.freezePosition.y) lay({1, 0});
  }

  b2Body& ground_;
  std::vector<b2Joint*> rails_;
  bool woken_ = false;
};

// Ties two solids with a revolute or a distance joint, depending on which cast succeeds. The Box2D
// joint is made late: update only discards one that no longer fits, and the next beginStep makes
// its replacement. The link enters itself in the solver's list and leaves it when destroyed, so
// the solver must outlive it.
class Link2D : public Link {
 public:
  Link2D(const JointBase& joint, Solid2D& near, Solid2D& far, std::vector<Link2D*>& links)
      : hinge_(dynamic_cast<const HingeJoint2D*>(&joint)),
        spring_(dynamic_cast<const SpringJoint2D*>(&joint)),
        near_(near),
        far_(far),
        links_(links) {
    links.push_back(this);
  }
  ~Link2D() override {
    std::erase(links_, this);
    unmake();
  }

  void update(const JointFrame& frame) override {
    // Anchors that moved less than Box2D's own tolerance keep the joint. frame_ is left alone in
    // that case, so many small shifts are measured from where the joint was made and cannot creep
    // past unnoticed.
    const float slack = b2_linearSlop * space2D().unitsPerMeter();
    if (joint_ && glm::distance(Vec2(frame.anchor), Vec2(frame_.anchor)) < slack &&
        glm::distance(Vec2(frame.farAnchor), Vec2(frame_.farAnchor)) < slack) {
      return;
    }
    frame_ = frame;
    unmake();
  }

  // The mean over the step: 10 of mass hanging still collects an impulse of 1.962 in 0.02 seconds,
  // which gives 98.1.
  float force() const override { return glm::length(impulse_) / kStep; }

  /// The bodies have their masses and poses by now.
  void beginStep() {
    impulse_ = Vec3(0);
    if (hinge_) tuneHinge();
    if (spring_) tuneSpring();
  }

  void endSubstep() {
    if (!joint_) return;
    // Box2D multiplies the impulse by the inverse time it is given, so 1 returns the impulse
    // itself.
    const b2Vec2 impulse = joint_->GetReactionForce(1);
    impulse_ += toUnits(impulse);
    // Joints that contradict each other pull ever harder, until the numbers overflow; a new one starts from nothing.
    if (!(impulse.Length() < kRunawaySpeed * (near_.body->GetMass() + far_.body->GetMass()))) unmake();
  }

 private:
  // The far body is A and the near one B, so a hinge's angle is that of the near body relative to
  // the far one. Creating a joint doesn't wake anything in Box2D, hence wakeBoth.
  template <class Definition>
  void make(Definition definition) {
    definition.bodyA = far_.body;
    definition.bodyB = near_.body;
    definition.localAnchorA = toMeters(Vec2(frame_.farAnchor));
    definition.localAnchorB = toMeters(Vec2(frame_.anchor));
    definition.collideConnected = true;  // the Space decides
    joint_ = near_.world().CreateJoint(&definition);
    wakeBoth();
  }

  void unmake() {
    if (joint_) near_.world().DestroyJoint(std::exchange(joint_, nullptr));
  }

  void wakeBoth() {
    near_.body->SetAwake(true);
    far_.body->SetAwake(true);
  }

  // Runs every step, so changed limits and motor settings take effect without a new joint. Limits
  // given in reverse are sorted.
  void tuneHinge() {
    const Vec2 limits = hinge_->limits.value_or(Vec2(0));
    const auto [least, greatest] = std::minmax({radiansOr0(limits.x), radiansOr0(limits.y)});
    if (!joint_) {
      b2RevoluteJointDef definition;
      const float turned = near_.body->GetAngle() - far_.body->GetAngle();
      // Picks the whole turn that brings the joint angle nearest to the middle of the limits. With
      // limits of 0 and 90, a rest of 0 and a body turned by 370, the reference becomes 360 and
      // the joint reads 10, where 370 would lie far outside.
      definition.referenceAngle = unwound(angleOf(frame_.rest), turned - (least + greatest) / 2);
      make(definition);
    }
    auto& pin = static_cast<b2RevoluteJoint&>(*joint_);
    pin.EnableLimit(hinge_->limits.has_value());
    pin.SetLimits(least, greatest);
    pin.EnableMotor(hinge_->motorTorque > 0);
    pin.SetMaxMotorTorque(squareMeters(positive(hinge_->motorTorque)));
    pin.SetMotorSpeed(radiansOr0(hinge_->motorSpeed));
  }

  void tuneSpring() {
    const bool isNew = !joint_;
    if (isNew) make(b2DistanceJointDef());
    auto& rod = static_cast<b2DistanceJoint&>(*joint_);
    // Box2D raises shorter lengths to this same minimum. Without it here, a distance of 0 would
    // differ from GetLength at every step and the bodies could never sleep.
    const float length = std::max(positive(spring_->distance) / space2D().unitsPerMeter(), b2_linearSlop);
    float stiffness, damping;
    // A frequency of 0, below 0 or NaN gives no stiffness, which makes a rigid rod below.
    const float frequency = spring_->frequency > 0 ? std::clamp(spring_->frequency, kLeastHertz, kMostHertz) : 0;
    b2LinearStiffness(stiffness, damping, frequency, std::min(positive(spring_->dampingRatio), kMostDamping), far_.body,
                      near_.body);
    if (isNew || length != rod.GetLength() || stiffness != rod.GetStiffness()) {
      rod.SetLength(length);
      // Equal bounds make it rigid.
      rod.SetMaxLength(b2_maxFloat);
      // Box2D clamps the lower bound to the upper one, which is why the upper is opened first.
      // Going from a rigid 1 to a rigid 3 would otherwise leave the lower bound at 1.
      rod.SetMinLength(stiffness > 0 ? 0 : length);
      rod.SetMaxLength(stiffness > 0 ? b2_maxFloat : length);
      wakeBoth();
    }
    rod.SetStiffness(stiffness);
    rod.SetDamping(damping);
  }

  const HingeJoint2D* hinge_;
  const SpringJoint2D* spring_;
  Solid2D &near_, &far_;
  std::vector<Link2D*>& links_;
  b2Joint* joint_ = nullptr;
  JointFrame frame_;
  Vec3 impulse_;
};

// Owns the Box2D world and acts as its contact filter and listener, so the world holds pointers to
// this object.
class Box2DSolver : public Solver, private b2ContactFilter, private b2ContactListener {
 public:
  Box2DSolver() {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    const b2BodyDef definition;
    // A static body at the origin, which serves as the fixed end of the rails.
    ground_ = world_.CreateBody(&definition);
  }

  std::unique_ptr<Solid> makeSolid(bool dynamic, const Pose& pose) override {
    return std::make_unique<Solid2D>(*ground_, dynamic, pose);
  }

  // The casts rely on both solids having come from makeSolid of this kind of solver.
  std::unique_ptr<Link> makeLink(const JointBase& joint, Solid& near, Solid& far) override {
    return std::make_unique<Link2D>(joint, static_cast<Solid2D&>(near), static_cast<Solid2D&>(far), links_);
  }

  void step(std::span<Solid* const> solids, Vec3 gravity) override {
    world_.SetGravity(toMeters(Vec2(gravity)));
    for (Solid* solid : solids) static_cast<Solid2D*>(solid)->beginStep();
    for (Link2D* link : links_) link->beginStep();
    const int count = substepsFor(solids);
    for (int i = 0; i < count; ++i) {
      for (Solid* solid : solids) static_cast<Solid2D*>(solid)->beginSubstep();
      world_.Step(kStep / count, kVelocityIterations, kPositionIterations);
      for (Link2D* link : links_) link->endSubstep();
    }
    // PostSolve covers only contacts that were solved, which leaves out those of sleeping bodies.
    // This pass reports everything still touching, with no impulse, so that resting contacts don't
    // seem to end.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) reportTouch(*contact, 0);
    }
    for (Solid* solid : solids) static_cast<Solid2D*>(solid)->endStep();
  }

 private:
  /// Enough that Box2D's cap on the motion in one of its steps slows nothing down.
  int substepsFor(std::span<Solid* const> solids) const {
    float fastest = 0;
    for (const Solid* solid : solids) fastest = std::max(fastest, toMeters(Vec2(solid->velocity)).Length());
    // Box2D moves a body at most 2 metres in one of its steps. At 300 metres a second, 1.25 * 300
    // * 0.02 / 2 is 3.75, so 4 substeps of 1.5 metres each are used. The quarter on top leaves
    // room for speed gained on the way. A NaN speed is passed over by std::max.
    const int needed = int(1.25f * fastest * kStep / b2_maxTranslation) + 1;
    return std::clamp(needed, links_.empty() ? kSubsteps : kJointedSubsteps, kMostSubsteps);
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return space2D().mayCollide(shapeOf(a), shapeOf(b)); }

  // Called while the world steps, so one contact can report several times in a step. A contact has
  // one or two points, and their impulses are added.
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulses) override {
    reportTouch(*contact, impulses->normalImpulses[0] + (impulses->count > 1 ? impulses->normalImpulses[1] : 0));
  }

  static void reportTouch(b2Contact& contact, float impulse) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The middle of two points, or the point itself when there is only one. The contact must be
    // touching, since an empty manifold has no points.
    const b2Vec2 point = 0.5f * (manifold.points[0] + manifold.points[contact.GetManifold()->pointCount - 1]);
    // Box2D's normal runs from A to B, so B is named first: the normal points towards the first
    // shape, away from the second.
    space2D().touch(shapeOf(contact.GetFixtureB()), shapeOf(contact.GetFixtureA()), toUnits(point),
                    {manifold.normal.x, manifold.normal.y, 0}, impulse * space2D().unitsPerMeter());
  }

  b2World world_{{0, 0}};
  b2Body* ground_;
  std::vector<Link2D*> links_;
};

}  // namespace

std::unique_ptr<Solver> makeBox2DSolver() { return std::make_unique<Box2DSolver>(); }

}  // namespace calm::physics
