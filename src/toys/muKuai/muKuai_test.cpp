/*
 * Plays the box of blocks through in one run per look: the walls' places, a bar still empty after
 * settling, a block that follows the finger, then strokes that topple the stack. The order
 * matters, as each step starts from the blocks as the last one left them.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

using testing::Contains;

struct Walls {
  float left, right;
};

class Blocks : public testing::Test {
 protected:
  explicit Blocks(Options options) : game(std::move(options)) {}
  Play game;
};
using BlocksLooks = InEveryLook<Blocks>;
CALM_IN_EVERY_LOOK(BlocksLooks);

TEST_P(BlocksLooks, AreStackedAndToppledInsideTheBox) {
  const int height = GetParam().height;
  const Walls walls = height == 1920 ? Walls{-3.316f, 3.313f} : Walls{-2.750f, 2.749f};
  game.launch("enterGame_muKuai");
  // Outlasts the one second after which canCheckAddJieYaZhi turns true, so the empty bar below is
  // read with that flag already set.
  game.wait(2);
  gallery("muKuai-start");
  EXPECT_NEAR(game.find("*/LeftSide")->position().x, walls.left, 0.001f);
  EXPECT_NEAR(game.find("*/RightSide")->position().x, walls.right, 0.001f);
  EXPECT_THAT(Audio::takeStarted(), Contains("muKuai/high"));
  EXPECT_EQ(game.state()["bar"].asFloat(), 0) << "settling is not play";

  const Vec2 dome = game.pointOf("*/Dome"), aloft = dome + Vec2(0, 800);
  game.down(0, dome);
  game.frames(2);
  game.move(0, aloft);
  game.wait(1);
  EXPECT_THAT(game.pointOf("*/Dome"), IsNear(aloft, 12));
  gallery("muKuai-play");
  game.up(0);

  for (const char* block : {"*/Gate", "*/Post2", "*/Cube-a", "*/Beam"}) {
    game.stroke({game.pointOf(block), {1070, 500}, {540, height - 10}, {10, 10}}, 0.7f);
    game.closePopup();
  }
  game.wait(3);
  gallery("muKuai-end");
  EXPECT_GT(game.state()["bar"].asFloat(), 3);
  for (const Ref<Object>& block : game.find("*/Blocks")->children()) {
    // The rectangle starts half a unit inside each wall: for the 1920 screen, x runs from -2.816
    // to 2.813.
    EXPECT_TRUE(Rect(walls.left + 0.5f, -4.3f, walls.right - walls.left - 1, 8).contains(block->position()))
        << block->name;
  }
}

}  // namespace
}  // namespace calm
