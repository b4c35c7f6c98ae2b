/*
 * Draws with simulated fingers at world points turned into screen points, then looks at the stroke
 * objects, the brush, the buttons and the sounds. The first test goes through the life of strokes
 * in order: a tap, a slow stroke, two more, undo, hiding the brush and clear. The second removes a
 * stroke in the short time when its head still glides. Both count strokes as children of one
 * container, so each step relies on what the earlier ones left there.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class InkBrush : public testing::Test {
 protected:
  explicit InkBrush(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_shuiMo");
    game.wait(0.5f);
  }

  // The drawing is taken to lie at a depth of 0, so two coordinates are enough to name a point.
  static Vec2 at(float x, float y) { return Vec2(Camera::main()->worldToScreen({x, y, 0})); }
  std::vector<Ref<Object>> strokes() { return game.find("*shuiMo(Clone)/Strokes")->children(); }
  float brushAlpha() { return game.find("*shuiMo(Clone)/Brush")->get<SpriteRenderer>()->tint().a; }
  bool shown(const char* button) {
    return game.find("*shuiMo(Clone)/GameCanvas/Buttons")->find(button)->activeInHierarchy();
  }
  /// Draws through world points and lifts the finger at the last.
  void draw(std::vector<Vec2> through, float seconds = 0.8f) {
    for (Vec2& point : through) point = at(point.x, point.y);
    game.stroke(through, seconds);
  }

  Play game;
};

using InkBrushLooks = InEveryLook<InkBrush>;
CALM_IN_EVERY_LOOK(InkBrushLooks);

TEST_P(InkBrushLooks, StrokesFollowTheFingerSoftlyAndAreUndoneAndCleared) {
  gallery("shuiMo-start");
  EXPECT_FALSE(shown("Undo"));
  // Empties the record of started sounds, so that the check after the tap sees those of the tap
  // alone.
  Audio::takeStarted();
  game.tap(at(0, 2));
  game.frames(3);
  EXPECT_THAT(strokes(), IsEmpty()) << "a press that does not move draws nothing";
  EXPECT_THAT(Audio::takeStarted(), IsEmpty());

  game.down(0, at(-3, 4));
  game.frames(2);
  // Thirty small steps of 0.2 and -0.1 lead from (-3, 4) to (3, 1), the point the head is measured
  // against below.
  for (int step = 1; step <= 30; ++step)
    game.move(0, at(-3 + 0.2f * float(step), 4 - 0.1f * float(step))), game.frames(1);
  ASSERT_EQ(strokes().size(), 1u);
  const Ref<Object> first = strokes()[0];
  // The two bounds belong together: the head must lag, but by no more than a stroke at this pace
  // explains.
  EXPECT_GT(glm::distance(Vec2(first->position()), Vec2(3, 1)), 0.05f) << "the head trails the finger";
  EXPECT_LT(glm::distance(Vec2(first->position()), Vec2(3, 1)), 1.5f);
  EXPECT_EQ(game.find("*shuiMo(Clone)/Brush")->position(), first->position()) << "the brush rides on the head";
  // The brush fades in within 0.1 seconds, which is long over after thirty frames of drawing.
  EXPECT_GT(brushAlpha(), 0.9f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shuiMo/swish")));
  EXPECT_TRUE(shown("Undo") && shown("Clear"));
  gallery("shuiMo-play");
  game.up(0);
  game.wait(1);
  // The limit of 1 is the distance at which the finishing glide may stop, so the head need not
  // reach the point itself.
  EXPECT_LT(glm::distance(Vec2(first->position()), Vec2(3, 1)), 1) << "the head glides on to where the finger lifted";
  EXPECT_LT(brushAlpha(), 0.05f);

  draw({{-3, -1}, {-1, -3}, {1, -1}, {3, -3}});
  draw({{-3, -4}, {0, -5}, {3, -4}});
  game.wait(1);
  ASSERT_EQ(strokes().size(), 3u);
  game.tap("*/Buttons/Undo");
  game.frames(2);
  EXPECT_EQ(strokes().size(), 2u);
  // Undo reaches back one stroke and then hides its button, while two strokes are left for Clear
  // to remove.
  EXPECT_FALSE(shown("Undo"));
  EXPECT_TRUE(shown("Clear"));

  const Ref<Object> brush = game.find("*shuiMo(Clone)/Brush");
  game.tap("*/Buttons/BrushShown");
  EXPECT_FALSE(brush->activeSelf());
  game.tap("*/Buttons/BrushShown");
  EXPECT_TRUE(brush->activeSelf());
  gallery("shuiMo-end");

  game.tap("*/Buttons/Clear");
  game.frames(2);
  EXPECT_THAT(strokes(), IsEmpty());
  game.home();
  game.wait(1);
}

// Undoing or clearing a stroke whose head still glides on after the lift ends that glide with it. A second finger
// waits on the button, so that it lets go while the head is still far from where the first finger lifted.
TEST_F(InkBrush, UndoAndClearEndTheGlideOfTheStrokeTheyRemove) {
  for (const char* button : {"Undo", "Clear"}) {
    game.down(0, at(-4, 6));
    game.frames(2);
    // A press alone makes no stroke, so this small move is needed to begin one before the jump.
    game.move(0, at(-3.8f, 5.8f)), game.frames(1);
    game.down(1, game.pointOf(std::string("*/Buttons/") + button));
    game.frames(2);
    // The finger leaps about 12.5 units in one frame. The head covers a share of that, so it is
    // still far behind when the finger lifts.
    game.move(0, at(4, -4)), game.frames(1);
    game.up(0), game.frames(1);
    const Ref<Object> stroke = strokes().back();
    // Guards the test itself: with the glide already over, the checks below would pass without
    // having tried anything.
    ASSERT_GT(glm::distance(Vec2(stroke->position()), Vec2(4, -4)), 1.5f) << "the head is still on its way";
    game.up(1);
    game.wait(1);
    // A glide that went on moving a destroyed stroke would show up as an error here, even though
    // the stroke is gone.
    EXPECT_EQ(errorCount(), 0) << button;
    EXPECT_THAT(strokes(), IsEmpty()) << button;
  }
}

}  // namespace
}  // namespace calm
