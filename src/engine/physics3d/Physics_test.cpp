/*
 * Tests the 3D physics through its components and queries: shapes found by rays and spheres,
 * meshes, shaken and stacked boxes, joint limits and a car on wheels. Each test builds its own
 * Fixture, spawns objects from JSON text or code, and compares what it finds, mostly after some
 * game time, with values that follow from the sizes given.
 */
#include "engine/math/Random.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/physics3d/Wheel.h"

namespace calm {
namespace {

/// Four units square on the xy plane, facing -z.
Asset<Mesh> pane() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->parts = {{0, 1, 2, 0, 2, 3}};
  mesh->changed();
  return mesh;
}

TEST(Physics3D, RaysAndSpheresFindEveryShapeWhereItWasJustPut) {
  Fixture game;
  struct Case {
    std::string collider;
    float surface;
  };
  // surface is how far the shape reaches from the object's position towards the ray, at scale 2:
  // the box 3 * 2 / 2, the sphere 1 * 2 for its offset plus a radius of 0.5 * 2, the long capsule
  // 4 * 2 / 2, and the one lying across just its radius, 0.5 * 2.
  for (const Case& shape : std::vector<Case>{{R"("BoxCollider": {"size": [2, 2, 3]})", 3},
                                             {R"("SphereCollider": {"center": [0, 0, -1]})", 3},
                                             {R"("CapsuleCollider": {"height": 4, "axis": "z"})", 4},
                                             {R"("CapsuleCollider": {"axis": "x"})", 1}}) {
    SCOPED_TRACE(shape.collider);
    Ref<Object> object = game.spawn(R"({"scale": 2, "layer": 5, )" + shape.collider + "}");
    game.frames(2);
    // No frame runs after this move, so the queries must notice it themselves. The ray's direction
    // has length 3 to show that distances do not depend on it.
    object->setPosition({7, 0, 10});
    const Ray ray{{7, 0, 0}, {0, 0, 3}};
    const std::optional<RayHit> hit = Physics::raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(7, 0, 10 - shape.surface), 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-3f));
    EXPECT_FALSE(Physics::raycast(ray, hit->distance - 0.01f));
    EXPECT_FALSE(Physics::raycast(ray, 100, ~LayerMask::only(5)));
    EXPECT_FALSE(Physics::raycast({hit->point + kForward * 0.1f, kForward}));
    EXPECT_EQ(Physics::overlapSphere(ray.origin, hit->distance + 0.05f).size(), 1);
    EXPECT_EQ(Physics::overlapSphere(ray.origin, hit->distance - 0.05f).size(), 0);
    object->destroyNow();
  }
}

TEST(Physics3D, MeshGivesUvsCarriesBodiesAndFallsAsItsHull) {
  Fixture game;
  Ref<Object> sheet = game.spawn(R"({"position": [0, 0, 5], "scale": [-2, 1, 1]})");
  sheet->add<MeshCollider>()->mesh = pane();
  const std::optional<RayHit> hit = Physics::raycast({{2, 1, 0}, kForward});
  ASSERT_TRUE(hit);
  // The scale of -2 mirrors x, so world x 2 is -1 in the mesh: u is (-1 + 2) / 4 and v is (1 + 2)
  // / 4. The mirroring must not turn the front round either, so the next ray, from behind, finds
  // nothing.
  EXPECT_THAT(hit->uv, IsNear(Vec2(0.25f, 0.75f), 1e-3f));
  EXPECT_FALSE(Physics::raycast({{2, 1, 9}, -kForward}));
  EXPECT_EQ(Physics::overlapSphere({0, 0, 4}, 1.1f).size(), 1);

  sheet->setEuler({90, 0, 0});
  Ref<Object> crate = game.spawn(R"({"position": [0, 3, 5], "Body": {}, "BoxCollider": {}})");
  game.spawn(R"({"position": [0, -5.5, 0], "BoxCollider": {"size": [50, 1, 50]}})");
  game.wait(2);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(crate->get<Body>()->isSleeping());
  crate->destroy();
  // With a body the sheet becomes a hull and falls to the floor, whose top is at -5.5 + 0.5. The
  // last ray must then report a body, which the floor does not have.
  sheet->add<Body>();
  game.wait(3);
  EXPECT_NEAR(sheet->position().y, -5, 0.05f);
  EXPECT_TRUE(Physics::raycast({{0, 0, 5}, -kUp}, 5.1f)->body);
}

TEST(Physics3D, ShakenDiceStayInTheirBoxAndSettleOnAFace) {
  Fixture game;
  Physics::setGravity({0, -25.81f, 0});
  for (Vec3 side : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
    Ref<Object> wall = Object::create("Wall");
    wall->setPosition(side * 3.f);
    // Each wall is 0.1 thick and 7 wide, with its inner face 2.95 from the middle. A die lying
    // flat on the floor thus has its centre at 2.45, between the two bounds checked below.
    wall->add<BoxCollider>()->size = 7.f - 6.9f * glm::abs(side);
    wall->get<BoxCollider>()->friction = side.y == 0 ? 0 : 0.5f;
  }
  std::vector<Ref<Body>> dice;
  for (int x : {-1, 1}) {
    dice.push_back(game.spawn(R"({"Body": {}, "BoxCollider": {"bounciness": 0.4}})")->get<Body>());
    dice.back()->object()->setPosition({x, 0, 0});
  }
  int flat = 0;
  for (int roll = 0; roll < 10; ++roll) {
    for (int shake = 0; shake < 4; ++shake, game.wait(0.15f)) {
      for (Ref<Body> die : dice) {
        die->addImpulse({rng().range(-25, 25), 12, rng().range(-25, 25)});
        die->addTorque(rng().direction() * 200.f);
      }
    }
    ASSERT_TRUE(game.waitUntil([&] { return dice[0]->isSleeping() && dice[1]->isSleeping(); }, 5)) << roll;
    for (Ref<Body> die : dice) {
      const Vec3 at = glm::abs(die->object()->position());
      EXPECT_LT(std::max({at.x, at.y, at.z}), 2.47f);
      flat += at.y > 2.43f;
    }
  }
  // Out of 20 results, two dice in ten rolls; three may end otherwise, such as one die on top of
  // the other.
  EXPECT_GE(flat, 17);
}

TEST(Physics3D, StackStandsStill) {
  Fixture game;
  game.spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [50, 1, 50]}})");
  Ref<Object> top;
  for (int i = 0; i < 8; ++i)
    (top = game.spawn(R"({"Body": {}, "BoxCollider": {}})"))->setPosition({0.03f * (i % 2), i, 0});
  EXPECT_TRUE(game.waitUntil([&] { return top->get<Body>()->isSleeping(); }, 3));
  EXPECT_THAT(top->position(), IsNear(Vec3(0.03f, 7, 0), 0.05f));
}

TEST(Physics3D, JointsKeepTheirLimitsAndMotorsTurn) {
  Fixture game;
  // Arms stand 5 apart along z, so that they do not touch. Each box reaches from 0 to 2 along x,
  // so its weight pulls it down about the object's origin.
  auto arm = [&, z = 0.f](const std::string& joint) mutable {
    Ref<Object> object = game.spawn(
        R"({"Body": {"angularDrag": 3}, "BoxCollider": {"size": [2, 0.3, 0.3], "center": [1, 0, 0]}, )" + joint + "}");
    object->setPosition({0, 0, z += 5});
    return object;
  };
  Ref<Object> hinged = arm(R"("HingeJoint": {"axis": [0, 0, 1], "limits": [-30, 10]})");
  Ref<Object> swung = arm(R"("SwingTwistJoint": {"swingLimits": [-50, 10]})");
  Ref<Object> leant = arm(R"("SwingTwistJoint": {"swingAxis": [0, 1, 0], "sideLimit": 20})");
  Ref<Object> fixed = arm(R"("FixedJoint": {})");
  Ref<Object> driven = arm(R"("HingeJoint": {"axis": [0, 1, 0], "motorSpeed": 90, "motorTorque": 100})");
  game.wait(3);
  // The second number is how far the arm hangs below level. Weight takes the first three to the
  // limit that stops them; the driven one turns about an upright axis and stays level.
  for (auto [object, droop] : {std::pair(hinged, 30), {swung, 50}, {leant, 20}, {fixed, 0}, {driven, 0}}) {
    EXPECT_NEAR(angleBetween(object->right(), kUp), 90 + droop, 1);
  }
  EXPECT_THAT(driven->get<Body>()->angularVelocity(), IsNear(Vec3(0, 90, 0), 2.f));
}

TEST(Physics3D, CarRidesOnItsWheelsDrivesAndBrakes) {
  Fixture game;
  game.spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [400, 1, 400]}})");
  Ref<Object> car = game.spawn(R"({"position": [0, 1.5, 0], "rotation": [0, -90, 0], "Body": {"mass": 1000},
    "BoxCollider": {"size": [2, 0.6, 4]}, "children": [
    {"position": [-1, -0.3, 1.5], "Wheel": {}}, {"position": [1, -0.3, 1.5], "Wheel": {}},
    {"position": [-1, -0.3, -1.5], "Wheel": {}}, {"position": [1, -0.3, -1.5], "Wheel": {}}]})");
  const std::vector<Ref<Wheel>> wheels = car->getAllBelow<Wheel>();
  game.wait(3);
  // Each wheel carries a quarter of 9810, and dividing that by 35000 gives a sag of 0.07.
  EXPECT_NEAR(car->position().y, 1.1f - 9810.f / 4 / 35000, 0.02f);
  EXPECT_NEAR(wheels[0]->hubPosition().y, 0.5f, 0.01f);

  for (Ref<Wheel> wheel : wheels) wheel->motorTorque = 500;
  game.wait(3);
  // Four torques of 500 at a radius of 0.5 push with 4000, which brings a mass of 1000 to a speed
  // of 12 in 3 seconds. One turn covers a distance of pi, hence the rpm below.
  EXPECT_THAT(car->get<Body>()->velocity(), IsNear(Vec3(-12, 0, 0), 0.5f));
  EXPECT_NEAR(wheels[0]->rpm(), 12 / kPi * 60, 10);

  for (Ref<Wheel> wheel : wheels) {
    wheel->motorTorque = 0;
    wheel->brakeTorque = 1000;
  }
  game.wait(4);
  EXPECT_LT(car->get<Body>()->speed(), 0.05f);
  EXPECT_GT(car->up().y, 0.99f);
}

}  // namespace
}  // namespace calm
