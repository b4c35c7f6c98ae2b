/*
 * Tilts and shakes the box of rubber balls by key and checks the gravity, the balls' average x,
 * their colours and their sounds. The steps build on one another: the resting average is the
 * measure for both tilts, and the leftward gravity must outlast its key.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "toys/tilt/TiltTesting.h"

#include <set>

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BouncyBalls : public testing::Test {
 protected:
  explicit BouncyBalls(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_tanLiQiu");
  }

  float meanX() { return calm::meanX(game, "*tanLiQiu(Clone)/Ball*"); }

  Play game;
};

using BouncyBallsLooks = InEveryLook<BouncyBalls>;
CALM_IN_EVERY_LOOK(BouncyBallsLooks);

TEST_P(BouncyBallsLooks, FallTheWayTheArrowsTiltAndBounceAtX) {
  // Gives the balls time to fall before their resting average is taken.
  game.wait(2);
  gallery("tanLiQiu-start");
  EXPECT_EQ(Physics::gravity(), Vec3(0, -17, 0));
  // Holds each colour in written form, so equal colours merge and the size counts the different
  // ones.
  std::set<std::string> colours;
  for (const Ref<Object>& ball : game.findAll("*/Ball*"))
    colours.insert(Codec<Color>::write(ball->get<MeshRenderer>()->color).dump());
  EXPECT_GE(colours.size(), 3u);

  const float resting = meanX();
  holdKey(game, "Left", 1.5f);
  EXPECT_LT(Physics::gravity().x, -5);
  EXPECT_LT(meanX(), resting - 1);
  game.wait(1);
  EXPECT_LT(Physics::gravity().x, -5) << "lying flat again, the gravity stays where the tilt left it";

  // Drops the sounds of the first fall and the left tilt, so the bounce has to be heard after this
  // point.
  Audio::takeStarted();
  holdKey(game, "Right", 1.5f);
  EXPECT_GT(meanX(), resting + 1);
  game.key("X");
  game.frames(20);
  gallery("tanLiQiu-play");
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("tanLiQiu/boing")));

  game.home();
  game.wait(1);
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0)) << "the older menu's Home restores the gravity";
}

}  // namespace
}  // namespace calm
