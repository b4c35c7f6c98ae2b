#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_qiaoBo";
constexpr const char* kRoot = "*qiaoBo(Clone)";
constexpr float kSwing = 0.12f;

int strikes(Play& game) { return game.field(kRoot, kKey, "count").asInt(); }
std::string shownCount(Play& game) { return game.field("*/Count/Number", "Text", "text").asText(); }
Vec2 bowl(Play& game) { return game.pointOf("*/Bowl"); }

/// A press held for `seconds` before the finger lets go.
void strike(Play& game, float seconds = 0) {
  game.down(0, bowl(game));
  game.wait(std::max(seconds, Time::kFrame));
  game.up(0);
  game.wait(kSwing);
}

/// Strikes take the toy framework's sound channels in turn, from the first.
float channelVolume(Play& game, const char* channel) {
  return game.field(format("*/Control/{}Channel", channel), "AudioPlayer", "volume").asFloat();
}

int busySlots(Play& game, const char* parent) {
  int busy = 0;
  for (Ref<Object> slot : game.find(parent)->children()) busy += slot->activeSelf();
  return busy;
}

using SingingBowlLooks = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(SingingBowlLooks);

TEST_P(SingingBowlLooks, RingsSoftlyForATapAndLoudlyForAStrikeDrawnBack) {
  game.launch(kKey);
  game.wait(0.5f);
  EXPECT_EQ(shownCount(game), "0");
  gallery("qiaoBo-start");
  game.run("sounds");

  // A tap rings the mellow bowl quietly; a second tap inside the swing is lost entirely.
  game.tap(bowl(game));
  game.tap(bowl(game));
  game.wait(kSwing);
  EXPECT_EQ(strikes(game), 1);
  EXPECT_EQ(shownCount(game), "1");
  const std::string soft = game.run("sounds")["clips"].dump();
  EXPECT_THAT(soft, testing::HasSubstr("qiaoBo/mellow"));
  EXPECT_THAT(soft, testing::Not(testing::HasSubstr("qiaoBo/bright")));
  const float softVolume = channelVolume(game, "Tap");
  EXPECT_EQ(game.state()["bar"].asFloat(), 2);

  // The words float up in the player's language.
  const char* ours = inChinese() ? "*/TipsChinese" : "*/TipsEnglish";
  const char* theirs = inChinese() ? "*/TipsEnglish" : "*/TipsChinese";
  EXPECT_EQ(busySlots(game, ours), 1);
  EXPECT_EQ(busySlots(game, theirs), 0);

  // Drawn back for over half a second, the stick strikes hard.
  game.wait(1.5f);
  strike(game, 0.7f);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("qiaoBo/bright"));
  EXPECT_GT(channelVolume(game, "Stroke"), softVolume + 0.3f);
  game.wait(0.2f);
  gallery("qiaoBo-play");

  // Quick strikes: once the six slots are taken, a strike still counts and rings but floats no word.
  game.wait(1.5f);
  for (int i = 0; i < 7; ++i) strike(game);
  EXPECT_EQ(strikes(game), 9);
  EXPECT_EQ(busySlots(game, ours), 6);

  // Played until the bar is full; the bowl does not ring under the ranking popup.
  while (game.state()["bar"].asFloat() < 100 && strikes(game) < 60) strike(game, 0.2f);
  EXPECT_EQ(strikes(game), 50);
  gallery("qiaoBo-end");
  ASSERT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }));
  const int beforeThePopup = strikes(game);
  strike(game);
  EXPECT_EQ(strikes(game), beforeThePopup);
  game.closePopup();
  strike(game);
  EXPECT_EQ(strikes(game), beforeThePopup + 1);
}

}  // namespace
}  // namespace calm
