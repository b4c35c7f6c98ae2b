/*
 * Plays the daisy toy through taps and held fingers, and reads the result from the petals' bodies,
 * positions and colours. The first test plucks the whole flower and follows it through regrowth,
 * in every look. The second holds one finger down and lifts another, to compare a slow fall with a
 * free one.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Renderer.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kPetals = 16;

class DaisyPetals : public testing::Test {
 protected:
  explicit DaisyPetals(Options options = {}) : game(olderMenu(std::move(options))) { game.launch("enterGame_chuJu"); }

  Ref<Object> petal(int number) { return game.find("*chuJu(Clone)/Flower/Petals/Petal" + std::to_string(number)); }
  Ref<Object> heart() { return game.find("*chuJu(Clone)/Flower/Heart"); }
  // A petal has no gravity until it is pulled, and regrowth sets it back to zero, so this also
  // tells when the flower is whole again.
  bool attached(int number) { return petal(number)->get<Body2D>()->gravityScale == 0; }
  int attachedCount() {
    int count = 0;
    for (int number = 1; number <= kPetals; ++number) count += attached(number);
    return count;
  }

  Play game;
};

using DaisyPetalsLooks = InEveryLook<DaisyPetals>;
CALM_IN_EVERY_LOOK(DaisyPetalsLooks);

TEST_P(DaisyPetalsLooks, ArePluckedOneByOneAndGrowBackInANewColour) {
  game.wait(1);
  gallery("chuJu-start");
  // Empties the list of started sounds, so that the check after the loop hears only the plucking.
  Audio::takeStarted();
  const Vec3 firstPlace = petal(1)->position();
  for (int number = 1; number <= kPetals; ++number) {
    const Vec2 point = game.pointOf(petal(number)) * 0.6f + game.pointOf(heart()) * 0.4f;
    // The tap lands beyond the petal's middle, away from the heart: with the heart at 0 and the
    // petal at 100, `point` is 60 and the tap 140.
    game.tap(2.f * game.pointOf(petal(number)) - point);
    EXPECT_FALSE(attached(number)) << "petal " << number << " comes off";
    // The count holds through the loop because the flower regrows only after its last petal has
    // fallen out of sight.
    EXPECT_EQ(attachedCount(), kPetals - number) << "one tap, one petal";
    if (number == 9) {
      game.wait(0.3f);
      gallery("chuJu-play");
    }
  }
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("chuJu/pluck")));
  EXPECT_LT(petal(1)->position().y, firstPlace.y - 3) << "the petals fall away";
  ASSERT_TRUE(game.waitUntil([&] { return attachedCount() == kPetals; }, 6)) << "the flower grows back";
  EXPECT_NEAR(petal(1)->position().x, firstPlace.x, 0.01f);
  game.wait(0.25f);
  gallery("chuJu-end");
  const Color colour = petal(1)->get<SpriteRenderer>()->color;
  for (int number = 2; number <= kPetals; ++number) {
    EXPECT_EQ(petal(number)->get<SpriteRenderer>()->color, colour) << "all share one colour";
  }
  // With the 0.25 s above, this outlasts the half second of growth.
  game.wait(0.5f);
  EXPECT_NEAR(petal(1)->position().y, firstPlace.y, 0.01f) << "grown to its full size";
  EXPECT_GT(petal(1)->get<Body2D>()->drag, 1) << "a grown petal falls slowly again while a finger stays down";
}

TEST_F(DaisyPetals, APluckedPetalFallsSlowlyWhileAFingerIsDownAndFreelyOnceOneLifts) {
  game.wait(1);
  const Vec2 point = game.pointOf(petal(5)) * 0.6f + game.pointOf(heart()) * 0.4f;
  game.down(0, 2.f * game.pointOf(petal(5)) - point);
  game.wait(0.8f);
  ASSERT_FALSE(attached(5));
  const float held = -petal(5)->get<Body2D>()->velocity().y;
  EXPECT_LT(held, 4) << "held back by its drag";
  // Lifting any finger takes the drag off a falling petal, even though finger 0 is still down.
  game.tap(game.pointOf(heart()) + Vec2(0, 700));  // a second finger, on nothing
  game.wait(0.8f);
  EXPECT_EQ(petal(5)->get<Body2D>()->drag, 0);
  EXPECT_GT(-petal(5)->get<Body2D>()->velocity().y, held + 3) << "it drops freely";
  game.up(0);
}

}  // namespace
}  // namespace calm
