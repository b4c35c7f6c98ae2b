/*
 * Types on the keyboard by tapping its keys and checks the text with its trailing cursor, the
 * travel of the key caps and the sounds. Each test opens the toy afresh, and the results depend on
 * time: a short hold on delete takes one character, a longer one starts the repeat. The later
 * tests cover the limits of delete: two fingers down, and nothing left before the cursor.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/daZi/Tastiera.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Keyboard : public testing::Test {
 protected:
  explicit Keyboard(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_jianPan");
    game.wait(0.5f);
  }

  Ref<Tastiera> toy() { return game.find("*jianPan(Clone)")->get<Tastiera>(); }
  std::string text() { return toy()->scritta->text; }
  Vec2 key(const std::string& name) { return game.pointOf("*jianPan(Clone)/Keys/Key " + name); }
  Ref<Object> cap(const std::string& name) { return game.find("*jianPan(Clone)/Keys/Key " + name + "/Cap"); }
  void type(std::initializer_list<const char*> keys) {
    for (const char* each : keys) {
      game.tap(key(each));
      game.wait(0.1f);
    }
  }
  void hold(const std::string& name, float seconds) {
    game.down(0, key(name));
    game.wait(seconds);
    game.up(0);
    game.frames(2);
  }

  Play game;
};

using KeyboardLooks = InEveryLook<Keyboard>;
CALM_IN_EVERY_LOOK(KeyboardLooks);

TEST_P(KeyboardLooks, TypesLinesWithCapsShiftReturnAndDelete) {
  gallery("daZi-start");
  EXPECT_EQ(text(), "|");
  Audio::takeStarted();
  game.down(0, key("H"));
  game.wait(0.1f);
  EXPECT_NEAR(cap("H")->localPosition().y, PulsanteTastiera::kTravel, 1e-3f) << "the cap sinks under the finger";
  EXPECT_EQ(text(), "h|") << "caps starts on, so letters come small";
  game.up(0);
  game.wait(0.3f);
  EXPECT_NEAR(cap("H")->localPosition().y, 0, 1e-3f) << "and comes back up";
  const std::vector<std::string> heard = Audio::takeStarted();
  EXPECT_THAT(heard, Contains(HasSubstr("daZi/down")));
  EXPECT_THAT(heard, Contains(HasSubstr("daZi/up")));

  type({"I", "space", "caps", "Y", "O", "U", "shift", "1|!"});
  EXPECT_EQ(text(), "hi YOU!|");
  EXPECT_LT(cap("caps")->localPosition().y, -0.1f) << "caps stays down while it is on";
  EXPECT_NEAR(cap("shift")->localPosition().y, PulsanteTastiera::kTravel, 1e-3f);
  gallery("daZi-play");

  // Both toggles are pressed back before the second line, so O and K come small again.
  type({"shift", "caps", "return", "O", "K"});
  EXPECT_EQ(text(), "hi YOU!\nok|");
  EXPECT_NEAR(cap("caps")->localPosition().y, 0, 1e-3f) << "pressed again, it rises";
  // 0.05 seconds is shorter than tempoRipetizione, 0.15 by default, so only the press itself
  // deletes.
  hold("delete", 0.05f);
  EXPECT_EQ(text(), "hi YOU!\no|");
  type({"delete", "delete"});
  EXPECT_EQ(text(), "hi YOU!|") << "delete after a line break takes the break";
  type({"1|!", "2|@"});
  EXPECT_EQ(text(), "hi YOU!12|");
  gallery("daZi-end");
}

TEST_F(Keyboard, HoldingDeleteRepeatsEveryTickAfterThePress) {
  for (int i = 0; i < 10; ++i) type({"A"});
  ASSERT_EQ(text(), "aaaaaaaaaa|");
  hold("delete", 1);
  // The press takes one, and the repeat six more, a seventh falling on the very second.
  EXPECT_GE(std::ssize(text()), 3);
  // The sizes count the cursor: ten letters and the cursor make 11, less 7 deletions leaves 4,
  // less 8 leaves 3.
  EXPECT_LE(std::ssize(text()), 4);
  EXPECT_FALSE(toy()->repeating());
  const std::string left = text();
  game.wait(0.5f);
  EXPECT_EQ(text(), left) << "the release stops it";
}

TEST_F(Keyboard, DeleteWantsOneFingerAlone) {
  type({"A", "B"});
  game.down(1, {100, 100});
  game.frames(2);
  // Two fingers are down here, so both the press and its repeat are refused; one finger alone
  // would have emptied the text in this time.
  hold("delete", 0.5f);
  game.up(1);
  game.frames(2);
  EXPECT_EQ(text(), "ab|");
}

// A delete with nothing left before the cursor, and a release that ends no repeat, leave all as they are.
TEST_F(Keyboard, DeletingTheCursorAloneDoesNothing) {
  type({"A"});
  hold("delete", 0.6f);
  EXPECT_EQ(text(), "|");
  type({"delete"});
  EXPECT_EQ(text(), "|");
  toy()->StopCancella();
  EXPECT_FALSE(toy()->repeating());
  // Typing still works, which shows that the cursor survived the extra deletions.
  type({"B"});
  EXPECT_EQ(text(), "b|");
}

}  // namespace
}  // namespace calm
