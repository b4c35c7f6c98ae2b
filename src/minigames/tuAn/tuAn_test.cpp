/*
 * Plays the colouring game through simulated taps, drags and two-finger gestures, then checks part
 * colours, the progress bar, the picture's place and the zoom. The fixture looks the picture and
 * its parts up by path at each call, because undo and the next picture replace those objects.
 * Touch points are searched for on what a finger really meets, since parts can cover one another.
 */
#include "driver/PlayTest.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_tuAn";

class Colouring : public GameTest {
 protected:
  explicit Colouring(Options options = {}) : GameTest(kKey, std::move(options)) {}

  Ref<Object> picture() { return game.find("*/paintPar/*(Clone)"); }
  Ref<Object> part(const std::string& name) { return game.find("*/paintPar/*(Clone)/" + name); }
  Color colourOf(const std::string& name) { return part(name)->get<Image>()->color; }
  /// A point where the part is what a finger meets, as near its middle as there is one.
  Vec2 pointOn(Ref<Object> piece) {
    const Rect area = piece->rect();
    const Vec2 middle = game.pointOf(piece);
    std::optional<Vec2> best;
    // Samples the rectangle on a grid of 8 units, starting 4 in from the edge: a part 40 wide is
    // tried at 4, 12, 20, 28 and 36.
    for (float y = area.y + 4; y < area.y + area.height; y += 8) {
      for (float x = area.x + 4; x < area.x + area.width; x += 8) {
        const Vec2 at = middle + Vec2(x, y) * Vec2(piece->worldScale());
        const std::vector<PointerHit> hits = Pointer::hitsAt(at);
        // The first hit is what a finger would meet, so points where something else covers the
        // part are passed over.
        if (hits.empty() || hits.front().object != piece) continue;
        if (!best || glm::distance(at, middle) < glm::distance(*best, middle)) best = at;
      }
    }
    // An expectation rather than an assertion, because a function that returns a value cannot use
    // the fatal kind; the middle serves as fallback.
    EXPECT_TRUE(best) << piece->name << " cannot be touched";
    return best.value_or(middle);
  }
  void fill(const std::string& name) { game.tap(pointOn(part(name))); }
  void pick(const std::string& button) { game.tap("*/GameUI/" + button); }
};

const Color kWhite{1, 1, 1, 1};

using ColouringLooks = InEveryLook<Colouring>;
CALM_IN_EVERY_LOOK(ColouringLooks);

TEST_P(ColouringLooks, TapsFillPartsWithTheChosenColourAndTheNextPictureComes) {
  gallery("tuAn-start");
  ASSERT_EQ(picture()->name, "garden(Clone)");
  EXPECT_EQ(colourOf("Roof"), kWhite);

  // Red is chosen from the start.
  fill("Roof");
  EXPECT_EQ(colourOf("Roof"), Color(1, 77 / 255.f, 77 / 255.f, 1));
  EXPECT_EQ(bar(), 2);
  pick("mainColors/main3");
  EXPECT_TRUE(game.find("*/sonColors/sonColors_1 (3)"));
  // The first panel is merely inactive, so this relies on `find` passing over inactive objects.
  EXPECT_FALSE(game.find("*/sonColors/sonColors_1 (1)"));
  pick("sonColors/sonColors_1 (3)/color_1 (2)");
  EXPECT_TRUE(game.find("*/sonColors_1 (3)/color_1 (2)/select"));
  EXPECT_FALSE(game.find("*/sonColors_1 (3)/color_1 (1)/select"));
  for (const char* name : {"Meadow", "Crown", "Bush"}) fill(name);
  // This is the second shade of family 3 and not the main colour 77, 255, 78, so the shade has
  // replaced it.
  EXPECT_EQ(colourOf("Crown"), Color(143 / 255.f, 203 / 255.f, 90 / 255.f, 1));
  pick("mainColors/main2");
  const std::vector<Ref<Object>> ticks = game.findAll("*/mainColors/*/click");
  EXPECT_EQ(std::ranges::count_if(ticks, [](Ref<Object> tick) { return tick->activeSelf(); }), 1);
  EXPECT_TRUE(game.find("*/mainColors/main2/click"));
  for (const char* name : {"Sun", "Window1", "Window4", "Door"}) fill(name);
  pick("mainColors/main5");
  pick("sonColors/sonColors_1 (5)/color_1 (3)");
  fill("Sky");
  gallery("tuAn-play");
  // Nine fills so far: Roof, then three parts, then four, then Sky, at 2 each.
  EXPECT_EQ(bar(), 2 * 9);

  // Where the sun's rectangle is clear, the finger meets the sky behind it.
  const Ref<Object> sun = part("Sun");
  pick("mainColors/main6");
  // Aims 6 units inside the corner of the sun's rectangle. The sun must keep its colour while the
  // sky takes the new one.
  game.tap(game.pointOf(sun) + sun->rect().max() - Vec2(6));
  EXPECT_EQ(colourOf("Sun"), Color(254 / 255.f, 1, 77 / 255.f, 1));
  EXPECT_EQ(colourOf("Sky"), Color(1, 77 / 255.f, 252 / 255.f, 1));
  // Off the picture, nothing is filled.
  const float before = bar();
  game.tap(game.pointOf(picture()) + Vec2(0, 470));
  game.wait(1);
  EXPECT_EQ(bar(), before);

  // The last name is the first picture again: the order wraps round, and it comes back blank
  // although it was filled before.
  for (const char* next : {"owl(Clone)", "butterfly(Clone)", "mandala(Clone)", "garden(Clone)"}) {
    pick("Next");
    game.frames(2);
    ASSERT_EQ(picture()->name, next);
    // The first letter picks a part that the picture has: Roof in the garden, Heart in the
    // mandala, Body in the other two.
    EXPECT_EQ(colourOf(next[0] == 'g' ? "Roof" : next[0] == 'm' ? "Heart" : "Body"), kWhite);
    if (next[0] == 'm') {
      for (int n = 1; n <= 8; ++n) fill("Petal" + std::to_string(n));
      fill("Heart");
      gallery("tuAn-end");
    }
  }
  // Ten fills in the garden and nine in the mandala make 19.
  EXPECT_GE(bar(), 2 * 19);
}

// Three fills stack three pictures: blank, red roof, cyan roof. Undo walks back through them, and
// the position reached by dragging must survive each step.
TEST_F(Colouring, UndoStepsBackToTheBlankPictureWhereverItWasDragged) {
  fill("Roof");
  pick("mainColors/main4");
  fill("Roof");
  fill("Wall");
  // One finger moves the picture, and no part is filled by it.
  const Ref<Object> start = picture();
  const Vec3 was = start->localPosition();
  const Vec2 from = pointOn(part("Sky"));
  game.drag(from, from + Vec2(-150, -90), 0.4f);
  game.wait(0.1f);
  const Vec3 moved = picture()->localPosition();
  EXPECT_LT(moved.x, was.x - 100);
  EXPECT_LT(moved.y, was.y - 50);
  // The drag began on the sky, so a white sky shows that letting go did not count as a tap.
  EXPECT_EQ(colourOf("Sky"), kWhite);

  pick("Undo");
  EXPECT_EQ(colourOf("Wall"), kWhite);
  EXPECT_EQ(colourOf("Roof"), Color(77 / 255.f, 253 / 255.f, 1, 1));
  EXPECT_EQ(picture()->localPosition(), moved);
  pick("Undo");
  EXPECT_EQ(colourOf("Roof"), Color(1, 77 / 255.f, 77 / 255.f, 1));
  // The first round takes the last stacked picture; the second finds the stack empty and gets a
  // fresh copy of the blank one.
  for (int again = 0; again < 2; ++again) {
    pick("Undo");
    EXPECT_EQ(colourOf("Roof"), kWhite);
    EXPECT_EQ(picture()->localPosition(), moved);
  }
  // Dragged far, it stops at its bounds.
  game.drag(pointOn(part("Sky")), Vec2(1070, 1900), 0.5f);
  game.wait(0.1f);
  EXPECT_LE(picture()->localPosition().x, 300);
  EXPECT_LE(picture()->localPosition().y, 900);
}

TEST_F(Colouring, TheSliderAndAPinchZoomButTwoFingersFillNothing) {
  const Ref<Object> handle = game.find("*/Zoom/Handle");
  game.drag(game.pointOf(handle), game.pointOf(handle) + Vec2(230, 0), 0.3f);
  game.wait(0.1f);
  // The scale is one plus the slider's value, so half way along gives 1.5.
  EXPECT_NEAR(game.find("*/paintPar")->localScale().x, 1.5f, 0.05f);
  EXPECT_NEAR(game.field("*tuAn(Clone)", "enterGame_tuAn", "slideVal").asFloat(), 0.5f, 0.05f);

  // Two fingers on the picture, moving apart.
  const Vec2 middle = game.pointOf(picture());
  game.down(0, middle + Vec2(-40, 0));
  game.down(1, middle + Vec2(40, 0));
  // The gap starts at 80 and grows by 40 a step. Each move is seen by the frame after it, which is
  // why one more frame follows the loop.
  for (int step = 1; step <= 5; ++step) {
    game.frames(1);
    game.move(0, middle + Vec2(-40 - 20.f * step, 0));
    game.move(1, middle + Vec2(40 + 20.f * step, 0));
  }
  game.frames(1);
  game.up(0);
  game.up(1);
  game.frames(2);
  const float zoomed = game.field("*tuAn(Clone)", "enterGame_tuAn", "slideVal").asFloat();
  // Five widening frames add 0.03 each, 0.5 to 0.65; the tolerance allows for one step more or
  // less.
  EXPECT_NEAR(zoomed, 0.5f + 5 * 0.03f, 0.031f);
  EXPECT_EQ(bar(), 0);

  // Two fingers that tap together fill neither part.
  const Vec2 wall = pointOn(part("Wall")), crown = pointOn(part("Crown"));
  game.down(0, wall);
  game.down(1, crown);
  game.frames(3);
  game.up(0);
  game.up(1);
  game.wait(0.5f);
  EXPECT_EQ(colourOf("Wall"), kWhite);
  EXPECT_EQ(colourOf("Crown"), kWhite);
  EXPECT_EQ(bar(), 0);
  // A single finger fills again, so the two-finger block ends with the gesture.
  fill("Wall");
  EXPECT_NE(colourOf("Wall"), kWhite) << "one finger does";

  pick("Next");
  game.frames(2);
  // The next picture starts unzoomed and at its starting place, whatever was done to the one
  // before.
  EXPECT_EQ(game.find("*/paintPar")->localScale().x, 1);
  EXPECT_EQ(picture()->localPosition(), Vec3(0, 400, 0));
}

}  // namespace
}  // namespace calm
