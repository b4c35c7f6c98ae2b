/*
 * Follows the mirrored painting from its demonstration through touch strokes, undo and clearing,
 * judging it by the children of the Strokes object. Each painted line adds two children, the
 * stroke and then its twin, so the second line is found at indices 2 and 3. The paths given to
 * paint() are where the pen should go, not the finger.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/host/Options.h"
#include "engine/render/Camera.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class MirrorPainting : public testing::Test {
 protected:
  explicit MirrorPainting(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_duiChen");
  }

  /// Where a finger goes to put the pen on a world point: the pen lies left of and above the finger.
  static Vec2 fingerFor(float x, float y) {
    // Reverses the pen's offset in MirrorPaint.cpp and must change together with its two shares.
    // On a screen of 1000 by 2000, a pen wanted at (350, 1060) needs the finger at (500, 1000).
    return Vec2(Camera::main()->worldToScreen({x, y, 0})) + Vec2(0.15f, -0.03f) * Screen::size();
  }
  std::vector<Ref<Object>> strokes() { return game.find("*duiChen(Clone)/Strokes")->children(); }
  Ref<Object> inCanvas(const char* name) { return game.find("*duiChen(Clone)/GameCanvas")->findBelow(name); }
  bool canDraw() { return game.field("*duiChen(Clone)", "MirrorPaint", "canDraw").asBool(); }
  void paint(std::vector<Vec2> through, float seconds = 0.7f) {
    for (Vec2& point : through) point = fingerFor(point.x, point.y);
    game.stroke(through, seconds);
  }
  // Positions compare only where the two lines end; the point count shows that the twin was drawn
  // along the way and not just placed there.
  static void expectMirrored(Ref<Object> stroke, Ref<Object> mirrored) {
    EXPECT_NEAR(mirrored->position().x, -stroke->position().x, 1e-4f);
    EXPECT_NEAR(mirrored->position().y, stroke->position().y, 1e-4f);
    EXPECT_GT(mirrored->get<WorldTrail>()->pointCount(), 10);
  }

  Play game;
};

using MirrorPaintingLooks = InEveryLook<MirrorPainting>;
CALM_IN_EVERY_LOOK(MirrorPaintingLooks);

TEST_P(MirrorPaintingLooks, TheDemonstrationPaintsAHeartThenEveryStrokeIsMirrored) {
  Audio::takeStarted();
  // With MirrorDemo's default times the demonstration lasts 0.6 + 2.8 = 3.4 s. It is still running
  // after these 2 s and the 0.7 s stroke below, and over after the second wait.
  game.wait(2);
  EXPECT_FALSE(canDraw());
  EXPECT_TRUE(inCanvas("Watch")->activeInHierarchy()) << "the screen says why a finger does nothing yet";
  paint({{-3, -4}, {-1, -4}});
  ASSERT_EQ(strokes().size(), 2u) << "only the demonstration paints";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("duiChen/paint")));
  gallery("duiChen-start");
  game.wait(2);
  ASSERT_TRUE(canDraw());
  EXPECT_TRUE(inCanvas("Draw")->activeInHierarchy());
  const Ref<Object> hand = game.find("*duiChen(Clone)/Hand");
  ASSERT_TRUE(hand);
  expectMirrored(strokes()[0], strokes()[1]);

  // The finger goes down and up without a move, so follow() never reaches beginPair().
  game.tap(fingerFor(-2, -3));
  game.frames(3);
  EXPECT_EQ(strokes().size(), 2u) << "a press that lifts without moving paints nothing";
  EXPECT_FALSE(hand->activeSelf()) << "the hand's invitation is taken at the first press";

  paint({{-3, -3}, {-2, -1}, {-1, -3}, {-0.5f, -1.5f}});
  ASSERT_EQ(strokes().size(), 4u);
  expectMirrored(strokes()[2], strokes()[3]);
  // Tells the two apart: the stroke under the pen is the left one, as the path was given.
  EXPECT_LT(strokes()[2]->position().x, 0);
  gallery("duiChen-play");

  paint({{-3, 5}, {-1, 5.5f}});
  ASSERT_EQ(strokes().size(), 6u);
  game.tap(game.pointOf(inCanvas("Undo")));
  game.frames(2);
  EXPECT_EQ(strokes().size(), 4u) << "undo takes back the last pair";
  EXPECT_FALSE(inCanvas("Undo")->activeSelf());
  game.tap(fingerFor(-2, 2));
  game.frames(3);
  EXPECT_EQ(strokes().size(), 4u) << "after undo nothing is painted until a stroke moves";
  gallery("duiChen-end");

  game.tap(game.pointOf(inCanvas("Clear")));
  game.frames(2);
  EXPECT_THAT(strokes(), IsEmpty());
  // Cancella() hides the undo button alone, so this one stays even with nothing left to clear.
  EXPECT_TRUE(inCanvas("Clear")->activeSelf());
  game.home();
  game.wait(1);
}

}  // namespace
}  // namespace calm
