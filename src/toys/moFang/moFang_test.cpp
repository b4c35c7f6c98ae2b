/*
 * Works each kind of control on the launched cube by touch and reads the result from part
 * transforms, the component's public state and the sounds started. One long test goes through all
 * the controls in turn, emptying the sound list between groups so that a sound is credited to the
 * right one. Two shorter tests cover a press on a button that is still moving and a drag that
 * slides off the dial.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "toys/moFang/FidgetCube.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class FidgetCubeToy : public testing::Test {
 protected:
  explicit FidgetCubeToy(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_moFang");
    game.wait(0.5f);
  }

  Ref<FidgetCube> toy() { return game.find("*moFang(Clone)")->get<FidgetCube>(); }
  Ref<Object> part(const std::string& name) { return game.find("*moFang(Clone)/*/" + name); }
  Vec2 at(const std::string& name) { return game.pointOf(part(name)); }
  // The rotation that leads from `a` to `b`, reduced to its size, so the axis of the turn does not
  // matter.
  float angleBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

  Play game;
};

using FidgetCubeLooks = InEveryLook<FidgetCubeToy>;
CALM_IN_EVERY_LOOK(FidgetCubeLooks);

TEST_P(FidgetCubeLooks, EveryControlAnswersTheFinger) {
  gallery("moFang-start");
  Audio::takeStarted();

  // A button goes in and comes back out where it was.
  const Vec3 rest = part("Button1")->localPosition();
  game.down(0, at("Button1"));
  // Six frames catch the button on its way in, since by default the inward move lasts ten.
  game.frames(6);
  EXPECT_LT(part("Button1")->localPosition().x, rest.x - 0.05f) << "pressed in";
  game.up(0);
  // Enough for the rest of the way in and the ten frames back out.
  game.frames(20);
  EXPECT_NEAR(part("Button1")->localPosition().x, rest.x, 1e-3f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("moFang/click")));

  // The rocker starts on: its raised half turns it off, and then the other half turns it on again.
  game.tap(at("SwitchDown"));
  game.wait(0.5f);
  EXPECT_FALSE(toy()->interruttoreAcceso);
  EXPECT_NEAR(part("Rocker")->localEuler().z, 100, 0.5f);
  game.tap(at("SwitchDown"));
  // An accepted press flips the state at once, so there is no need to wait for the rocker to
  // finish moving.
  game.wait(0.1f);
  EXPECT_FALSE(toy()->interruttoreAcceso) << "the half that is down takes no press";
  game.tap(at("SwitchUp"));
  game.wait(0.5f);
  EXPECT_TRUE(toy()->interruttoreAcceso);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("moFang/clack")));

  // The ball rolls and a wheel turns under a stroke.
  const Quat ball = part("Ball")->rotation(), wheel = part("Gear2")->rotation();
  const Vec2 b = at("Ball");
  game.drag(b, b + Vec2(60, 30), 0.3f);
  EXPECT_GT(angleBetween(ball, part("Ball")->rotation()), 5);
  const Vec2 g = at("Gear2");
  game.drag(g, g + Vec2(60, 0), 0.3f);
  EXPECT_GT(angleBetween(wheel, part("Gear2")->rotation()), 5);
  // The list was last emptied after the switch, so this ratchet comes from the ball or the wheel.
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("moFang/ratchet")));

  // The dial follows the finger round, humming as it goes.
  const Vec2 dial = at("DialCentre");
  game.down(0, dial + Vec2(0, 30));
  game.frames(2);
  game.move(0, dial + Vec2(30, 0));
  game.frames(2);
  const float first = toy()->angoloGirello;
  // A quarter turn round the centre from the last point, far more than the 10 degrees asked for
  // below.
  game.move(0, dial + Vec2(0, -30));
  game.frames(2);
  EXPECT_GT(toy()->audioSourceGirello->volume, 0);
  EXPECT_GT(std::abs(toy()->angoloGirello - first), 10);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(toy()->audioSourceGirello->volume, 0);

  // The stick leans towards a finger that pushes it, hums while the finger moves and stands up when let go.
  const Quat upright = part("Stick")->rotation();
  const Vec2 knob = at("Knob");
  game.down(0, knob);
  game.frames(2);
  game.move(0, knob + Vec2(10, 4));
  game.frames(1);
  game.move(0, knob + Vec2(20, 8));
  // The hum follows the movement of the latest frame, so the volume has to be read before the
  // finger has stood still.
  game.frames(1);
  EXPECT_GT(toy()->audioSourceJoystick->volume, 0);
  game.frames(1);
  EXPECT_GT(angleBetween(upright, part("Stick")->rotation()), 2);
  // The finger is still down, so this silence comes from `hum` seeing no movement and not from the
  // release.
  game.frames(3);
  EXPECT_EQ(toy()->audioSourceJoystick->volume, 0) << "a finger that stands still is silent";
  gallery("moFang-play");
  game.up(0);
  game.frames(2);
  EXPECT_LT(angleBetween(upright, part("Stick")->rotation()), 0.5f);

  // The pad: a rub hums, lifting silences it.
  const Vec2 pad = at("Pad");
  game.down(0, pad);
  game.frames(2);
  game.move(0, pad + Vec2(20, 10));
  game.frames(2);
  EXPECT_GT(toy()->audioSourceBreathe->volume, 0);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(toy()->audioSourceBreathe->volume, 0);
  gallery("moFang-end");
}

TEST_F(FidgetCubeToy, ATravellingButtonTakesNoPress) {
  game.tap(at("Button3"));
  // Button3 has index 2. Requiring the flag here makes sure that the second tap lands while the
  // button is travelling.
  ASSERT_TRUE(toy()->isBottoneAnimating.at(2));
  // Drops the first tap's click, so that any click found next could only come from the second.
  Audio::takeStarted();
  // Taken while the button is away from its resting place; coming back out must raise x above
  // this.
  const float x = part("Button3")->localPosition().x;
  game.tap(at("Button3"));
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("moFang/click"))));
  game.wait(0.6f);
  EXPECT_FALSE(toy()->isBottoneAnimating.at(2));
  EXPECT_GT(part("Button3")->localPosition().x, x) << "it comes back out, and no further in";
}

TEST_F(FidgetCubeToy, ADialDragThatLeavesTheDialStopsAndFallsSilentButStaysHeld) {
  const Vec2 dial = at("DialCentre");
  game.down(0, dial + Vec2(0, 30));
  game.frames(2);
  game.move(0, dial + Vec2(30, 0));
  game.frames(2);
  ASSERT_TRUE(toy()->girelloToccato);
  // Off the cube, onto the desk below it.
  game.move(0, {dial.x, 120});
  game.frames(1);
  // Read only after the finger has left the dial, so the next move tests nothing but movement
  // outside it.
  const float angle = toy()->angoloGirello;
  game.move(0, {dial.x + 60, 140});
  game.frames(3);
  // Exact equality holds because `GiraGirello` returns before writing the angle when the finger is
  // off the control.
  EXPECT_EQ(toy()->angoloGirello, angle);
  EXPECT_EQ(toy()->audioSourceGirello->volume, 0);
  // Sliding off only mutes the dial; `LasciaGirello` is what clears the held mark, so a finger
  // that slides back on can go on turning it.
  EXPECT_TRUE(toy()->girelloToccato) << "until the finger lifts";
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(toy()->girelloToccato);
}

}  // namespace
}  // namespace calm
