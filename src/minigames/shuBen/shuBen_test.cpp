#include "driver/PlayTest.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_shuBen";
constexpr const char* kRoot = "*shuBen(Clone)";
constexpr const char* kComponent = "enterGame_chouHongBao";

class RedEnvelopes : public GameTest {
 protected:
  explicit RedEnvelopes(Options options = {}) : GameTest(kKey, std::move(options), 1) {}

  Ref<Object> envelope() { return game.find("*/Table/*"); }
  int notesLeft() { return envelope()->find("qian")->childCount(); }
  int notesOut() { return envelope()->find("chouChu")->childCount(); }
  bool hintShows() { return envelope()->find("title")->activeInHierarchy(); }

  /// A finger drawn up the screen by `share` of its height in `seconds`, from low in the middle.
  void swipe(float share, float seconds, float across = 0) {
    const Vec2 from{540, 500};
    game.drag(from, from + Vec2(across, share * float(Screen::height())), seconds);
  }
  /// The quickest pull there is: down in one frame, up a quarter of the screen higher in the next.
  void flick() {
    game.down(0, {540, 500});
    game.frames(1);
    game.move(0, {540, 500 + 0.25f * float(Screen::height())});
    game.up(0);
    game.frames(1);
  }

  /// A flick, and time for the bar to take its step: it takes none while it is still filling from the last.
  void pull() {
    flick();
    game.wait(0.1f);
  }

  /// Pulls out every note; waits for the next envelope.
  void empty() {
    while (notesLeft() > 0) pull();
    game.closePopup();
    ASSERT_TRUE(game.waitUntil([&] { return envelope() && notesOut() == 0; }));
  }
};

using RedEnvelopesLooks = InEveryLook<RedEnvelopes>;
CALM_IN_EVERY_LOOK(RedEnvelopesLooks);

TEST_P(RedEnvelopesLooks, NotesSlideOutOneASwipeAndANewEnvelopeFollows) {
  gallery("shuBen-start");
  ASSERT_TRUE(hintShows());
  const int notes = notesLeft();
  ASSERT_GE(notes, 3);
  game.run("sounds");

  const Ref<Object> top = envelope()->find("qian")->child(notes - 1);
  const float startY = top->position().y;
  swipe(0.3f, 0.2f);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("shuBen/slide"));
  EXPECT_FALSE(hintShows());
  // The note is not gone: it rises out of the envelope and stays in sight above it.
  game.frames(10);
  EXPECT_GT(top->position().y, startY);
  EXPECT_TRUE(top->activeInHierarchy());
  game.wait(1);
  EXPECT_EQ(top->parent()->name, "chouChu");
  EXPECT_GT(top->position().y, startY + 800);
  EXPECT_LT(game.pointOf(top).y, float(Screen::height()));
  EXPECT_FLOAT_EQ(bar(), 2);

  swipe(0.3f, 0.2f);
  game.wait(0.6f);
  gallery("shuBen-play");

  // The last note of an envelope adds nothing to the bar, and two seconds later another envelope lies there.
  while (notesLeft() > 1) flick();
  const float before = bar();
  flick();
  game.wait(1);
  EXPECT_FLOAT_EQ(bar(), before);
  EXPECT_EQ(notesLeft(), 0);
  EXPECT_EQ(notesOut(), notes);
  gallery("shuBen-end");
  game.wait(1.2f);
  EXPECT_GT(notesLeft(), 0);
  EXPECT_EQ(notesOut(), 0);
  EXPECT_FALSE(hintShows()) << "the hint is for the first envelope only";
}

struct Swipe {
  const char* name;
  float share, seconds, across;
  bool pulls;
};

class RedEnvelopeSwipes : public RedEnvelopes, public testing::WithParamInterface<Swipe> {};

TEST_P(RedEnvelopeSwipes, PullOnlyWhenQuickAndUpward) {
  const int notes = notesLeft();
  swipe(GetParam().share, GetParam().seconds, GetParam().across);
  game.frames(2);
  EXPECT_EQ(notesLeft(), GetParam().pulls ? notes - 1 : notes);
  EXPECT_EQ(bar(), GetParam().pulls ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(, RedEnvelopeSwipes,
                         testing::Values(Swipe{"Down", -0.3f, 0.2f, 0, false}, Swipe{"Sideways", 0, 0.2f, 400, false},
                                         Swipe{"TooShort", 0.09f, 0.1f, 0, false},
                                         Swipe{"ATenthQuickly", 0.101f, 0.15f, 0, true},
                                         Swipe{"ATenthSlowly", 0.101f, 0.25f, 0, false},
                                         Swipe{"LongAndSlantedUp", 0.4f, 0.3f, 300, true}),
                         [](const testing::TestParamInfo<Swipe>& info) { return info.param.name; });

TEST_F(RedEnvelopes, EachNoteButTheLastAddsTwoUpTo97AndATenthAbove) {
  int small = 0, large = 0;
  for (int pulls = 0; pulls < 600 && small < 3; ++pulls) {
    const float before = bar();
    const int left = notesLeft();
    pull();
    if (left > 1) {
      const float step = bar() - before;
      if (before <= 97) {
        ++large;
        EXPECT_FLOAT_EQ(step, 2) << "at " << before;
      } else {
        ++small;
        EXPECT_NEAR(step, 0.1f, 1e-4f) << "at " << before;
      }
    }
    if (game.state()["popup"].asBool() || !game.waitUntil([&] { return notesLeft() > 0; }, 3)) game.closePopup();
  }
  EXPECT_GT(large, 40);
  EXPECT_EQ(small, 3);
}

// The round ends while the bar is still filling from the note before, so that the report of the full bar arrives
// while the bar takes none. The new envelope must come all the same, when the popup closes.
TEST_F(RedEnvelopes, TheLastNoteOfAFullRoundBringsANewEnvelopeEvenWhileTheBarIsFilling) {
  const Ref<RankUI> rank = RankUI::Instance();
  bool tried = false;
  for (int envelopes = 0; envelopes < 60 && !tried; ++envelopes) {
    // From 88 on, the note before the last is a step of 2 that leaves the bar at 90 or more and still filling.
    while (notesLeft() > 2) pull();
    const float before = bar();
    if (before < 88 || before > 95) {
      ASSERT_NO_FATAL_FAILURE(empty());
      continue;
    }
    tried = true;
    const Ref<Object> emptied = envelope();
    game.down(0, {540, 500});
    game.frames(1);
    game.move(0, {540, 900});
    game.up(0);
    game.frames(1);
    ASSERT_EQ(notesLeft(), 1);
    ASSERT_GE(bar(), 90);
    ASSERT_FALSE(rank->canAdd) << "the bar should be filling still";
    flick();
    ASSERT_EQ(emptied->find("qian")->childCount(), 0);
    game.wait(2.5f);
    EXPECT_TRUE(game.state()["popup"].asBool()) << "the full bar is shown";
    EXPECT_EQ(envelope(), emptied) << "no envelope comes while the popup is up";
    game.closePopup();
    EXPECT_EQ(bar(), 0);
    ASSERT_TRUE(game.waitUntil([&] { return envelope() && envelope() != emptied; }, 3))
        << "the popup closed, and no new envelope came";
    EXPECT_GT(notesLeft(), 0);
    flick();
    EXPECT_FLOAT_EQ(bar(), 2);
  }
  EXPECT_TRUE(tried) << "no envelope ended at the moment wanted";
}

}  // namespace
}  // namespace calm
