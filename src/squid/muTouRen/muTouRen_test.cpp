/*
 * Plays the red light game from outside, with taps and drags on the screen, and checks what is
 * shown, stored and heard. RedLight prepares the stored stage and an optional table, launches the
 * game and offers the moves from which the tests are built. Its central loop, runUntil, steps the
 * game frame by frame and steers by the light, while the other helpers stand still, get caught or
 * revive. The game must be started with start() before any of these moves make sense. State is
 * read from the live game objects, which are gone once a run has been given up.
 */
#include <deque>

#include "driver/TestServer.h"
#include "engine/assets/Package.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "squid/muTouRen/PlayerController.h"
#include "squid/muTouRen/WoodenManController.h"

namespace calm {
namespace {

using testing::HasSubstr;

const Vec2 kThumb{540, 450};
constexpr int kReactionFrames = 15;

/// Plays as a person would: by what the screen shows, a quarter of a second late.
struct RedLight : Play {
  // Stages count from 1 here and from 0 in the store, so stage 6 is saved as 5. The table and the
  // stage must be in place before the launch, which reads them.
  explicit RedLight(int stage, Options options = {}, const std::string& table = "") : Play(std::move(options)) {
    if (!table.empty()) {
      Resources::mount(Package::open("tables", Package::pack({{"squid_assetbundle/Config/Map_level1.xml", table}})));
    }
    Store::setInt("diff_muTouRen", stage - 1);
    launch("enterGame_muTouRen");
  }

  // Looked up anew at each call, because continuing or leaving replaces the game object. Neither
  // this nor player() may be called while no game is open.
  const WoodenManController& rules() { return *newUI_mainUI::game->get<WoodenManController>(); }
  const PlayerController& player() { return *newUI_mainUI::game->find("Player")->get<PlayerController>(); }
  Vec3 place() { return player().object()->position(); }
  std::string textOf(const std::string& name) { return field("*/GameCanvas/" + name, "Text", "text").asText(); }
  // Goes by the text, which changes before the doll watches. IsSafeState is still true for a
  // moment after this turns false.
  bool isGreen() { return rules().tipText->text == "Green Light" || rules().tipText->text == "允许活动"; }
  bool waitFor(const std::string& pattern, float seconds) {
    // The object must exist already, though it may be inactive; at() throws when nothing matches.
    // If several match, the first is watched.
    const Ref<Object> awaited = findAll(pattern).at(0);
    return waitUntil([&] { return awaited->activeInHierarchy(); }, seconds);
  }

  // A failed ASSERT in a helper leaves the helper, not the test that called it.
  void start() {
    tap("*/Bt_StartGame");
    ASSERT_TRUE(waitUntil([this] { return rules().m_IsStartGame; }, 3));
  }

  // The first call puts the finger down and lets a frame pass; later ones just move it. The
  // direction is measured from kThumb: {0.6, 1} puts the finger at 630, 600.
  void pull(Vec2 direction) {
    if (!std::exchange(holding, true)) {
      down(0, kThumb);
      frames();
    }
    move(0, kThumb + direction * 150.f);
  }
  void letGo() {
    if (std::exchange(holding, false)) up(0);
    // A frame passes even if no finger was down. runUntil relies on this to let time go on while
    // it stands.
    frames();
  }

  /// Straight on, or past the nearer side of an obstacle ahead.
  Vec2 heading(const std::vector<Ref<Object>>& obstacles) {
    for (const Ref<Object>& obstacle : obstacles) {
      const Vec3 way = obstacle->position() - place();
      // Looks 40 ahead and 15 to each side. An obstacle 30 ahead and 5 towards greater x gives
      // {-0.6, 1}; one dead ahead is passed on the side of greater x.
      if (way.z > 0 && way.z < 40 && std::abs(way.x) < 15) return {way.x > 0 ? -0.6f : 0.6f, 1};
    }
    return {0, 1};
  }

  /// Runs on green and stands on red until the condition holds or the run is over.
  void runUntil(const std::function<bool()>& arrived) {
    // Collected once per call, as obstacles do not move. findAll also returns inactive ones, which
    // stand in nobody's way and are dropped.
    std::vector<Ref<Object>> obstacles = findAll("*/obstacle_level_*s/*");
    std::erase_if(obstacles, [](Ref<Object> each) { return !each->activeInHierarchy(); });
    // A queue of past lights gives the delay: a light pushed in one pass reaches the front 14
    // passes later. Filling it with the current light means that each call begins with that light
    // already noticed.
    std::deque<bool> seen(kReactionFrames, isGreen());
    while (rules().m_IsStartGame && !player().onGetIsNoOperastate() && !arrived()) {
      seen.push_back(isGreen());
      seen.pop_front();
      if (seen.front()) pull(heading(obstacles));
      // Either branch lets the game advance; without that the loop would not end. The finger may
      // still be down on return, so callers that want to stand must let go.
      seen.front() ? frames() : letGo();
    }
  }

  void win() {
    runUntil([] { return false; });
    letGo();
    ASSERT_TRUE(player().isWin) << "stopped at " << place().z << " with " << textOf("tip/remaintime");
    ASSERT_TRUE(waitFor("*/winPanel", 4));
  }

  /// Stands until the doll has watched for so long, then touches the screen.
  void fidget(float secondsIntoWatch = 0.1f) {
    // The player must be standing with the finger up beforehand, or the doll catches the running
    // and not this tap.
    ASSERT_TRUE(waitUntil([this] { return !rules().IsSafeState; }));
    wait(secondsIntoWatch);
    tap(kThumb);
    ASSERT_TRUE(player().isDied);
  }

  void watchVideo() {
    ASSERT_TRUE(waitFor("*/ReviveUI", 2.2f));
    wait(0.5f);
    tap("*/Btn_Video");
    run("video 1 ok");
    ASSERT_TRUE(waitUntil([this] { return !player().isDied; }, 1));
  }

  /// Stands through the lights until the clock shows less than this.
  void dawdleUntil(float secondsLeft) {
    waitUntil([&] { return rules().m_TotalTime - rules().m_SmallTotalTime < secondsLeft; }, 44);
  }

  bool holding = false;
};

TEST(RedLight, StageOneIsWonByTouch) {
  RedLight game(1, {.language = "en"});
  game.wait(1);
  game.gallery("muTouRen-start");
  // find() passes over inactive objects, so this shows that the first stage has its obstacle
  // groups switched off.
  EXPECT_FALSE(game.find("*/obstacle_level_1"));
  game.start();
  game.runUntil([&] { return !game.rules().IsSafeState; });
  game.wait(0.2f);
  game.gallery("muTouRen-red");
  EXPECT_LT(game.rules().m_CurrentRemainRoleCount, 40) << "some of the others ran on";
  EXPECT_EQ(game.textOf("remainperson"), std::to_string(game.rules().m_CurrentRemainRoleCount));
  EXPECT_THAT(Audio::playing(), testing::Not(testing::Contains("muTouRen/muTouRen_robot_bg")));

  game.runUntil([&] { return game.place().z > -40; });
  game.gallery("muTouRen-finish");
  game.runUntil([] { return false; });
  game.wait(2.6f);
  game.gallery("muTouRen-end");
  // The run is over by now, so this lifts the finger and checks the outcome.
  game.win();
  EXPECT_EQ(Store::getInt("diff_muTouRen"), 1);

  game.wait(1);
  game.tap("*/winPanel/Btn_Continue");
  game.wait(3);
  EXPECT_TRUE(game.find("*/obstacle_level_1") && !game.find("*/obstacle_level_2"));
}

TEST(RedLight, StageSixIsWonByTouchAndLeadsBackToTheFirst) {
  RedLight game(6, {.language = "zh", .screen = {1080, 2400}});
  EXPECT_TRUE(game.find("*/obstacle_level_3"));
  game.wait(1);
  game.gallery("muTouRen-zh-start");
  game.start();
  game.runUntil([&] { return game.rules().m_CurrentDiminishingIndex == 2; });
  EXPECT_FLOAT_EQ(game.rules().m_safeTime, 2.4f);
  game.runUntil([&] { return game.place().z > -330 && game.isGreen(); });
  game.gallery("muTouRen-stage6");
  game.runUntil([&] { return game.place().z > 0; });
  EXPECT_FLOAT_EQ(game.rules().m_safeTime, 1.5f);
  game.win();
  game.wait(1.5f);
  game.gallery("muTouRen-zh-end");
  // Winning the last stage wraps the stored number round to the first.
  EXPECT_EQ(Store::getInt("diff_muTouRen"), 0);
}

TEST(RedLight, MovingOnRedIsCaughtOnlyOnceTheDollHasTurnedAndGivingUpLoses) {
  RedLight game(3, {.language = "en"});
  game.start();
  game.pull({0, 1});
  game.wait(1.2f);
  game.gallery("muTouRen-play");
  // The finger stays down through the change of light. The player is still alive 0.4 seconds after
  // the text changes and dead at 0.7, so the doll's turn must fall between the two.
  game.waitUntil([&] { return !game.isGreen(); });
  game.wait(0.4f);
  EXPECT_FALSE(game.player().isDied);
  game.wait(0.3f);
  EXPECT_TRUE(game.player().isDied);
  game.letGo();
  game.wait(1.4f);
  game.gallery("muTouRen-caught");
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("Gun_4_2"));

  ASSERT_TRUE(game.waitFor("*/ReviveUI", 1));
  game.wait(0.5f);
  game.tap("*/Btn_no");
  // Giving up closes the game, so from here on rules() and player() have nothing to refer to.
  EXPECT_TRUE(game.find("*/failPanel") && game.find("*/red_3") && !newUI_mainUI::game);
  EXPECT_EQ(Store::getInt("diff_muTouRen"), 2);
}

// The parameter is how many seconds into the doll's watch the player moves.
class RedLightRevive : public testing::TestWithParam<float> {};

TEST_P(RedLightRevive, GoesOnFromTheFallWithTheDollAndTheLampInStep) {
  RedLight game(6);
  game.start();
  // By then a green light is so short that one can pass while the player lies there.
  game.runUntil([&] { return game.rules().m_CurrentDiminishingIndex == 4; });
  // runUntil may have ended with the finger down on a green light.
  game.letGo();
  game.fidget(GetParam());
  const Vec3 fellAt = game.place();
  const float clock = game.rules().m_SmallTotalTime;
  // Read after the fall, when the player is no longer counted, so the revival has to add one.
  const int left = game.rules().m_CurrentRemainRoleCount;
  game.watchVideo();
  EXPECT_THAT(game.place(), IsNear(fellAt, 0.5f));
  // The clock must stand still while the player lies there and the video plays.
  EXPECT_NEAR(game.rules().m_SmallTotalTime, clock, 0.1f);
  EXPECT_EQ(game.rules().m_CurrentRemainRoleCount, left + 1);

  ASSERT_TRUE(game.waitUntil([&] { return !game.isGreen(); }, 3));
  game.wait(0.4f);
  EXPECT_TRUE(game.rules().IsSafeState) << "red gives its warning";
  game.fidget();
  EXPECT_TRUE(game.waitFor("*/ReviveUI", 2.2f));
}

INSTANTIATE_TEST_SUITE_P(, RedLightRevive, testing::Values(0.1f, 1.4f, 1.95f));

TEST(RedLight, TheTimeOutFellsEverybodyAndOffersNoRevive) {
  RedLight game(1);
  game.start();
  game.dawdleUntil(0.1f);
  game.run("sounds");
  game.wait(1.5f);
  EXPECT_EQ(game.textOf("tip/remaintime"), "00:00");
  // Includes the player and those who have already finished, who cannot act any more either.
  for (const auto& runner : Scene::findAll<PlayerController>()) EXPECT_TRUE(runner->onGetIsNoOperastate());
  // Many fall at the same moment, and their sounds together must stay below this level.
  EXPECT_LT(game.run("sounds")["peak"].asFloat(), 0.9f);
  EXPECT_TRUE(game.waitFor("*/failPanel", 1));
}

TEST(RedLight, TouchingTheFinishInTheLastMomentWins) {
  RedLight game(2);
  game.start();
  game.runUntil([&] { return game.place().z > 30; });
  game.letGo();
  game.dawdleUntil(0.6f);
  game.pull({0, 1});
  // Longer than the 0.6 seconds left, so the time has run out by the check. The win depends on the
  // player having reached the finish just before.
  game.wait(0.7f);
  EXPECT_EQ(game.textOf("tip/remaintime"), "00:00");
  EXPECT_EQ(game.player().m_CurrentRoleState, EOLESTATE::PASS);
  game.win();
}

TEST(RedLight, WallsAndTreesAreInTheWayButNotInTheView) {
  // The test walks without heeding the light, which it could not do without this setting.
  RedLight game(2, {.settings = {{"isWuDi", "true"}}});
  game.start();
  game.pull({-1, 0});
  game.wait(7);
  EXPECT_NEAR(game.place().x, -196, 3);
  EXPECT_TRUE(game.player().isWall);
  const float z = game.place().z;
  game.pull({-1, 1});
  game.wait(1);
  EXPECT_GT(game.place().z, z + 25) << "along the fence";

  const Ref<Object> tree = game.find("*/Tree_1");
  for (int frame = 0; frame < 1200; ++frame) {
    // The goal is 25 beyond the tree. The camera follows from behind, so the tree then stands
    // between it and the player and has to turn translucent.
    const Vec3 way = tree->position() + Vec3(0, 0, 25) - game.place();
    if (glm::length(way) < 2) break;
    game.pull(normalized(Vec2(way.x, way.z)));
    game.frames();
    ASSERT_GT(glm::distance(game.place(), tree->position()), 5);
  }
  EXPECT_FLOAT_EQ(tree->get<MeshRenderer>()->color.a, 0.35f);
}

TEST(RedLight, AFieldTooShortForItsObstaclesLeavesSomeOutAndIsWon) {
  // One row, which every stage plays: the field is short, and the last stage brings all its obstacles.
  RedLight game(6, {}, R"(<rows>
    <Map_level1 id="1" level_distance="200" level_obstacle="3" level_time="44" level_class="6" level_turnhead_time="4"
                level_time_percent="0.1" level_turnhead_time_percent_min="0.5" level_gold_min="1" level_gold_max="2"/>
  </rows>)");
  std::vector<Ref<Object>> obstacles = game.findAll("*/obstacle_level_*s/*");
  ASSERT_EQ(obstacles.size(), 33u);
  const auto placed = std::ranges::count_if(obstacles, [](Ref<Object> each) { return each->activeInHierarchy(); });
  // With a distance of 200 the obstacles share a strip 50 deep and 370 wide, less the home
  // straight, and keep 60 apart. Some fit, but far from all 33.
  EXPECT_GT(placed, 0);
  EXPECT_LT(placed, 12);
  game.start();
  game.win();
}

/// A damaged save: a stage below the first or past the last.
class RedLightStoredStage : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RedLightStoredStage, IsTakenAsTheNearestOne) {
  const auto [stored, shown] = GetParam();
  // The constructor takes one off again, so exactly the damaged number is stored: -3 must show
  // stage 1, and 9 must show stage 6.
  RedLight game(stored + 1);
  EXPECT_EQ(ProjectStart::Instance->mainUI->curSquicGameDiff, shown - 1);
  EXPECT_TRUE(game.find(format("*/target_{}", shown)));
  EXPECT_EQ(bool(game.find("*/obstacle_level_3")), shown == 6);
  game.start();
  game.wait(1);
  EXPECT_TRUE(game.rules().m_IsStartGame);
}

INSTANTIATE_TEST_SUITE_P(, RedLightStoredStage, testing::Values(std::pair(-3, 1), std::pair(9, 6)));

/// The built-in resources without the staged games' folders, which then come from their package.
const std::set<std::string> kSquidContent{"squid_assetbundle", "muTouRen", "figures", "panels", "game_scene_root"};

TEST(RedLight, IsWonFromItsPackage) {
  // Declared before the game, so the folder and the server outlive it.
  ResourcesWithout resources(kSquidContent);
  TestServer server;
  server.serveFolder(executableFolder() + "/packages");
  RedLight game(
      1, {.resourceFolder = resources.path, .settings = {{"loadAssestMode", "1"}, {"contentUrl", server.url()}}});
  game.start();
  game.win();
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("Gun_4_2"));
  // No model has been chosen in this save, so the player wears the usual one, number 8.
  EXPECT_TRUE(game.find("*/ModelPar_youYu_muOu/PAA_8(Clone)"));
}

TEST(RedLight, AnEmptyTableLeavesHomeWorking) {
  Play game;
  Resources::mount(Package::open("tables", Package::pack({{"squid_assetbundle/Config/Map_level1.xml", "<rows/>"}})));
  game.launch("enterGame_muTouRen");
  EXPECT_THAT(takeLog(), HasSubstr("Map_level1 has no rows"));
  // Random input, a key and the way home must all still work after the failed launch.
  game.monkey(1);
  game.key("Space");
  game.home();
}

}  // namespace
}  // namespace calm
