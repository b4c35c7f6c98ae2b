/*
 * Plays the hypnotic spiral in the running game with simulated arrow keys and taps, then judges it
 * by the disc's own rotation and by component fields looked up by name. One test runs in every
 * look and follows a session up to the ranking popup; the other follows the two sprite layers
 * through the list of pictures. The waits matter, because a tap is ignored until the fade and the
 * one-second pause after it are over.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <set>

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Vec2 kDisc{540, 1020};

class HypnoSpin : public testing::Test {
 protected:
  explicit HypnoSpin(Options options = {}) : game(std::move(options)) { game.launch("enterGame_cuiMian"); }

  Json spiral(const char* name) { return game.field("*cuiMian(Clone)", "AccelerometroValore", name); }
  float speed() { return game.field("*cuiMian(Clone)/Disc", "Rotazione", "velocita").asFloat(); }
  float bar() { return game.state()["bar"].asFloat(); }
  /// The disc's turn about z, in degrees.
  float angle() {
    const Vec3 right = game.find("*cuiMian(Clone)/Disc")->right();
    return std::atan2(right.y, right.x) * kToDegrees;
  }
  /// Degrees turned in the next `frames` frames, anticlockwise.
  float turnedOver(int frames) {
    float turned = 0, last = angle();
    for (int i = 0; i < frames; ++i) {
      game.frames();
      float change = angle() - last;
      // The angle jumps at the half turn, so the change is brought back to the shorter way round:
      // from -179 to 179 is 358, less 360 makes -2. This holds while a frame turns the disc less
      // than 180 degrees.
      change -= 360 * std::round(change / 360);
      turned += change;
      last = angle();
    }
    return turned;
  }

  Play game;
};

using HypnoSpinLooks = InEveryLook<HypnoSpin>;
CALM_IN_EVERY_LOOK(HypnoSpinLooks);

TEST_P(HypnoSpinLooks, SpinsAsTheArrowsTiltAndChangesPatternAtATap) {
  game.wait(1);
  gallery("cuiMian-start");
  EXPECT_THAT(Audio::playing(), Contains(HasSubstr("cuiMian/loop")));
  EXPECT_NEAR(turnedOver(60), -120, 2) << "level, it turns at its own pace";

  InputDevice::key("Left", true);
  game.wait(1);
  const float fast = turnedOver(30);
  InputDevice::key("Left", false);
  InputDevice::key("Right", true);
  game.wait(1);
  const float slow = turnedOver(30);
  InputDevice::key("Right", false);
  // Thirty level frames would give about -60, so -90 needs a real gain, and a positive turn means
  // the tilt has outweighed startVelocity.
  EXPECT_LT(fast, -90) << "tilted left it turns faster";
  EXPECT_GT(slow, 0) << "tilted right it turns back the other way";

  // The second tap finds isFading set and returns before reporting progress, so the bar gains 5,
  // not 10.
  game.tap(kDisc);
  game.tap(kDisc);
  game.frames(12);
  gallery("cuiMian-play");
  game.wait(2.5f);
  EXPECT_EQ(spiral("indiceSprite").asInt(), 1) << "two quick taps change the picture once";
  EXPECT_EQ(bar(), 5);

  for (int taps = 0; taps < 60 && !game.state()["popup"].asBool(); ++taps) {
    game.tap(kDisc);
    game.wait(2.6f);
  }
  ASSERT_TRUE(game.state()["popup"].asBool());
  gallery("cuiMian-end");
  const int shown = spiral("indiceSprite").asInt();
  game.tap(kDisc);
  game.wait(2.5f);
  EXPECT_EQ(spiral("indiceSprite").asInt(), shown) << "a tap on the ranking popup is not for the spiral";
  game.closePopup();
}

TEST_F(HypnoSpin, AlternatesItsLayersThroughEveryPicture) {
  std::vector<std::string> seen;
  for (int tap = 0; tap < 5; ++tap) {
    game.tap(kDisc);
    game.wait(2.6f);
    const bool forward = spiral("forwardAttivo").asBool();
    // The forward layer starts visible, so the first tap leaves the backward one showing.
    EXPECT_EQ(forward, tap % 2 == 1);
    const Ref<Object> visible = game.find(forward ? "*/Disc/Forward" : "*/Disc/Backward");
    ASSERT_TRUE(visible);
    EXPECT_FALSE(game.find(forward ? "*/Disc/Backward" : "*/Disc/Forward")) << "the other layer is hidden";
    seen.push_back(visible->get<SpriteRenderer>()->sprite->path);
  }
  // The first tap melts picture 0 into picture 1, and the fifth lands on 5 % 4 = 1 again.
  EXPECT_EQ(seen.front(), "cuiMian/spiral-rainbow");
  EXPECT_EQ(seen.back(), seen.front()) << "four pictures, then round again";
  EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 4u);
}

}  // namespace
}  // namespace calm
