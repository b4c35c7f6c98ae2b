/*
 * Plays the pea-pod toy with a tap and one long slide, then checks the order in which a finished
 * pod is counted, dropped, shown on the counter and replaced. State is read by component and field
 * name, so these strings must match the names registered in GestorePisello.cpp.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kPeas = 6;

class PeaPods : public testing::Test {
 protected:
  explicit PeaPods(Options options = {}) : game(olderMenu(std::move(options))) { game.launch("enterGame_douJia"); }

  std::string counter() { return game.find("*douJia(Clone)/GameCanvas/Counter/Count")->get<Text>()->text; }
  std::string pea(int number) { return "*douJia(Clone)/Pod/Pea" + std::to_string(number); }
  int squeezed() {
    int count = 0;
    for (int number = 1; number <= kPeas; ++number) count += game.field(pea(number), "Pisello", "premuto").asBool();
    return count;
  }
  int pods() { return game.field("*douJia(Clone)/Pod", "GestorePisello", "baccelli").asInt(); }
  float podY() { return game.find("*douJia(Clone)/Pod")->position().y; }

  Play game;
};

using PeaPodsLooks = InEveryLook<PeaPods>;
CALM_IN_EVERY_LOOK(PeaPodsLooks);

TEST_P(PeaPodsLooks, ASlidingFingerSqueezesEveryPeaAndAFreshPodFallsIn) {
  game.wait(1);
  gallery("douJia-start");
  const float restingY = podY();
  Audio::takeStarted();
  game.tap(pea(2));
  EXPECT_EQ(squeezed(), 1) << "a press squeezes a pea";
  game.wait(0.5f);
  EXPECT_TRUE(game.find("*douJia(Clone)/Pod/Flying2")) << "and a pea has shot out";
  // Down on the first pea, then along the pod over every other one, the second among them again.
  game.down(0, game.pointOf(pea(1)));
  game.frames(2);
  EXPECT_EQ(squeezed(), 2);
  for (int number = 2; number <= kPeas; ++number) {
    if (number == kPeas) {
      EXPECT_EQ(pods(), 0);
      gallery("douJia-play");
    }
    game.move(0, game.pointOf(pea(number)));
    game.frames(3);
    // Pea 2 is already squeezed by the tap, so the count stays at 2 when the finger crosses it,
    // then goes to 3 at pea 3 and on to 6.
    EXPECT_EQ(squeezed(), std::max(2, number)) << "each pea once";
  }
  game.up(0);
  EXPECT_EQ(pods(), 1) << "the pod counts at once";
  EXPECT_EQ(counter(), "0");
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("douJia/squeeze")));
  // renew() pauses 0.3 s and then drops the pod for 0.3 s, so after 0.5 s the pod is about two
  // thirds down and the counter has not turned. The next 0.2 s pass the 0.6 s mark, where the
  // counter turns, and the fall back takes another 0.3 s.
  game.wait(0.5f);
  EXPECT_LT(podY(), restingY - 3) << "the finished pod drops away";
  EXPECT_EQ(counter(), "0");
  game.wait(0.2f);
  EXPECT_EQ(counter(), "1") << "the counter turns as the fresh pod starts to fall back";
  EXPECT_EQ(squeezed(), 0);
  gallery("douJia-end");
  game.wait(0.5f);
  EXPECT_NEAR(podY(), restingY, 0.01f);
}

}  // namespace
}  // namespace calm
