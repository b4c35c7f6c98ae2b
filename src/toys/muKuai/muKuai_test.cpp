#include "driver/Testing.h"
#include "engine/audio/Audio.h"

namespace calm {
namespace {

using testing::Contains;

struct Shape {
  int height;
  float leftWall, rightWall;
};

class Blocks : public testing::TestWithParam<Shape> {};

TEST_P(Blocks, AreStackedAndToppledInsideTheBox) {
  const Shape& shape = GetParam();
  Play game({.screen = {1080, shape.height}});
  game.launch("enterGame_muKuai");
  game.wait(2);
  if (shape.height == 1920) game.gallery("muKuai-start");
  EXPECT_NEAR(game.find("*/LeftSide")->position().x, shape.leftWall, 0.001f);
  EXPECT_NEAR(game.find("*/RightSide")->position().x, shape.rightWall, 0.001f);
  EXPECT_THAT(Audio::takeStarted(), Contains("muKuai/high"));
  EXPECT_EQ(game.state()["bar"].asFloat(), 0) << "settling is not play";

  const Vec2 dome = game.pointOf("*/Dome"), aloft = dome + Vec2(0, 800);
  game.down(0, dome);
  game.frames(2);
  game.move(0, aloft);
  game.wait(1);
  EXPECT_THAT(game.pointOf("*/Dome"), IsNear(aloft, 12));
  if (shape.height == 1920) game.gallery("muKuai-play");
  game.up(0);

  for (const char* block : {"*/Gate", "*/Post2", "*/Cube-a", "*/Beam"}) {
    game.stroke({game.pointOf(block), {1070, 500}, {540, shape.height - 10}, {10, 10}}, 0.7f);
    game.closePopup();
  }
  game.wait(3);
  if (shape.height == 1920) game.gallery("muKuai-end");
  EXPECT_GT(game.state()["bar"].asFloat(), 3);
  for (const Ref<Object>& block : game.find("*/Blocks")->children()) {
    EXPECT_TRUE(Rect(shape.leftWall + 0.5f, -4.3f, shape.rightWall - shape.leftWall - 1, 8).contains(block->position()))
        << block->name;
  }
}

INSTANTIATE_TEST_SUITE_P(, Blocks, testing::Values(Shape{1920, -3.316f, 3.313f}, Shape{2400, -2.750f, 2.749f}),
                         [](const auto& shape) { return std::to_string(shape.param.height); });

}  // namespace
}  // namespace calm
