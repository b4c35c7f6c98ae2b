/*
 * Plays the sugar cake game with simulated taps, holds and keys, and judges it by the controller's
 * public state, the panels shown and the stored stage. The SugarCake fixture launches a stage in
 * its constructor; a test then calls start, choose and press, release or carve in that order,
 * because each step needs the state that the one before waits for. Tests that change the resources
 * or tables build their own Play and launch it themselves. One test skips the rules and drives a
 * cake's pieces directly.
 */
#include "driver/Looks.h"
#include "driver/TestServer.h"
#include "engine/assets/Package.h"
#include "engine/io/Store.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/Spline.h"
#include "squid/tangBing/Level_02_Controller.h"
#include "squid/tangBing/SugarCake.h"

namespace calm {
namespace {

// One still point serves for every hold, since carving goes on with the time held and needs no
// movement of the finger.
const Vec2 kThumb{540, 500};

/// Plays as a careful person would: holds, and lets go a little before the warning.
class SugarCake : public testing::Test {
 protected:
  explicit SugarCake(Options options = {}, int stage = 1) : game(std::move(options)) { open(stage); }

  // Stages count from 1 here and from 0 in the store, so stage 3 is written as 2. The value has to
  // be there before the launch.
  void open(int stage) {
    Store::setInt("diff_tangBing", stage - 1);
    game.launch("enterGame_tangBing");
  }

  // Looked up afresh at each call; valid only while the launched game still has its controller.
  const Level_02_Controller& rules() { return *newUI_mainUI::game->get<Level_02_Controller>(); }

  // A failed ASSERT leaves only this helper, and the test that called it goes on.
  void start() {
    game.tap("*/Bt_StartGame");
    ASSERT_TRUE(game.waitUntil([this] { return rules().IsSelectSugarCake; }, 3));
  }

  /// The slot, from 1, whose cake has this shape.
  int slotOf(const std::string& shape) {
    // The cakes are shuffled on wake, so the slot has to be found by the shape's name. The cake's
    // parent is its slot: a sibling index of 3 gives slot 4, under Cover_4.
    const Ref<Object> cake = game.findAll("*/sugar/*/" + shape).at(0);
    return cake->parent()->siblingIndex() + 1;
  }

  void choose(int slot) {
    game.tap(format("*/Cover_{}/Hit", slot));
    ASSERT_TRUE(game.waitUntil([this] { return rules().IsEngraveCake; }, 3));
  }

  // The extra frame lets the game see the finger before the caller reads any state.
  void press() {
    game.down(0, kThumb);
    game.frames(1);
  }
  void release() {
    game.up(0);
    game.frames(1);
  }

  /// Holds for all but the margin of each allowed hold, until the game ends.
  void carve(float margin = 0.6f) {
    // With a warning time of 2 and a margin of 0.4, each hold ends at 1.6 seconds. The limit of 10
    // seconds bounds a single hold; the loop itself runs until the game is won or lost.
    while (rules().m_IsStartGame) {
      press();
      game.waitUntil(
          [&] { return !rules().m_IsStartGame || rules().m_smallEngraveTime >= rules().m_WarningTime - margin; }, 10);
      release();
      // A few frames without a finger part the holds, so that the next one is counted from its own
      // start.
      game.frames(8);
    }
  }

  // A panel that does not exist yet and one that is hidden both count as not shown.
  bool shown(const std::string& pattern, float seconds) {
    return game.waitUntil([&] { return game.find(pattern) && game.find(pattern)->activeInHierarchy(); }, seconds);
  }

  Play game;
};

using SugarCakeLooks = InEveryLook<SugarCake>;
CALM_IN_EVERY_LOOK(SugarCakeLooks);

TEST_P(SugarCakeLooks, StageOneIsCarvedByTouchAlone) {
  game.wait(1);
  gallery("tangBing-start");
  start();
  gallery("tangBing-choose");
  choose(slotOf("star"));
  press();
  game.wait(2.5f);
  gallery("tangBing-play");
  release();
  carve();
  // carve returns after a loss as well, so full progress is what shows that the shape was
  // finished.
  EXPECT_DOUBLE_EQ(rules().m_CurrentSugerProessValue, 1);
  game.wait(1.2f);
  gallery("tangBing-dance");
  ASSERT_TRUE(shown("*/winPanel", 5));
  EXPECT_EQ(Store::getInt("diff_tangBing"), 1);
}

/// Every piece of every shape parts, in order, away from the middle of its cake, and none is left on it.
class SugarCakeShapes : public SugarCake, public testing::WithParamInterface<const char*> {};

TEST_P(SugarCakeShapes, PartPieceByPieceAlongTheNeedle) {
  start();
  const int slot = slotOf(GetParam());
  choose(slot);
  const Ref<SugarCakeMainController> cake =
      game.findAll(format("*/sugar/*/{}", GetParam())).at(0)->get<SugarCakeMainController>();
  // Fatal, because the order expected below names exactly the marks 0 to 11.
  ASSERT_EQ(cake->m_PerList.size(), 12u);
  // The uncovered cake is drawn, its crack pieces ready to be; those still under their covers are not.
  for (const Ref<Object>& slot : game.find("*/Table/sugar")->children()) {
    const Ref<Object> lying = slot->children().at(0);
    const auto parts = lying->getAllBelow<MeshRenderer>(true);
    ASSERT_EQ(parts.size(), 26u);
    // This asks for the renderer's own switch and not whether its object is active, since a crack
    // piece stays inactive until a break fails.
    for (const Ref<MeshRenderer>& part : parts)
      EXPECT_EQ(part->enabled(), lying == cake->object()) << part->object()->name;
  }
  std::vector<int> order;
  while (rules().m_IsStartGame) {
    press();
    game.waitUntil(
        [&] {
          // The map is sorted by mark and does not keep the order of use, so new marks are noted
          // as they turn up. The scan comes before the end check, or the mark broken in the frame
          // that ends the game would be missed.
          for (const auto& [mark, used] : cake->m_IsUsingDic)
            if (std::ranges::find(order, mark) == order.end()) order.push_back(mark);
          return !rules().m_IsStartGame || rules().m_smallEngraveTime >= rules().m_WarningTime - 0.6f;
        },
        10);
    release();
    game.frames(8);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // The last piece needs 0.3 seconds to slide to its place.
  game.wait(0.5f);
  for (const Ref<SugerCakeSmallController>& piece : cake->m_FragmentCtrlList) {
    const Vec3 at = piece->object()->localPosition();
    EXPECT_FLOAT_EQ(at.y, -0.4f);
    // Each piece ends at the same distance from the middle, whatever its direction: (1.05, 0)
    // passes, and so does (1, 0.3), whose length is about 1.044.
    EXPECT_NEAR(glm::length(Vec2(at.x, at.z)), 1.05f, 0.01f);
  }
  ASSERT_TRUE(shown("*/winPanel", 6));
}

INSTANTIATE_TEST_SUITE_P(, SugarCakeShapes,
                         testing::Values("circle", "triangle", "star", "heart", "diamond", "flower", "square"));

class LastStage : public SugarCake {
 protected:
  LastStage() : SugarCake({.language = "zh", .screen = {1080, 2400}}, 6) {}
};

TEST_F(LastStage, IsWonOnTheLongestPathByQuickHolds) {
  // The values of the sixth row, on which the timing of the holds below rests.
  EXPECT_EQ(rules().m_WarningTime, 2);
  EXPECT_EQ(rules().m_TotalTime, 34);
  start();
  const auto paths = Scene::findAll<TQ::SplineComputer>();
  ASSERT_EQ(paths.size(), 7u);
  const auto longest =
      *std::ranges::max_element(paths, {}, [](Ref<TQ::SplineComputer> path) { return path->length(); });
  // The path's parent is the cake and the cake's parent is the slot; covers are numbered from 1.
  choose(longest->object()->parent()->parent()->siblingIndex() + 1);
  // Holds of 1.6 seconds instead of the 1.4 that the usual margin would give, so fewer pauses eat
  // into the clock.
  carve(0.4f);
  EXPECT_DOUBLE_EQ(rules().m_CurrentSugerProessValue, 1);
  EXPECT_GT(rules().m_TotalTime - rules().m_SmallTotalTime, 2) << "fair, with a little time to spare";
  ASSERT_TRUE(shown("*/winPanel", 6));
  // After the last stage the store goes back to 0, the first stage.
  EXPECT_EQ(Store::getInt("diff_tangBing"), 0);
}

TEST(SugarCakeTable, EachStageGivesLessTimeOrAShorterHold) {
  Play game;
  const auto& rows = VQFramework::LoadConfigData::_Map_level2Manager.loaded();
  ASSERT_EQ(rows.size(), 6u);
  // Neither limit may rise from one stage to the next and at least one must fall. Equal times with
  // a warning going from 4 to 3 pass; two equal limits fail. The least gold has to rise every
  // time.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].level_time, rows[i - 1].level_time);
    EXPECT_LE(rows[i].level_warn, rows[i - 1].level_warn);
    EXPECT_TRUE(rows[i].level_time < rows[i - 1].level_time || rows[i].level_warn < rows[i - 1].level_warn);
    EXPECT_GT(rows[i].level_gold_min, rows[i - 1].level_gold_min);
  }
}

class Stage3 : public SugarCake {
 protected:
  // Where the video takes its time, so that the finger is off the button long before the game goes on.
  Stage3() : SugarCake({.host = Host::Android, .language = "en"}, 3) {}
};

TEST_F(Stage3, AHoldTooLongCracksTheShapeAndTheReviveWaitsForTheFinger) {
  start();
  choose(slotOf("circle"));
  press();
  ASSERT_TRUE(game.waitUntil([&] { return rules().m_WarningUIObj->activeInHierarchy(); }, 4));
  EXPECT_NEAR(rules().m_smallEngraveTime, 3, 0.1f);
  // The finger stays down just longer than the one second that m_LoseTime gives by default after
  // the warning.
  game.wait(1.1f);
  EXPECT_FALSE(rules().m_IsStartGame);
  release();
  game.wait(0.4f);
  // Every mark that the needle had reached has parted already, so no crack piece moves.
  EXPECT_TRUE(std::ranges::none_of(game.findAll("*/sugar/*/circle/Crack_*"),
                                   [](Ref<Object> crack) { return crack->activeInHierarchy(); }));
  game.wait(1);
  game.gallery("tangBing-caught");
  ASSERT_TRUE(shown("*/ReviveUI", 4));
  game.wait(0.5f);
  game.tap("*/Btn_Video");
  game.wait(0.5f);
  // Play resumes only once the video is reported as done. The tap on the button ended well before
  // that, so the game comes back with no finger down.
  game.run("video 1 ok");
  ASSERT_TRUE(game.waitUntil([&] { return rules().m_IsStartGame; }, 1));

  // No finger is down: the hold does not run and nothing cracks.
  const double progress = rules().m_CurrentSugerProessValue;
  // Longer than the 3 seconds to the warning and the second after it together, so a hold counted
  // without a finger would have ended the game by now.
  game.wait(5);
  EXPECT_TRUE(rules().m_IsStartGame);
  EXPECT_EQ(rules().m_smallEngraveTime, 0);
  EXPECT_EQ(rules().m_CurrentSugerProessValue, progress);
  carve();
  ASSERT_TRUE(shown("*/winPanel", 6));
}

TEST_F(SugarCake, TheTimeOutLosesWithNoReviveOnOffer) {
  start();
  choose(slotOf("triangle"));
  press();
  game.wait(1);
  release();
  ASSERT_TRUE(game.waitUntil([&] { return !rules().m_IsStartGame; }, 62));
  // m_SmallTotalTime is the time used up, so the difference is the time left.
  EXPECT_LE(rules().m_TotalTime - rules().m_SmallTotalTime, 0);
  EXPECT_EQ(rules().daoJiShiCount, 5) << "one tick a second from six seconds left";
  EXPECT_EQ(rules().m_UIRemainTime->color, Color::rgb(0xff3b30));
  ASSERT_TRUE(shown("*/failPanel", 6));
  // The panel may never have been created, so its absence passes just as being hidden does.
  EXPECT_FALSE(game.find("*/ReviveUI") && game.find("*/ReviveUI")->activeInHierarchy());
  EXPECT_EQ(Store::getInt("diff_tangBing"), 0);
}

TEST_F(SugarCake, AHoldTooLongInTheLastTwoSecondsEndsTheGameWithoutARevive) {
  start();
  choose(slotOf("square"));
  press();
  game.wait(0.5f);
  release();
  // The hold has to begin late enough to end in the last two seconds, yet before the clock does.
  // With the default m_WarningTime of 4 and m_LoseTime of 1, a start just under 6 ends with a
  // little under 1 second left.
  ASSERT_TRUE(game.waitUntil([&] { return rules().m_TotalTime - rules().m_SmallTotalTime < 6; }, 60));
  press();
  ASSERT_TRUE(game.waitUntil([&] { return !rules().m_IsStartGame; }, 6));
  release();
  EXPECT_LE(rules().m_TotalTime - rules().m_SmallTotalTime, 2);
  EXPECT_GT(rules().m_TotalTime - rules().m_SmallTotalTime, 0) << "the hold, not the clock, ended it";
  ASSERT_TRUE(shown("*/failPanel", 6));
  EXPECT_FALSE(game.find("*/ReviveUI") && game.find("*/ReviveUI")->activeInHierarchy());
}

// With no cake chosen m_CurrentSelectIndex is still -1, so the whole way to the win panel has to
// work without a cake.
TEST_F(SugarCake, SpaceBeforeAnyCakeIsChosenWinsWithoutAShape) {
  start();
  game.key("Space");
  ASSERT_TRUE(shown("*/winPanel", 6));
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

/// Takes the game's controller away while its scene stays: what it had started must stop with it.
class AbandonedSugarCake : public SugarCake {
 protected:
  void expectStillAfterTheControllerGoes() {
    // The camera belongs to the scene and outlives the controller, so a tween left running would
    // show as movement during the two seconds of waiting.
    const Ref<Object> camera = newUI_mainUI::game->find("Main Camera");
    const Vec3 at = camera->position(), angles = camera->euler();
    newUI_mainUI::game->get<Level_02_Controller>()->destroyComponentNow();
    game.wait(2);
    EXPECT_THAT(camera->position(), IsNear(at, 1e-4f));
    EXPECT_THAT(camera->euler(), IsNear(angles, 1e-3f));
    EXPECT_EQ(game.state()["errors"].asInt(), 0);
  }
};

TEST_F(AbandonedSugarCake, TheIntroEndsWithItsController) {
  game.tap("*/Bt_StartGame");
  // Short enough to be in the middle of the intro; start() would wait until it is over.
  game.wait(0.3f);
  expectStillAfterTheControllerGoes();
}

TEST_F(SugarCake, HomeDuringTheEndDeliversNoResult) {
  start();
  choose(slotOf("heart"));
  game.key("Space");
  game.wait(0.2f);
  game.home();
  // As long as the other tests allow for the win panel, so a result still under way would have
  // appeared by now and moved the stored stage on.
  game.wait(6);
  EXPECT_FALSE(game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy());
  EXPECT_EQ(Store::getInt("diff_tangBing"), 0);
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST(SugarCakePieces, BreakOneAFrameInMarkOrderAndAFailedBreakMovesItsCrack) {
  Play game;
  game.launch("enterGame_tangBing");
  // This cake hangs directly under the game, away from the table, so only the calls below spend
  // its marks.
  const Ref<Object> cake = instantiate(Resources::load<Template>("squid_assetbundle/TQ/Level_02Prefab/circle"),
                                       {.parent = newUI_mainUI::game});
  // onStart has to run first: it fills m_ctrlDic, without which marks are spent but no piece
  // moves.
  game.frames(1);
  const Ref<SugarCakeMainController> marks = cake->get<SugarCakeMainController>();
  ASSERT_NEAR(marks->m_PerList.at(2), 0.25, 1e-4);
  // Taken from the list and not written as 0.25, because the stored float may lie slightly above
  // that and would then not count as reached.
  const double third = marks->m_PerList.at(2);
  // Marks 0, 1 and 2 lie at or below this progress, so three calls succeed and the fourth stops at
  // mark 3.
  EXPECT_TRUE(marks->onFragmentFunc(third, true, {}));
  EXPECT_TRUE(marks->onFragmentFunc(third, true, {}));
  EXPECT_TRUE(marks->onFragmentFunc(third, true, {})) << "a mark that is reached exactly breaks";
  EXPECT_FALSE(marks->onFragmentFunc(third, true, {}));
  EXPECT_FALSE(marks->onFragmentFunc(third, false, {})) << "every reached mark is used";
  bool done = false;
  // Mark 3 is the next one free. The objects are numbered from 1, so it moves Crack_4, while
  // Piece_3 belongs to mark 2, which broke well.
  EXPECT_TRUE(marks->onFragmentFunc(0.4, false, [&] { done = true; }));
  game.wait(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(cake->find("Piece_4")->localPosition(), Vec3()) << "the piece stays";
  EXPECT_TRUE(cake->find("Crack_4")->activeInHierarchy());
  EXPECT_FLOAT_EQ(cake->find("Crack_4")->localPosition().y, -0.4f);
  EXPECT_NE(cake->find("Piece_3")->localPosition(), Vec3());
}

/// The built-in resources without the staged games' folders, which then come from their package.
const std::set<std::string> kSquidContent{"squid_assetbundle", "tangBing", "figures", "panels", "game_scene_root"};

TEST(SugarCakePackage, IsWonFromItsPackage) {
  // The folder and the server are declared before the game, so they are destroyed after it and
  // last as long as it may load from them.
  ResourcesWithout resources(kSquidContent);
  TestServer server;
  server.serveFolder(executableFolder() + "/packages");
  Play game({.resourceFolder = resources.path, .settings = {{"loadAssestMode", "1"}, {"contentUrl", server.url()}}});
  Store::setInt("diff_tangBing", 0);
  game.launch("enterGame_tangBing");
  game.tap("*/Bt_StartGame");
  const auto rules = [] { return newUI_mainUI::game->get<Level_02_Controller>(); };
  ASSERT_TRUE(game.waitUntil([&] { return rules()->IsSelectSugarCake; }, 3));
  EXPECT_EQ(Scene::findAll<TQ::SplineComputer>().size(), 7u);
  // Any slot will do: the shuffle decides which shape lies there, and the holds below suit them
  // all.
  game.tap("*/Cover_4/Hit");
  ASSERT_TRUE(game.waitUntil([&] { return rules()->IsEngraveCake; }, 3));
  while (rules()->m_IsStartGame) {
    game.down(0, kThumb);
    game.waitUntil([&] { return !rules()->m_IsStartGame || rules()->m_smallEngraveTime >= 3.4f; }, 10);
    game.up(0);
    game.frames(8);
  }
  EXPECT_TRUE(
      game.waitUntil([&] { return game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy(); }, 6));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), testing::HasSubstr("candy_scratch"));
}

TEST(SugarCakeDamaged, AnEmptyTableLeavesHomeWorking) {
  Play game;
  // Mounted before the launch, so that the stage finds a table that parses but holds no rows.
  Resources::mount(Package::open("tables", Package::pack({{"squid_assetbundle/Config/Map_level2.xml", "<rows/>"}})));
  game.launch("enterGame_tangBing");
  EXPECT_THAT(takeLog(), testing::HasSubstr("Map_level2 has no rows"));
  // Nothing is asserted from here on; the test passes if input, the Space key and the way home all
  // run without a stage row.
  game.monkey(1);
  game.key("Space");
  game.home();
}

TEST(SugarCakeDamaged, APlayerWithoutAModelOrAnAnimatorStillPlaysToAWin) {
  Play game;
  // PAA_4 loads as a bare object with a name and nothing else, while PAA_8 cannot be read as a
  // template at all. The first still yields a character and the second does not, which makes seven
  // of the usual eight.
  Resources::mount(
      Package::open("models", Package::pack({{"squid_assetbundle/PlayerAndAIs/PAA_4.template", R"({"name": "PAA_4"})"},
                                             {"squid_assetbundle/PlayerAndAIs/PAA_8.template", "not a template"}})));
  Store::setInt("diff_tangBing", 0);
  game.launch("enterGame_tangBing");
  takeLog();
  game.tap("*/Bt_StartGame");
  ASSERT_TRUE(game.waitUntil([] { return newUI_mainUI::game->get<Level_02_Controller>()->IsSelectSugarCake; }, 3));
  // The guard and six players: the player's own model is missing, and another has no animator.
  EXPECT_EQ(Scene::findAll<Level_02_RoleController>().size(), 7u);
  game.key("Space");
  EXPECT_TRUE(
      game.waitUntil([&] { return game.find("*/winPanel") && game.find("*/winPanel")->activeInHierarchy(); }, 6));
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

}  // namespace
}  // namespace calm
