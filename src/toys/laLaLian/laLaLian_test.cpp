#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "toys/laLaLian/Zipper.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class JacketZipper : public testing::Test {
 protected:
  explicit JacketZipper(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_laLaLian");
    game.wait(1);
  }

  Ref<Zipper> toy() { return game.find("*laLaLian(Clone)")->get<Zipper>(); }
  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }
  float sliderY() { return toy()->pirulino->position().y; }
  float mark(const char* name) { return game.find(std::string("*laLaLian(Clone)/Jacket/") + name)->position().y; }
  Vec2 slider() { return game.pointOf("*/Jacket/Slider"); }
  /// On the slider's grip, where the hanging tab ends, and as far above the slider.
  Vec2 below() { return slider() - Vec2(0, 160); }
  Vec2 above() { return slider() + Vec2(0, 150); }
  /// How far the top tooth of the left row stands out of its place.
  float parted() { return -game.find("*laLaLian(Clone)/Jacket/LeftRow/L0")->localPosition().x - 0.09f; }
  /// A finger that goes down at `from` and moves to `to`, a frame at a time, and stays down.
  void pull(Vec2 from, Vec2 to, int frames) {
    game.down(0, from);
    game.frames(2);
    for (int i = 1; i <= frames; ++i) {
      game.move(0, from + (to - from) * (float(i) / float(frames)));
      game.frames(1);
    }
  }
  void lift() {
    game.up(0);
    game.frames(1);
  }

  Play game;
};

using JacketZipperLooks = InEveryLook<JacketZipper>;
CALM_IN_EVERY_LOOK(JacketZipperLooks);

TEST_P(JacketZipperLooks, OpensUnderAPullOnTheTabAndANewOneDropsIn) {
  EXPECT_EQ(count(), "1");
  EXPECT_NEAR(toy()->range, 0.1f, 1e-4f) << "zipped up";
  EXPECT_NEAR(parted(), 0, 0.01f);
  gallery("laLaLian-start");

  Audio::takeStarted();
  const Vec2 from = below();
  pull(from, from - Vec2(0, 500), 40);
  EXPECT_LT(sliderY(), mark("Closed") - 2.5f) << "the slider follows the finger down";
  EXPECT_GT(toy()->range, 0.3f);
  EXPECT_GT(parted(), 0.5f) << "and the teeth above it are drawn apart";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("laLaLian/tooth")));
  EXPECT_GT(toy()->altoparlante->pitch, 1.3f) << "the ticks rise while the pull goes on";
  gallery("laLaLian-play");

  // On past the mark near the bottom, it springs open.
  for (int i = 1; i <= 40; ++i) {
    game.move(0, from - Vec2(0, 500 + 25.0f * float(i)));
    game.frames(1);
    if (toy()->isFineCerniera) break;
  }
  EXPECT_TRUE(toy()->isFineCerniera);
  lift();
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("laLaLian/open")));
  game.wait(0.5f);
  EXPECT_GT(parted(), 1.5f) << "all the teeth part at the end";
  EXPECT_TRUE(game.waitUntil([&] { return count() == "2"; }, 1));
  EXPECT_GT(toy()->container->position().y, 5) << "the next one comes from above";
  game.wait(0.9f);
  EXPECT_NEAR(toy()->container->position().y, 0, 1e-3f);
  EXPECT_NEAR(sliderY(), mark("Closed"), 1e-3f);
  EXPECT_NEAR(parted(), 0, 0.01f) << "zipped up again";
  EXPECT_TRUE(toy()->canInput);
  gallery("laLaLian-end");
}

TEST_F(JacketZipper, PullsOnlyTheWayTheTabPoints) {
  // The finger above the slider turns the tab up; pulling down then moves nothing until the finger has passed below.
  const float closed = sliderY();
  pull(above(), above() - Vec2(0, 100), 10);
  EXPECT_EQ(sliderY(), closed);
  EXPECT_GT(toy()->fineCatena->position().y, toy()->catenaSu->position().y) << "the tab turned up";
  lift();

  pull(below(), below() - Vec2(0, 300), 30);
  lift();
  game.frames(2);
  const float opened = sliderY();
  EXPECT_LT(opened, closed - 1.5f);
  EXPECT_EQ(toy()->dentiFatti, 0) << "a release starts the rising ticks again";

  // With the tab hanging down, a pull up does nothing; turned up, it closes, but never past the top.
  game.wait(2);
  pull(below(), below() + Vec2(0, 100), 10);
  EXPECT_EQ(sliderY(), opened);
  lift();
  pull(above(), above() + Vec2(0, 700), 50);
  EXPECT_NEAR(sliderY(), closed, 1e-4f);
  lift();
}

TEST_F(JacketZipper, RestartsTheRisingTicksWhenThePullTurns) {
  const Vec2 from = below();
  pull(from, from - Vec2(0, 300), 30);
  EXPECT_GT(toy()->dentiFatti, 4);
  // Up past the slider, where the tab turns and takes the slider back up.
  for (int i = 1; i <= 60 && toy()->vecchiaDirezione < 0; ++i) {
    game.move(0, from - Vec2(0, 300 - 8.0f * float(i)));
    game.frames(1);
  }
  EXPECT_GT(toy()->vecchiaDirezione, 0) << "closing now";
  EXPECT_LE(toy()->dentiFatti, 1);
  lift();
}

TEST_F(JacketZipper, RunsOnAfterAFlickHoweverTheFingerLifts) {
  const Vec2 from = below();
  pull(from, from - Vec2(0, 360), 6);
  // The finger rests a frame before it lifts, as it often does.
  game.frames(1);
  const float released = sliderY();
  lift();
  EXPECT_LT(toy()->distanzaDaPercorrere, -0.1f);
  game.wait(0.5f);
  EXPECT_LT(sliderY(), released - 0.2f) << "the slider ran on";
  EXPECT_EQ(toy()->distanzaDaPercorrere, 0);

  // A slow pull that stops leaves it where it is.
  pull(below(), below() - Vec2(0, 60), 30);
  game.frames(10);
  const float stopped = sliderY();
  lift();
  game.wait(0.5f);
  EXPECT_EQ(sliderY(), stopped);
}

}  // namespace
}  // namespace calm
