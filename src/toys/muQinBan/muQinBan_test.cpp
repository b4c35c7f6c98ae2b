/*
 * Plays the xylophone with real touches and judges it by the clips that started and the bursts
 * that show. One test slides a finger over the bars, one rests it on a bar and then taps again,
 * and one holds a second finger down to silence them. Taking the started clips also empties the
 * list, so tests call for it before an action to drop earlier sounds.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Xylophone : public testing::Test {
 protected:
  explicit Xylophone(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_muQin");
    game.wait(0.5f);
  }

  Vec2 bar(int n) { return game.pointOf("*enterGame_muQin(Clone)/Bar" + std::to_string(n)); }

  /// The bars struck since last asked, by number, each once however many channels it sounds on.
  std::vector<int> struck() {
    std::vector<int> bars;
    std::string last;
    for (const std::string& clip : Audio::takeStarted()) {
      const std::size_t at = clip.find("muQinBan/note");
      if (at == std::string::npos) continue;
      // A strike may start its clip on two channels, one right after the other, so an equal
      // neighbour is the same strike. Two strikes in a row that chose the same take would also
      // count as one.
      if (clip == last) continue;
      last = clip;
      // The prefix "muQinBan/note" is 13 characters long, and stoi stops at the first character
      // that is not a digit, so "muQinBan/note3-" gives 3.
      bars.push_back(std::stoi(clip.substr(at + 13)));
    }
    return bars;
  }

  Play game;
};

using XylophoneLooks = InEveryLook<Xylophone>;
CALM_IN_EVERY_LOOK(XylophoneLooks);

TEST_P(XylophoneLooks, AFingerSlidUpAndBackDownRingsEachBarAsItEnters) {
  gallery("muQinBan-start");
  struck();
  // Up from the lowest bar to the highest, then back down two bars, without lifting.
  const std::vector<Vec2> path{bar(1), bar(8), bar(6)};
  game.down(0, path[0]);
  game.frames();
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    // Bars look for the finger once a frame, so it must not jump over one. Seven bar spacings in
    // 40 steps is less than a fifth of a spacing each, if the bars are evenly spaced.
    const int steps = 40;
    for (int step = 1; step <= steps; ++step) {
      game.move(0, lerp(path[leg - 1], path[leg], float(step) / steps));
      game.frames();
      if (leg == 1 && step == 22) gallery("muQinBan-play");
    }
  }
  game.up(0);
  game.frames(3);
  // Bar 8 comes once because the finger turns round on it without leaving it.
  EXPECT_THAT(struck(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 7, 6));
  game.wait(0.2f);
  gallery("muQinBan-end");
}

TEST_F(Xylophone, AFingerRestingOnABarRingsItOnceOnBothChannelsWithABurstUnderIt) {
  Audio::takeStarted();
  game.down(0, bar(3));
  game.wait(1);
  const std::vector<std::string> started = Audio::takeStarted();
  ASSERT_EQ(started.size(), 2u) << "one note, doubled on the second channel";
  EXPECT_EQ(started[0], started[1]);
  EXPECT_THAT(started[0], HasSubstr("muQinBan/note3-"));
  const Ref<Object> burst = game.find("*enterGame_muQin(Clone)/Burst3");
  EXPECT_TRUE(burst->activeInHierarchy());
  EXPECT_NEAR(game.pointOf(burst).y, bar(3).y, 5);
  for (const Ref<Object>& other : game.findAll("*enterGame_muQin(Clone)/Burst*"))
    EXPECT_EQ(other->activeInHierarchy(), other == burst) << "only the struck bar's burst shows: " << other->name;
  game.up(0);
  game.frames(2);
  game.tap(bar(3));
  EXPECT_THAT(struck(), ElementsAre(3)) << "lifting re-arms the bar";
}

TEST_F(Xylophone, WithTwoFingersDownNoBarRingsOrReArms) {
  game.down(0, bar(3));
  game.frames(2);
  struck();
  game.down(1, bar(6));
  game.frames(2);
  // Off bar 3 onto bar 4 and back, all while the second finger is down.
  game.move(0, bar(4));
  // With two touches down each bar's update returns early, so bar 3 keeps its toccato flag
  // although the finger has left it, and bar 4 is not struck.
  game.frames(3);
  game.move(0, bar(3));
  game.frames(3);
  EXPECT_THAT(struck(), IsEmpty());
  game.up(1);
  game.frames(3);
  EXPECT_THAT(struck(), IsEmpty()) << "bar 3 was never re-armed, so the lone finger left on it rings nothing";
  game.move(0, bar(4));
  game.frames(3);
  EXPECT_THAT(struck(), ElementsAre(4));
  game.up(0);
}

}  // namespace
}  // namespace calm
