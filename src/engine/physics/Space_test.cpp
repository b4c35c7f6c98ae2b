/*
 * Builds small scenes through helpers that pick 2D or 3D components from one test parameter, lets
 * the fixture's clock run and checks the outcome against simple mechanics. The helpers lay
 * everything out in the xy plane, so one set of expected numbers serves both worlds. A Recorder
 * put on an object collects the contact and trigger events it is told of, and tests compare that
 * list by object name. Tests that build several scenes on the same spot destroy the earlier one
 * first, so that nothing is left to collide with.
 */
#include <set>

#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every test here runs on Bullet and on Box2D.
class BothWorlds : public testing::TestWithParam<int> {
 protected:
  // The parameter is the number of dimensions, 2 or 3, and every helper below branches on it.
  bool flat() const { return GetParam() == 2; }

  Ref<Object> make(const std::string& name, Vec2 position, Ref<Object> parent = {}) {
    Ref<Object> object = Object::create(name, parent);
    object->setPosition({position, 0});
    return object;
  }

  // Adds only a collider. Without addBody on the object or a parent it stays where scripts put it,
  // which is how the floors, walls and triggers here are made. The 3D box is 1 deep, centred on
  // the plane.
  Ref<Object> box(const std::string& name, Vec2 position, Vec2 size, Ref<Object> parent = {}) {
    Ref<Object> object = make(name, position, parent);
    if (flat()) object->add<BoxCollider2D>()->size = size;
    if (!flat()) object->add<BoxCollider>()->size = {size, 1};
    return object;
  }

  Ref<Object> ball(const std::string& name, Vec2 position, float radius = 0.5f, Ref<Object> parent = {}) {
    Ref<Object> object = make(name, position, parent);
    if (flat()) object->add<CircleCollider2D>()->radius = radius;
    if (!flat()) object->add<SphereCollider>()->radius = radius;
    return object;
  }

  // Centred half a unit down and 1 thick, so its top lies at y = 0 and a unit box at rest on it
  // has its centre at 0.5.
  Ref<Object> floor() { return box("Floor", {0, -0.5f}, {100, 1}); }
  Ref<BodyBase> addBody(Ref<Object> object) {
    return flat() ? Ref<BodyBase>(object->add<Body2D>()) : object->add<Body>();
  }

  // An empty `to` pins the object to the world instead of to another body. The anchor is an offset
  // from the object: kUp puts the pin 1 above it. In 3D the axis is set to forward, so the swing
  // stays in the xy plane as it does in 2D.
  Ref<JointBase> hinge(Ref<Object> object, Ref<BodyBase> to, Vec3 anchor) {
    if (flat()) {
      return object->add<HingeJoint2D>([&](HingeJoint2D& joint) {
        joint.connectedBody = to.as<Body2D>();
        joint.anchor = anchor;
      });
    }
    return object->add<HingeJoint>([&](HingeJoint& joint) {
      joint.connectedBody = to.as<Body>();
      joint.anchor = anchor;
      joint.axis = kForward;
    });
  }

  Vec2 velocity(Ref<BodyBase> body) {
    return flat() ? body.as<Body2D>()->velocity() : Vec2(body.as<Body>()->velocity());
  }
  void push(Ref<BodyBase> body, Vec2 force, ForceMode mode = ForceMode::VelocityChange) {
    flat() ? body.as<Body2D>()->addForce(force, mode) : body.as<Body>()->addForce({force, 0}, mode);
  }
  PhysicsCounts counts() { return flat() ? Physics2D::counts() : Physics::counts(); }

  Fixture game;
};

INSTANTIATE_TEST_SUITE_P(Physics, BothWorlds, testing::Values(2, 3),
                         [](auto info) { return format("In{}D", info.param); });

// The collider sits on a child of the body, so the test can tell the two names apart: events carry
// the collider's name, "Part", while otherBody carries "Weight".
TEST_P(BothWorlds, DroppedMassReportsItsChangeOfMomentumToBothSides) {
  Ref<Recorder> ground = floor()->add<Recorder>();
  // Different heights land at different moments of a step.
  for (float height : {1.f, 2.03f, 5.f, 5.07f, 5.13f, 20.f}) {
    // The unit box has its centre half a unit above its lower face, so that face falls exactly
    // `height`.
    Ref<Object> weight = make("Weight", {0, height + 0.5f});
    box("Part", {0, height + 0.5f}, {1, 1}, weight);
    Ref<BodyBase> body = addBody(weight);
    body->mass = 8;
    Ref<Recorder> told = weight->add<Recorder>();
    ASSERT_TRUE(game.waitUntil([&] { return !told->events.empty(); }));

    // Speed after a free fall is the root of 2gh. For a height of 5 that is about 9.9, so 8 of
    // mass should report an impulse near 79, with a tenth of that allowed either way.
    const float speed = std::sqrt(2 * 9.81f * height);
    EXPECT_THAT(told->impulse, IsNear(kUp * 8.f * speed, 0.8f * speed)) << height;
    EXPECT_THAT(told->relativeVelocity, IsNear(kUp * speed, 0.3f));
    EXPECT_THAT(told->normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(ground->impulse, IsNear(-told->impulse, 0.f));
    EXPECT_EQ(ground->otherBody, "Weight");
    EXPECT_EQ(ground->events.back(), "begin Part");

    ASSERT_TRUE(game.waitUntil([&] { return body->isSleeping(); }, 2));
    EXPECT_NEAR(weight->position().y, 0.5f, 0.02f);
    EXPECT_GT(told->stays, 0);
    // At 5 upwards the weight is still about 0.8 above the floor after 0.2 seconds, so exactly one
    // "end" and no second "begin" may have arrived.
    push(body, {0, 5});
    game.wait(0.2f);
    EXPECT_THAT(told->events, ElementsAre("begin Floor", "end Floor"));
    weight->destroyNow();
  }
}

// The bar has a collider but no body, so only the tween moves it. It reaches from the pivot at
// height 4 out to 3, which brings its tip down to y = 1 and through the upper part of the 2 tall
// skittle.
TEST_P(BothWorlds, TweenedBarKnocksOverASleepingBody) {
  floor();
  Ref<Object> skittle = box("Skittle", {1.5f, 1}, {0.5f, 2}), pivot = make("Pivot", {0, 4});
  box("Bar", {-1.5f, 4}, {3, 0.2f}, pivot);
  Ref<BodyBase> body = addBody(skittle);
  Ref<Recorder> told = skittle->add<Recorder>();
  ASSERT_TRUE(game.waitUntil([&] { return body->isSleeping(); }, 2));

  tweens.spin(pivot, kForward, 180, 0.5f).ease(Ease::Linear);
  game.wait(3);
  EXPECT_THAT(told->events, Contains("begin Bar"));
  // Knocked flat, the skittle has its centre near 0.25 instead of 1, and it must have been carried
  // more than 1 to the right.
  EXPECT_GT(skittle->position().x, 2.5f);
  EXPECT_LT(skittle->position().y, 0.6f);
}

// The balls form a grid of 200 by 10, one apart, and the brush is taller than the grid. Each ball
// should give one enter and one exit, hence 4000 events; the set has the same size only if none is
// repeated.
TEST_P(BothWorlds, ScriptedTriggerReportsEachOfTwoThousandCollidersOnce) {
  for (int i = 0; i < 2000; ++i) ball(std::to_string(i), {i % 200, i / 200}, 0.3f);
  Ref<Object> brush = box("Brush", {-2, 4.5f}, {1.5f, 12});
  brush->get<ColliderBase>()->isTrigger = true;
  Ref<Recorder> told = brush->add<Recorder>();
  // The brush is 1.5 wide and moves 0.7 a frame, so it cannot jump over a ball between two steps.
  // It stops past 203, clear of the last column at 199, so every exit has been sent.
  for (; brush->position().x < 203; game.frames()) brush->translateWorld({0.7f, 0, 0});
  EXPECT_EQ(told->events.size(), 4000);
  EXPECT_EQ(std::set(told->events.begin(), told->events.end()).size(), 4000);
}

TEST_P(BothWorlds, TriggersMeetEachOtherAndFireAgainAfterHiding) {
  Ref<Object> area = box("Area", {0, 0}, {4, 4}), tool = ball("Tool", {0, 0});
  area->get<ColliderBase>()->isTrigger = tool->get<ColliderBase>()->isTrigger = true;
  Ref<Recorder> inArea = area->add<Recorder>();
  game.wait(1);
  // One second holds 50 steps. The first reports the enter and the other 49 report a stay.
  EXPECT_NEAR(inArea->stays, 49, 1);
  for (bool shown : {false, true}) {
    tool->setActive(shown);
    // Frames are shorter than steps, so a single frame might pass without one; two frames always
    // contain at least one step.
    game.frames(2);
  }
  tool->destroy();
  game.frames(3);
  // Hiding the tool gives an exit, but destroying it gives none: the list ends with the second
  // enter.
  EXPECT_THAT(inArea->events, ElementsAre("enter Tool", "exit Tool", "enter Tool"));
}

TEST_P(BothWorlds, ForcesDragAndFrozenAxes) {
  // Each call moves 20 further along x, so the four balls start at 20, 40, 60 and 80 and never
  // meet. The lambda hides the helper of the same name.
  auto make = [&, x = 0.f]() mutable { return addBody(ball("Ball", {x += 20, 0})); };
  Ref<BodyBase> feather = make(), railed = make(), pushed = make(), kinematic = make();
  feather->drag = 20;
  railed->freezePosition.y = true;
  pushed->useGravity = false;
  pushed->mass = 4;
  kinematic->setKinematic(true);
  push(railed, {1, 1});
  push(kinematic, {1, 1});
  // A Force lasts for one step: 100 / 4 of mass * 0.02 seconds gives 0.5 along x. The Impulse
  // gives 8 / 4 = 2 along y at once.
  push(pushed, {100, 0}, ForceMode::Force);
  push(pushed, {0, 8}, ForceMode::Impulse);
  game.wait(1);
  // Drag and gravity balance where speed * 20 equals 9.81, at about 0.49 downwards.
  EXPECT_THAT(velocity(feather), IsNear(Vec2(0, -9.81f / 20), 0.04f));
  EXPECT_THAT(railed->object()->position(), IsNear(Vec3(41, 0, 0), 0.04f));
  EXPECT_THAT(velocity(pushed), IsNear(Vec2(0.5f, 2), 1e-3f));
  EXPECT_EQ(kinematic->object()->position(), Vec3(80, 0, 0));
}

// Each removal takes the support away by another route, and none of them touches the crate, which
// must wake by itself. The one that switches off collisions between layers stays last, because it
// applies to the whole world and later crates would fall through their floor from the start.
TEST_P(BothWorlds, SleepersWakeWhenTheirSupportGoes) {
  const std::vector<std::function<void(Ref<Object>)>> removals{
      [](Ref<Object> shelf) { shelf->setActive(false); },
      [](Ref<Object> shelf) { shelf->get<ColliderBase>()->isTrigger = true; },
      [](Ref<Object> shelf) {
        shelf->setPosition({500, 0, 0});
      },
      [](Ref<Object> shelf) { shelf->setLocalScale(0); },
      [](Ref<Object> shelf) { shelf->get<ColliderBase>()->collidesWith = ~LayerMask::only(0); },
      [&](Ref<Object>) { flat() ? Physics2D::setLayersCollide(0, 0, false) : Physics::setLayersCollide(0, 0, false); },
  };
  for (const auto& remove : removals) {
    Ref<Object> shelf = floor(), crate = box("Crate", {0, 0.5f}, {1, 1});
    Ref<BodyBase> body = addBody(crate);
    ASSERT_TRUE(game.waitUntil([&] { return body->isSleeping(); }, 2));
    remove(shelf);
    game.wait(0.6f);
    // Free fall for 0.6 seconds covers about 1.77, which takes the crate from 0.5 to about -1.27.
    // A failure prints the index of the removal.
    EXPECT_LT(crate->position().y, -1) << &remove - removals.data();
    shelf->destroyNow();
    crate->destroyNow();
  }
  EXPECT_EQ(counts(), PhysicsCounts());
}

TEST_P(BothWorlds, JointBreaksAboveItsForceAndNotBelow) {
  std::vector<Ref<JointBase>> joints;
  // A mass of 10 hangs with a force of 98.1, so the limits lie about 5 on either side of it. The
  // same numbers serve as x positions and keep the weights 10 apart.
  for (float breakForce : {103.f, 93.f}) {
    Ref<Object> weight = ball("Weight", {breakForce, 0});
    addBody(weight)->mass = 10;
    joints.push_back(hinge(weight, {}, kUp));
    joints.back()->breakForce = breakForce;
  }
  Ref<Object> kept = joints[0]->object(), dropped = joints[1]->object();
  game.wait(1);
  // A broken joint is destroyed, so its Ref turns false; the weights are fetched beforehand
  // because they can't be reached through it afterwards.
  ASSERT_TRUE(joints[0]);
  EXPECT_NEAR(joints[0]->force(), 98.1f, 2);
  EXPECT_NEAR(kept->position().y, 0, 0.01f);
  EXPECT_FALSE(joints[1]);
  EXPECT_LT(dropped->position().y, -4);

  joints[0]->breakForce = 0;
  game.wait(0.5f);
  EXPECT_FALSE(joints[0]);
  EXPECT_LT(kept->position().y, -1);
}

TEST_P(BothWorlds, NestedJointedBodiesFollowTheirParentThroughHidingAndCloning) {
  Ref<Object> rig = make("Rig", {0, 0}), upper = ball("Upper", {0, -1}, 0.3f, rig),
              lower = ball("Lower", {0, -2}, 0.3f, upper);
  Ref<BodyBase> upperBody = addBody(upper), lowerBody = addBody(lower);
  hinge(upper, {}, kUp);
  hinge(lower, upperBody, kUp);
  push(lowerBody, {2, 0});
  game.wait(0.2f);

  const Vec2 before = velocity(lowerBody);
  // Moving the rig carries both bodies and the pin along. The swing must go on with the speed it
  // had, not gain any from the jump.
  rig->setPosition({30, 10, 0});
  game.frames();
  EXPECT_THAT(velocity(lowerBody), IsNear(before, 0.3f));

  rig->setActive(false);
  EXPECT_EQ(counts(), PhysicsCounts());
  // The copy is made while the rig is hidden, so both start from an inactive state. The distances
  // of 1 checked below hold only if each joint is rebuilt against its own rig and bodies.
  Ref<Object> copy = instantiate(rig, {.position = Vec3(-30, 10, 0)});
  for (Ref<Object> each : {rig, copy}) {
    each->setActive(true);
    game.wait(1);
    EXPECT_NEAR(glm::distance(each->position(), each->find("Upper")->position()), 1, 0.02f);
    EXPECT_NEAR(glm::distance(each->find("Upper")->position(), each->find("Upper/Lower")->position()), 1, 0.02f);
  }
}

TEST_P(BothWorlds, CollidersFollowAnyScale) {
  floor();
  Ref<Object> grown = ball("Grown", {0, 2}), mirrored = make("Mirrored", {10, 4});
  box("Leg", {10, 5}, {4, 1}, mirrored);
  // The leg's centre is 1 above its parent. Scaling by -2 puts it 2 below and makes it 2 tall, so
  // its underside is 3 below and the parent rests at y = 3.
  mirrored->setLocalScale({-0.5f, -2, 1});
  // The body is added while its ball has no size at all. Once grown to 3 the radius is 1.5, the
  // height at which it should rest.
  grown->setLocalScale(0);
  addBody(grown);
  addBody(mirrored);
  tweens.scale(grown, 3, 1);
  game.wait(3);
  EXPECT_NEAR(grown->position().y, 1.5f, 0.03f);
  EXPECT_NEAR(mirrored->position().y, 3, 0.03f);
}

// At 400 a shot covers 8 in one step of 0.02 seconds, against a wall 0.05 thick. The start heights
// of 3, 13.7 and 40 keep the shots apart.
TEST_P(BothWorlds, FastBodyDoesNotPassThroughAThinWall) {
  box("Wall", {20, 0}, {0.05f, 100});
  for (float speed : {30.f, 137.f, 400.f}) {
    Ref<Object> shot = ball("Shot", {0, speed / 10}, 0.1f);
    push(addBody(shot), {speed, 0});
    game.wait(1);
    EXPECT_NEAR(shot->position().x, 19.8f, 0.2f) << speed;
  }
}

TEST_P(BothWorlds, BodiesAreDrawnWithoutJudder) {
  // A second of frames: 60 pictures between 50 steps.
  Ref<Object> puck = ball("Puck", {0, 0}), mark = make("Mark", {0, 1}, puck);
  Ref<BodyBase> body = addBody(puck);
  body->useGravity = false;
  push(body, {6, 0});
  game.frames(5);
  std::vector<float> drawn;
  for (int frame = 0; frame < 60; ++frame) {
    game.frames();
    Engine::beginPicture();
    drawn.push_back(mark->drawnMatrix()[3].x);
    EXPECT_NEAR(smoothPosition(mark).x, drawn.back(), 1e-4f);
    // A speed of 6 is 0.1 for each of 60 frames but 0.12 for each of 50 steps. Drawing the raw
    // step poses would show 0.12 on most frames and now and then nothing. The mark is a child, so
    // the smoothing has to reach children too.
    EXPECT_NEAR(drawn.back() - drawn[0], 0.1f * frame, 1e-3f);
  }
}

TEST_P(BothWorlds, HandlersMayDestroyEitherSide) {
  Ref<Object> ground = floor();
  for (int i = 0; i < 6; ++i) {
    Ref<Object> drop = ball("Drop", {3 * i, 1});
    hinge(ball("Tail", {3 * i, 3}), addBody(drop), -kUp);
    // Captured by value, because the handler runs during the wait, after the loop's variables are
    // gone. The first five drops destroy themselves and the sixth destroys the floor, which leaves
    // six tails and one drop.
    drop->add<Recorder>()->onMeeting = [=](Ref<Object> other) { (i < 5 ? drop : other)->destroyNow(); };
  }
  game.wait(1);
  EXPECT_FALSE(ground);
  // The extra parentheses keep the macro from splitting its argument at the commas in the braces.
  EXPECT_EQ(counts(), (PhysicsCounts{1, 7, 6}));
}

TEST_P(BothWorlds, BadInputIsLoggedAndPoisonsNothing) {
  const float nan = std::nanf("");
  floor();
  Ref<Object> group = make("Bad", {0, 0}), good = ball("Good", {0, 3});
  addBody(good);
  // Each call places the next ball 2 further along x, so Lost starts at 2 and Shoved at 4.
  auto bad = [&, x = 0.f](const std::string& name) mutable { return addBody(ball(name, {x += 2, 0.5f}, 0.5f, group)); };
  Ref<BodyBase> lost = bad("Lost"), shoved = bad("Shoved");
  addBody(box("Point", {-2, 1}, {0, 0}, group));
  addBody(ball("NoRadius", {-4, 1}, nan, group));
  bad("Massless")->mass = 0;
  bad("Sticky")->drag = nan;
  hinge(bad("Unhinged")->object(), shoved, Vec3(nan));
  game.frames(3);
  lost->object()->setLocalPosition({nan, 0, 0});
  push(shoved, {nan, 0});
  push(shoved, {kUnlimited, 0}, ForceMode::Force);
  game.wait(1);
  // Scale 0 and back sends all the bad colliders through having no size and being rebuilt.
  group->setLocalScale(0);
  game.wait(0.5f);
  group->setLocalScale(1);
  lost->object()->setLocalPosition({-8, 2, 0});
  game.wait(1);

  const std::vector<std::string> log = Log::take();
  for (std::string name : {"Lost", "Shoved", "Point", "NoRadius", "Massless", "Sticky", "Unhinged"}) {
    EXPECT_THAT(log, Contains(HasSubstr("/Bad/" + name + ":")));
  }
  // About 125 steps have run, so the limit fails if a bad value is logged again at every step.
  EXPECT_LT(log.size(), 20);
  EXPECT_THAT(good->position(), IsNear(Vec3(0, 0.5f, 0), 0.03f));
  // Shoved is still at its starting x of 4: neither the NaN nor the unlimited push may leave a
  // trace.
  EXPECT_THAT(shoved->object()->position(), IsNear(Vec3(4, 0.5f, 0), 0.03f));
  EXPECT_THAT(lost->object()->position(), IsNear(Vec3(-8, 0.5f, 0), 0.03f));
}

TEST_P(BothWorlds, SameStartGivesTheSamePile) {
  auto pile = [&] {
    Ref<Object> heap = make("Heap", {0, 0});
    box("Floor", {0, -0.5f}, {100, 1}, heap);
    for (int i = 0; i < 15; ++i) addBody(box("Block", {0.3f * (i % 4), 1 + 1.2f * i}, {1, 1}, heap));
    // 180 frames are 3 seconds, or 150 steps.
    game.frames(180);
    std::vector<Vec3> positions;
    for (Ref<Object> block : heap->children()) positions.push_back(block->position());
    heap->destroyNow();
    return positions;
  };
  game.frames(3);
  const std::vector<Vec3> first = pile();
  // Compared exactly, without a tolerance. The first heap is destroyed at once, so the second
  // starts in an empty world.
  EXPECT_EQ(pile(), first);
}

TEST_P(BothWorlds, PickingCameraSendsPointerEventsToColliders) {
  game.spawn(R"({"name": "Eye", "position": [0, 0, -10], "Camera": {}, "ColliderPicker": {}})");
  Ref<Object> target = ball("Target", {1, 2});
  int presses = 0;
  target->add<PointerEvents>()->down.add(target, [&](const PointerEvent&) { ++presses; });
  game.tap(game.pointOf(target));
  // The second tap lands 200 to the side of the ball and must not count.
  game.tap(game.pointOf(target) + Vec2(200, 0));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace calm
