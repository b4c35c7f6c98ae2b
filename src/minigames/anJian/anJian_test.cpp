/*
 * Plays the button board by touch and checks what presses do to a button's looks, its clips and
 * the bar. The fixture launches the game for each test and reads the bar and clips back from the
 * running game. One test follows single buttons down and up; the other, run in every look, presses
 * its way round the board until the bar is full and the popup has been closed.
 */
#include "driver/Looks.h"

namespace calm {
namespace {

bool shows(Ref<Object> button, const char* look) { return button->find(look)->activeInHierarchy(); }

class ButtonBoard : public testing::Test {
 protected:
  explicit ButtonBoard(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_anJian");
    game.wait(3);
  }

  float bar() { return game.state()["bar"].asFloat(); }
  std::string clips() { return game.run("sounds")["clips"].dump(); }

  Play game;
};

using ButtonBoardLooks = InEveryLook<ButtonBoard>;
CALM_IN_EVERY_LOOK(ButtonBoardLooks);

TEST_F(ButtonBoard, PushButtonsGoDownWhileHeldAndTogglesStayWhereTheyAreLeft) {
  game.run("sounds");

  // Push buttons: a dome, a key and a rubber button, each with a voice of its own going down and coming up.
  for (const auto& [name, kind] : {std::pair("Arcade2", "arcade"), {"Key3", "key"}, {"Rubber5", "rubber"}}) {
    SCOPED_TRACE(name);
    const Ref<Object> button = game.find(format("*/{}", name));
    game.down(0, game.pointOf(button));
    game.frames(2);
    EXPECT_TRUE(shows(button, "Down"));
    EXPECT_FALSE(shows(button, "Up"));
    EXPECT_THAT(clips(), testing::HasSubstr(format("anJian/{}Down", kind)));
    game.up(0);
    game.frames(2);
    EXPECT_FALSE(shows(button, "Down"));
    EXPECT_TRUE(shows(button, "Up"));
    EXPECT_THAT(clips(), testing::HasSubstr(format("anJian/{}Up", kind)));
  }

  // Toggles: a lamp that lights, a rocker and a lever. Letting go changes nothing; the next press turns them back.
  for (const auto& [name, clip] :
       {std::pair("Lamp3", "anJian/latch"), {"Rocker1", "anJian/rocker"}, {"Lever5", "anJian/lever"}}) {
    SCOPED_TRACE(name);
    const Ref<Object> button = game.find(format("*/{}", name));
    game.tap(game.pointOf(button));
    EXPECT_TRUE(shows(button, "Down"));
    EXPECT_FALSE(shows(button, "Up"));
    EXPECT_THAT(clips(), testing::HasSubstr(clip));
    game.tap(game.pointOf(button));
    EXPECT_FALSE(shows(button, "Down"));
    EXPECT_TRUE(shows(button, "Up"));
    game.tap(game.pointOf(button));
  }
  // Three push buttons pressed once and three toggles tapped three times make 12 presses, which at
  // 2 each put the bar at 24. Releases add nothing.
  EXPECT_FLOAT_EQ(bar(), 24);
}

TEST_P(ButtonBoardLooks, EveryPressFillsTheBarByTwoUntilItIsFull) {
  std::vector<Ref<Object>> buttons = game.findAll("*/Board/*");
  // Only what has an "Up" look is a button, so anything else on the board is dropped before the
  // count.
  std::erase_if(buttons, [](Ref<Object> it) { return !it->find("Up"); });
  gallery("anJian-start");
  ASSERT_EQ(buttons.size(), 25u);
  // Reaching 96 takes 48 presses, so the 25 buttons are gone through nearly twice. The limit of
  // 100 ends the loop should the bar stop moving.
  for (std::size_t i = 0; bar() < 96 && i < 100; ++i) {
    game.tap(game.pointOf(buttons.at(i % buttons.size())));
    if (i == 30) gallery("anJian-play");
  }
  EXPECT_FLOAT_EQ(bar(), 96);
  game.tap("*/Lamp1");
  EXPECT_FLOAT_EQ(bar(), 98);
  game.tap("*/Arcade1");
  EXPECT_FLOAT_EQ(bar(), 100);
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("anJian-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  game.tap("*/Rubber1");
  EXPECT_FLOAT_EQ(bar(), 2);
}

}  // namespace
}  // namespace calm
