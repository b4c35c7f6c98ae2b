#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "toys/caoPing/TagliaErba.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

class LawnMower : public testing::Test {
 protected:
  explicit LawnMower(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_geCao");
    toy = game.find("*geCao(Clone)")->get<TagliaErba>();
  }

  /// Until the lawn has grown and the camera has come down to it.
  void waitForTheLawn() {
    ASSERT_TRUE(game.waitUntil([&] { return toy->inizializzato; }, 3));
    game.wait(0.6f);
  }
  /// Where a point of the ground is on the screen.
  static Vec2 onGround(float x, float z) { return Vec2(Camera::main()->worldToScreen({x, 0, z})); }
  int standing() {
    return int(std::ranges::count_if(toy->fili, [](const Ref<Object>& blade) { return blade->activeSelf(); }));
  }
  std::string count() { return toy->scrittaPunti->text; }

  /// One finger goes to and fro across the lawn, a cutter's width further up at each turn, from the path to the
  /// hedge.
  void mowTheWholeLawn() {
    const float left = toy->angoloAltoSx->position().x - 0.3f, right = toy->angoloBassoDx->position().x + 0.6f;
    const float near = toy->angoloBassoDx->position().z, far = toy->angoloAltoSx->position().z + 0.3f;
    std::vector<Vec2> points;
    float distance = 0;
    for (float z = near; z < far + 0.7f; z += 0.7f) {
      const bool rightwards = points.size() % 4 == 0;
      points.push_back(onGround(rightwards ? left : right, z));
      points.push_back(onGround(rightwards ? right : left, z));
      distance += right - left + 0.7f;
    }
    // About a third of a unit a frame, so that the cutter misses no blade between two steps.
    game.stroke(points, distance / 0.3f / 60);
  }

  Play game;
  Ref<TagliaErba> toy;
};

using LawnMowerLooks = InEveryLook<LawnMower>;
CALM_IN_EVERY_LOOK(LawnMowerLooks);

TEST_P(LawnMowerLooks, MowsEveryBladeUnderTheFingerAndTheLawnGrowsBack) {
  const Vec3 waiting = toy->mesh->position(), cutter = toy->cesoie->position();
  game.drag(onGround(0, 0), onGround(1, 2), 0.1f);
  ASSERT_FALSE(toy->inizializzato);
  EXPECT_EQ(toy->cesoie->position(), cutter) << "the growing lawn takes no input";
  waitForTheLawn();
  gallery("caoPing-start");
  const int blades = toy->numeroFili;
  EXPECT_GT(blades, 500);
  EXPECT_EQ(standing(), blades);

  Audio::takeStarted();
  game.drag(onGround(-2, -3.8f), onGround(1.5f, 1), 0.6f);
  EXPECT_GT(toy->filiTagliati, 20);
  EXPECT_EQ(standing(), blades - toy->filiTagliati) << "every blade the cutter met is gone";
  EXPECT_GT(glm::distance(toy->mesh->position(), waiting), 3) << "the mower came after the finger";
  EXPECT_GT(toy->altoparlante->pitch, 1.1f) << "the engine sings up as it cuts";
  EXPECT_GT(toy->altoparlante->volume, toy->volumeMinimo + 0.2f);
  EXPECT_TRUE(toy->particelleErba->playing());
  gallery("caoPing-play");

  // The lawn grows back only once every blade is down.
  mowTheWholeLawn();
  ASSERT_TRUE(game.waitUntil([&] { return standing() == blades; }, 1)) << "the lawn comes back";
  EXPECT_LT(toy->containerFili->position().y, -1) << "from below the ground";
  game.wait(1.1f);
  EXPECT_NEAR(toy->containerFili->position().y, 0, 1e-4f);
  EXPECT_EQ(count(), "0") << "one lawn is less than a metre";

  // The second lawn counts afresh, and takes the counter past a thousand blades.
  mowTheWholeLawn();
  game.wait(1.1f);
  EXPECT_EQ(count(), "1");
  game.wait(1);
  // Back down the middle of the new lawn, for the picture.
  game.drag(onGround(2.5f, 5), onGround(0, 0), 1);
  game.wait(0.3f);
  gallery("caoPing-end");
}

TEST_F(LawnMower, TheCounterReadsOneMetreOnlyAfterTheThousandAndFirstBlade) {
  waitForTheLawn();
  for (int cut = 0; cut < 1000; ++cut) toy->Emetti(0);
  game.wait(1.05f);
  EXPECT_EQ(count(), "0") << "a thousand steps of 0.001 fall short of 1 in single precision";
  toy->Emetti(0);
  game.frames(1);
  EXPECT_EQ(count(), "0") << "the counter is written once a second";
  game.wait(1.05f);
  EXPECT_EQ(count(), "1");
}

TEST_F(LawnMower, ACutterNearTheMowerTurnsItWithoutDrivingIt) {
  waitForTheLawn();
  const Vec3 at = toy->mesh->position();
  const Quat facing = toy->mesh->rotation();
  // Half a unit to the side of its nose: nearer than the mower drives, farther than it turns.
  game.drag(onGround(at.x + 0.1f, at.z + 0.6f), onGround(at.x + 0.45f, at.z + 0.55f), 0.3f);
  game.wait(0.5f);
  EXPECT_EQ(toy->mesh->position(), at);
  EXPECT_GT(angleBetween(facing, toy->mesh->rotation()), 10);
}

}  // namespace
}  // namespace calm
