/*
 * Throws the dice by shake and by key and compares the toy's score with the pips counted in the
 * rendered picture. Each roll is awaited through the toy's own roll counter, which rises once both
 * dice lie still. Further tests check that the dice end up flat after shakes of differing
 * strength, and what a shake and the Space key do while a sum is showing.
 */
#include <set>

#include "driver/Looks.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "toys/shaiZi/Dado.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Half a die's edge, which is also the height of its middle when it lies flat on a floor at y = 0,
// and the step between pips on a face.
constexpr float kHalfSide = 0.575f, kPipSpacing = 0.25f;

class Dice : public testing::Test {
 protected:
  explicit Dice(Options options = {}) : game(std::move(options)) { game.launch("enterGame_shaiZi"); }

  int count(const char* field) { return game.field("*shaiZi(Clone)", "Dadi", field).asInt(); }
  std::string text(const char* pattern) { return game.find(pattern)->get<Text>()->text; }
  float bar() { return game.state()["bar"].asFloat(); }
  // Compares for equality, so each throw must raise the counter by exactly one. False if the limit
  // runs out first.
  bool waitForRoll(int roll) {
    return game.waitUntil([&] { return count("rolls") == roll; }, 6);
  }

  /// Counts the pips on a die's upper face in the picture, as a player would.
  static int pipsSeen(const Bitmap& picture, Object& die) {
    std::vector<Vec3> axes{die.right(), die.up(), die.forward()};
    // Sorted by how upright they are, the first two axes span the upper face, whichever way the
    // die fell.
    std::ranges::sort(axes, {}, [](Vec3 axis) { return std::abs(axis.y); });
    int pips = 0;
    for (int spot = 0; spot < 9; ++spot) {
      // The nine spots form a 3 by 3 grid around the face's middle. Spot 5 gives 5 % 3 - 1 = 1 and
      // 5 / 3 - 1 = 0, so it lies 0.25 along the first axis.
      const Vec3 across = (axes[0] * float(spot % 3 - 1) + axes[1] * float(spot / 3 - 1)) * kPipSpacing;
      const Vec3 seen = Camera::main()->worldToViewport(die.position() + kUp * kHalfSide + across);
      // A dark pixel, with green below 140, counts as a pip. The comparison adds 1 or 0.
      pips += picture.at(int(seen.x * float(picture.width)), int(seen.y * float(picture.height))).g < 140;
    }
    return pips;
  }

  Play game;
};

using DiceLooks = InEveryLook<Dice>;
CALM_IN_EVERY_LOOK(DiceLooks);

TEST_P(DiceLooks, AreThrownByAShakeOrTheKeyAndReadAsTheyLie) {
  gallery("shaiZi-start");
  EXPECT_TRUE(game.find("*/Hint/Keys"));
  EXPECT_FALSE(game.find("*/Hint/Phone"));
  std::set<int> faces;
  int sevens = 0;
  // Stops early once all six faces and at least one seven have turned up; 40 rolls is the limit.
  for (int roll = 1; roll <= 40 && (faces.size() < 6 || sevens == 0); ++roll) {
    roll % 2 ? game.shake() : game.key("X");
    game.frames(7);
    if (roll == 1) gallery("shaiZi-play");
    ASSERT_TRUE(waitForRoll(roll));
    const Bitmap picture = game.picture();
    int sum = 0;
    for (const char* name : {"*/Die1", "*/Die2"}) {
      const int pips = pipsSeen(picture, *game.find(name));
      faces.insert(pips);
      sum += pips;
    }
    sevens += sum == 7;
    EXPECT_EQ(text("*/Scores/Sum"), std::to_string(sum));
    EXPECT_EQ(text("*/Rolls/Count"), std::to_string(roll));
    EXPECT_EQ(text("*/Wins/Count"), std::to_string(sevens));
    EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shaiZi/knock")).Times(testing::Ge(4)));

    const float before = bar();
    game.wait(0.5f);
    if (sum == 7) gallery("shaiZi-end");
    // Together with the half second before, 1.6 s have passed since the score, just beyond the
    // toy's delay of 1.5 s for progress.
    game.wait(1.1f);
    EXPECT_EQ(bar(), std::min(100.f, before + (sum == 7 ? 10 : 7)));
    game.wait(0.5f);
    game.closePopup();
  }
  EXPECT_EQ(faces, (std::set{1, 2, 3, 4, 5, 6}));
  EXPECT_GT(sevens, 0);
}

TEST_F(Dice, AlwaysComeToRestFlatInTheTray) {
  for (int roll = 1; roll <= 30; ++roll) {
    // Every fifth shake has strength 2, the others 0.1 to 0.4: roll 3 gives 0.3 and roll 10 gives
    // 2.
    InputDevice::shake(roll % 5 == 0 ? 2 : 0.1f * float(roll % 5));
    ASSERT_TRUE(waitForRoll(roll));
    for (const char* name : {"*/Die1", "*/Die2"}) {
      // The tolerance matches the one in DieTipper, which tips off a stuck die that lies higher
      // than this.
      EXPECT_NEAR(game.find(name)->position().y, kHalfSide, 0.03f) << "roll " << roll;
    }
    game.wait(2);
    game.closePopup();
  }
}

TEST_F(Dice, IgnoreShakesWhileTheSumShowsButSpaceReadsThemAgain) {
  game.shake();
  ASSERT_TRUE(waitForRoll(1));
  const Vec3 lying = game.find("*/Die1")->position();
  // The trigger is off while the sum shows, so this shake must leave the die where it lies.
  game.shake();
  EXPECT_THAT(game.find("*/Die1")->position(), IsNear(lying, 0.02f));

  game.key("Space");
  game.wait(2);
  EXPECT_EQ(count("rolls"), 2);
  // The dice haven't moved, so both readings give the same sum and both report: 10 + 10 for a
  // seven, otherwise 7 + 7.
  EXPECT_EQ(bar(), text("*/Scores/Sum") == "7" ? 20 : 14) << "the first reading still counts";
  EXPECT_EQ(game.find("*/Scores/Sum")->localScale().y, 0);
}

}  // namespace
}  // namespace calm
