#include "engine/anim/Animator.h"
#include "shell/ShellTesting.h"
#include "shell/StagedGame.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/panels/squicGame_fuHuoUI.h"

namespace calm {

/// A game that does nothing but report what the test tells it to.
struct ReportingGame : TQ::BaseGameComponent, StagedGame, Revivable, ContinuableGame {
  // Without this the revive panel would not have this game to call FuHuo() on.
  void onWake() override { squicGame_fuHuoUI::instance()->level_02_Controller = get<Revivable>(); }
  void startStage(int, ResultCallback win, ResultCallback lose) override { onInitAction(win, lose); }
  // Clearing the flag is all that a revival does here, and it is how a test sees that one took
  // place.
  void FuHuo() override { IsGameOver = false; }
  void continueAfterSettlement() override { ++continued; }
  int continued = 0;
};
CALM_COMPONENT(ReportingGame) {}

namespace {

struct Panels : ShellPlay {
  explicit Panels(int stage, Options options = {}) : ShellPlay({"tangBing", "paoMo"}, std::move(options)) {
    setTemplate("squid_enterGame_tangBing", R"({"ReportingGame": {}})");
    setTemplate("ab1_enterGame_paoMo", R"({"ReportingGame": {}})");
    Store::setInt("diff_tangBing", stage);
    launch("enterGame_tangBing");
  }

  // Follows the shell's current game, so after a second launch it gives the new game's stub and
  // not the first one.
  Ref<ReportingGame> stub() { return newUI_mainUI::game->get<ReportingGame>(); }
  /// The names of the shown children.
  std::string shown(const std::string& holder) {
    // Each name is followed by a space, the last one too, which is why the expected texts end in a
    // space.
    std::string names;
    for (const Ref<Object>& child : findAll(holder).at(0)->children())
      names += child->activeInHierarchy() ? child->name + " " : "";
    return names;
  }
};

TEST(SettlementPanel, CelebratesAWinAndLeadsToTheNextStage) {
  Panels game(2, {.language = "en"});
  const int points = game.rank().jieYaZhi, place = game.rank().jieYaPaiMing;
  game.stub()->onResultCB(true, 0);
  game.stub()->onResultCB(false, 0);
  game.wait(0.9f);
  game.gallery("settlement-win");
  EXPECT_FALSE(game.find("*/ReviveUI")) << "only the first result counts";
  EXPECT_EQ(game.shown("*/level_greens") + game.shown("*/level_reds"), "green_1 green_2 green_3 green_4 ");
  EXPECT_EQ(game.rank().jieYaZhi, points + 100);
  // The panel must show the places really gained: a move from 50 to 47 reads "3".
  EXPECT_EQ(game.textOf("*/Reward/Places"), std::to_string(place - game.rank().jieYaPaiMing));
  EXPECT_NEAR(game.pointOf("*/PAA_8(Clone)/*/Bip001 Head").y, 1050, 150);
  EXPECT_TRUE(game.find("*/caiDai"));
  game.wait(1.2f);
  EXPECT_FALSE(game.find("*/caiDai"));

  game.tap("*/winPanel/Btn_Continue");
  game.wait(3);
  EXPECT_EQ(ProjectStart::Instance->mainUI->curSquicGameDiff, 3);
  EXPECT_TRUE(game.is("overlay") && game.findAll("*/PAA_8(Clone)").empty() && !game.find("*/showModelSpace"));
}

TEST(SettlementPanel, ServesAGameThatGoesOnBehindIt) {
  Panels game(0, {.language = "zh"});
  game.launch("enterGame_paoMo");
  const Ref<SettlementPanel> panel = MyGameManager::instance->SquicGame_JieSuanUI_1;
  panel->show(LevelGame_Type::duMuQiao, 0, false);
  game.wait(1);
  game.gallery("settlement-fall");
  EXPECT_EQ(game.shown("*/failTexts"), "changeFaillTxt_cn ");
  EXPECT_EQ(game.find("*/Role_JieSuan")->get<Animator>()->state(), "fail");
  EXPECT_FALSE(game.find("*/SettlementUI/progress"));
  game.tap("*/failPanel/Btn_Continue");
  // Continue hands control back to the running game, once, instead of launching a stage.
  EXPECT_EQ(game.stub()->continued, 1);

  panel->show(LevelGame_Type::duMuQiao, 0, true);
  game.tap("*/SettlementUI/Btn_Home");
  EXPECT_TRUE(game.is("menu") && !game.is("overlay") && game.running().empty());
}

TEST(RevivePanel, CountsDownToTheFinalFailure) {
  Panels game(2, {.language = "zh", .screen = {1080, 2400}});
  game.stub()->onResultCB(false, 0);
  game.wait(1.2f);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_EQ(game.shown("*/nums"), "5 ");
  game.wait(1.7f);
  game.gallery("revive");
  game.wait(2.2f);
  // About 5.1 seconds after the loss. The numbers went down while the time scale was 0, so the
  // countdown does not depend on scaled time.
  EXPECT_EQ(game.shown("*/nums"), "1 ");
  game.wait(1.5f);
  game.gallery("settlement-loss");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(game.shown("*/level_greens") + game.shown("*/level_reds"), "green_1 green_2 red_3 ");
}

TEST(RevivePanel, WaitsForItsVideo) {
  Panels game(0, {.host = Host::Android});
  game.stub()->onResultCB(false, 0);
  game.wait(3);
  game.tap("*/Btn_Video");
  // Takes the first video request out of the record, so the later check sees only what the second
  // tap and Btn_no may have added.
  game.run("native");
  game.tap("*/Btn_Video");
  game.tap("*/Btn_no");
  // Longer than the whole countdown from 5, so a panel that is still there shows that the count
  // stands still while the video is awaited.
  game.wait(6);
  ASSERT_TRUE(game.find("*/ReviveUI"));
  EXPECT_THAT(game.run("native").dump(), testing::Not(testing::HasSubstr("Video")));

  game.run("video 0 skipped");
  game.frames(3);
  // A skipped video revives nobody; the count starts again from 5 and the video can be asked for
  // once more.
  EXPECT_EQ(game.shown("*/nums"), "5 ");
  game.tap("*/Btn_Video");
  game.run("video 1 ok");
  game.wait(6);
  EXPECT_EQ(Time::scale(), 1);
  ASSERT_FALSE(game.stub()->IsGameOver);

  // The game ends while its next video runs.
  game.stub()->onResultCB(false, 0);
  game.wait(1);
  game.tap("*/Btn_Video");
  ProjectStart::Instance->gameUI->Btn_Home();
  // The answer comes after the player has gone home. It must not bring the panel back, leave the
  // menu or keep time stopped.
  game.run("video 1 ok");
  game.frames(3);
  EXPECT_TRUE(Time::scale() == 1 && game.is("menu") && !game.find("*/ReviveUI"));
}

}  // namespace
}  // namespace calm
