#include <numbers>

#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "toys/qianBi/Matita.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PencilSharpener : public testing::Test {
 protected:
  explicit PencilSharpener(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_xiaoBi");
    toy = game.find("*xiaoBi(Clone)")->get<Matita>();
  }

  void waitForAPencil() {
    ASSERT_TRUE(game.waitUntil([&] { return toy->matitaInserita; }, 3));
  }
  Vec2 mouth() { return Vec2(Camera::main()->worldToScreen(toy->centroAngolo->position())); }
  float spin() { return toy->containerMatita->localEuler().z; }
  float instructionsScale() { return toy->istruzioni->localScale().x; }

  /// One finger goes round the mouth `turns` times, clockwise (the sharpening way) or against it, in steps of
  /// `stepDegrees` a frame.
  void circle(float turns, bool clockwise = true, float stepDegrees = 6) {
    const int steps = int(std::round(turns * 360 / stepDegrees));
    const Vec2 centre = mouth();
    const auto at = [&](int step) {
      const float radians = float(step) * stepDegrees * std::numbers::pi_v<float> / 180 * (clockwise ? -1 : 1);
      return centre + 320.0f * Vec2(std::sin(-radians), std::cos(radians));
    };
    game.down(0, at(0));
    game.frames(1);
    for (int step = 1; step <= steps; ++step) {
      game.move(0, at(step));
      game.frames(1);
    }
    game.up(0);
    game.frames(1);
  }

  Play game;
  Ref<Matita> toy;
};

using PencilSharpenerLooks = InEveryLook<PencilSharpener>;
CALM_IN_EVERY_LOOK(PencilSharpenerLooks);

TEST_P(PencilSharpenerLooks, ACircledFingerSharpensEachPencilDownAndANewOneSlidesIn) {
  EXPECT_FALSE(toy->matitaInserita) << "the first pencil is on its way in";
  EXPECT_EQ(toy->lunghezzaNormalizzata, 0) << "and the camera waits for a whole pencil";
  waitForAPencil();
  gallery("qianBi-start");
  const Vec3 far = toy->telecamera->position();

  Audio::takeStarted();
  circle(2);
  EXPECT_NEAR(toy->girataAttuale, 720, 15);
  EXPECT_NEAR(toy->lunghezza, 4 - 3.4f * toy->girataAttuale / toy->maxGirata, 1e-3f);
  EXPECT_NEAR(toy->manico->localScale().z, toy->lunghezza, 1e-3f) << "the body is drawn shorter";
  EXPECT_NEAR(toy->ombraMatita->localScale().z, toy->lunghezza / 4, 1e-3f) << "and its shadow";
  EXPECT_LT(glm::distance(toy->telecamera->position(), toy->centroAngolo->position()),
            glm::distance(far, toy->centroAngolo->position()) - 1)
      << "the camera has leant in";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("qianBi/sharpen")));
  EXPECT_TRUE(toy->particelle->playing()) << "shavings fly";
  EXPECT_EQ(instructionsScale(), 1);
  gallery("qianBi-play");

  circle(1);
  game.wait(0.4f);
  EXPECT_EQ(instructionsScale(), 0) << "past a thousand degrees the player knows the way";
  circle(2.2f);
  EXPECT_FALSE(toy->matitaInserita) << "turned its full amount, the pencil comes out";
  EXPECT_EQ(toy->matiteAppuntite, 1);
  const float spun = spin();
  circle(0.5f);
  EXPECT_EQ(spin(), spun) << "a pencil on its way out takes no turning";
  EXPECT_EQ(toy->matiteAppuntite, 1);

  waitForAPencil();
  EXPECT_EQ(toy->scrittaPunti->text, "1");
  EXPECT_EQ(toy->lunghezza, 4);
  EXPECT_THAT(toy->telecamera->position(), IsNear(far, 1e-3f));
  EXPECT_EQ(instructionsScale(), 0) << "the instructions stay away";
  gallery("qianBi-end");
}

TEST_F(PencilSharpener, TurningTheOtherWayOrByJumpsSpinsThePencilButDoesNotSharpenIt) {
  waitForAPencil();
  Audio::takeStarted();
  const float before = spin();
  circle(0.75f, false);
  EXPECT_GT(std::abs(deltaAngle(before, spin())), 45) << "the pencil turns with the finger";
  EXPECT_EQ(toy->girataAttuale, 0);
  EXPECT_EQ(toy->lunghezza, 4);
  EXPECT_THAT(Audio::takeStarted(), Not(Contains(HasSubstr("qianBi/sharpen"))));

  // The sharpening way, but 40 degrees a frame: a finger that jumps.
  circle(1, true, 40);
  EXPECT_EQ(toy->girataAttuale, 0);
  EXPECT_FALSE(toy->particelle->playing());
}

}  // namespace
}  // namespace calm
