#include "driver/PlayTest.h"
#include "engine/assets/Package.h"
#include "engine/ui/Image.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "squid/baHe/BHManController.h"

namespace calm {
namespace {

using testing::HasSubstr;

const Vec2 kThumb{540, 1100};
/// A person taps no more often than this.
constexpr int kFramesBetweenTaps = 4;

/// Plays as a person would: taps while the bar stands low in the band, and waits while it stands high.
struct TugOfWar : Play {
  explicit TugOfWar(int stage, Options options = {}) : Play(std::move(options)) {
    Store::setInt("diff_baHe", stage - 1);
    launch("enterGame_baHe");
  }

  const BHManController& rules() { return *newUI_mainUI::game->get<BHManController>(); }
  const BHPlayerController& player() { return *rules().m_PlayerSelfObj; }

  void start() {
    tap("*/Bt_StartGame");
    wait(0.5f);
    ASSERT_FALSE(rules().IsStartGame()) << "the first tap only freezes the pull";
    tap(kThumb);
    ASSERT_TRUE(rules().IsStartGame());
  }

  /// Keeps the power just above the middle of the band until the result is decided.
  void pull() {
    int sinceTap = kFramesBetweenTaps;
    while (!rules().m_isGoinResult) {
      const auto& band = rules()._SafeAreaPower;
      const float aim = float(band[0]) + float(band[1] - band[0]) * 0.35f;
      if (rules()._CurPower < aim && sinceTap >= kFramesBetweenTaps) {
        tap(kThumb);
        sinceTap = 0;
      } else {
        frames();
        ++sinceTap;
      }
    }
  }
};

class StageOne : public testing::Test {
 protected:
  explicit StageOne(Options options) : game(1, std::move(options)) {}
  TugOfWar game;
};
using StageOneLooks = InEveryLook<StageOne>;
CALM_IN_EVERY_LOOK(StageOneLooks);

TEST_P(StageOneLooks, IsWonByTaps) {
  game.wait(1);
  gallery("baHe-start");
  game.start();
  game.wait(1.5f);
  gallery("baHe-pull");
  game.pull();
  ASSERT_GE(game.rules().ropeDistance(), 4);
  EXPECT_GT(game.rules()._TotalTime - game.rules()._SmallTotalTime, 0);
  game.wait(2.3f);
  gallery("baHe-end");
  ASSERT_TRUE(
      game.waitUntil([&] { return game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy(); }, 5));
  EXPECT_EQ(Store::getInt("diff_baHe"), 1);
}

TEST(TugOfWar, StageSixIsWonByTapsAndTheOthersFallIntoThePit) {
  TugOfWar game(6, {.language = "zh", .screen = {1080, 2400}});
  game.start();
  const auto& band = game.rules()._SafeAreaPower;
  EXPECT_EQ(band[1] - band[0], 33);
  game.wait(0.3f);
  game.gallery("baHe-play");
  game.pull();
  ASSERT_GE(game.rules().ropeDistance(), 4) << "lost with " << game.rules()._SmallTotalTime << " s gone";
  EXPECT_GT(game.rules()._SafeAreaUpdateCount, 1) << "the band moved during the pull";
  game.wait(3);
  for (const Ref<BHPlayerController>& puller : game.rules().m_AllPlayerController) {
    const bool other = puller->m_RoleEnum == TeamStateEnum::ENEMY;
    EXPECT_EQ(puller->m_CurrentRoleState == BHEOLESTATE::DEATH, other) << puller->object()->name;
    if (other) {
      // They pile up in the pit, below the decks.
      EXPECT_LT(puller->object()->position().y, -1) << puller->object()->name;
      EXPECT_NEAR(puller->object()->position().x, -85, 2) << puller->object()->name;
    }
  }
  EXPECT_TRUE(game.rules().hasBirthWaterWave);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("baHe/splash"));
  ASSERT_TRUE(
      game.waitUntil([&] { return game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy(); }, 4));
  EXPECT_EQ(Store::getInt("diff_baHe"), 0) << "stage 6 leads back to the first";
}

TEST(TugOfWar, LettingTheRopeGoLosesWithTheFallAndNoRevive) {
  TugOfWar game(3, {.language = "en"});
  game.start();
  // Untouched, the bar lies under the band and the rope slides to the other side.
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().m_isGoinResult; }, 30));
  EXPECT_LE(game.rules().ropeDistance(), -5);
  EXPECT_GT(game.rules()._TotalTime - game.rules()._SmallTotalTime, 0) << "the rope, not the clock";
  const Ref<Object> camera = newUI_mainUI::game->find("Main Camera");
  ASSERT_TRUE(game.waitUntil([&] { return game.player().landed(); }, 4));
  EXPECT_TRUE(camera->get<TQ::CameraFollow>()->IsFollow);
  game.wait(0.6f);
  EXPECT_NEAR(camera->position().y - game.player().object()->position().y, 10.11f, 2) << "it watches the fall";
  game.gallery("baHe-lost");
  ASSERT_TRUE(
      game.waitUntil([&] { return game.find("*/failPanel") && game.find("*/failPanel")->activeInHierarchy(); }, 5));
  EXPECT_FALSE(game.find("*/ReviveUI") && game.find("*/ReviveUI")->activeInHierarchy());
  EXPECT_EQ(Store::getInt("diff_baHe"), 2);
}

TEST(TugOfWar, HoldingTheRopeStillUntilTheTimeRunsOutLosesWithoutAFall) {
  TugOfWar game(1, {.language = "en"});
  game.start();
  game.run("sounds");
  // Pulls only while the rope has come less than a unit; otherwise lets the power drain below the band.
  int sinceTap = kFramesBetweenTaps;
  while (!game.rules().m_isGoinResult) {
    const bool pulling = game.rules().ropeDistance() < 1;
    const auto& band = game.rules()._SafeAreaPower;
    if (pulling && game.rules()._CurPower < float(band[0] + 8) && sinceTap >= kFramesBetweenTaps) {
      game.tap(kThumb);
      sinceTap = 0;
    } else {
      game.frames();
      ++sinceTap;
    }
  }
  EXPECT_GE(game.rules()._SmallTotalTime, 40);
  EXPECT_GT(game.rules().ropeDistance(), -5);
  EXPECT_EQ(game.field("*/remaintime", "Text", "text").asText(), "00:00");
  const std::string heard = game.run("sounds")["clips"].dump();
  int countdowns = 0;
  for (std::size_t at = heard.find("shell/countdown"); at != std::string::npos;
       at = heard.find("shell/countdown", at + 1))
    ++countdowns;
  EXPECT_EQ(countdowns, 3) << heard;
  EXPECT_THAT(heard, testing::Not(HasSubstr("baHe/scream")));
  EXPECT_EQ(game.player().m_CurrentRoleState, BHEOLESTATE::MOVE) << "nobody fell";
  game.wait(1.8f);
  EXPECT_FALSE(game.find("*/failPanel") && game.find("*/failPanel")->activeInHierarchy()) << "too soon";
  ASSERT_TRUE(
      game.waitUntil([&] { return game.find("*/failPanel") && game.find("*/failPanel")->activeInHierarchy(); }, 1));
}

// The win's sequence lives in the game's list: Home during it ends it before it can scream or report.
TEST(TugOfWar, HomeDuringTheEndingLeavesNothingBehind) {
  TugOfWar game(2, {.language = "en"});
  const int menuTweens = tweenCount();
  game.start();
  game.key("Space");
  ASSERT_TRUE(game.rules().m_isGoinResult);
  game.wait(0.5f);
  game.home();
  game.run("sounds");
  game.frames(2);
  EXPECT_LE(tweenCount(), menuTweens) << "a tween of the game outlived it";
  game.wait(6);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::Not(HasSubstr("baHe/scream")));
  EXPECT_EQ(Store::getInt("diff_baHe"), 1) << "the abandoned win was stored";
  EXPECT_FALSE(game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy());
}

TEST(TugOfWar, AnEmptyTableLeavesHomeWorking) {
  Play game;
  Resources::mount(Package::open("tables", Package::pack({{"squid_assetbundle/Config/Map_level3.xml", "<rows/>"}})));
  game.launch("enterGame_baHe");
  EXPECT_THAT(takeLog(), HasSubstr("Map_level3 has no rows"));
  game.monkey(1);
  game.key("Space");
  game.home();
}

// A member without a figure or a body, and a team without the player's own member, still play.
TEST(TugOfWar, AMemberWithoutAFigureStandsInQuietly) {
  Fixture scene;
  const Ref<Object> bare = scene.spawn(R"({"name": "Bare", "BHPlayerController": {}})");
  const Ref<BHPlayerController> puller = bare->get<BHPlayerController>();
  EXPECT_EQ(puller->onPlayAnimation("action"), 0);
  puller->onPlayAniamtionByEnum(BHEOLESTATE::MOVE);
  puller->onPlayDragAniamtion(-3, 0.2f);
  scene.wait(0.5f);
  EXPECT_EQ(puller->m_CurrentRoleState, BHEOLESTATE::DEATH);
  EXPECT_NEAR(bare->position().x, -3, 0.01f);
}

}  // namespace
}  // namespace calm
