#include "driver/Testing.h"
#include "engine/input/Input.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_paoMo";
constexpr const char* kIntact = "*/Table/*/Bubble/on";

int number(Play& game, const char* field) { return game.field("*paoMo(Clone)", kKey, field).asInt(); }

/// One finger through the bubbles that are still full, or through the first `most` of them.
void wipe(Play& game, std::size_t most = 1000) {
  std::vector<Vec2> way;
  for (Ref<Object> bubble : game.findAll(kIntact)) {
    if (bubble->activeInHierarchy() && way.size() < most) way.push_back(game.pointOf(bubble));
  }
  game.stroke(way, 0.05f * float(way.size()));
}

TEST(BubbleWrap, PopsUnderAFingerAndNotUnderAHoveringMouse) {
  Play game;
  game.launch(kKey);
  game.wait(1);
  game.gallery("paoMo-start");
  game.run("sounds");

  const Vec2 first = game.pointOf(kIntact);
  InputDevice::mouseMove(first);
  game.frames(2);
  EXPECT_EQ(number(game, "curNum"), 0);

  game.tap(first);
  game.tap(first);
  EXPECT_EQ(number(game, "curNum"), 1);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("paoMo/pop"));
  game.wait(1);
  EXPECT_GT(game.state()["bar"].asFloat(), 0);

  // A flick that crosses the rest of the top row in a single frame misses none of it.
  game.drag(first, {Screen::size().x, first.y}, Time::kFrame);
  EXPECT_EQ(number(game, "curNum"), 7);
  wipe(game, 12);
  game.gallery("paoMo-play");
}

TEST(BubbleWrap, APressBetweenBubblesPopsOneAtMost) {
  Play game;
  game.launch(kKey);
  game.wait(1);
  // The first two of the top row, and the first of the row below, which lies between them.
  const std::vector<Ref<Object>> bubbles = game.findAll(kIntact);
  const Vec2 left = game.pointOf(bubbles[0]), right = game.pointOf(bubbles[1]), below = game.pointOf(bubbles[7]);
  for (const Vec2& between : {(left + right) / 2.f, (left + right + below) / 3.f}) {
    const int before = number(game, "curNum");
    game.tap(between);
    EXPECT_LE(number(game, "curNum") - before, 1);
  }
}

TEST(BubbleWrap, AllFourteenSheetsArePlayedInTurn) {
  Play game;
  game.launch(kKey);
  std::set<std::string> seen;
  for (int sheet = 1; sheet <= 14; ++sheet) {
    game.wait(1);
    game.closePopup();
    ASSERT_EQ(number(game, "curPaintNum"), sheet);
    seen.insert(game.find("*/Table/*")->name);
    game.gallery(format("paoMo-sheet{:02}", sheet));
    while (!game.field("*paoMo(Clone)", kKey, "isEnding").asBool() && number(game, "curPaintNum") == sheet) {
      wipe(game);
      game.closePopup();
    }
    EXPECT_EQ(game.run("store paoMo_curPaint")["value"], Json(sheet % 14 + 1));
    game.waitUntil([&] { return number(game, "curNum") == 0 || game.state()["popup"].asBool(); });
    game.closePopup();
  }
  EXPECT_EQ(seen.size(), 14u);
}

TEST(BubbleWrap, ReportsEachSheetAndAsksForAnInterstitialAfterEveryFourth) {
  // Without the ranking popup, which asks for interstitials of its own.
  Play game({.host = Host::Android, .settings = {{"isOpenRankMode", "false"}}});
  game.launch(kKey);
  for (int sheet = 1; sheet <= 5; ++sheet) {
    // Longer than the shortest time between two interstitials, so that none is refused for coming too soon.
    game.wait(31);
    game.run("native");
    wipe(game);
    ASSERT_TRUE(
        game.waitUntil([&] { return number(game, "curPaintNum") == sheet + 1 && number(game, "curNum") == 0; }));
    const std::string calls = game.run("native")["calls"].dump();
    EXPECT_THAT(calls, testing::HasSubstr(format(R"([{},"start","泡膜"])", sheet + 1)));
    EXPECT_EQ(calls.find("showInterstitial") != std::string::npos, sheet == 4) << "after sheet " << sheet;
  }
}

class BubbleWrapStoredSheet : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BubbleWrapStoredSheet, IsResumedWhenItExists) {
  Play game;
  game.run(format("store paoMo_curPaint {}", GetParam().first));
  game.launch(kKey);
  EXPECT_EQ(number(game, "curPaintNum"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, BubbleWrapStoredSheet,
                         testing::Values(std::pair(14, 14), std::pair(15, 1), std::pair(0, 1)));

}  // namespace
}  // namespace calm
