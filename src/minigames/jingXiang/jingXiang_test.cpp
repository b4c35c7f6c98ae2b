#include "driver/PlayTest.h"
#include "engine/effects/Line.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_jingXiang";
constexpr const char* kRoot = "*jingXiang(Clone)";

Json field(Play& game, const char* name) { return game.field(kRoot, kKey, name); }
int strokes(Play& game) { return int(game.find("*/Lines")->childCount()); }
int finished(Play& game) { return int(field(game, "curUsrLines").size()); }

/// The points of the newest stroke and of its mirror image.
std::pair<Polyline, Polyline> newestStroke(Play& game) {
  const Ref<Object> stroke = game.find("*/Lines")->children().back();
  return {stroke->find("lineRender")->get<WorldLine>()->points,
          stroke->find("lineRenderJingXiang")->get<WorldLine>()->points};
}

/// A finger across the paper, as a player draws: along the points, and then lifted.
void draw(Play& game, std::vector<Vec2> way, float seconds = 1) { game.stroke(way, seconds); }

Vec2 onPaper(float x, float y) { return {540 + x, Screen::size().y / 2 + 147 + y}; }
/// Where the finger goes for the pencil's point to be at that place of the paper.
Vec2 penAt(float x, float y) { return onPaper(x + 0.15f * 1080, y - 0.025f * Screen::size().y); }

using MirrorDrawingLooks = InEveryLook<PlayTest>;
CALM_IN_EVERY_LOOK(MirrorDrawingLooks);

TEST_P(MirrorDrawingLooks, DrawsEveryStrokeTwiceAboutTheMiddleOfThePaper) {
  game.launch(kKey);
  game.wait(3);
  // The demonstration draws half a heart, and the mirror the rest; meanwhile the paper takes no stroke.
  EXPECT_TRUE(field(game, "isPlayingTeach").asBool());
  // The advice says to watch, and nods at a finger that tries to draw.
  const Ref<Object> watch = game.find("*/Watch");
  ASSERT_TRUE(watch);
  EXPECT_FALSE(game.find("*/Hint"));
  game.down(0, onPaper(0, 0));
  game.frames(4);
  EXPECT_GT(watch->localScale().x, 1.03f);
  game.up(0);
  draw(game, {onPaper(0, 0), onPaper(200, 200)}, 0.5f);
  EXPECT_EQ(strokes(game), 1);
  EXPECT_FALSE(game.find("*/Buttons"));
  gallery("jingXiang-start");
  game.run("sounds");
  ASSERT_TRUE(game.waitUntil([&] { return field(game, "canDraw").asBool(); }));
  EXPECT_EQ(strokes(game), 0) << "the demonstration is taken away";
  EXPECT_TRUE(game.find("*/Buttons"));
  EXPECT_FALSE(game.find("*/Watch")) << "the advice to watch lasts until the paper takes the finger";
  EXPECT_TRUE(game.find("*/Hint"));

  // A stroke and its mirror image, point for point; the pencil draws left of and above the finger.
  draw(game, {onPaper(0, -200), onPaper(250, 0), onPaper(250, 300)}, 1.2f);
  EXPECT_EQ(finished(game), 1);
  auto [drawn, mirrored] = newestStroke(game);
  ASSERT_GT(drawn.size(), 10u);
  ASSERT_EQ(drawn.size(), mirrored.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i], Vec3(-mirrored[i].x, mirrored[i].y, mirrored[i].z));
  }
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("jingXiang/pen"));
  EXPECT_GT(game.state()["bar"].asFloat(), 0);

  // Far to the left, the pencil stops at the paper's edge, and its mirror at the other.
  draw(game, {onPaper(-380, 0), onPaper(-520, 100)}, 0.5f);
  std::tie(drawn, mirrored) = newestStroke(game);
  EXPECT_EQ(drawn.back().x, -3.8f);
  EXPECT_EQ(mirrored.back().x, 3.8f);

  // Running off the paper, down to the buttons, ends the stroke there.
  game.down(0, onPaper(100, 0));
  game.wait(0.1f);
  game.move(0, onPaper(120, -150));
  game.wait(0.2f);
  // The pencil's point is left of and above the finger, which would hide it.
  EXPECT_THAT(game.find("*/Pen")->position(),
              IsNear(Vec3((120 - 0.15f * 1080) / 120, (147 - 150 + 0.025f * Screen::size().y) / 120, 0), 0.02f));
  gallery("jingXiang-play");
  game.move(0, game.pointOf("*/Buttons") + Vec2(0, -40));
  game.wait(0.1f);
  EXPECT_EQ(finished(game), 3);
  game.up(0);
  game.frames(2);

  // Undo takes the newest away; clear takes them all.
  game.tap("*/canel");
  EXPECT_EQ(strokes(game), 2);
  EXPECT_EQ(finished(game), 2);
  game.tap("*/close");
  EXPECT_EQ(strokes(game), 0);
  game.tap("*/canel");
  EXPECT_EQ(finished(game), 0);

  // A butterfly, drawn until the bar is full.
  const std::vector<std::vector<Vec2>> wings{
      {penAt(-20, 60), penAt(-200, 330), penAt(-380, 360), penAt(-400, 200), penAt(-250, 60), penAt(-30, 20)},
      {penAt(-30, 0), penAt(-260, -40), penAt(-340, -200), penAt(-220, -300), penAt(-90, -200), penAt(-20, -20)},
      {penAt(-14, 150), penAt(-40, 230), penAt(-110, 300)},
      {penAt(-250, 230), penAt(-300, 260), penAt(-270, 200), penAt(-250, 230)},
      {penAt(-220, -140), penAt(-250, -180), penAt(-200, -200), penAt(-220, -140)},
  };
  for (int round = 0; round < 12 && !game.state()["popup"].asBool(); ++round) {
    for (const auto& wing : wings) draw(game, wing, 1.5f);
    if (round == 0) gallery("jingXiang-end");
    game.tap("*/close");
  }
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); }, 3));
  game.closePopup();
}

}  // namespace
}  // namespace calm
