/*
 * Plays levels 14 to 19 with simulated touches and checks that they can be won, are not won by
 * waiting and leave nothing behind at home. One fixture's play() chooses its touches from the
 * level that is running, and the suites that run over level numbers share it. The remaining tests
 * probe how much force a level bears: gentle swings, nudges and plain drags must leave it open,
 * while harder handling must free a joint, drop a chain or end the level. A level has to be
 * started before play() or part() can ask about it.
 */
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const std::vector<int> kBuilt = {14, 15, 16, 17, 18, 19};

class LaterPuppet : public PuppetLevelPlay {
 protected:
  /// Does what the running level asks for.
  void play() {
    switch (level()->currentLevel) {
      case 14:
        yank("Bip001 Head", {0, -800});
        break;
      case 15:
        game.wait(1);  // for the thief to swing down into place
        yank("Bip001 Pelvis", {0, -900});
        break;
      case 16:
        game.wait(1);  // for the puppet to settle on its chain
        yank("Bip001 Pelvis", {0, -900});
        break;
      case 17:
        pickUp("Bip001 Pelvis");
        moveTo(finger + Vec2(0, 120), 0.5f);
        moveTo({780, finger.y}, 1);
        moveTo({780, 560}, 1);
        midPlayShot();
        game.wait(0.5f);
        game.up(0);
        break;
      case 18:
        pickUp("dianYun_break_0");
        moveTo(onScreen("Bip001 Head"), 1.2f);
        midPlayShot();
        game.wait(0.5f);
        game.up(0);
        break;
      case 19:
        pickUp("Bip001 Head");
        // Lifted high first, so that the stroke after it is long and quick: it takes 0.15 s, where
        // the nudge test spends 2.5 s on its approach.
        moveTo(finger + Vec2(-60, 520), 0.8f);
        game.wait(0.4f);
        midPlayShot();
        moveTo(onScreen("water_break_7000") + Vec2(260, -60), 0.15f);
        game.up(0);
        break;
      default:
        // FAIL() returns from play() alone, which is why play() is void; the calling test still
        // runs on to its own checks.
        FAIL() << "no way to play level " << level()->currentLevel;
    }
  }
};

class LaterPuppetLevel : public LaterPuppet, public testing::WithParamInterface<int> {};
// With no prefix and the number as suffix, a case is named like
// LaterPuppetLevel.IsWonByTouchesAndLeadsOn/14.
INSTANTIATE_TEST_SUITE_P(, LaterPuppetLevel, testing::ValuesIn(kBuilt), testing::PrintToStringParamName());

TEST_P(LaterPuppetLevel, IsWonByTouchesAndLeadsOn) {
  winAndLeadOn(GetParam(), [this] { play(); });
}

class WaitingLaterPuppet : public LaterPuppetLevel {};
INSTANTIATE_TEST_SUITE_P(, WaitingLaterPuppet, testing::ValuesIn(kBuilt), testing::PrintToStringParamName());

TEST_P(WaitingLaterPuppet, IsNotWonByWaiting) { staysUnwonByWaiting(GetParam()); }

TEST_F(LaterPuppet, TheHandHoldsAGentleSwingAndLetsGoOfAHardPull) {
  start(14);
  pickUp("Bip001 L Foot");
  moveTo(finger + Vec2(90, 0), 1.5f);
  moveTo(finger - Vec2(180, 0), 2);
  game.gallery("puppet-14-swing");
  game.up(0);
  game.wait(2);
  // Joint and level are checked before the yank too, so that the loss of the joint afterwards can
  // only be put down to the hard pull.
  EXPECT_TRUE(game.find("*/Trolley/Claw")->get<HingeJoint>());
  EXPECT_FALSE(level()->isOver);
  yank("Bip001 Head", {0, -800});
  EXPECT_FALSE(game.find("*/Trolley/Claw")->get<HingeJoint>());
}

TEST_F(LaterPuppet, TheBalloonBearsANudgeAndBurstsUnderAHardThrow) {
  start(19);
  // Taken while the balloon is still shown, so that both activeSelf() checks ask the same object,
  // even after the burst has switched it off.
  const Ref<Object> balloon = part("water_break_7000");
  pickUp("Bip001 Head");
  moveTo(game.pointOf(balloon) - Vec2(150, 0), 2.5f);
  game.wait(1);
  game.gallery("puppet-19-nudge");
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  EXPECT_TRUE(balloon->activeSelf());
  play();
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
  EXPECT_FALSE(balloon->activeSelf());
}

// A plain drag of about 280 pixels a second pushes the puppet into the balloon, by any part: that is only a nudge.
TEST_F(LaterPuppet, APlainDragIntoTheBalloonDoesNotBurstIt) {
  // Each offset is covered in one second, so it is a speed as well: {280, 250} comes to about 375
  // pixels a second along the diagonal, but no drag goes sideways faster than 280.
  const std::pair<const char*, Vec2> drags[] = {{"Bip001 Head", {280, 0}},      {"Bip001 Pelvis", {280, 120}},
                                                {"Bip001 Pelvis", {280, -120}}, {"Bip001 L Hand", {280, 250}},
                                                {"Bip001 L Hand", {200, 200}},  {"Bip001 L Hand", {280, -120}}};
  for (const auto& [grip, by] : drags) {
    // Every drag gets a freshly started level, and home() below leaves it again, so that one push
    // cannot add to the next.
    start(19);
    pickUp(grip);
    moveTo(finger + by, 1);
    game.wait(1);
    game.up(0);
    game.wait(2);
    EXPECT_FALSE(level()->isOver) << grip << " dragged by " << by.x << ", " << by.y;
    game.home();
  }
  // The same level must still be winnable by a real throw; otherwise the checks above would also
  // pass with a balloon that never bursts.
  start(19);
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
}

class LaterLevelTouchedAtRandom : public LaterPuppetLevel {};
INSTANTIATE_TEST_SUITE_P(, LaterLevelTouchedAtRandom, testing::ValuesIn(kBuilt), testing::PrintToStringParamName());

TEST_P(LaterLevelTouchedAtRandom, LeavesNothingBehindAtHome) { leavesNothingBehindAtHome(GetParam()); }

struct HangingPuppet {
  int level;
  std::string holder;
  // Length from the chain's own position to the anchor of the holder's joint: 9.6 for level 15 and
  // 7.5 for level 16.
  float restLength;
};

class ChainCarriesThePuppet : public LaterPuppet, public testing::WithParamInterface<HangingPuppet> {};
INSTANTIATE_TEST_SUITE_P(, ChainCarriesThePuppet,
                         testing::Values(HangingPuppet{15, "Bip001 R Hand", 12 * 0.8f},
                                         HangingPuppet{16, "Bip001 Head", 10 * 0.75f}),
                         [](const auto& info) { return format("Level{}", info.param.level); });

TEST_P(ChainCarriesThePuppet, ComesLooseWhenSwungAndHardlyStretches) {
  const HangingPuppet& hanging = GetParam();
  start(hanging.level);
  game.wait(1);
  const std::vector<Ref<Object>> links = part("Chain")->children();
  const Ref<HingeJoint> hold = part(hanging.holder)->get<HingeJoint>();
  float longest = 0;
  // Adds up the gaps from the chain's origin through each link to the joint's anchor and keeps the
  // largest sum so far. With the origin at height 0, links at -1 and -2 and the anchor at -2.5,
  // that is 0.5 + 1 + 1 = 2.5. The children must be in order from top to bottom, as the last one
  // is measured against the anchor.
  const auto measure = [&] {
    Vec3 above = part("Chain")->position();
    float length = glm::distance(links.back()->position(), hold->worldAnchor());
    for (const Ref<Object>& link : links)
      length += glm::distance(std::exchange(above, link->position()), link->position());
    longest = std::max(longest, length);
  };
  pickUp("Bip001 L Foot");
  // The three legs end at +120, -120 and 0 pixels from the grip, so the hand lets go where it took
  // hold.
  for (const float dx : {120.f, -240.f, 120.f}) {
    const Vec2 to = finger + Vec2(dx, 0);
    for (int frame = 1; frame <= 60; ++frame) {
      // finger has to stay at the start of the leg until the loop is done, because mix() reads it
      // in every frame; frame 60 lands exactly on the target.
      game.move(0, glm::mix(finger, to, frame / 60.f));
      game.frames();
      measure();
    }
    finger = to;
  }
  game.up(0);
  // The free swing after the release is measured as well, since the chain may be pulled longest
  // then.
  for (int frame = 0; frame < 120; ++frame) {
    game.frames();
    measure();
  }
  ASSERT_TRUE(hold) << "the hold let go of a gentle swing";
  EXPECT_TRUE(links.front()->get<Body>()->isDynamic());
  EXPECT_FALSE(level()->isOver);
  EXPECT_LT(longest, hanging.restLength * 1.05f);
  // The lower bound shows that the chain was drawn nearly straight at least once; for level 15 the
  // longest sum must lie between 9.12 and 10.08.
  EXPECT_GT(longest, hanging.restLength * 0.95f);
}

// Nothing loosened this chain once: the puppet hung from it for ever, out of the fire's reach.
TEST_F(LaterPuppet, TheChainOverTheFireHoldsUntilThePuppetIsShakenAndThenFallsWithIt) {
  start(17);
  const float top = part("Chain/link0")->position().y;
  game.wait(5);
  EXPECT_NEAR(part("Chain/link0")->position().y, top, 0.01f);
  pickUp("Bip001 Pelvis");
  // The same lift that play() begins with in level 17, here without the carrying that follows, so
  // the shake alone has to loosen the chain.
  moveTo(finger + Vec2(0, 120), 0.5f);
  game.up(0);
  game.wait(1.5f);
  EXPECT_LT(part("Chain/link0")->position().y, top - 4);
  EXPECT_FALSE(level()->isOver);
}

}  // namespace
}  // namespace calm
