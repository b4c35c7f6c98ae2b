/*
 * Plays the sequin cloth with simulated strokes and tilts, then reads the result from the toy
 * itself: which sequins are turned, where the brush is, and what sounded or buzzed. Strokes are
 * given in world units and mapped to the screen through the nearest sequin. The waits after them
 * let the run-out and the turns finish before anything is counted.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "platform/native/NativeLibrary.h"
#include "toys/liangPianBu/Sequin.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SequinCloth : public testing::Test {
 protected:
  explicit SequinCloth(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_liangPianBu");
    game.wait(0.5f);
  }

  Ref<Sequin> toy() { return game.find("*liangPianBu(Clone)/Brush")->get<Sequin>(); }
  // A sequin in mid-turn counts as down as well, because isTurnedUp accepts only angles near 90,
  // so strokes must settle before a count.
  int turnedDown() {
    int down = 0;
    for (const Ref<Object>& sequin : toy()->listaSequin) down += Sequin::isTurnedUp(*sequin) ? 0 : 1;
    return down;
  }
  /// The sequin of the cloth nearest to a point of the world.
  Ref<Object> nearest(Vec2 at) {
    Ref<Object> best;
    for (const Ref<Object>& sequin : toy()->listaSequin) {
      const Vec3 p = sequin->position();
      if (!best || glm::distance(Vec2(p), at) < glm::distance(Vec2(best->position()), at)) best = sequin;
    }
    return best;
  }
  // The point snaps to a sequin's centre, so a place beyond the cloth gives a sequin at its edge.
  Vec2 screenAt(Vec2 world) { return game.pointOf(nearest(world)); }

  Play game;
};

using SequinClothLooks = InEveryLook<SequinCloth>;
CALM_IN_EVERY_LOOK(SequinClothLooks);

TEST_P(SequinClothLooks, AStrokeDownShowsTheSilverAndAStrokeUpTurnsItBack) {
  gallery("liangPianBu-start");
  EXPECT_GT(toy()->numeroSequin, 300);
  EXPECT_EQ(turnedDown(), 0) << "a new cloth shows its colour";

  Audio::takeStarted();
  game.drag(screenAt({-1, 3.5f}), screenAt({-1, -3.5f}), 0.35f);
  game.wait(0.4f);
  const int swept = turnedDown();
  EXPECT_GT(swept, 12) << "a band of silver down the cloth";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("liangPianBu/rustle")));
  game.drag(screenAt({1.2f, 3.5f}), screenAt({1.2f, -3.5f}), 0.3f);
  game.wait(0.4f);
  const int both = turnedDown();
  EXPECT_GT(both, swept + 12);
  gallery("liangPianBu-play");

  // Back up over the first band turns it over again; the second stays.
  game.drag(screenAt({-1, -3.8f}), screenAt({-1, 3.8f}), 0.35f);
  game.wait(0.4f);
  EXPECT_LT(turnedDown(), both - 12);
  EXPECT_TRUE(Sequin::isTurnedUp(*nearest({-1, 0})));
  EXPECT_FALSE(Sequin::isTurnedUp(*nearest({1.2f, 0})));
  // A sequin turned up again takes the inverted depth with its extra 3, while the neighbour that
  // was never stroked keeps the depth it was made with.
  EXPECT_GT(nearest({-1, 0})->position().z, nearest({-2.6f, 0})->position().z + 2) << "turned up again, it lies deeper";
  gallery("liangPianBu-end");
}

class SequinClothOnAPhone : public SequinCloth {
 protected:
  SequinClothOnAPhone() : SequinCloth({.host = Host::Android}) {}
  // Taking the calls empties the record, so each check covers what came since the one before.
  static bool vibrated() { return NativeLibrary::takeCalls().dump().find("vibrate") != std::string::npos; }
};

TEST_F(SequinClothOnAPhone, TurnsNothingUnderASidewaysSlowOrUpwardStrokeOnANewCloth) {
  struct Stroke {
    Vec2 from, to;
    float seconds;
  };
  vibrated();
  // Across, slowly down, and quickly up over sequins that already show their face.
  for (const Stroke& stroke :
       {Stroke{{-2, 1}, {2, 1}, 0.2f}, Stroke{{0, 2}, {0, -2}, 4}, Stroke{{1, -3}, {1, 3}, 0.3f}}) {
    // Each stroke fails for its own reason: the first moves more across than down, the second
    // covers about one unit a second and stays under sogliaY in each physics step, and the third
    // asks for the side already showing, which OrientaSequin drops before it sets vibra.
    game.drag(screenAt(stroke.from), screenAt(stroke.to), stroke.seconds);
    game.wait(0.5f);
    EXPECT_EQ(turnedDown(), 0) << stroke.from.x << " " << stroke.seconds;
    EXPECT_FALSE(vibrated()) << stroke.from.x << " " << stroke.seconds;
  }
  game.drag(screenAt({1, 3}), screenAt({1, -3}), 0.3f);
  game.wait(0.5f);
  EXPECT_GT(turnedDown(), 0);
  EXPECT_TRUE(vibrated()) << "a quick stroke down turns them, with a buzz";
}

TEST_F(SequinCloth, RunsOnToTheLiftPointTurningWhatItCrosses) {
  // The finger leaps to the bottom and lifts in the same frame: the brush is still near the top.
  game.down(0, screenAt({0, 4}));
  game.frames(2);
  game.move(0, screenAt({0, -4}));
  game.up(0);
  game.frames(1);
  // The brush moves at most diametroTrigger a frame, so one frame after the leap it is still near
  // 4; the run-out then ends within 1 of the lift point, below -2.5.
  EXPECT_GT(toy()->myTrans->position().y, 2.5f);
  game.wait(1);
  EXPECT_LT(toy()->myTrans->position().y, -2.5f);
  EXPECT_FALSE(Sequin::isTurnedUp(*nearest({0, 0})));
  EXPECT_FALSE(Sequin::isTurnedUp(*nearest({0, -2})));
}

TEST_F(SequinCloth, FadesTheGlareAsThePhoneTurnsOnItsSide) {
  const auto glare = [&] { return game.find("*liangPianBu(Clone)/Glare")->get<SpriteRenderer>()->color.a; };
  EXPECT_NEAR(glare(), 0.1f, 0.001f);
  game.tilt({1, 0, 0});
  game.frames(2);
  EXPECT_NEAR(glare(), 0, 0.001f);
  game.tilt({0, 0.5f, -0.87f});
  // The height follows the smoothed tilt towards 0.5 * 10 = 5. At a smoothing of 3 a second, two
  // seconds leave about e^-6 of the gap, some 0.01, well inside the tolerance.
  game.wait(2);
  EXPECT_NEAR(game.find("*liangPianBu(Clone)/Glare")->position().y, 5, 0.2f) << "it climbs with the tilt";
}

TEST_F(SequinCloth, ANewClothForgetsWhatTheBrushLayOn) {
  // A finger resting on the cloth: the brush covers a few sequins.
  game.down(0, screenAt({0, 0}));
  game.frames(3);
  // With nothing covered beforehand, the check after the rebuild would pass without proving
  // anything.
  ASSERT_FALSE(toy()->listaSequinToccati.empty());
  toy()->Rigenera();
  for (const Ref<Object>& sequin : toy()->listaSequinToccati) EXPECT_TRUE(sequin) << "a sequin of the old cloth";
  // The stroke that follows turns the new cloth's sequins and nothing that has gone.
  game.move(0, screenAt({0, -3}));
  game.wait(0.3f);
  game.up(0);
  game.wait(0.3f);
  EXPECT_GT(turnedDown(), 3);
}

}  // namespace
}  // namespace calm
