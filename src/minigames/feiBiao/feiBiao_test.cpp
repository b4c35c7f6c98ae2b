#include "driver/PlayTest.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_feiBiao";
constexpr const char* kRoot = "*feiBiao(Clone)";
constexpr int kBalloons = 14;

Json rootField(Play& game, const char* name) { return game.field(kRoot, kKey, name); }
std::string covered(Play& game) { return game.field("*/MiaoZhun", "daQiQiu_miaoZhun", "curQiQiuName").asText(); }

int balloonsUp(Play& game) {
  int up = 0;
  for (Ref<Object> balloon : game.findAll("*/Board/QiQiu*"))
    up += balloon->name.starts_with("QiQiu") && balloon->activeSelf();
  return up;
}

/// A quick flick up the screen, from wherever the finger happens to be.
void flick(Play& game, Vec2 from = {540, 300}) { game.drag(from, from + Vec2(0, 620), 0.15f); }

/// Waits for the crosshair to come over a balloon, throws and waits for the dart to be back. True for a burst.
bool throwAtABalloon(Play& game, const std::function<void()>& whileStuck = {}) {
  const int before = balloonsUp(game);
  if (!game.waitUntil([&] { return !covered(game).empty(); }, 5)) return false;
  flick(game);
  EXPECT_FALSE(rootField(game, "canShoot").asBool());
  game.waitUntil([&] { return game.find("*/Dart/Stuck") != nullptr; }, 1);
  const bool burst = balloonsUp(game) < before;
  if (whileStuck) whileStuck();
  EXPECT_TRUE(game.waitUntil([&] { return rootField(game, "canShoot").asBool(); }, 2));
  return burst;
}

/// Throws until only `left` balloons are up.
void throwUntil(Play& game, int left, const std::function<void()>& afterFirstBurst = {}) {
  bool first = true;
  for (int tries = 0; balloonsUp(game) > left && tries < 200; ++tries) {
    throwAtABalloon(game, [&] {
      if (first && balloonsUp(game) < kBalloons && afterFirstBurst) afterFirstBurst();
      first = first && balloonsUp(game) == kBalloons;
    });
  }
  ASSERT_EQ(balloonsUp(game), left);
}

using DartsEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(DartsEverywhere);

TEST_P(DartsEverywhere, EveryBalloonIsBurstAndAFreshBoardComesWhenThePopupCloses) {
  game.launch(kKey);
  game.wait(1);
  ASSERT_EQ(balloonsUp(game), kBalloons);
  gallery("feiBiao-start");
  game.run("sounds");

  throwUntil(game, 1, [&] {
    game.wait(0.12f);
    gallery("feiBiao-play");
    EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("feiBiao/pop"));
    EXPECT_TRUE(game.find("*/Burst"));
  });
  EXPECT_NEAR(game.state()["bar"].asFloat(), 4.5f * (kBalloons - 1), 0.01f);

  throwUntil(game, 0);
  gallery("feiBiao-end");
  ASSERT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }));
  EXPECT_EQ(balloonsUp(game), 0);
  flick(game);
  EXPECT_TRUE(rootField(game, "canShoot").asBool()) << "a throw while the popup is up";
  game.closePopup();
  game.wait(1);
  EXPECT_EQ(balloonsUp(game), kBalloons);
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);
  gallery("feiBiao-again");
}

struct Swipe {
  const char* what;
  Vec2 from, to;
  float seconds;
  bool throws;
};

TEST(Darts, OnlyAQuickSwipeUpwardsThrows) {
  const Swipe swipes[] = {
      {"a slow drag up", {540, 300}, {540, 900}, 0.8f, false},
      {"a quick swipe down", {540, 900}, {540, 300}, 0.15f, false},
      {"a quick swipe across", {100, 500}, {1000, 560}, 0.15f, false},
      {"a tap", {540, 600}, {540, 600}, 0.05f, false},
      {"a quick swipe up on the right", {950, 200}, {950, 900}, 0.2f, true},
      {"a quick swipe up over the board", {200, 900}, {200, 1500}, 0.15f, true},
  };
  Play game;
  game.launch(kKey);
  game.wait(1);
  for (const Swipe& swipe : swipes) {
    game.run("sounds");
    game.drag(swipe.from, swipe.to, swipe.seconds);
    EXPECT_EQ(!rootField(game, "canShoot").asBool(), swipe.throws) << swipe.what;
    EXPECT_EQ(game.run("sounds")["clips"].dump().find("feiBiao/throw") != std::string::npos, swipe.throws)
        << swipe.what;
    game.waitUntil([&] { return rootField(game, "canShoot").asBool(); }, 2);
  }
}

TEST(Darts, TheCrosshairWandersEverywhereInsideItsArea) {
  Play game;
  game.launch(kKey);
  const float left = rootField(game, "worldPos_Min_X").asFloat(), right = rootField(game, "worldPos_Max_X").asFloat();
  const float low = rootField(game, "worldPos_Min_Y").asFloat(), high = rootField(game, "worldPos_Max_Y").asFloat();
  ASSERT_LT(left + 600, right);
  ASSERT_LT(low + 600, high);
  Vec2 least(1e9f), most(-1e9f);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    game.frames();
    const Vec2 at = game.pointOf("*/MiaoZhun");
    ASSERT_TRUE(at.x >= left - 0.01f && at.x <= right + 0.01f && at.y >= low - 0.01f && at.y <= high + 0.01f) << frame;
    least = glm::min(least, at);
    most = glm::max(most, at);
  }
  // It reaches near every edge within a minute.
  EXPECT_LT(least.x, left + 60);
  EXPECT_GT(most.x, right - 60);
  EXPECT_LT(least.y, low + 60);
  EXPECT_GT(most.y, high - 60);
}

// When the last balloon's share is what fills the bar, the bar is still busy with it when the next throw is readied
// and reports the full board: that report must keep the refill, or the board stays empty until another throw.
TEST(Darts, ALastBalloonThatFillsTheBarStillBringsTheBoardBack) {
  Play game;
  game.launch(kKey);
  game.wait(1);
  throwUntil(game, 1);
  // Something else has nearly filled the bar meanwhile.
  RankUI::Instance()->AddJieYaJinDuTiao(RankUI::kFull - 2 - game.state()["bar"].asFloat());
  game.wait(3);
  ASSERT_NEAR(game.state()["bar"].asFloat(), 98, 0.01f);

  throwUntil(game, 0);
  ASSERT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }));
  game.closePopup();
  game.wait(1);
  EXPECT_EQ(balloonsUp(game), kBalloons) << "without another throw";
  EXPECT_FALSE(game.state()["popup"].asBool());
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);
}

}  // namespace
}  // namespace calm
