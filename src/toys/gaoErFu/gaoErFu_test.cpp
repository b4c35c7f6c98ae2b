/*
 * Plays the toy through screen touches and checks the ball, the band, the score and the sounds.
 * The fixture launches the game for each test and lets it run for half a second. pull() presses
 * and drags without letting go, so that a test can look at the aim first, while putt() adds the
 * release. World points become touches through the main camera.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "toys/gaoErFu/Minigolf.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Minigolfing : public testing::Test {
 protected:
  explicit Minigolfing(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_gaoErFu");
    game.wait(0.5f);
  }

  Ref<Minigolf> toy() { return game.find("*gaoErFu(Clone)")->get<Minigolf>(); }
  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }
  Vec3 tee() { return toy()->spawer->position(); }
  Vec2 screen(Vec3 world) { return Vec2(Camera::main()->worldToScreen(world)); }
  /// Presses on the tee and pulls back from it by `length`, away from `towards`.
  void pull(Vec3 towards, float length) {
    Vec3 way = towards - tee();
    way.y = 0;
    game.down(0, screen(tee()));
    game.frames(2);
    // The ball leaves from the finger's side through the tee, so the finger goes opposite to the
    // target; with the height dropped, it stays level with the tee.
    const Vec3 finger = tee() - glm::normalize(way) * length;
    for (int i = 1; i <= 10; ++i) {
      game.move(0, screen(glm::mix(tee(), finger, float(i) / 10)));
      game.frames(1);
    }
  }
  /// Putts at a point with the length of pull that gives the ball `speed`.
  void putt(Vec3 at, float speed) {
    // The speed is the strength, 0.6 l + 5, times the length l.
    pull(at, (-5 + std::sqrt(25 + 2.4f * speed)) / 1.2f);
    // The length worked out above is right only below the strength's cap of 8, so for pulls up to
    // 5 and speeds up to 40. A speed of 15.5 needs a pull of about 2.4.
    game.up(0);
    game.frames(1);
  }
  Vec3 hole() { return toy()->buca->position(); }

  Play game;
};

using MinigolfingLooks = InEveryLook<Minigolfing>;
CALM_IN_EVERY_LOOK(MinigolfingLooks);

TEST_P(MinigolfingLooks, PullsBackPuttsAndSinksTwoHolesInARow) {
  gallery("gaoErFu-start");
  const Vec3 first = hole();
  pull(first, 2);
  EXPECT_TRUE(toy()->traiettoria->activeSelf()) << "the dots show the way";
  EXPECT_GT(toy()->freccia->localScale().z, 3) << "the band stretches";
  game.frames(2);
  gallery("gaoErFu-play");
  // Takes away the sounds started so far, so that the putt found below is not an earlier one.
  Audio::takeStarted();
  game.up(0);
  game.frames(1);
  EXPECT_FALSE(toy()->freccia->activeSelf());
  EXPECT_GT(toy()->pallina->velocity().z, 10) << "off towards the hole";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("gaoErFu/putt")));
  EXPECT_TRUE(game.waitUntil([&] { return count() == "1"; }, 4)) << "in the hole";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("gaoErFu/applause")));
  EXPECT_LT(glm::distance(toy()->pallina->object()->position(), tee()), 0.1f) << "back on the tee";
  EXPECT_GT(glm::distance(hole(), first), 1) << "the hole has moved on";

  game.wait(0.5f);
  putt(hole(), 15.5f);
  EXPECT_TRUE(game.waitUntil([&] { return count() == "2"; }, 5)) << "and the next one";
  game.wait(0.4f);
  gallery("gaoErFu-end");
}

TEST_F(Minigolfing, GrowsTheStrengthAndTheBandWithThePull) {
  struct Pull {
    float length, strength, band;
  };
  // For the last pull 0.6 * 5.5 + 5 would be 8.3, so it shows the cap of 8 and with it the longest
  // band, 7.
  for (const Pull& expected : {Pull{0.2f, 5.12f, 1.24f}, Pull{2, 6.2f, 3.4f}, Pull{5.5f, 8, 7}}) {
    pull(hole(), expected.length);
    EXPECT_NEAR(toy()->potenza, expected.strength, 0.05f) << expected.length;
    EXPECT_NEAR(toy()->freccia->localScale().z, expected.band, 0.1f) << expected.length;
    game.up(0);
    game.wait(0.2f);
  }
}

TEST_F(Minigolfing, APressOffTheGreenLeavesTheBallAlone) {
  putt(hole() + Vec3(3, 0, -6), 8);
  game.wait(0.3f);
  const Vec3 rolling = toy()->pallina->object()->position();
  EXPECT_GT(glm::distance(rolling, tee()), 1);
  // OnPress returns at once for a touch that is not on the green, so the ball is not reset; the
  // press further down resets it before any release.
  game.tap(screen({7, 0, -2}));
  game.frames(2);
  EXPECT_GT(glm::distance(toy()->pallina->object()->position(), tee()), 1) << "a tap on the grass";
  game.down(0, screen({0, 0.3f, 2}));
  game.frames(2);
  EXPECT_LT(glm::distance(toy()->pallina->object()->position(), tee()), 0.1f) << "a press on the green";
  EXPECT_TRUE(toy()->freccia->activeSelf());
}

TEST_F(Minigolfing, HoldsTheBallToItsTopSpeed) {
  toy()->pallina->setVelocity({0, 0, 200});
  // The cap is applied in the physics step, so the speed set above is cut only once frames have
  // run.
  game.frames(2);
  EXPECT_LE(toy()->pallina->speed(), 70.01f);
}

}  // namespace
}  // namespace calm
