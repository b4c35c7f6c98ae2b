/*
 * Watches the bubbles rise and pops them with taps, with a finger held still and with one that
 * moves. A bubble's collider tells its state: it is off from the pop until the film has dissolved
 * and the bubble is back below the screen. The bubbles start at random places and keep moving, so
 * tests wait for one to come into view instead of counting on a fixed one.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kBubbles = 10;

class RisingSoapBubbles : public testing::Test {
 protected:
  explicit RisingSoapBubbles(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_piaoPao");
  }

  std::string bubble(int number) { return "*piaoPao(Clone)/Bubble" + std::to_string(number); }
  bool poppable(int number) { return game.find(bubble(number))->get<Collider2D>()->enabled(); }
  /// A whole bubble well inside the screen, or 0.
  int inView() {
    for (int number = 1; number <= kBubbles; ++number) {
      const float y = game.find(bubble(number))->position().y;
      // A dissolving bubble is still in its old place, so height alone would let a popped one be
      // chosen again.
      if (poppable(number) && y > -3 && y < 3) return number;
    }
    return 0;
  }

  Play game;
};

using RisingSoapBubblesLooks = InEveryLook<RisingSoapBubbles>;
CALM_IN_EVERY_LOOK(RisingSoapBubblesLooks);

TEST_P(RisingSoapBubblesLooks, RiseAndArePoppedByTapsAndStartAgainBelow) {
  game.wait(1);
  gallery("piaoPao-start");
  const float before = game.find(bubble(1))->position().y;
  game.wait(0.5f);
  EXPECT_GT(game.find(bubble(1))->position().y, before) << "the bubbles rise";
  Audio::takeStarted();
  for (int pops = 0; pops < 5; ++pops) {
    ASSERT_TRUE(game.waitUntil([&] { return inView() != 0; }, 5));
    // No frame passes between the wait and this call, so it finds the bubble that ended the wait.
    const int number = inView();
    game.tap(game.pointOf(game.find(bubble(number))));
    EXPECT_FALSE(poppable(number)) << "bubble " << number << " is dissolving";
    if (pops == 2) {
      game.frames(6);
      gallery("piaoPao-play");
    }
    // Longer than the 0.45 seconds a film takes to dissolve by default, yet short enough that the
    // bubble, back at y -6, has hardly begun to rise.
    game.wait(0.6f);
    EXPECT_TRUE(poppable(number));
    EXPECT_LT(game.find(bubble(number))->position().y, -4.5f) << "it starts again from below the screen";
  }
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("piaoPao/pop")));
  gallery("piaoPao-end");
}

TEST_F(RisingSoapBubbles, AStillFingerPopsOnlyWhereItLandsAndAMovingOneWhereverItGoes) {
  game.wait(1);
  ASSERT_TRUE(game.waitUntil([&] { return inView() != 0; }, 5));
  const int number = inView();
  // Just above the bubble, so that it floats up under the finger.
  const Ref<Object> rising = game.find(bubble(number));
  const Vec2 above = game.pointOf(rising) + Vec2(0, 200);
  game.down(0, above);
  // Only touches that begin or move in a frame can pop, so once the finger has landed beside the
  // bubble, holding it still does nothing.
  game.wait(0.6f);
  EXPECT_TRUE(poppable(number)) << "a finger held still pops nothing that floats under it";
  game.move(0, game.pointOf(rising));
  game.frames(2);
  EXPECT_FALSE(poppable(number)) << "a finger that moves onto it pops it";
  game.up(0);
}

}  // namespace
}  // namespace calm
