/*
 * Drives the fish tank with simulated touches and checks how the fish, the food stream, the water
 * and the sounds answer. The fixture launches the toy and looks its component up again at each
 * call, and touches are aimed through the objects' current positions, because the fish keep
 * moving. The first test goes through a whole visit, from knock to feeding to letting go, and
 * takes pictures on the way. The others each pin one edge: a knock at the wall, a second finger, a
 * repeated knock, and the bare arithmetic of the dart, which needs no game.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "toys/shuiZu/Acquario.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Aquarium : public testing::Test {
 protected:
  explicit Aquarium(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_yuGang");
    game.wait(0.5f);
  }

  Ref<Acquario> toy() { return game.find("*yuGang(Clone)")->get<Acquario>(); }
  Ref<Object> fish(int n) { return toy()->pesci.at(std::size_t(n)); }
  bool fleeing(int n) { return toy()->isFleeing.at(std::size_t(n)); }
  /// The fish nearest the middle of the tank, which the walls are farthest from.
  int middleFish() {
    // Starts from fish 0, so the tank must hold at least one. On a tie the lower index wins.
    int best = 0;
    for (int n = 1; n < int(toy()->pesci.size()); ++n) {
      if (std::abs(fish(n)->position().x) < std::abs(fish(best)->position().x)) best = n;
    }
    return best;
  }
  void knockAt(int n) { game.tap(game.pointOf(fish(n))); }

  Play game;
};

using AquariumLooks = InEveryLook<Aquarium>;
CALM_IN_EVERY_LOOK(AquariumLooks);

TEST_P(AquariumLooks, AKnockScattersTheFishAndTheTinFeedsThem) {
  gallery("shuiZu-start");
  // Both weights are read before any touch, as the values that the ripple has to have left by the
  // time they are compared.
  const float surface = toy()->acquarioOndoso->blendWeight(0), body = toy()->pesciSkin.at(0)->blendWeight(0);
  // Discards the sounds started so far, so that an earlier one cannot satisfy the check after the
  // knock.
  Audio::takeStarted();
  const int n = middleFish();
  const float before = fish(n)->position().x;
  knockAt(n);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shuiZu/knock")));
  EXPECT_TRUE(fleeing(n)) << "a knock beside a fish sends it off";
  game.wait(0.3f);
  EXPECT_GT(std::abs(fish(n)->position().x - before), 0.3f) << "and it darts";
  EXPECT_FALSE(toy()->isFeeding) << "a knock on the glass pours no food";
  EXPECT_NE(toy()->acquarioOndoso->blendWeight(0), surface) << "the water ripples";
  EXPECT_NE(toy()->pesciSkin.at(0)->blendWeight(0), body) << "and so do the fish";

  // Hold the tin and pull it to the far left: the stream follows the finger, and the fish under it stop to eat.
  const Vec2 tin = game.pointOf("*yuGang(Clone)/Stream/Tin");
  game.down(0, tin);
  game.frames(2);
  EXPECT_TRUE(toy()->isFeeding);
  const Vec2 left = game.pointOf("*yuGang(Clone)/LeftWall");
  // The finger stops 40 to the right of the wall's place on the screen and keeps the tin's height,
  // so only the stream's x is being pulled.
  game.move(0, {left.x + 40, tin.y});
  game.wait(1.2f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shuiZu/pour")));
  EXPECT_LT(toy()->ciboTrans->position().x, -3) << "the stream has followed the finger";
  gallery("shuiZu-play");
  const float fed = toy()->ciboTrans->position().x;
  for (int k = 0; k < int(toy()->pesci.size()); ++k) {
    // With the stream at -4, a fish at -2.5 is 1.5 away and is checked, while one at -1.5 is 2.5
    // away and swims on. A darting fish is not expected to stop.
    if (fleeing(k) || std::abs(fish(k)->position().x - fed) > aquarium::kFeedingReach) continue;
    // Read afresh for each fish, since ten more frames have passed for every fish checked before
    // it.
    const float x = fish(k)->position().x;
    game.frames(10);
    EXPECT_NEAR(fish(k)->position().x, x, 1e-3f) << "fish " << k << " stays to eat";
  }
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(toy()->isFeeding);
  EXPECT_FALSE(toy()->ciboParticle->emitting());
  game.wait(1);
  gallery("shuiZu-end");
}

TEST_F(Aquarium, AFishKnockedAtTheWallDartsForOneCrossingAtMost) {
  const int n = middleFish();
  knockAt(n);
  // `velocitaPesci` holds seconds for a crossing, not a speed, so it serves as the time limit,
  // with a second to spare.
  ASSERT_TRUE(game.waitUntil([&] { return !fleeing(n); }, toy()->velocitaPesci.at(std::size_t(n)) + 1));
  // It lingers at the wall it fled to: knocked there, it is no distance from the nearer wall.
  const float wall = std::abs(toy()->limiteDx->position().x);
  ASSERT_NEAR(std::abs(fish(n)->position().x), wall, 1e-3f);
  knockAt(n);
  ASSERT_TRUE(fleeing(n));
  // At distance 0 a span divided by the distance would have no end, so this wait passes only if
  // the dart is capped at one crossing.
  EXPECT_TRUE(game.waitUntil([&] { return !fleeing(n); }, toy()->velocitaPesci.at(std::size_t(n)) + 0.5f))
      << "the dart ends, and the fish swims again";
}

TEST_F(Aquarium, ASecondFingerLeavesTheStreamWhereItIs) {
  const Vec2 tin = game.pointOf("*yuGang(Clone)/Stream/Tin");
  game.down(0, tin);
  game.frames(2);
  ASSERT_TRUE(toy()->isFeeding);
  game.down(1, {100, 200});
  game.frames(1);
  const float x = toy()->ciboTrans->position().x;
  game.move(0, {tin.x - 400, tin.y});
  game.frames(10);
  EXPECT_FLOAT_EQ(toy()->ciboTrans->position().x, x) << "with two fingers down no touch is read";
  game.up(1);
  // No new move is sent. Finger 0 already rests 400 to the left, and its position counts again as
  // soon as it is the only touch.
  game.frames(10);
  EXPECT_LT(toy()->ciboTrans->position().x, x - 1) << "one finger again, and the stream follows it";
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(toy()->isFeeding);
}

TEST(AquariumDart, IsQuickFarFromTheWallsAndNeverLongerThanACrossing) {
  struct Case {
    float distance, expected;
  };
  // With a crossing of 9 the dart lasts 3 / distance: 3 / 0.5 = 6, 3 / 3 = 1, 3 / 6 = 0.5. At
  // 0.001 that would be 3000, so the crossing's 9 holds, as it does at 0.
  for (const Case c : {Case{0, 9}, {0.001f, 9}, {0.5f, 6}, {3, 1}, {6, 0.5f}}) {
    EXPECT_FLOAT_EQ(aquarium::dartSeconds(c.distance, 9), c.expected) << c.distance;
  }
}

TEST_F(Aquarium, AKnockOnAFleeingFishSoundsButDoesNotRestartIt) {
  const int n = middleFish();
  knockAt(n);
  game.wait(0.1f);
  ASSERT_TRUE(fleeing(n));
  Audio::takeStarted();
  // The aim is worked out again here, as the fish has moved since the first knock.
  knockAt(n);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shuiZu/knock")));
  // A restarted dart would bring a new tween with its elapsed time back near zero.
  EXPECT_GT(toy()->movimenti.at(std::size_t(n)).elapsed(), 0.1f) << "the same dart runs on";
}

}  // namespace
}  // namespace calm
