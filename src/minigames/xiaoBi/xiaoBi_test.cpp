/*
 * Plays the cucumber game through real presses and checks what the player would see and hear. One
 * test releases early to show that everything stops with the finger; the other holds through whole
 * rounds until the popup. Skin is checked in the texture itself, at offsets in the middle lane and
 * 121 to either side.
 */
#include "driver/PlayTest.h"
#include "engine/audio/Audio.h"
#include "gameplay/erase/DiscEraser.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_xiaoBi";
constexpr const char* kCucumber = "*/GameSpace/Cucumber(Clone)";
constexpr const char* kSkin = "*/GameSpace/*/Skin";
// Off the cucumber, so that holding here moves it without a finger rubbing the skin.
const Vec2 kBesideIt{950, 700};

int sharesReached(Play& game) { return game.field(kSkin, "xiaoHuangGua_changePixel", "huangGuaPiStage").asInt(); }
bool peelingIsHeard() { return std::ranges::count(Audio::playing(), "xiaoBi/peel") > 0; }
/// `offset` is in pixels from the cucumber's middle.
bool hasSkinAt(Play& game, Int2 offset) {
  const Texture& skin = *game.find(kSkin)->get<TextureImage>()->texture;
  return skin.pixel(skin.width() / 2 + offset.x, skin.height() / 2 + offset.y).a > 0;
}

TEST(CucumberPeel, SlidesAndSoundsOnlyWhileHeld) {
  Play game({.screen = {1080, 2400}});
  game.launch(kKey);
  game.wait(1);
  game.down(0, kBesideIt);
  game.wait(0.7f);
  EXPECT_TRUE(peelingIsHeard());
  game.up(0);
  // The pause must have taken hold before the position is read.
  game.frames(2);
  const Vec2 paused = game.pointOf(kCucumber);
  game.wait(1);
  EXPECT_EQ(game.pointOf(kCucumber), paused);
  EXPECT_FALSE(peelingIsHeard());
  // 0.7 of the first pass's 2 seconds has bared the middle lane at 200 but not yet at -300, and
  // left the side lane whole.
  EXPECT_FALSE(hasSkinAt(game, {0, 200}));
  EXPECT_TRUE(hasSkinAt(game, {0, -300}));
  EXPECT_TRUE(hasSkinAt(game, {121, 200}));

  // A finger on the cucumber itself moves it on too, and rubs off skin where it is dragged.
  game.drag(paused + Vec2(121, 260), paused + Vec2(121, 200), 3 * Time::kFrame);
  EXPECT_GT(game.pointOf(kCucumber).y, paused.y);
  EXPECT_FALSE(hasSkinAt(game, {121, 200}));
  game.wait(0.5f);
  // Two presses at 5 each; no pass has ended, which would have reported another.
  EXPECT_EQ(game.state()["bar"].asFloat(), 10);
}

using CucumberPeelEverywhere = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(CucumberPeelEverywhere);

TEST_P(CucumberPeelEverywhere, ThreePassesPeelACucumberAndTheSixthFillsTheBar) {
  game.launch(kKey);
  game.wait(1);
  gallery("xiaoBi-start");
  for (int round = 1; round <= 6; ++round) {
    const Ref<Object> cucumber = game.find(kCucumber);
    EXPECT_TRUE(hasSkinAt(game, {0, 0}));
    EXPECT_FALSE(game.find("*/Peels/*"));
    game.down(0, kBesideIt);
    game.wait(4.9f);
    if (round == 1) gallery("xiaoBi-play");
    // Three passes of 2 seconds end at 6, and 4.9 + 1.1 allows just that.
    ASSERT_TRUE(game.waitUntil([&] { return sharesReached(game) == 5; }, 1.1f));
    EXPECT_FALSE(peelingIsHeard());
    // The last pieces tumble for up to a second.
    game.wait(1.1f);
    game.up(0);
    if (round == 1) gallery("xiaoBi-end");

    for (int x : {-121, 0, 121}) EXPECT_FALSE(hasSkinAt(game, {x, -300}) || hasSkinAt(game, {x, 300}));
    const std::vector<Ref<Object>> peels = game.findAll("*/Peels/*");
    // Five drops of one to three pieces each.
    EXPECT_THAT(peels.size(), testing::AllOf(testing::Ge(5u), testing::Le(15u)));
    for (Ref<Object> peel : peels) EXPECT_LT(game.pointOf(peel).y, game.pointOf("*/BladePoint").y - 200);

    // With the 1.1 above this passes the 3 seconds until the next cucumber.
    game.wait(2.1f);
    EXPECT_EQ(game.state()["popup"].asBool(), round == 6);
    game.closePopup();
    game.wait(0.5f);
    // The reference taken at the start of the round is empty once the next round has destroyed its
    // cucumber.
    EXPECT_FALSE(cucumber);
  }
}

}  // namespace
}  // namespace calm
