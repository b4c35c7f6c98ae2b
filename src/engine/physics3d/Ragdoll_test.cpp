/*
 * Puts a jointed doll from a fixture scene through throwing, lifting, hanging and the breaking of
 * a joint, and checks where its bodies end up. A test calls spawn() first, since that fills level,
 * doll, bones and head, which the tests and the other helpers read. play() then runs frames, and
 * comesToRest() waits for the bones to sleep. play() keeps the largest joint gap in widestGap
 * across calls, so a limit on it covers the whole test.
 */
#include "engine/physics/PhysicsTesting.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace {

class Ragdoll : public testing::Test {
 protected:
  void spawn(const std::string& name) {
    level = game.spawn("physics3d-fixtures/" + name);
    doll = level->find("Ragdoll");
    bones = doll->getAllBelow<Body>();
    head = doll->findBelow("Bip001 Head")->get<Body>();
  }

  /// Plays on, noting how far any joint comes apart.
  void play(
      float seconds, const Action& eachFrame = [] {}) {
    // play(3) makes 180 frames. The callback goes before the frame, so what it moves is taken up
    // in that same frame.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      eachFrame();
      game.frames();
      for (Ref<SwingTwistJoint> joint : doll->getAllBelow<SwingTwistJoint>()) {
        widestGap = std::max(widestGap, glm::distance(joint->worldAnchor(), joint->worldConnectedAnchor()));
      }
    }
  }

  bool comesToRest(float seconds) {
    return game.waitUntil([&] { return std::ranges::all_of(bones, [](Ref<Body> bone) { return bone->isSleeping(); }); },
                          seconds);
  }

  Fixture game;
  Ref<Object> level, doll;
  std::vector<Ref<Body>> bones;
  Ref<Body> head;
  float widestGap = 0;
};

class ThrownRagdoll : public Ragdoll, public testing::WithParamInterface<const char*> {};
// Test names may not hold spaces, so "L Hand" loses its first two characters and becomes "Hand",
// while "Head" has no space at index 1 and stays whole.
INSTANTIATE_TEST_SUITE_P(Physics, ThrownRagdoll, testing::Values("Head", "L Hand", "R Foot", "Pelvis"),
                         [](auto info) { return std::string(info.param).substr(info.param[1] == ' ' ? 2 : 0); });

TEST_P(ThrownRagdoll, KeepsItsLimbsLandsAndComesToRest) {
  spawn("ragdoll");
  Ref<Object> hand = level->find("Hand"), held = doll->findBelow(std::string("Bip001 ") + GetParam());
  hand->setPosition(held->position());
  hand->get<SpringJoint>()->connect(held->get<Body>());
  tweens.move(hand, {0, 20, 0}, 1);
  play(3);
  EXPECT_NEAR(held->position().y, 18, 2);
  float turn = 0;
  // The hand circles (0, 10, 0) at radius 10, starting close to the top, where the tween left it;
  // 120 frames of 0.1 radians make nearly two turns.
  play(2, [&] {
    turn += 0.1f;
    hand->setPosition(Vec3(10 * std::sin(turn), 10 + 10 * std::cos(turn), 0));
  });
  hand->get<SpringJoint>()->connect(nullptr);
  play(4);
  EXPECT_LT(widestGap, 0.15f);
  EXPECT_TRUE(comesToRest(10));
  for (Ref<Body> bone : bones) EXPECT_NEAR(bone->object()->position().y, 1.5f, 1.5f) << bone->object()->name;
}

/// Takes most of the doll's weight at the head, and less once the head is high enough.
struct Lift : Component {
  // The force drops from about 687 to 392 once the head passes 5.7, so the head settles around
  // that height, which is what the test expects.
  void onPhysicsStep() override { get<Body>()->addForce(kUp * 9.81f * (object()->position().y > 5.7f ? 40.f : 70.f)); }
};

TEST_F(Ragdoll, StandsWhileLiftedByTheHeadAndSinksDownWithout) {
  spawn("ragdoll");
  Ref<Lift> lift = head->object()->add<Lift>();
  play(3);
  head->addImpulse({60, 0, 30});
  play(12);
  EXPECT_NEAR(head->object()->position().y, 5.7f, 0.2f);
  EXPECT_LT(head->speed(), 1);
  lift->setEnabled(false);
  head->addImpulse({20, 0, 0});
  play(6);
  EXPECT_LT(head->object()->position().y, 3);
}

TEST_F(Ragdoll, HangsFromAChainThatHardlyStretches) {
  spawn("hanged");
  const std::vector<Ref<Object>> links = level->find("Chain")->children();
  float longest = 0;
  auto measure = [&] {
    float length = glm::distance(links.back()->position(), head->get<HingeJoint>()->worldAnchor());
    Vec3 above = level->find("Chain")->position();
    // std::exchange yields the previous point and stores this link's, so the sum runs from the
    // chain's own position down through its links.
    for (Ref<Object> link : links) length += glm::distance(std::exchange(above, link->position()), link->position());
    longest = std::max(longest, length);
  };
  float mass = 0;
  for (Ref<Body> bone : bones) mass += bone->mass;
  EXPECT_NEAR(mass, 80, 0.5f);
  play(3, measure);
  // The top link carries the doll and the chain's twelve kilograms.
  EXPECT_NEAR(links[0]->get<HingeJoint>()->force(), 92 * 9.81f, 90);
  for (Ref<Body> bone : bones) bone->setVelocity({8, 0, 0});
  play(6, measure);
  EXPECT_LT(longest, 6 * 1.05f);
}

TEST_F(Ragdoll, MovingItsParentCarriesItAlongAndBrokenLimbsFallOff) {
  spawn("ragdoll");
  head->addImpulse({30, 0, 0});
  ASSERT_TRUE(comesToRest(15));
  const Vec3 before = head->object()->position();
  tweens.move(level, {10, 30, 0}, 1);
  play(2);
  EXPECT_THAT(head->object()->position(), IsNear(before + Vec3(10, 30, 0), 0.2f));

  Ref<SwingTwistJoint> neck = head->get<SwingTwistJoint>();
  // The resting doll must stay below this limit: the joint still has to be there a second later,
  // before the impulse tears it off and the reference turns false.
  neck->breakForce = 3000;
  play(1);
  ASSERT_TRUE(neck);
  head->addImpulse({0, 300, 0});
  play(1);
  EXPECT_FALSE(neck);
  EXPECT_GT(glm::distance(head->object()->position(), bones[0]->object()->position()), 5);
}

}  // namespace
}  // namespace calm
