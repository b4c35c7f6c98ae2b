/*
 * Works the pump by touch, and in two tests by calling the toy's methods directly, then compares
 * the toy's own values with the blend weights that are drawn. The expected numbers come from its
 * rates: after a short delay the air flows faster the longer the pump is held, and the balloon
 * loses 2 a second once it is let go.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "toys/daQi/Balloons.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BalloonPump : public testing::Test {
 protected:
  explicit BalloonPump(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_daQi");
    game.wait(0.5f);
    pump = game.pointOf("*daQi(Clone)/Pump");
  }

  Ref<Balloons> toy() { return game.find("*daQi(Clone)")->get<Balloons>(); }
  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }
  Ref<MeshRenderer> balloon() { return game.find("*daQi(Clone)/Balloon")->get<MeshRenderer>(); }
  // The drawn weight eases towards valorePalloncino and trails it, so the checks allow a margin.
  // The shape index is read anew, as a burst picks again.
  float fullness() { return balloon()->blendWeight(toy()->numPalloncino); }
  /// Holds a finger on the pump.
  void hold(float seconds) {
    game.down(0, pump);
    game.wait(seconds);
    game.up(0);
    game.frames(1);
  }

  Play game;
  Vec2 pump;
};

using BalloonPumpLooks = InEveryLook<BalloonPump>;
CALM_IN_EVERY_LOOK(BalloonPumpLooks);

TEST_P(BalloonPumpLooks, SwellsWhileThePumpIsHeldAndBurstsWhenFull) {
  gallery("daQi-start");
  Audio::takeStarted();
  hold(2.5f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("daQi/pump")));
  const float swollen = toy()->valorePalloncino;
  EXPECT_GT(fullness(), 15) << "the balloon is drawn fuller";
  EXPECT_GT(game.find("*daQi(Clone)/Pump")->get<MeshRenderer>()->blendWeight(0), 15) << "the plunger is down";
  gallery("daQi-play");
  game.wait(2);
  EXPECT_NEAR(toy()->valorePalloncino, swollen - 4, 0.2f) << "let go, it goes limp at 2 a second";
  EXPECT_NEAR(fullness(), toy()->valorePalloncino, 0.5f) << "and the drawing follows";

  // At the default rates t seconds blow in about 5 * t * t, so some 4 seconds fill what is left,
  // well before the plunger hits bottom and stops the flow.
  game.down(0, pump);
  EXPECT_TRUE(game.waitUntil([&] { return count() == "1"; }, 6)) << "a long hold bursts it";
  game.up(0);
  game.frames(1);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("daQi/bang")));
  EXPECT_LT(toy()->valorePalloncino, 1) << "the next balloon starts empty";
  game.frames(6);
  gallery("daQi-end");
}

TEST_F(BalloonPump, ATapSoundsAndSinksThePlungerButBlowsNoAir) {
  Audio::takeStarted();
  game.down(0, pump);
  // 0.06 seconds stays under sogliaTempoPompa, 0.1 by default, so the plunger sinks about 0.6 and
  // isPumping stays false.
  game.wait(0.06f);
  game.up(0);
  game.frames(1);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("daQi/pump")));
  EXPECT_GT(toy()->valorePompa, 0.2f);
  EXPECT_EQ(toy()->valorePalloncino, 0);
}

TEST_F(BalloonPump, APuffThatBurstsLeavesTheNextBalloonEmpty) {
  // An empty plunger's puff is ten times a full balloon.
  toy()->GonfiaPalloncino();
  game.frames(3);
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(toy()->valorePalloncino, 0);
  EXPECT_LT(fullness(), 1);
}

TEST_F(BalloonPump, NeverDrawsTheLastColour) {
  const Color last = toy()->colori.back();
  // The draw is random, so it is repeated; each burst calls Colora and adds one to the count.
  for (int i = 0; i < 12; ++i) {
    toy()->StaccaPalloncino();
    EXPECT_NE(balloon()->material->color, last);
  }
  EXPECT_EQ(count(), "12");
}

}  // namespace
}  // namespace calm
