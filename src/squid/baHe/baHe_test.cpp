#include "driver/PlayTest.h"
#include "engine/assets/Package.h"
#include "engine/ui/Image.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "squid/baHe/BHManController.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {
namespace {

using testing::HasSubstr;

const Vec2 kThumb{540, 1100};
/// A person taps no more often than this.
constexpr int kFramesBetweenTaps = 4;
/// Long enough for the menu's entrance to end.
constexpr float kMenuSettleSeconds = 4;

/// Plays as a person would: taps while the bar stands low in the band, and waits while it stands high.
struct TugOfWar : Play {
  /// With `menuSeconds`, the menu first comes to rest, and what it runs then is kept in `restingTweens`.
  explicit TugOfWar(int stage, Options options = {}, float menuSeconds = 0) : Play(std::move(options)) {
    Store::setInt("diff_baHe", stage - 1);
    if (menuSeconds > 0) {
      wait(menuSeconds);
      restingTweens = tweenCount();
    }
    launch("enterGame_baHe");
  }

  int restingTweens = 0;

  const BHManController& rules() { return *newUI_mainUI::game->get<BHManController>(); }
  const BHPlayerController& player() { return *rules().m_PlayerSelfObj; }

  void start() {
    tap("*/Bt_StartGame");
    wait(0.5f);
    ASSERT_FALSE(rules().IsStartGame()) << "the first tap only freezes the pull";
    tap(kThumb);
    ASSERT_TRUE(rules().IsStartGame());
  }

  /// Keeps the power just above the middle of the band until the result is decided, or until `enough` holds.
  void pull(const std::function<bool()>& enough = {}) {
    int sinceTap = kFramesBetweenTaps;
    while (!rules().m_isGoinResult && !(enough && enough())) {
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

/// A play of one stage, for a test that runs in every look.
template <int stage>
class AtStage : public testing::Test {
 protected:
  explicit AtStage(Options options) : game(stage, std::move(options)) {}
  TugOfWar game;
};
using StageOneLooks = InEveryLook<AtStage<1>>;
CALM_IN_EVERY_LOOK(StageOneLooks);

TEST_P(StageOneLooks, IsWonByTaps) {
  game.wait(1);
  gallery("baHe-start");
  game.start();
  // Seen in the middle of the pull, with the bar held in the band.
  game.pull([&] { return game.rules()._SmallTotalTime >= 4; });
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

TEST(TugOfWar, ShowsItsOwnTimeLimitAndOneWordAtATimeHoweverQuickTheTaps) {
  TugOfWar game(3);
  game.wait(1);
  EXPECT_EQ(game.field("*/remaintime", "Text", "text").asText(), "36:00") << "the stage's limit, before the start";
  game.start();
  // From an empty bar up through the band: words of both kinds, four frames apart, each cut short by the next.
  std::set<std::string> words;
  for (int tap = 0; tap < 8; ++tap) {
    game.tap(kThumb);
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      std::vector<std::string> shown;
      for (const auto& pool : {game.rules().goodTips, game.rules().badTips}) {
        for (const Ref<Object>& tip : pool) {
          if (tip->activeInHierarchy()) shown.push_back(tip->name);
        }
      }
      ASSERT_LE(shown.size(), 1u) << "tap " << tap << ": " << testing::PrintToString(shown);
      words.insert(shown.begin(), shown.end());
      game.frames();
    }
  }
  EXPECT_GE(words.size(), 4u) << "the words take turns: " << testing::PrintToString(words);
}

using StageThreeLooks = InEveryLook<AtStage<3>>;
CALM_IN_EVERY_LOOK(StageThreeLooks);

TEST_P(StageThreeLooks, LettingTheRopeGoLosesWithTheFallAndNoRevive) {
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
  gallery("baHe-lost");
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

/// An ending left before it is over: by Home, or by the game's controller going away while the scene stays.
struct Abandoned {
  std::string name;
  bool win;
  bool byHome;
  /// Seconds after the result was decided.
  float after;
};
void PrintTo(const Abandoned& ending, std::ostream* out) { *out << ending.name; }

class AnAbandonedEnding : public testing::TestWithParam<Abandoned> {};

// The endings' sequences belong to the controller. Most of their steps move the camera or the rope, and die with
// those anyway; what has to end with the controller is the rest: the waits and calls that target nothing, and every
// step when the controller goes while the scene stays.
INSTANTIATE_TEST_SUITE_P(TugOfWar, AnAbandonedEnding,
                         testing::Values(Abandoned{"WinLeftByHomeWhileTheCameraTurns", true, true, 0.5f},
                                         // Only the closing wait is left, which moves nothing.
                                         Abandoned{"WinLeftByHomeAfterTheRopeIsHauledAway", true, true, 2.5f},
                                         Abandoned{"LossLeftByHomeAfterTheTeamIsDragged", false, true, 2},
                                         Abandoned{"WinWhoseControllerGoesWhileTheCameraTurns", true, false, 0.5f},
                                         Abandoned{"LossWhoseControllerGoesWhileTheCameraTurns", false, false, 0.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_P(AnAbandonedEnding, MovesNothingScreamsNotAndReportsNothing) {
  const Abandoned& ending = GetParam();
  const int stage = ending.win ? 2 : 3;
  TugOfWar game(stage, {.language = "en"}, kMenuSettleSeconds);
  game.start();
  // A loss by the rope, left untouched; a win by the quick-clear key.
  if (ending.win) game.key("Space");
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().m_isGoinResult; }, 30));
  game.wait(ending.after);
  const Ref<Object> camera = newUI_mainUI::game->find("Main Camera");
  const Ref<Object> rope = newUI_mainUI::game->find("RopeModel/shengZi");
  const std::vector<Ref<BHPlayerController>> pullers = game.rules().m_AllPlayerController;
  const auto fallen = [&] {
    return std::ranges::count_if(
        pullers, [](const auto& puller) { return puller && puller->m_CurrentRoleState == BHEOLESTATE::DEATH; });
  };
  game.run("sounds");
  if (!ending.byHome) {
    const Vec3 seen = camera->position();
    const float ropeZ = rope->localPosition().z;
    const auto fell = fallen();
    newUI_mainUI::game->get<BHManController>()->destroyComponentNow();
    game.frames(2);
    ASSERT_THAT(camera->position(), IsNear(seen, 1e-4f)) << "the ending went on without its controller";
    game.wait(5);
    EXPECT_THAT(camera->position(), IsNear(seen, 1e-4f));
    EXPECT_FLOAT_EQ(rope->localPosition().z, ropeZ);
    EXPECT_EQ(fallen(), fell) << "a team was dragged into the pit";
  }
  game.home();
  game.wait(1);
  ASSERT_LE(tweenCount(), game.restingTweens) << "a step of the ending outlived the game";
  game.wait(6);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::Not(HasSubstr("baHe/scream")));
  EXPECT_EQ(Store::getInt("diff_baHe"), stage - 1) << "the abandoned ending was stored";
  for (const char* panel : {"*/winPanel", "*/failPanel"})
    EXPECT_FALSE(game.find(panel) && game.find(panel)->activeInHierarchy()) << panel;
}

TEST(TugOfWarTable, EachStageDrainsFasterMovesTheBandMoreAndGivesLessTime) {
  Play game;
  const auto& rows = VQFramework::LoadConfigData::_Map_level3Manager.loaded();
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GT(rows[i].level_speed, rows[i - 1].level_speed) << "stage " << i + 1;
    EXPECT_GT(rows[i].level_range, rows[i - 1].level_range) << "stage " << i + 1;
    EXPECT_LT(rows[i].level_frequency, rows[i - 1].level_frequency) << "stage " << i + 1;
    EXPECT_LT(rows[i].level_time, rows[i - 1].level_time) << "stage " << i + 1;
    EXPECT_LT(rows[i].level_distance, rows[i - 1].level_distance) << "stage " << i + 1;
    EXPECT_GT(rows[i].level_gold_min, rows[i - 1].level_gold_min) << "stage " << i + 1;
  }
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

// The drag belongs to its puller: a member whose controller goes stays where it was, and does not fall.
TEST(TugOfWar, ADragEndsWithThePullerThatOwnsIt) {
  Fixture scene;
  const Ref<Object> member = scene.spawn(R"({"name": "Member", "BHPlayerController": {}})");
  const Ref<BHPlayerController> puller = member->get<BHPlayerController>();
  puller->onPlayDragAniamtion(-3, 0.4f);
  scene.wait(0.1f);
  const float x = member->position().x;
  puller->destroyComponentNow();
  scene.frames(2);
  ASSERT_FLOAT_EQ(member->position().x, x) << "the drag went on without its puller";
  scene.wait(0.5f);
  EXPECT_FLOAT_EQ(member->position().x, x);
  EXPECT_EQ(tweenCount(), 0);
}

}  // namespace
}  // namespace calm
