/*
 * Plays small scenes through the solver and checks where things come to rest, what queries find
 * and which events a Recorder heard. Objects come from JSON or are put together in code after a
 * Fixture is made, and frames() or wait() lets the world run between a change and its check; the
 * query test does without that. Expected numbers follow from the sizes in the scene, with
 * tolerances for the solver's slack.
 */
#include "engine/physics/PhysicsTesting.h"

namespace calm {
namespace {

TEST(Physics2D, BallOnACanvasCrossesThreeThousandPixelsASecondInsideThinWalls) {
  Fixture game;
  game.spawn(R"({"name": "Maze", "Canvas": {}, "PhysicsScale2D": {}, "children": [
    {"name": "Left", "position": [-500, 0], "size": [4, 1800], "BoxCollider2D": {}},
    {"name": "Right", "position": [500, 0], "EdgeCollider2D": {"points": [[0, -900], [0, 900]]}},
    {"name": "Ball", "Body2D": {"useGravity": false}, "CircleCollider2D": {"radius": 12}}]})");
  Ref<Object> ball = game.find("*/Ball");
  Ref<Recorder> told = ball->add<Recorder>();
  game.frames(2);
  ball->get<Body2D>()->setVelocity({3000, 0});
  game.frames(6);
  // 3000 a second is 50 a frame at 60 frames a second, so six frames make 300. At that pace the
  // ball could step right over a thin wall.
  EXPECT_NEAR(ball->localPosition().x, 300, 1);
  for (float way : {1, -1}) {
    for (int frame = 0; frame < 60; ++frame, game.frames()) ball->get<Body2D>()->setVelocity({3000 * way, 100});
    // The right wall is a line at 500, which stops the center at 500 - 12 = 488; the left one is 4
    // wide with its face at -498, which stops it at -486. Both fit 487 within 3.
    EXPECT_NEAR(ball->localPosition().x, 487 * way, 3);
  }
  // Held against a wall for many frames, the ball must keep one contact and not begin it anew.
  EXPECT_THAT(told->events, testing::ElementsAre("begin Right", "end Right", "begin Left"));
}

TEST(Physics2D, ConcaveOutlineKeepsItsHollowAndBadOnesAreRefused) {
  Fixture game;
  Ref<PolygonCollider2D> bowl = Object::create("Bowl")->add<PolygonCollider2D>();
  for (int i = 0; i <= 20; ++i) bowl->points.push_back(3.f * Vec2(std::cos(kPi * i / 20), -std::sin(kPi * i / 20)));
  for (int i = 20; i >= 0; --i) bowl->points.push_back(bowl->points[i] * 0.8f);
  Ref<Object> pea = game.spawn(R"({"position": [1, 0], "Body2D": {"drag": 2}, "CircleCollider2D": {"radius": 0.2}})");
  game.wait(6);
  // The inner arc has a radius of 0.8 * 3 = 2.4, so the pea rests at about -(2.4 - 0.2) = -2.2.
  // Were the hollow filled in, it would be held up near y = 0.
  EXPECT_THAT(pea->position(), IsNear(Vec3(0, -2.18f, 0), 0.4f));
  for (int degrees = 185; degrees < 360; degrees += 7) {
    const Vec2 way(std::cos(degrees * kToRadians), std::sin(degrees * kToRadians));
    EXPECT_TRUE(bowl->contains(way * 2.7f) && !bowl->contains(way * 2.3f) && !bowl->contains(way * 3.1f)) << degrees;
  }

  const std::vector<std::vector<Vec2>> outlines{{},
                                                {{0, 0}, {1, 1}, {2, 2}},
                                                {{0, 0}, {0, 0}, {0, 0}},
                                                {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                                                {{0, 0}, {1, 0}, {NAN, 1}}};
  for (const auto& outline : outlines) {
    Ref<Object> shard = game.spawn(R"({"name": "Shard", "Body2D": {}})");
    shard->add<PolygonCollider2D>()->points = outline;
    Log::take();
    game.frames(5);
    // Exactly one message in five frames: a refused outline is reported once, with its object's
    // path, and not again in each frame.
    EXPECT_THAT(Log::take(), testing::ElementsAre(testing::HasSubstr("/Shard")));
  }
}

TEST(Physics2D, BlockDraggedOnASpringPushesItsNeighbourAndStaysInTheBox) {
  Fixture game;
  game.spawn(
      R"({"name": "Box", "EdgeCollider2D": {"points": [[-3, -3], [3, -3], [3, 3], [-3, 3], [-3, -3]]}, "children": [
    {"name": "Finger", "Body2D": {"type": "Kinematic"},
     "SpringJoint2D": {"autoDistance": false, "distance": 0.2, "frequency": 1.8, "dampingRatio": 1}},
    {"name": "Held", "position": [-2, 0], "Body2D": {"useGravity": false, "drag": 5, "freezeRotation": "z"},
     "BoxCollider2D": {"cornerRadius": 0.1}},
    {"name": "Next", "Body2D": {"useGravity": false, "drag": 5}, "BoxCollider2D": {"cornerRadius": 0.1}}]})");
  Ref<Object> finger = game.find("*/Finger"), held = game.find("*/Held"), next = game.find("*/Next");
  game.wait(1);
  const std::optional<RayHit2D> hit = Physics2D::pick({{-2, 0, -10}, kForward});
  ASSERT_TRUE(hit && hit->object == held);
  finger->setPosition({hit->point, 0});
  finger->get<SpringJoint2D>()->connect(hit->body);
  game.wait(0.5f);
  EXPECT_THAT(held->position(), IsNear(Vec3(-2, 0, 0), 0.25f));
  // The finger has no collider and travels through the wall to x = 8. From -2 that is 10 units at
  // 0.3 a frame, so it arrives after 34 frames and pulls for the rest.
  for (int frame = 0; frame < 120; ++frame, game.frames())
    finger->setPosition(moveTowards(finger->position(), {8, 0, 0}, 0.3f));
  // Blocks of side 1 pressed against the wall at 3 have their centers at 2.5 and 1.5.
  EXPECT_THAT(next->position(), IsNear(Vec3(2.5f, 0, 0), 0.06f));
  EXPECT_THAT(held->position(), IsNear(Vec3(1.5f, 0, 0), 0.08f));
  EXPECT_LT(next->get<Body2D>()->speed(), 0.05f);
}

TEST(Physics2D, MotorTurnsAFlipperBetweenItsLimits) {
  Fixture game;
  Ref<Object> flipper =
      game.spawn(R"({"rotation": 170, "Body2D": {}, "BoxCollider2D": {"size": [2, 0.3], "offset": [1, 0]},
    "HingeJoint2D": {"limits": [-20, 40], "motorTorque": 500}})");
  // Limits count from the rest angle of 170, so the stops are 170 - 20 = 150 and 170 + 40 = 210; a
  // positive speed turns anticlockwise to the latter.
  for (auto [speed, angle] : {std::pair(900, 210), {-400, 150}, {900, 210}}) {
    flipper->get<HingeJoint2D>()->motorSpeed = speed;
    game.wait(1);
    EXPECT_NEAR(flipper->euler().z, angle, 2.5f);
    EXPECT_THAT(flipper->position(), IsNear(Vec3(0), 0.01f));
  }
}

TEST(Physics2D, ForceAreaLiftsWhatIsInsideAndKinematicBodiesTravel) {
  Fixture game;
  game.spawn(R"({"BoxCollider2D": {"size": [4, 40], "isTrigger": true}, "ForceArea2D": {"force": 12}})");
  Ref<Object> inside = game.spawn(R"({"Body2D": {}, "CircleCollider2D": {}})");
  Ref<Object> lift = game.spawn(
      R"({"position": [9, 0, 3], "Body2D": {"type": "Kinematic", "velocity": [0, 2]}, "BoxCollider2D": {}})");
  Ref<Object> rider = game.spawn(R"({"position": [9, 1], "Body2D": {}, "BoxCollider2D": {}})");
  game.wait(2);
  // With a mass of 1 the net lift is 12 - 9.81 = 2.19, and two seconds of it give 0.5 * 2.19 * 4 =
  // 4.38, within the tolerance.
  EXPECT_NEAR(inside->position().y, 4, 0.4f);
  EXPECT_THAT(lift->position(), IsNear(Vec3(9, 4, 3), 0.05f));
  EXPECT_NEAR(rider->position().y, lift->position().y + 1, 0.03f);
}

TEST(Physics2D, QueriesSeeWhatWasMovedInTheSameFrame) {
  Fixture game;
  Ref<Object> back = game.spawn(R"({"position": [0, 0, 2], "BoxCollider2D": {"size": [4, 4]}})");
  Ref<Object> front = game.spawn(R"({"layer": 5, "rotation": [0, 180, 0], "CircleCollider2D": {"offset": [1, 0]}})");
  // Turned half round about y, the offset puts the circle at x = -1, where it overlaps the square;
  // at z 0 it comes before the square at z 2.
  EXPECT_EQ(Physics2D::overlapPoint({-1, 0})->object(), front);
  EXPECT_EQ(Physics2D::raycast({-1, 0}, {0, 0}, 100, LayerMask::only(0))->object, back);
  front->setPosition({10, 0, 0});
  const std::optional<RayHit2D> hit = Physics2D::raycast({3, 0}, {5, 0});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(Vec2(8.5f, 0), 1e-3f));
  EXPECT_THAT(hit->normal, IsNear(Vec2(-1, 0), 1e-3f));
  EXPECT_FALSE(Physics2D::raycast({3, 0}, {1, 0}, 5));
  // The square's corner (2, 2) is 1.41 away, so a test by bounding boxes alone would find it where
  // the exact one must not.
  EXPECT_EQ(Physics2D::overlapCircle({3, 3}, 1.3f).size(), 0);
  EXPECT_EQ(Physics2D::overlapCircle({5, 0}, 3.6f).size(), 2);
}

// A stick dragged by its position through a pool, both triggers on UI objects and neither with a body, on a canvas
// over the screen and on one that stands in front of a camera.
class UiTriggers : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Physics2D, UiTriggers, testing::Values("Overlay", "Camera"),
                         [](auto info) { return std::string(info.param); });

TEST_P(UiTriggers, MovedByTheirPositionMeetWithoutABody) {
  Fixture game;
  game.spawn(format(R"({{"children": [{{"name": "eye", "position": [0, 0, -10], "Camera": {{}}}},
    {{"Canvas": {{"space": "{}", "camera": "#eye"}}, "PhysicsScale2D": {{}}, "children": [
      {{"name": "Pool", "size": [400, 200], "BoxCollider2D": {{"isTrigger": true}}}},
      {{"name": "Stick", "position": [-600, 0], "size": [20, 300], "BoxCollider2D": {{"isTrigger": true}}}}]}}]}})",
                    GetParam()));
  Ref<Object> stick = game.find("*/Stick");
  Ref<Recorder> pool = game.find("*/Pool")->add<Recorder>(), held = stick->add<Recorder>();
  game.wait(0.2f);
  EXPECT_TRUE(pool->events.empty());
  stick->setLocalPosition({-100, 0, 0});
  game.wait(0.5f);
  EXPECT_THAT(pool->events, testing::ElementsAre("enter Stick"));
  EXPECT_THAT(held->events, testing::ElementsAre("enter Pool"));
  // The step that tells of the entry gives no stay, so about 25 steps leave 24.
  EXPECT_NEAR(pool->stays, 24, 1) << "a stay in every step after the first";
  // The stick is 20 wide, so it leaves once x - 10 passes the pool's edge at 200; the last x is
  // 580.
  for (float x = -100; x < 600; x += 40, game.frames()) stick->setLocalPosition({x, 30, 0});
  game.wait(0.1f);
  EXPECT_THAT(pool->events, testing::ElementsAre("enter Stick", "exit Stick"));
}

}  // namespace
}  // namespace calm
