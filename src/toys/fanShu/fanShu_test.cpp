#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "toys/book/Book.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LeafingBook : public testing::Test {
 protected:
  explicit LeafingBook(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_fanShu");
    game.wait(0.5f);
  }

  int page() { return game.field("*/Book", "Book", "currentPage").asInt(); }
  int count() { return int(game.field("*/Book", "Book", "bookPages").size()); }
  std::string spread() { return game.find("*/Spread/Count")->get<Text>()->text; }
  Ref<Object> any(const std::string& pattern) { return game.findAll(pattern).at(0); }
  bool shown(const char* stack) { return any(std::string("*/Stacks/") + stack)->activeInHierarchy(); }
  float height(const char* stack) { return any(std::string("*/Stacks/") + stack)->localPosition().y; }
  Vec3 point(const char* name) {
    const Json value = game.field("*/Book", "Book", name);
    return {value[0].asFloat(), value[1].asFloat(), value[2].asFloat()};
  }
  /// A page's bottom outer corner on the screen, a little inside the page.
  Vec2 corner(bool right) {
    const Ref<Object> book = game.find("*/GameCanvas/Book");
    const Vec2 size = book->size();
    return screenPointOf(book, {(right ? 1 : -1) * (size.x / 2 - 30), -size.y / 2 + 30, 0});
  }
  /// Pulls a corner along the points, held a while at the last, then lets go.
  void pull(bool right, std::vector<Vec2> through, float holdSeconds = 0.4f) {
    Vec2 at = corner(right);
    game.down(0, at);
    game.frames(2);
    for (const Vec2& next : through) {
      for (int step = 1; step <= 6; ++step) {
        game.move(0, mix(at, next, float(step) / 6));
        game.frames(1);
      }
      at = next;
    }
    game.wait(holdSeconds);
    game.up(0);
    game.wait(0.4f);
  }

  Play game;
};

using LeafingBookLooks = InEveryLook<LeafingBook>;
CALM_IN_EVERY_LOOK(LeafingBookLooks);

TEST_P(LeafingBookLooks, TurnsUnderTheFingerAndFallsBackWhenLetGoEarly) {
  gallery("fanShu-start");
  EXPECT_EQ(spread(), "1");
  EXPECT_FALSE(shown("Left")) << "nothing lies to the left of the closed book";
  EXPECT_TRUE(shown("Right"));
  EXPECT_FALSE(Input::multiTouch());
  Audio::takeStarted();

  // A corner lifted a little and let go near where it lay falls back.
  const Vec2 start = corner(true);
  pull(true, {start + Vec2(-120, 80)}, 0.3f);
  EXPECT_EQ(page(), 0);
  EXPECT_FALSE(any("*/Book/Right")->activeInHierarchy()) << "the turning face is put away";
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("fanShu/page"))));

  // Dragged past the spine, the cover turns over.
  const Vec2 across = corner(false) + Vec2(60, 300);
  Vec2 held = mix(start, across, 0.6f);
  game.down(0, start);
  game.frames(2);
  for (int step = 1; step <= 10; ++step) {
    game.move(0, mix(start, held, float(step) / 10));
    game.frames(1);
  }
  game.wait(0.5f);
  gallery("fanShu-play");
  EXPECT_TRUE(game.field("*/Book", "Book", "pageDragging").asBool());
  EXPECT_TRUE(game.find("*/Book/ClippingPlane/Right")->activeInHierarchy()) << "the back of the page rides the fold";
  game.move(0, across);
  game.wait(0.4f);
  game.up(0);
  game.wait(0.4f);
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(spread(), "2");
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("fanShu/page")));
  EXPECT_FALSE(shown("Left")) << "one leaf is too thin to show";

  // Two more turns by taps, then one back by a drag of the left page.
  for (int turn = 0; turn < 2; ++turn) {
    game.tap(corner(true) + Vec2(-150, 200));
    game.waitUntil([&] { return page() == 4 + 2 * turn; }, 2);
    game.wait(0.2f);
  }
  EXPECT_EQ(page(), 6);
  EXPECT_TRUE(shown("Left"));
  EXPECT_GT(height("Left"), height("Right")) << "the left stack is still the thinner one";
  pull(false, {corner(true) + Vec2(-60, 300)});
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(spread(), "3");
  gallery("fanShu-end");
}

/// Tapping the right page turns it by itself; tapping on to the back cover hides the right stack, and the left
/// stack then reaches its lowest.
TEST_F(LeafingBook, TurnsByItselfToTheBackCoverWhenTapped) {
  const int pages = count();
  ASSERT_GE(pages, 100);
  const Vec2 tap = corner(true) + Vec2(-150, 200);
  for (int turns = 0; page() < pages && turns < 110; ++turns) {
    const int before = page();
    game.tap(tap);
    ASSERT_TRUE(game.waitUntil([&] { return page() == before + 2; }, 2)) << "at page " << before;
    if (page() == pages - 2) {
      EXPECT_FALSE(shown("Right")) << "the last leaf shows no stack below it";
    }
    game.frames(2);
  }
  EXPECT_EQ(page(), pages);
  EXPECT_EQ(spread(), std::to_string(pages / 2 + 1));
  EXPECT_FALSE(shown("Right"));
  EXPECT_NEAR(height("Left"), game.find("*/Stacks/Low")->localPosition().y, 0.01f);
  game.gallery("fanShu-back");
  game.tap(tap);
  game.wait(1);
  EXPECT_EQ(page(), pages) << "past the back cover there is nothing to turn";
}

/// A quick flick toward the spine turns the page though the finger lifts well short of it; the same stroke made
/// slowly, and held before the lift, lets the page fall back.
TEST_F(LeafingBook, TurnsAtAFlickThatLiftsEarly) {
  const Vec2 start = corner(true), end = start + Vec2(-200, 60);
  for (const bool quick : {false, true}) {
    game.down(0, start);
    game.frames(2);
    const int steps = quick ? 4 : 30;
    for (int step = 1; step <= steps; ++step) {
      game.move(0, mix(start, end, float(step) / float(steps)));
      game.frames(1);
    }
    if (!quick) game.wait(0.5f);
    game.up(0);
    game.wait(0.5f);
    EXPECT_EQ(page(), quick ? 2 : 0) << (quick ? "a flick" : "a slow pull");
  }
}

/// Started by its owner, the automatic turning leafs on by itself, one page at a time even when it is asked for the
/// next page sooner than a turn takes, and back again to the cover in the other direction, where it stops.
TEST_F(LeafingBook, LeafsOnByItselfOnePageAtATime) {
  const Ref<AutoFlip> flipper = game.find("*/GameCanvas/Book")->get<AutoFlip>();
  flipper->TimeBetweenPages = 0.3f;
  flipper->StartFlipping();
  int last = page(), turned = 0;
  for (int frame = 0; frame < 240; ++frame) {
    game.frames(1);
    if (page() == last) continue;
    EXPECT_EQ(page(), last + 2) << "frame " << frame;
    last = page();
    ++turned;
  }
  EXPECT_GE(turned, 4);
  // Stopped between two turns, the owner sends it back the other way.
  ASSERT_TRUE(game.waitUntil([&] { return !flipper->isFlipping; }, 2));
  flipper->stopTasks();
  flipper->Mode = FlipMode::LeftToRight;
  flipper->StartFlipping();
  EXPECT_TRUE(game.waitUntil([&] { return page() == 0; }, 15));
  game.wait(1);
  EXPECT_EQ(page(), 0);
  EXPECT_FALSE(game.field("*/Book", "Book", "pageDragging").asBool());
}

/// The book is bound as a book is: a cover, a blank leaf, then written leaves with a blank one now and then, each on
/// its own side, and a blank leaf before the back cover.
TEST_F(LeafingBook, IsBoundOfCoversAndMostlyWrittenLeaves) {
  const Json pages = game.field("*/Book", "Book", "bookPages");
  const int n = int(pages.size());
  EXPECT_EQ(n % 2, 0);
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 200);
  const auto name = [&](int i) { return pages[std::size_t(i)].asText(); };
  EXPECT_EQ(name(0), "fanShu/cover");
  EXPECT_EQ(name(1), "fanShu/blankLeft");
  EXPECT_EQ(name(2), "fanShu/pageRight");
  EXPECT_EQ(name(n - 2), "fanShu/blankRight");
  EXPECT_EQ(name(n - 1), "fanShu/coverBack");
  int blank = 0;
  for (int i = 3; i <= n - 3; ++i) {
    EXPECT_THAT(name(i), HasSubstr(i % 2 ? "Left" : "Right")) << i;
    blank += name(i).find("blank") != std::string::npos;
  }
  EXPECT_NEAR(float(blank) / float(n - 5), 0.2f, 0.1f);
}

/// A tap lifts no finger from a drag, so a second tap while a page turns by itself must not let that page go: let
/// go, it falls back without a completed turn, and the book would wait for that turn for ever.
TEST_F(LeafingBook, KeepsTurningThroughATapDuringAnAutomaticTurn) {
  const Vec2 tap = corner(true) + Vec2(-150, 200);
  game.tap(tap);
  game.wait(0.1f);
  game.tap(tap);
  game.wait(1.5f);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(game.field("*/Book", "AutoFlip", "isFlipping").asBool());
  game.tap(tap);
  EXPECT_TRUE(game.waitUntil([&] { return page() == 4; }, 2)) << "the book still turns by itself";
}

/// The pointer rests where the tap was, on the right page; an automatic turn keeps to its own arch all the same,
/// its corner moving leftwards in every frame and never pulled back toward the resting pointer.
TEST_F(LeafingBook, AnAutomaticTurnKeepsToItsArchWhateverThePointer) {
  game.tap(corner(true) + Vec2(-60, 60));
  float highest = -1e9f, lastX = point("ebr").x;
  int backwards = 0;
  for (int frame = 0; frame < 40 && game.field("*/Book", "Book", "pageDragging").asBool(); ++frame) {
    game.frames(1);
    const Vec3 c = point("c");
    highest = std::max(highest, c.y);
    backwards += c.x > lastX + 0.5f;
    lastX = c.x;
  }
  EXPECT_EQ(backwards, 0) << "frames in which the corner went back toward the pointer";
  EXPECT_GT(highest, point("ebr").y + 200) << "halfway, the corner rides high over the book";
  game.wait(1);
  EXPECT_EQ(page(), 2);
}

/// Wherever the finger goes, the corner stays within a page's reach of the spine's two ends, the fold stays on the
/// corner's side of the spine, and the book measures itself in its own units however the canvas is scaled.
TEST_F(LeafingBook, KeepsTheCornerWithinReachOfTheSpine) {
  EXPECT_NE(game.find("*/GameCanvas")->worldScale().x, 1) << "the book lies on a scaled canvas";
  EXPECT_NEAR(point("ebr").x, 520, 1);
  EXPECT_NEAR(point("ebl").x, -520, 1);
  EXPECT_NEAR(game.field("*/Book", "Book", "radius1").asFloat(), 520, 1);
  const Vec2 start = corner(true);
  const Vec2 far[] = {{-400, 2300}, {1500, -300}, {-300, -300}, {540, 2400}};
  game.down(0, start);
  game.frames(2);
  for (const Vec2& to : far) {
    for (int step = 1; step <= 8; ++step) {
      game.move(0, mix(start, to, float(step) / 8));
      game.frames(1);
    }
    game.wait(0.8f);
    const Vec3 c = point("c"), sb = point("sb"), st = point("st");
    EXPECT_LE(distance(Vec2(c), Vec2(sb)), game.field("*/Book", "Book", "radius1").asFloat() + 0.5f)
        << to.x << "," << to.y;
    EXPECT_LE(distance(Vec2(c), Vec2(st)), game.field("*/Book", "Book", "radius2").asFloat() + 0.5f)
        << to.x << "," << to.y;
    const Ref<Object> fold = game.find("*/Book/ClippingPlane");
    const Vec3 foot = game.find("*/GameCanvas/Book")->toLocal(fold->position());
    EXPECT_GE(foot.x, sb.x - 0.5f) << "the fold never crosses the spine, " << to.x << "," << to.y;
  }
  game.up(0);
  game.wait(0.5f);
}

}  // namespace
}  // namespace calm
