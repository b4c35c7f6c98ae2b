/*
 * Plays the sky in a launched game, first without a motion sensor, where a drag and the keys turn
 * cameraTrans, then with one, where the simulated compass and gyroscope turn pernoCamera. The
 * fixture launches the game and looks up both components, and its phone variant differs only in
 * the sensor flag. The clamps are static and are checked without a game.
 */
#include "minigames/xingKong/xingKong.h"
#include "driver/Looks.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

class StarrySky : public testing::Test {
 protected:
  explicit StarrySky(Options options = {}, bool sensor = false) : game(std::move(options)) {
    // Must come before the launch: the components choose between finger and sensor as they start.
    InputDevice::setHasMotionSensor(sensor);
    game.launch("enterGame_xingKong");
    game.wait(1);
    sky = Scene::findAll<enterGame_xingKong>().at(0);
    gyro = Scene::findAll<CameraGyroController>().at(0);
  }

  float bar() { return game.state()["bar"].asFloat(); }
  // The view's forward direction in the world; its x grows as the view turns right from straight
  // ahead.
  Vec3 look() { return sky->cameraTrans->rotation() * Vec3(0, 0, 1); }
  /// How much of the middle of the picture changed against `before`.
  static double change(const Bitmap& before, const Bitmap& after) {
    // Sums over the middle half of the rows and divides by their pixels, so a difference of 1 in
    // each of the three channels everywhere gives 3. Both pictures must have the same size.
    double sum = 0;
    for (int y = before.height / 4; y < before.height * 3 / 4; ++y) {
      for (int x = 0; x < before.width; ++x) {
        const Pixel a = before.at(x, y), b = after.at(x, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    }
    return sum / (before.width * before.height / 2);
  }
  void hold(const std::string& key, float seconds) {
    InputDevice::key(key, true);
    game.wait(seconds);
    InputDevice::key(key, false);
    // Lets the game see the released key before the test goes on.
    game.frames();
  }

  Play game;
  Ref<enterGame_xingKong> sky;
  Ref<CameraGyroController> gyro;
};

using StarrySkyLooks = InEveryLook<StarrySky>;
CALM_IN_EVERY_LOOK(StarrySkyLooks);

TEST_P(StarrySkyLooks, TurnsUnderADragAndTheKeysAndFillsTheBarByLooking) {
  // With the second waited in the fixture this passes the 2 seconds after which the hint is given
  // its new parent.
  game.wait(1.5f);
  ASSERT_TRUE(sky->canExecute) << "a desktop has no motion sensor, so a finger turns the sky";
  EXPECT_TRUE(sky->teachHand->activeSelf());
  EXPECT_TRUE(gyro->txt->activeSelf());
  EXPECT_TRUE(gyro->txt->isBelow(gyro->txtOriginPar)) << "the hint is left hanging in the sky";
  gallery("xingKong-start");
  const Bitmap start = game.picture();
  const Vec3 ahead = look();

  // Dragging to the left looks to the right, as if the sky were pulled along.
  game.drag(game.pointOf(sky->cameraTrans) + Vec2(250, 0), game.pointOf(sky->cameraTrans) + Vec2(-250, 0), 1);
  EXPECT_FALSE(sky->teachHand->activeSelf());
  EXPECT_GT(look().x, ahead.x + 0.3f);
  EXPECT_GT(change(start, game.picture()), 3) << "the stars have moved";
  EXPECT_GT(bar(), 0);
  EXPECT_NEAR(sky->cameraTrans->localEuler().z, 0, 0.01f) << "it never rolls";

  // The arrow keys look up and round; the hint stays behind and goes once it is out of sight.
  hold("Up", 1.5f);
  // Looking up runs from 360 down to 300, so a value below 340 means the view has risen by more
  // than 20 degrees.
  const float pitch = sky->cameraTrans->localEuler().x;
  EXPECT_GE(pitch, 300);
  EXPECT_LT(pitch, 340);
  hold("Right", 2.5f);
  EXPECT_FALSE(gyro->txt->activeSelf());
  gallery("xingKong-play");

  // Looking higher than the limit only holds it there.
  hold("Up", 2);
  EXPECT_NEAR(sky->cameraTrans->localEuler().x, 300, 0.5f);

  // Up goes on filling the bar at the limit too, since the keys report progress whether or not the
  // clamp holds the pitch. The count of 30 ends the loop if the popup never comes.
  for (int i = 0; i < 30 && !game.state()["popup"].asBool(); ++i) hold(i % 2 ? "Left" : "Up", 1);
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar";
  game.closePopup();
  gallery("xingKong-end");
}

TEST(StarrySkyPitch, IsHeldBetweenTwentyBelowAndSixtyAbove) {
  // Pairs of a pitch and what it is held at. 199 and 200 lie on either side of the split, and -10
  // is first wrapped to 350.
  const std::array<std::pair<float, float>, 7> table{
      {{25, 20}, {250, 300}, {199, 20}, {310, 310}, {10, 10}, {200, 300}, {-10, 350}}};
  for (const auto& [pitch, held] : table) EXPECT_EQ(enterGame_xingKong::ClampPitch(pitch), held) << pitch;
  EXPECT_EQ(enterGame_xingKong::ClampAngle(-400, -90, 90), -40);
  EXPECT_EQ(enterGame_xingKong::ClampAngle(370, -90, 90), 10);
}

class StarrySkyOnAPhone : public StarrySky {
 protected:
  StarrySkyOnAPhone() : StarrySky({}, true) {}
};

TEST_F(StarrySkyOnAPhone, TheGyroscopeTurnsTheSkyOnceTheCompassHasSettled) {
  // Set after one second of waiting, short of the 1.5 seconds the heading has to stay steady, so
  // the calibration ends on 30.
  InputDevice::compass(30);
  EXPECT_FALSE(sky->canExecute);
  EXPECT_FALSE(sky->teachHand->activeSelf());
  EXPECT_FALSE(gyro->useOnlyAccelerometer);
  game.wait(1.5f);
  ASSERT_TRUE(gyro->bussolaOttenuta);
  EXPECT_NEAR(gyro->pernoCamera->euler().y, 30, 0.5f) << "the sky is turned to the compass";

  const float before = bar();
  // At the default sensibilita this is 36 degrees a second, some 54 over the wait, well past the
  // 20 asked for.
  InputDevice::gyroscope({-0.6f, 0, 0});
  game.wait(1.5f);
  InputDevice::gyroscope({});
  EXPECT_GT(std::abs(gyro->pernoCamera->localEuler().x - 90), 20) << "the pitch follows the turn";
  EXPECT_GT(bar(), before) << "looking about fills the bar";
}

TEST_F(StarrySkyOnAPhone, AJumpingCompassNeverSettlesAndNothingTurns) {
  for (int frame = 0; frame < 150; ++frame) {
    // Each frame jumps by 90 degrees, twice the allowed 45, so the timer restarts every time.
    InputDevice::compass(frame % 2 ? 0 : 90);
    game.frames();
  }
  EXPECT_FALSE(gyro->bussolaOttenuta);
  const Quat held = gyro->pernoCamera->rotation();
  InputDevice::gyroscope({-0.6f, 0.4f, 0});
  game.wait(0.5f);
  EXPECT_LT(angleBetween(held, gyro->pernoCamera->rotation()), 0.01f);
}

}  // namespace
}  // namespace calm
