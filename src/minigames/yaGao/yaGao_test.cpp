/*
 * Plays a fire-fighting round through the running game: hold the grip, watch the fire shrink, then
 * wait for it to burn again. The small readers at the top turn scene objects and component fields
 * into numbers, and putOut builds one whole round from them. The first test follows rounds in
 * every look until the bar is full and a popup stops play. The two Fire tests check the size of a
 * step, the lever's travel and the rhythm of the reports.
 */
#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_yaGao";
constexpr const char* kButton = "*/Extinguisher";

Json buttonField(Play& game, const char* name) { return game.field(kButton, "mieHuoQi_IPoint", name); }
// Still readable after the fire is out, when burning is already false: the first test reads the
// final 0.9 this way.
float fireScale(Play& game) { return game.findAll("*/GameCanvas/Fire").at(0)->localScale().x; }
bool burning(Play& game) { return game.find("*/GameCanvas/Fire") != nullptr; }
float leverAngle(Play& game) { return decode<Vec3>(buttonField(game, "angle")).z; }
float volume(Play& game, const char* player) { return game.field(player, "AudioPlayer", "volume").asFloat(); }
Vec2 grip(Play& game) { return game.pointOf("*/Extinguisher/Grip"); }

/// Holds the extinguisher until the fire is out.
void putOut(Play& game, const std::function<void()>& whileSpraying = {}) {
  game.down(0, grip(game));
  // The first step takes the fire from 1.5 to 1.38, so passing 1.4 means that the spray is well
  // under way when whileSpraying looks at it.
  ASSERT_TRUE(game.waitUntil([&] { return fireScale(game) < 1.4f; }, 2));
  if (whileSpraying) whileSpraying();
  ASSERT_TRUE(game.waitUntil([&] { return !burning(game); }, 10));
  game.up(0);
}

using FireEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(FireEverywhere);

TEST_P(FireEverywhere, IsPutOutByHoldingTheExtinguisherAndBurnsAgainAfterEachRound) {
  game.launch(kKey);
  game.wait(1.5f);
  ASSERT_FLOAT_EQ(fireScale(game), 1.5f);
  gallery("yaGao-start");
  // The result is dropped: the next query is meant to cover the spraying only.
  game.run("sounds");

  putOut(game, [&] {
    EXPECT_TRUE(game.find("*/Spray"));
    EXPECT_LT(leverAngle(game), -10);
    gallery("yaGao-play");
  });
  EXPECT_THAT(game.run("sounds")["clips"].dump(),
              testing::AllOf(testing::HasSubstr("yaGao/spray"), testing::HasSubstr("yaGao/out")));
  EXPECT_TRUE(game.find("*/Smoke"));
  EXPECT_FALSE(game.find("*/Roar"));
  EXPECT_FALSE(game.find("*/Crackle"));
  game.wait(0.6f);
  gallery("yaGao-end");
  // Five steps from 1.5 go out at 0.9.
  EXPECT_NEAR(fireScale(game), 0.9f, 0.001f);

  ASSERT_TRUE(game.waitUntil([&] { return burning(game); }, 3));
  EXPECT_FLOAT_EQ(fireScale(game), 1.5f);
  EXPECT_FALSE(game.find("*/Smoke"));
  EXPECT_TRUE(game.find("*/Crackle"));
  game.wait(1.1f);
  EXPECT_TRUE(game.find("*/Roar"));
  gallery("yaGao-again");

  // Round after round feeds the bar, until a round ends with it full and the fire waits for the popup to close.
  for (int round = 0; round < 40 && !game.state()["popup"].asBool(); ++round) {
    putOut(game);
    // Either outcome ends the wait, because the round that fills the bar is not followed by a new
    // fire.
    game.waitUntil([&] { return burning(game) || game.state()["popup"].asBool(); }, 4);
  }
  ASSERT_TRUE(game.state()["popup"].asBool());
  EXPECT_FALSE(burning(game));
  // Read before the press, so that the exact comparison below shows that the lever did not move at
  // all.
  const float lever = leverAngle(game);
  game.down(0, grip(game));
  game.wait(0.5f);
  EXPECT_FALSE(game.find("*/Spray")) << "a press while the popup is up";
  EXPECT_EQ(leverAngle(game), lever);
  game.up(0);
  game.closePopup();
  game.wait(0.5f);
  EXPECT_TRUE(burning(game));
  EXPECT_FLOAT_EQ(fireScale(game), 1.5f);
}

TEST(Fire, EachShortTapStartsAWholeStepAndTheCrackleFadesWithEach) {
  Play game;
  game.launch(kKey);
  game.wait(1.5f);
  // Two taps within one step shrink the fire once; a tap after it, once more.
  game.tap(grip(game));
  game.wait(0.1f);
  game.tap(grip(game));
  game.wait(1);
  // One step is 0.12: 1.5 - 0.12 = 1.38, and the third tap makes it 1.26. The crackle loses 0.05 a
  // step.
  EXPECT_NEAR(fireScale(game), 1.38f, 0.001f);
  EXPECT_NEAR(volume(game, "*/Crackle"), 0.95f, 0.001f);
  game.tap(grip(game));
  game.wait(1);
  EXPECT_NEAR(fireScale(game), 1.26f, 0.001f);
  EXPECT_NEAR(volume(game, "*/Crackle"), 0.9f, 0.001f);
  // The lever goes down by a degree a frame while held, and comes back up the same way.
  EXPECT_EQ(leverAngle(game), 0);
  game.down(0, grip(game));
  game.frames(10);
  EXPECT_NEAR(leverAngle(game), -9, 1);
  game.frames(30);
  // Forty frames at a degree each would reach -40, so this also checks the stop at -20.
  EXPECT_EQ(leverAngle(game), -20);
  game.up(0);
  game.frames(30);
  EXPECT_EQ(leverAngle(game), 0);
}

TEST(Fire, HoldingReportsTwoForEveryLengthOfTheSpray) {
  Play game;
  game.launch(kKey);
  game.wait(1.5f);
  game.down(0, grip(game));
  game.frames();
  ASSERT_NEAR(game.state()["bar"].asFloat(), 2, 0.001f);
  ASSERT_TRUE(buttonField(game, "isPlaying").asBool());
  game.wait(0.5f);
  EXPECT_NEAR(game.state()["bar"].asFloat(), 2, 0.001f) << "within the spray's length";
  game.waitUntil([&] { return !buttonField(game, "isPlaying").asBool(); }, 2);
  // The next report comes only once isPlaying has dropped, so one more frame has to run.
  game.frames();
  EXPECT_NEAR(game.state()["bar"].asFloat(), 4, 0.001f);
  game.up(0);
}

}  // namespace
}  // namespace calm
