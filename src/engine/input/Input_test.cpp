/*
 * Feeds simulated fingers, mouse and keys to a running game and checks what Input reports a frame
 * later. Calls made between two frames take effect together when nextTouches() runs the next one.
 */
#include "engine/input/Input.h"

#include "driver/Testing.h"

namespace calm {
namespace {

/// One frame's touches as "id phase" pairs, with the phases' initials.
std::string nextTouches(Driver& game) {
  game.frames();
  std::string text;
  // The letters follow the order of TouchPhase, so Ended, value 3, prints E; reordering the enum
  // would break every expected string.
  for (const Touch& touch : Input::touches()) text += format("{}{} ", touch.id, "BMSEC"[int(touch.phase)]);
  return text;
}

TEST(Input, EveryPhaseIsSeenAndIdsAreReused) {
  Fixture game;
  game.down(71, {10, 10});
  game.down(72, {20, 20});
  EXPECT_EQ(nextTouches(game), "0B 1B ");
  EXPECT_TRUE(Input::pressed() && Input::held());
  game.move(72, {25, 20});
  game.move(72, {30, 20});
  game.up(71);
  EXPECT_EQ(nextTouches(game), "0E 1M ");
  // Both moves fall in one frame and add up: x goes from 20 through 25 to 30.
  EXPECT_EQ(Input::touches()[1].delta, Vec2(10, 0));
  EXPECT_TRUE(Input::released() && !Input::held());

  // A whole tap between two frames.
  game.down(73, {5, 5});
  game.up(73);
  EXPECT_EQ(nextTouches(game), "0B 1S ");
  EXPECT_EQ(nextTouches(game), "0E 1S ");

  Input::setMultiTouch(false);
  game.down(74, {5, 5});
  EXPECT_EQ(nextTouches(game), "1S ");
  InputDevice::releaseAll();
  EXPECT_EQ(nextTouches(game), "1C ");
  EXPECT_EQ(nextTouches(game), "");
}

TEST(Input, MouseAndKeysStandInForFingersAndSensors) {
  Fixture game;
  InputDevice::key("Ctrl", true);
  InputDevice::mouseMove({100, 200});
  InputDevice::mouseButton(0, true);
  EXPECT_EQ(nextTouches(game), "0B 1B ");
  // The two touches average to the screen's centre, (540, 960), so x is 1080 - 100 and y is 1920 -
  // 200.
  EXPECT_EQ(Input::touches()[1].position, Vec2(980, 1720));

  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, -1));
  InputDevice::key("Right", true);
  game.wait(0.5f);
  EXPECT_GT(Input::acceleration().x, 0.5f);
  EXPECT_NEAR(length(Input::acceleration()), 1, 1e-4);
  game.key("X");
  EXPECT_GT(length(Input::acceleration()), 2);
}

}  // namespace
}  // namespace calm
