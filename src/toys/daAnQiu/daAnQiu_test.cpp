/*
 * Shakes the fortune ball in the running game and checks the rattle, the view, the hint and the
 * cover over the answer at each stage. The waits follow the toy's timers: 0.4 seconds without
 * shaking count as still, then the cover fades while the view takes a second to settle. The looks
 * test goes through two answers in a row, and the plain one checks that a tap wakes nothing.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class AnswerBall : public testing::Test {
 protected:
  explicit AnswerBall(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_daAnQiu");
    game.wait(0.5f);
  }

  // The alpha is not held to 0..1: the fades step until they pass the end, so a covered window
  // reads 1 or more and an open one below 0.
  float cover() { return game.find("*/Window/Cover")->get<Image>()->color.a; }
  std::string answer() { return game.find("*/Window/Pivot/Answer")->get<Text>()->text; }
  float rattle() { return game.field("*/Rattle", "AudioPlayer", "volume").asFloat(); }
  bool uncovered() { return game.field("*daAnQiu(Clone)", "MagicBall", "rispostaRivelata").asBool(); }
  Vec3 camera() { return game.find("*daAnQiu(Clone)/Camera")->position(); }

  Play game;
};

using AnswerBallLooks = InEveryLook<AnswerBall>;
CALM_IN_EVERY_LOOK(AnswerBallLooks);

TEST_P(AnswerBallLooks, AnswersOnceTheShakingStopsAndCoversItAgainAtTheNextShake) {
  gallery("daAnQiu-start");
  EXPECT_GE(cover(), 1);
  EXPECT_TRUE(game.find("*/GameCanvas/Hint")) << "the hint says to shake it";
  Audio::takeStarted();

  game.shake();
  EXPECT_EQ(rattle(), 1) << "it rattles while shaken";
  EXPECT_NE(camera(), Vec3(0)) << "the view jitters";
  EXPECT_FALSE(game.find("*/GameCanvas/Hint")) << "the first shake puts the hint away";
  game.frames(3);
  gallery("daAnQiu-play");
  EXPECT_GE(cover(), 1) << "no answer while it moves";

  game.wait(0.5f);
  EXPECT_EQ(rattle(), 0);
  EXPECT_THAT(Audio::takeStarted(), Contains("daAnQiu/appear"));
  game.wait(0.6f);
  EXPECT_TRUE(uncovered());
  EXPECT_LT(cover(), 0);
  const std::string first = answer();
  EXPECT_FALSE(first.empty());
  const float lean = game.find("*/Window/Pivot")->localEuler().z;
  // The angle may be read as 0 to 360, so a lean of -30 can come as 330, and 330 - 360 turns it
  // back.
  EXPECT_LE(std::abs(lean > 180 ? lean - 360 : lean), 45.01f);
  game.wait(0.6f);
  EXPECT_NEAR(length(camera()), 0, 1e-3f) << "the view has eased back";
  gallery("daAnQiu-end");

  // Shaken again, the window darkens at once and stays dark for as long as the shaking lasts.
  game.shake();
  game.frames(6);
  EXPECT_GE(cover(), 1);
  EXPECT_FALSE(uncovered());
  for (int more = 0; more < 3; ++more) {
    // Each shake sets the 0.4 second timer afresh, so stopped() is not reached and no answer is
    // drawn.
    game.shake();
    EXPECT_GE(cover(), 1) << "continued shaking keeps the answer hidden";
  }
  game.wait(1.6f);
  EXPECT_TRUE(uncovered()) << "and a new answer shows once it is still";
}

/// Holding the ball still shows nothing and plays nothing: only a shake asks it.
TEST_F(AnswerBall, StaysCoveredAndQuietUntilShaken) {
  Audio::takeStarted();
  game.tap(game.pointOf("*/Window"));
  game.wait(2);
  EXPECT_GE(cover(), 1);
  EXPECT_EQ(rattle(), 0);
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("daAnQiu/"))));
}

}  // namespace
}  // namespace calm
