#include "engine/anim/Animator.h"
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

/// A stroke across the box's front, by so many pixels, starting that far from its middle.
void stroke(PuppetLevelPlay& hand, float pixels, Vec2 from = {-120, 0}) {
  const Vec2 start = hand.onScreen("SliceArea") + from;
  hand.game.drag(start, start + Vec2(pixels, 0), 0.3f);
  hand.game.wait(0.2f);
}

/// How the level is won, from its start.
void play(PuppetLevelPlay& hand) {
  // A stroke to the right opens the box; the puppet is then brought to the flower's mouth.
  stroke(hand, 320);
  hand.game.wait(1.6f);
  hand.midPlayShot();
  hand.carryOver(hand.onScreen("Head").x - 80);
  hand.moveTo(hand.onScreen("Head") + Vec2(-60, 0), 0.6f);
  hand.game.waitUntil([] { return PuppetLevelPlay::level()->isOver; }, 2);
  hand.game.up(0);
}

const PuppetLevelCase::Listed kLevel{{.number = 38, .play = play}};

class PuppetLevel38 : public PuppetLevelPlay, public testing::WithParamInterface<std::tuple<float, float, bool>> {};
INSTANTIATE_TEST_SUITE_P(, PuppetLevel38,
                         testing::Values(std::tuple{99.f, 0.f, false}, std::tuple{-300.f, 0.f, false},
                                         std::tuple{300.f, -700.f, false}, std::tuple{101.f, 0.f, true}));

// Only a stroke that starts on the box and goes at least 100 pixels to the right opens it; the hint stays till then.
TEST_P(PuppetLevel38, AStrokeToTheRightAcrossTheBoxOpensIt) {
  const auto [pixels, from, opens] = GetParam();
  start(38);
  const Quat shut = part("GaiZi")->rotation();
  stroke(*this, pixels, {-60 + from, 0});
  game.wait(1);
  EXPECT_EQ(glm::dot(part("GaiZi")->rotation(), shut) < 0.99f, opens);
  EXPECT_EQ(bool(part("TipUI/Hand")), !opens);
  EXPECT_EQ(part("Hua")->get<Animator>()->state(), opens ? "sway" : "hidden");
}

// Until the box is open the flower cannot bite, however long the puppet is held where its mouth will be.
class PuppetLevel38Shut : public PuppetLevelPlay {};

TEST_F(PuppetLevel38Shut, TheShutFlowerBitesNothing) {
  start(38);
  carryOver(onScreen("touchDie_triger").x);
  moveTo(onScreen("touchDie_triger"), 0.6f);
  game.wait(3);
  EXPECT_FALSE(level()->isOver);
  game.up(0);
}

}  // namespace
}  // namespace calm
