#include "driver/PlayTest.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_liangPian";
constexpr const char* kRoot = "*liangPian(Clone)";
constexpr float kTurn = 0.3f, kPairResolves = 0.85f;

Json field(Play& game, const char* name) { return game.field(kRoot, "enterGame_fanPai", name); }
std::vector<Ref<Object>> cards(Play& game) { return game.find("*/Cards")->children(); }
bool faceDown(Ref<Object> card) { return card->find("val")->localScale().x == 0; }
int countFaceDown(Play& game) { return int(std::ranges::count_if(cards(game), faceDown)); }
bool heard(Play& game, const char* clip) { return game.run("sounds")["clips"].dump().find(clip) != std::string::npos; }

/// The first card of each name that is still on the table, with its partner.
std::vector<std::pair<Ref<Object>, Ref<Object>>> pairsOnTable(Play& game) {
  std::vector<std::pair<Ref<Object>, Ref<Object>>> pairs;
  std::map<std::string, Ref<Object>> first;
  for (Ref<Object> card : cards(game)) {
    if (!card->activeInHierarchy()) continue;
    if (auto seen = first.find(card->name); seen != first.end()) {
      pairs.emplace_back(seen->second, card);
    } else {
      first[card->name] = card;
    }
  }
  return pairs;
}

void waitForTheCardsToTurnDown(Play& game) {
  ASSERT_TRUE(game.waitUntil([&] { return field(game, "canClick").asBool(); }, 10));
}

/// Turns every pair over; `beforeTheLast` runs right after the last card is tapped.
void matchEveryPair(Play& game, const std::function<void()>& beforeTheLast = {}) {
  const auto pairs = pairsOnTable(game);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    game.tap(game.pointOf(pairs[i].first));
    game.wait(kTurn);
    game.tap(game.pointOf(pairs[i].second));
    if (i + 1 == pairs.size() && beforeTheLast) beforeTheLast();
    game.wait(kPairResolves);
  }
}

using MemoryCardsLooks = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(MemoryCardsLooks);

TEST_P(MemoryCardsLooks, AreRememberedForEightSecondsAndThenTurnedTwoAtATime) {
  game.launch(kKey);
  game.run("sounds");
  EXPECT_EQ(game.field("*/Tip/Label", "Text", "text"),
            Json(inChinese() ? "8秒内记住牌的位置" : "Remember position of the card in 8s"));
  EXPECT_EQ(game.field("*/Countdown/Seconds", "Text", "text"), Json("8s"));
  gallery("liangPian-start");

  // While they are shown, a tap turns nothing and adds nothing.
  game.tap(game.pointOf(cards(game).at(5)));
  EXPECT_EQ(countFaceDown(game), 0);
  game.wait(7);
  EXPECT_EQ(game.field("*/Countdown/Seconds", "Text", "text"), Json("1s"));
  EXPECT_TRUE(heard(game, "shell/countdown"));
  waitForTheCardsToTurnDown(game);
  EXPECT_EQ(countFaceDown(game), 16);
  EXPECT_FALSE(game.find("*/Countdown"));
  EXPECT_FALSE(game.find("*/Tip"));
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);

  // Two that differ turn back, and a second miss soon after is not heard again.
  const auto pairs = pairsOnTable(game);
  for (const bool soundExpected : {true, false}) {
    game.tap(game.pointOf(pairs[0].first));
    game.wait(kTurn);
    game.tap(game.pointOf(pairs[1].first));
    game.wait(kTurn);
    EXPECT_EQ(heard(game, "liangPian/miss"), soundExpected);
    game.wait(0.4f);
    EXPECT_EQ(countFaceDown(game), 16);
  }

  // A tap on the open card, or on another while the first still turns, changes nothing.
  const Vec2 first = game.pointOf(pairs[2].first);
  game.down(0, first);
  game.frames(2);
  game.up(0);
  game.tap(game.pointOf(pairs[3].first));
  game.wait(kTurn);
  game.tap(first);
  EXPECT_EQ(countFaceDown(game), 15);
  EXPECT_TRUE(heard(game, "liangPian/turn"));
  gallery("liangPian-play");
  game.tap(game.pointOf(pairs[2].second));
  game.wait(kPairResolves);
  EXPECT_EQ(pairsOnTable(game).size(), 7u);

  matchEveryPair(game, [&] {
    game.wait(kTurn + 0.1f);
    gallery("liangPian-end");
  });
  EXPECT_FLOAT_EQ(game.state()["bar"].asFloat(), 2 * (4 + 16));
  EXPECT_EQ(field(game, "fnishCount"), Json(8));

  // The next deal lays every card out again, face up, in other places.
  game.wait(1);
  EXPECT_EQ(pairsOnTable(game).size(), 8u);
  EXPECT_EQ(countFaceDown(game), 0);
  EXPECT_EQ(field(game, "clickIndex"), Json(-1));
}

TEST(MemoryCards, EachDealShufflesThePlacesOfTheLastOne) {
  Play game;
  game.launch(kKey);
  std::set<std::string> layouts;
  for (int deal = 0; deal < 3; ++deal) {
    std::string layout;
    for (Ref<Object> card : cards(game))
      layout += format("{}@{},{} ", card->name, card->localPosition().x, card->localPosition().y);
    layouts.insert(layout);
    waitForTheCardsToTurnDown(game);
    matchEveryPair(game);
    game.wait(1.1f);
  }
  EXPECT_EQ(layouts.size(), 3u);
}

// The last pair ends the deal with a full bar once the bar is nearly full. That report must not be lost while the bar
// is busy with another, since the popup's closing is then all that deals the cards again.
TEST(MemoryCards, TheLastPairDealsAgainThroughTheFullBarWhileTheBarIsBusy) {
  Play game;
  game.launch(kKey);
  for (int deal = 0; deal < 3; ++deal) {
    waitForTheCardsToTurnDown(game);
    matchEveryPair(game, [&] {
      if (deal < 2) return;
      EXPECT_GE(game.state()["bar"].asFloat(), 90);
      // The pair is gone half a second after its second card has turned; this fill lasts until after that.
      game.waitUntil([&] { return field(game, "clickIndex") == Json(2); });
      game.wait(0.45f);
      RankUI::Instance()->AddJieYaJinDuTiao(3.9f);
      ASSERT_EQ(field(game, "fnishCount"), Json(7));
    });
  }
  ASSERT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }, 5)) << "the full bar was dropped";
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return field(game, "clickIndex") == Json(-1); }, 3));
  EXPECT_EQ(pairsOnTable(game).size(), 8u);
  waitForTheCardsToTurnDown(game);
}

}  // namespace
}  // namespace calm
