/*
 * Plays the coconut game by swipes and taps, and checks the crown's spin, the coconuts' rounds and
 * the bar they both feed. State is read from two components on the same root, one for the spin and
 * one for the round, while the coconuts themselves are found in the scene. Waits follow the game's
 * delays: a coconut counts 3 s after its tap, and the next round grows 1.5 s after the last one
 * counted.
 */
#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_huaBan";
constexpr const char* kRoot = "*huaBan(Clone)";

// The key that launches the game is also the name of the component that spins the crown.
Json spinField(Play& game, const char* name) { return game.field(kRoot, kKey, name); }
Json roundField(Play& game, const char* name) { return game.field(kRoot, "zhaiYeZi", name); }
float bar(Play& game) { return game.state()["bar"].asFloat(); }

std::vector<Ref<Object>> hanging(Play& game) {
  std::vector<Ref<Object>> found;
  for (Ref<Object> coconut : game.findAll("*/YeZiPar/*")) {
    // A tapped coconut is moved to another parent at once, so it drops out of this list while it
    // is still falling.
    if (coconut->activeInHierarchy() && coconut->parent()->name == "YeZiPar") found.push_back(coconut);
  }
  return found;
}

/// Lets the crown come to rest, and taps coconuts until only `left` hang there.
void pick(Play& game, std::size_t left = 0) {
  // Coconuts turn with the crown, so a point taken while it spins would be stale by the time of
  // the tap.
  game.waitUntil([&] { return spinField(game, "rotationSpeed").asFloat() == 0; }, 10);
  // The list is read again for every tap because the front coconut leaves it; 40 tries end the
  // loop if taps miss.
  for (int tries = 0; hanging(game).size() > left && tries < 40; ++tries) game.tap(game.pointOf(hanging(game).front()));
  ASSERT_EQ(hanging(game).size(), left);
}

void swipe(Play& game, float widths, float y = 500) {
  // A swipe right starts near the left edge and a swipe left near the right one, to stay on a
  // screen 1080 wide: 0.7 runs from 100 to 856, and -0.5 from 980 to 440.
  const float from = widths > 0 ? 100 : 980;
  game.drag({from, y}, {from + widths * 1080, y}, 0.25f);
}

using CoconutsEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(CoconutsEverywhere);

TEST_P(CoconutsEverywhere, TheCrownSpinsAndEveryRoundOfCoconutsIsPickedAndGrowsAgain) {
  game.launch(kKey);
  game.wait(1);
  const int first = roundField(game, "maxYeZiCount").asInt();
  ASSERT_EQ(int(hanging(game).size()), first);
  ASSERT_GE(first, 6);
  gallery("huaBan-start");

  const float turned = game.find("*/Crown")->localEuler().z;
  swipe(game, 0.7f);
  // The class's default slideStandVal of 10 would give only 7 here, so this rests on a larger
  // value set for the running game.
  EXPECT_GT(spinField(game, "rotationSpeed").asFloat(), 300);
  game.wait(0.3f);
  EXPECT_NE(game.find("*/Crown")->localEuler().z, turned);
  EXPECT_NEAR(bar(game), 2, 0.001f);
  game.waitUntil([&] { return spinField(game, "rotationSpeed").asFloat() == 0; }, 10);

  game.run("sounds");
  game.tap(game.pointOf(hanging(game).front()));
  game.tap(game.pointOf(hanging(game).front()));
  game.frames(8);
  gallery("huaBan-play");
  game.wait(1);
  EXPECT_THAT(game.run("sounds")["clips"].dump(),
              testing::AllOf(testing::HasSubstr("huaBan/snap"), testing::HasSubstr("huaBan/knock")));
  pick(game);
  game.wait(1);
  gallery("huaBan-end");
  // The count must be caught in the 1.5 s before StartGame puts it back to zero.
  ASSERT_TRUE(game.waitUntil([&] { return roundField(game, "yeZiCount") == roundField(game, "maxYeZiCount"); }, 3));
  // Each coconut added 2, and the round's end 4, and another set grows 1.5 s later.
  EXPECT_NEAR(bar(game), 2 + 2 * first + 4, 0.001f);
  game.wait(1.5f);
  // The size of a round is drawn anew each time, so it is compared with the current field and not
  // with the first.
  EXPECT_EQ(int(hanging(game).size()), roundField(game, "maxYeZiCount").asInt());
  EXPECT_EQ(roundField(game, "yeZiCount").asInt(), 0);
  EXPECT_TRUE(game.findAll("*/Fallen/*").empty());
  game.wait(0.5f);
  gallery("huaBan-again");

  // Rounds go on feeding the bar; once it is nearly full a round's end fills it, and the coconuts wait for the popup.
  for (int round = 0; round < 10 && !game.state()["popup"].asBool(); ++round) {
    pick(game);
    // Six seconds cover the 3 s until the last coconut counts and the 1.5 s until new ones grow.
    game.waitUntil([&] { return !hanging(game).empty() || game.state()["popup"].asBool(); }, 6);
  }
  ASSERT_TRUE(game.state()["popup"].asBool());
  EXPECT_TRUE(hanging(game).empty());
  game.closePopup();
  game.wait(0.5f);
  EXPECT_FALSE(hanging(game).empty());
  EXPECT_EQ(bar(game), 0);
}

struct Swipe {
  const char* what;
  float widths;
  bool spins;
};

TEST(Coconuts, OnlyALongEnoughSwipeSpinsTheCrownAndFillsTheBar) {
  // The widths lie on both sides of minSwipeDistance, 0.2 of the screen, which is compared with
  // the swipe's absolute length.
  const Swipe swipes[] = {
      {"a short swipe right", 0.15f, false},
      {"a short swipe left", -0.15f, false},
      {"a long swipe right", 0.5f, true},
      {"a long swipe left", -0.5f, true},
  };
  Play game;
  game.launch(kKey);
  game.wait(1);
  for (const Swipe& swipe : swipes) {
    const float before = bar(game);
    // Qualified because the loop's variable hides the function of the same name.
    calm::swipe(game, swipe.widths);
    const float speed = spinField(game, "rotationSpeed").asFloat();
    EXPECT_EQ(speed != 0, swipe.spins) << swipe.what;
    EXPECT_EQ(speed > 0, swipe.spins && swipe.widths > 0) << swipe.what;
    EXPECT_NEAR(bar(game) - before, swipe.spins ? 2 : 0, 0.001f) << swipe.what;
    // Speeds add up from swipe to swipe, so each case must start from rest.
    game.waitUntil([&] { return spinField(game, "rotationSpeed").asFloat() == 0; }, 10);
  }
  // However many swipes add up, a physics step cuts the spin to 800 degrees a second.
  for (int i = 0; i < 8; ++i) swipe(game, 0.9f);
  game.wait(0.03f);
  // Each step slows the spin before clamping it, so once the excess is used up the speed drops a
  // little below 800.
  EXPECT_NEAR(spinField(game, "rotationSpeed").asFloat(), 800, 2.5f);
}

TEST(Coconuts, ACoconutCountsOnceHoweverOftenItIsTapped) {
  Play game;
  game.launch(kKey);
  game.wait(1);
  const Ref<Object> coconut = hanging(game).front();
  game.tap(game.pointOf(coconut));
  game.wait(1);
  ASSERT_EQ(coconut->parent()->name, "Fallen");
  // The first tap cleared isStart, so these two return before reporting a step or calling Fall
  // again.
  game.tap(game.pointOf(coconut));
  game.tap(game.pointOf(coconut));
  game.wait(3);
  EXPECT_EQ(roundField(game, "yeZiCount").asInt(), 1);
  EXPECT_NEAR(bar(game), 2, 0.001f);
}

// A swipe that fills the bar while the last coconut falls leaves the bar busy when the round ends: the round's end must
// be kept, or no coconut ever grows again.
TEST(Coconuts, ASwipeThatFillsTheBarAsTheRoundEndsStillLetsTheCoconutsGrowAgain) {
  Play game;
  game.launch(kKey);
  game.wait(1);
  // One coconut is kept so that the round cannot end while the swipes fill the bar.
  pick(game, 1);
  game.wait(3.5f);
  // Each swipe adds 2; stopping at 97.9 instead of 98 allows for rounding in the sum.
  for (int i = 0; i < 60 && bar(game) < 97.9f; ++i) {
    swipe(game, 0.5f);
    game.wait(0.1f);
  }
  ASSERT_NEAR(bar(game), 98, 0.001f);
  pick(game);
  swipe(game, 0.5f, 300);
  // Above 95 the last pick adds only 0.1, making 98.1, and the swipe's 2 takes the bar to 100.1.
  ASSERT_GE(bar(game), 100);
  game.wait(3.5f);
  ASSERT_TRUE(game.state()["popup"].asBool());
  // The count still stands at its maximum: the round has ended, but the next waits for the popup
  // to close.
  EXPECT_EQ(roundField(game, "yeZiCount").asInt(), roundField(game, "maxYeZiCount").asInt());
  game.closePopup();
  game.wait(1);
  EXPECT_FALSE(hanging(game).empty());
  EXPECT_EQ(roundField(game, "yeZiCount").asInt(), 0);
}

}  // namespace
}  // namespace calm
