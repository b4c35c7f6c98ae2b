/*
 * Plays the carrot slicing toy through taps and shakes, and checks what a player would notice
 * along with a few of the toy's own fields. The fixture launches the game, notes where the rig
 * starts and offers helpers that look the scene up anew. The tests follow a carrot through eight
 * cuts to its replacement, try taps that come too early, and shake the cut pieces.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics3d/Body.h"
#include "engine/ui/Text.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kPieces = 9;
constexpr float kStep = 0.62f;

class CarrotSlicing : public testing::Test {
 protected:
  explicit CarrotSlicing(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_qieCai");
    game.wait(0.5f);
    // Read after the wait, as the baseline for the rig's step and for its return.
    startZ = rig()->position().z;
  }

  Ref<Object> rig() { return game.find("*enterGame_qieCai(Clone)/Rig"); }
  float knifeHeight() { return game.find("*enterGame_qieCai(Clone)/Rig/Knife")->position().y; }
  Json field(const std::string& name) { return game.field("*enterGame_qieCai(Clone)", "Carota", name); }
  std::string count() { return game.find("*/Score/Count")->get<Text>()->text; }
  /// The pieces of the carrot on the board, in cutting order.
  std::vector<Ref<Body>> pieces() {
    // Looked up on each call, because a finished carrot is replaced and bodies kept from the old
    // one would say nothing about the new.
    const Ref<Object> carrot = game.find("*enterGame_qieCai(Clone)/Carrot*");
    std::vector<Ref<Body>> bodies;
    for (int i = 1; i <= kPieces; ++i) bodies.push_back(carrot->child(i - 1)->get<Body>());
    return bodies;
  }
  int loose() {
    int n = 0;
    // A cut piece is dynamic and adds 1, an attached one adds 0.
    for (const Ref<Body>& piece : pieces()) n += piece->isDynamic();
    return n;
  }
  /// A tap on the board beside the carrot.
  void cut() {
    // The wait below outlasts a slice, so calls in a row each cut, except while the carrots
    // change.
    game.tap(Vec2(300, 700));
    game.wait(0.15f);
  }

  Play game;
  float startZ = 0;
};

using CarrotSlicingLooks = InEveryLook<CarrotSlicing>;
CALM_IN_EVERY_LOOK(CarrotSlicingLooks);

TEST_P(CarrotSlicingLooks, EachTapCutsAPieceUntilOnlyTheLastIsLeftAndANewCarrotComes) {
  gallery("qieLuoBo-start");
  Audio::takeStarted();
  const float raised = knifeHeight();
  game.tap(Vec2(300, 700));
  // Measured with no wait after the tap, while the blade is still down.
  EXPECT_LT(knifeHeight(), raised - 0.4f) << "the blade comes down onto the board";
  game.wait(0.15f);
  EXPECT_NEAR(knifeHeight(), raised, 0.05f) << "and goes back up";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("qieLuoBo/chop")));
  EXPECT_EQ(loose(), 1);
  EXPECT_NEAR(rig()->position().z, startZ + kStep, 1e-3f) << "the knife moves on to the next cut";
  for (int i = 2; i <= 4; ++i) cut();
  gallery("qieLuoBo-play");
  EXPECT_EQ(loose(), 4);
  // Runs for i = 5, 6 and 7, which makes seven cuts. The eighth, below, leaves one piece of nine
  // and scores.
  for (int i = 5; i < kPieces - 1; ++i) cut();
  EXPECT_EQ(count(), "0");
  cut();
  EXPECT_EQ(count(), "1") << "the last but one piece finishes the carrot";
  EXPECT_EQ(field("canSlice"), Json(false));
  game.wait(1);
  EXPECT_EQ(field("canSlice"), Json(true));
  EXPECT_NEAR(rig()->position().z, startZ, 1e-3f) << "back at the start for the new carrot";
  const auto carrots =
      std::ranges::count_if(game.find("*enterGame_qieCai(Clone)")->children(),
                            [](const Ref<Object>& child) { return child->name.starts_with("Carrot"); });
  EXPECT_EQ(carrots, 1) << "the old carrot is gone";
  EXPECT_EQ(loose(), 0);
  cut();
  EXPECT_EQ(loose(), 1) << "the new carrot is cut from its tip too";
  game.wait(0.5f);
  gallery("qieLuoBo-end");
}

TEST_F(CarrotSlicing, RefusesCutsDuringASliceAndDuringTheReplacement) {
  game.tap(Vec2(300, 700));
  game.frames(2);
  game.tap(Vec2(300, 700));
  game.wait(0.2f);
  EXPECT_EQ(field("tagli"), Json(1)) << "the second tap fell within the first slice";
  // Seven cuts on top of the first make eight and finish the carrot, so the two after the check
  // fall into the replacement.
  for (int i = 1; i < kPieces - 1; ++i) cut();
  EXPECT_EQ(count(), "1");
  cut();
  cut();
  game.wait(1);
  EXPECT_EQ(field("tagli"), Json(0)) << "taps while the carrots change hands cut nothing";
}

TEST_F(CarrotSlicing, AShakeTossesOnlyTheLoosePieces) {
  cut();
  cut();
  game.wait(1.5f);
  // Index 2 is the third piece, the first still attached after two cuts.
  const Vec3 attached = pieces().at(2)->object()->position();
  game.shake();
  game.frames(3);
  EXPECT_GT(pieces().at(0)->speed() + pieces().at(1)->speed(), 1);
  EXPECT_EQ(pieces().at(2)->object()->position(), attached);
}

}  // namespace
}  // namespace calm
