/*
 * Plays the surprise egg through taps and checks the skeleton's animation, the hints, the sounds,
 * the progress bar and the skins. The fixture launches the game and keeps the egg's skeleton, and
 * a derived one repeats that on a tall screen in Chinese.
 */
#include "driver/Testing.h"
#include "engine/anim/Skeleton.h"

namespace calm {
namespace {

using testing::HasSubstr;

class SurpriseEgg : public testing::Test {
 protected:
  explicit SurpriseEgg(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_jingXiDan");
    egg = game.find("*/egg")->get<Skeleton>();
  }

  Play game;
  Ref<Skeleton> egg;
};

TEST_F(SurpriseEgg, IsOpenedLayerByLayerDownToAToyThatNeverRepeatsATrick) {
  game.tap("*/EggArea");
  game.wait(0.6f);
  EXPECT_EQ(egg->animationName(), "1mo-daiji") << "a tap while it slides in";
  game.gallery("jingXiDan-start");

  // A layer's advice stays up while it comes off, and gives way to the next one's once the egg has settled.
  const std::array<std::array<const char*, 5>, 3> layers{{{"1mo-s", "unwrap", "2d-daiji", "*/Hint1", "*/Hint3"},
                                                          {"2d-kai", "crack", "3j-daiji", "*/Hint3", "*/Hint5"},
                                                          {"3j-kai", "surprise", "4g-daiji1", "*/Hint5", "*/Hint7"}}};
  for (const auto& [opening, sound, waiting, before, hint] : layers) {
    game.tap("*/EggArea");
    // Falls while the layer is coming off and must be ignored; were it counted, the bar checked
    // below would exceed 6.
    game.tap("*/EggArea");
    EXPECT_EQ(egg->animationName(), opening);
    game.wait(0.35f);
    for (const char* advice : {"*/Hint1", "*/Hint3", "*/Hint5", "*/Hint7"})
      EXPECT_EQ(bool(game.find(advice)), std::string_view(advice) == before) << opening << " " << advice;
    game.gallery(format("jingXiDan-{}", sound));
    // With the 0.35 s above this makes 1.25 s, past the slowest layer's 1.065 s.
    game.wait(0.9f);
    EXPECT_EQ(egg->animationName(), waiting);
    EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr(sound));
    EXPECT_TRUE(game.find(hint));
    game.gallery(format("jingXiDan-{}", waiting));
  }
  // Three accepted taps at 2 each; the early tap and the doubled ones add nothing.
  EXPECT_FLOAT_EQ(game.state()["bar"].asFloat(), 6);

  std::set<std::string> tricks;
  for (int taps = 0; taps < 12; ++taps) {
    const std::string before = egg->animationName();
    game.tap("*/EggArea");
    // Shorter than any trick, so each tap after the first interrupts one.
    game.wait(0.35f);
    EXPECT_NE(egg->animationName(), before);
    if (tricks.insert(egg->animationName()).second && egg->animationName() == "4g-daiji2")
      game.gallery("jingXiDan-play");
  }
  EXPECT_EQ(tricks.size(), 3u);
  // The longest trick takes 4 s and 0.35 s of it has passed, so the toy is back at rest.
  game.wait(4);
  EXPECT_EQ(egg->animationName(), "4g-daiji1");
}

/// On a taller screen, in Chinese.
class TallSurpriseEgg : public SurpriseEgg {
 protected:
  TallSurpriseEgg() : SurpriseEgg({.language = "zh", .screen = {1080, 2400}}) {}
};

TEST_F(TallSurpriseEgg, ChangesColourAndArrivesWrappedEvenInMidOpening) {
  std::set<std::string> skins;
  // Four eggs are needed for three skins, because the third wears the first one's again.
  for (int eggs = 0; eggs < 4; ++eggs) {
    game.wait(1.5f);
    EXPECT_EQ(egg->animationName(), "1mo-daiji");
    skins.insert(egg->skin().name);
    game.gallery("jingXiDan-" + egg->skin().name);
    game.tap("*/EggArea");
    // Comes while the wrapping is being taken off, so the cancelled settle step must not play its
    // bounce.
    game.tap("*/Change");
  }
  // The set is sorted, so the names are expected in alphabetical order, not in order of arrival.
  EXPECT_THAT(skins, testing::ElementsAre("green", "mtr", "xuer"));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), Not(HasSubstr("bounce")));
}

}  // namespace
}  // namespace calm
