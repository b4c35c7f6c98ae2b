/*
 * Plays the shell from the outside, with taps, drags and waits, and checks what is then on screen,
 * in the store, in the log and among the native calls. A ShellPlay is built from game stems, where
 * a trailing "!" makes a game locked and a trailing "?" makes it impossible to load. Unconfigured
 * starts from the same menu but holds the server's values back until configure() delivers them, so
 * its tests can look at the menu before and after. The stubs stand in for a staged game and its
 * result panel.
 */
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "platform/QxUtils.h"
#include "platform/native/NativeLibrary.h"
#include "shell/MyAudios.h"
#include "shell/ShellTesting.h"
#include "shell/StagedGame.h"

namespace calm {

/// A staged game and its result screen, both as bare as can be.
struct StagedStub : Component, StagedGame {
  // Nothing is played here. The callbacks are only kept, so that a test settles the stage itself
  // by calling onWin or onLose.
  void startStage(int stage, ResultCallback win, ResultCallback lose) override {
    std::tie(difficulty, onWin, onLose) = std::tie(stage, win, lose);
  }
  // Differs from every real stage, as 0 is a valid one and is expected after a continued game.
  int difficulty = -1;
  ResultCallback onWin, onLose;
};
CALM_COMPONENT(StagedStub) {}
struct SettlementStub : SettlementPanel {};
CALM_COMPONENT(SettlementStub) {}

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// At the menu, with the configuration still on its way.
struct Unconfigured : ShellPlay {
  explicit Unconfigured(std::vector<std::string> stems = {"paoMo", "jingZi"})
      : ShellPlay(std::move(stems), {.host = Host::Android}) {
    QxUtils::LaunchAdCompent();
    QxUtils::commonIsInit = false;
    keys();
  }

  // Takes the inside of a JSON object without its outer braces. Every value is stored before the
  // event goes out, so a listener finds the whole configuration and not a part of it.
  void configure(const std::string& members) {
    const Json parsed = Json::parse("{" + members + "}");
    for (const auto& [key, value] : parsed.members()) QxUtils::configJsonData.set(key, value);
    QxUtils::instance->emitServerInit();
  }
};

TEST(Launch, GoesThroughTheLoadingScreenAndHomeLeavesNothingBehind) {
  ShellPlay game;
  game.keys();
  game.wait(1);
  const Json before = game.state();
  // The text is no number, and the launches are still expected to take 2 s and then 2.5 s, each
  // within 0.04 s.
  QxUtils::configJsonData.set("sub_game_load_time", "soon");
  for (const float expectedSeconds : {2.f, 2.5f}) {
    game.tap("*/enterGame_jingZi");
    const double tapped = Time::now();
    EXPECT_TRUE(game.is("loading"));
    ASSERT_TRUE(game.waitUntil([&] { return game.is("overlay"); }));
    EXPECT_NEAR(Time::now() - tapped, expectedSeconds, 0.04);
    EXPECT_EQ(game.running(), "ab2_enterGame_jingZi(Clone)");
    EXPECT_FALSE(game.is("menu") || game.is("loading"));

    // Changes process-wide state in the way a game could: gravity in both engines, multi-touch, a
    // sound and the rank bar. Going home has to undo all of it.
    Physics::setGravity({3, 0, 0});
    Physics2D::setGravity({3, 0});
    Input::setMultiTouch(false);
    MyAudios::Instance()->PlaySound(MyAudios::Instance()->daoJiShiClip, true);
    game.rank().AddJieYaJinDuTiao(60);
    game.home();
    game.wait(1);
    // The snapshot dates from before the first launch, so the second round also shows anything
    // that the first one left behind.
    EXPECT_EQ(game.state().dump(), before.dump());
    EXPECT_THAT(Audio::playing(), ElementsAre("shell/music"));
    EXPECT_EQ(Physics::gravity(), Physics::kDefaultGravity);
    EXPECT_EQ(Physics2D::gravity(), Physics2D::kDefaultGravity);
    EXPECT_TRUE(Input::multiTouch());
  }
  game.launch("enterGame_paoMo");
  // The first game was entered twice but stands in the list once. Names follow in the order of
  // first entry, each with a plus sign before it.
  EXPECT_EQ(Store::getText("hasPlayerGames"), "+enterGame_jingZi+enterGame_paoMo");
}

TEST(Launch, ALoadTimeBeyondReasonIsRefusedWithAWarning) {
  ShellPlay game;
  game.keys();
  // Unlike "soon", this text can be read as a number. It is the size that is refused, with a
  // warning that quotes it, and the launch takes the usual 2 s.
  QxUtils::configJsonData.set("sub_game_load_time", "501");
  game.tap("*/enterGame_jingZi");
  const double tapped = Time::now();
  ASSERT_TRUE(game.waitUntil([&] { return game.is("overlay"); }));
  EXPECT_NEAR(Time::now() - tapped, 2, 0.04);
  EXPECT_THAT(Log::take(), Contains(HasSubstr("sub_game_load_time of 501 s is beyond")));
}

TEST(Launch, ALockedGameTakesAVideoAlsoWhenTheOverlayOffersIt) {
  ShellPlay game({"paoMo", "jingZi!"}, {.host = Host::Android});
  // Plays the open game until the locked one is offered, accepts, and answers the video with the
  // given code. A failed ASSERT_TRUE leaves only this lambda, not the test that calls it.
  const auto takeOfferAndAnswer = [&](int code) {
    game.launch("enterGame_paoMo");
    // The two checks bracket the offer: it is absent 6.8 s after the launch and must be there a
    // second later.
    game.wait(6.8f);
    EXPECT_FALSE(game.find("*/btn_nextRandomNextGame"));
    game.wait(1);
    game.tap("*/btn_nextRandomNextGame");
    // The shell is silent while the video is pending, and its volume has to come back whatever the
    // answer was.
    EXPECT_EQ(Audio::volume(), 0);
    ASSERT_TRUE(NativeLibrary::answerVideo(code, "no video"));
    game.wait(3.5f);
    EXPECT_EQ(Audio::volume(), 1);
  };
  // Code 0 gives no reward: the player lands in the menu and the game keeps its lock. Code 1 below
  // unlocks the game and starts it.
  takeOfferAndAnswer(0);
  EXPECT_TRUE(game.is("menu"));
  EXPECT_TRUE(game.find("*/enterGame_jingZi/lockPanel/en"));

  takeOfferAndAnswer(1);
  EXPECT_EQ(game.running(), "ab2_enterGame_jingZi(Clone)");
  EXPECT_EQ(Store::getText("UnlockGameMode_enterGame_jingZi"), "true");
  game.home();
  EXPECT_FALSE(game.find("*/enterGame_jingZi/lockPanel"));
  game.tap("*/enterGame_jingZi");
  // answerVideo() returns false when no video is waiting for an answer, which shows that the
  // unlocked game opened without one.
  EXPECT_FALSE(NativeLibrary::answerVideo(1, "")) << "the video was asked for again";
}

TEST(Launch, AGameThatCannotBeLoadedLeadsBackToTheMenu) {
  ShellPlay game({"paoMo", "jingZi?"});
  game.launch("enterGame_paoMo");
  game.wait(8);
  // With two games the offer can only be the broken one, so the failure is met on the way from a
  // running game and not from the menu.
  game.tap("*/btn_nextRandomNextGame");
  game.wait(3);
  EXPECT_TRUE(game.is("menu"));
  EXPECT_FALSE(game.is("loading"));
  EXPECT_THAT(Log::take(), Contains(HasSubstr("Games/ab2_enterGame_jingZi")));
}

TEST(Launch, ALoneGameHasNoNextGameToOffer) {
  ShellPlay game({"paoMo"});
  game.launch("enterGame_paoMo");
  // Long enough for the offer to have come, going by the 7.8 s of the locked game's test, so its
  // absence is not a matter of being early.
  game.wait(8);
  EXPECT_FALSE(game.find("*/btn_nextRandomNextGame"));
}

TEST(Launch, StagedGamesGetTheirStageAndEndOnTheSettlementPanel) {
  ShellPlay game({"muTouRen", "baHe", "kuPao"});
  // Only these two get the stub as their content; kuPao is launched without it and is checked by
  // its marks on screen.
  for (const char* name : {"squid_enterGame_muTouRen", "squid_enterGame_baHe"}) {
    game.setTemplate(name, R"({"StagedStub": {}})");
  }
  Store::setInt("diff_muTouRen", 5);
  // The key spells the name differently from the stem kuPao, yet it is the one that decides the
  // stage of that game, as the 2 below shows.
  Store::setInt("diff_paoKu", 2);
  game.keys();
  const Ref<newUI_mainUI> menu = ProjectStart::Instance->mainUI;
  const Ref<SettlementPanel> panel = MyGameManager::instance->SquicGame_JieSuanUI_1 =
      Object::create("Settlement")->add<SettlementStub>();
  const Ref<Object> revive = MyGameManager::instance->squicGame_FuHuoUI_1 = Object::create("Revive");
  // Looked up anew at each use, because every launch or continuation puts another object into
  // newUI_mainUI::game.
  const auto staged = [] { return newUI_mainUI::game->get<StagedStub>(); };

  game.launch("enterGame_kuPao");
  EXPECT_EQ(menu->curSquicGameDiff, 2);
  // Stages count from 0 and the marks from 1, so stage 2 shows mark 3 and not yet mark 4.
  EXPECT_TRUE(game.find("*/green_3") && game.find("*/target_3") && !game.find("*/green_4"));
  EXPECT_FALSE(game.find("*/jieYaJinDu_ui"));

  game.launch("enterGame_muTouRen");
  EXPECT_EQ(staged()->difficulty, 5);
  // Hidden first, so that finding it active afterwards proves that the loss brought it up. The
  // game stays on the overlay meanwhile and can still be won.
  revive->setActive(false);
  staged()->onLose(0);
  EXPECT_TRUE(revive->activeSelf() && game.is("overlay"));
  staged()->onWin(0);
  game.frames();
  EXPECT_TRUE(panel->isWin);
  // Stage 5 is followed by stage 0: the panel shows 1, and continuing starts the game with
  // difficulty 0.
  EXPECT_EQ(panel->level, 1);
  EXPECT_EQ(game.running(), "");
  menu->ContinueYouYuGame();
  game.wait(3);
  EXPECT_EQ(staged()->difficulty, 0);

  game.launch("enterGame_baHe");
  staged()->onLose(0);
  EXPECT_FALSE(panel->isWin || game.is("overlay")) << "the tug of war has no revive";
}

// The parameter is the screen's height in pixels, at a fixed width of 1080.
struct Grid : testing::TestWithParam<int> {};

TEST_P(Grid, ScrollsByDragWheelAndHandleToItsLastIcon) {
  const std::vector<std::string> stems = ShellPlay::manyGames(61);
  ShellPlay game(stems, {.screen = {1080, GetParam()}});
  game.keys();
  game.wait(1);
  const Ref<Object> content = game.find("*/ScrollView/Content"), handle = game.find("*/huaDongTiao");
  EXPECT_EQ(game.find("*/jingQingQiDai")->path(), content->path() + "/32/sum/jingQingQiDai");

  const float handleTop = handle->position().y;
  // Dragging upwards moves the content up and therefore the handle down. The arrow down1 appears
  // with this movement and has to go away by itself.
  game.drag({300, 500}, {300, 1400}, 0.5f);
  EXPECT_FALSE(game.is("loading")) << "a drag is not a tap";
  EXPECT_LT(handle->position().y, handleTop);
  EXPECT_TRUE(game.find("*/down1") && !game.find("*/up1"));
  EXPECT_TRUE(game.waitUntil([&] { return !game.find("*/down1"); }));

  const float beforeWheel = content->position().y;
  InputDevice::mouseMove({540, 900});
  // A positive wheel step scrolls back towards the top, which lowers the content's y.
  InputDevice::mouseWheel(2);
  game.wait(0.25f);
  EXPECT_LT(content->position().y, beforeWheel - 100);
  EXPECT_TRUE(game.find("*/up1"));

  game.drag(game.pointOf(handle), {1050, 0}, 0.3f);
  // The content's y is its upper edge, so y less its height is the lower edge, which must meet the
  // bottom of the screen at 0.
  EXPECT_NEAR(content->position().y - content->size().y, 0, 1);
  // Starts with the last icon, jumps to the first and then to two in between, so launches are
  // needed from far apart scroll positions.
  for (const int place : {60, 0, 31, 34}) game.launch("enterGame_" + stems[place]);
}
INSTANTIATE_TEST_SUITE_P(, Grid, testing::Values(1920, 2400));

TEST(ServerTable, ReordersHidesAndLocksButAddsNothing) {
  Unconfigured game({"paoMo", "jingZi!", "shaiZi", "taoYi"});
  // The table goes by Chinese names. The second entry names a game that is not among the stems and
  // adds nothing, while taoYi is missing from the table and disappears. A lock of 0 frees jingZi,
  // which was locked, but false does not count as 0: shaiZi gets a lock panel.
  game.configure(
      R"("models": [{"key": "骰子", "lock": false}, {"key": "钢琴", "lock": "0"}, {"key": "井字棋", "lock": 0},
                          {"key": "泡膜", "lock": "0"}])");
  EXPECT_THAT(game.keys(), ElementsAre("enterGame_shaiZi", "enterGame_jingZi", "enterGame_paoMo"));
  EXPECT_TRUE(game.find("*/2/sum/enterGame_shaiZi/lockPanel"));
  EXPECT_FALSE(game.find("*/enterGame_jingZi/lockPanel"));
  EXPECT_FALSE(game.find("*/enterGame_taoYi"));
}

TEST(ServerTable, ThatIsEmptyLeavesAnEmptyMenu) {
  Unconfigured game;
  // An empty list is a valid table, unlike the malformed ones below, and so it does replace the
  // games.
  game.configure(R"("models": [])");
  EXPECT_THAT(game.keys(), testing::IsEmpty());
  EXPECT_TRUE(game.state()["menu"].asBool());
}

TEST(ServerTable, ThatComesAfterScrollingLeavesTheTopInReach) {
  Unconfigured game(ShellPlay::manyGames(20));
  game.drag({300, 500}, {300, 1400}, 0.5f);
  game.wait(3);
  // The table arrives while the list is scrolled down. Pulling the handle to the top must still
  // bring the content's upper edge to y 1920, the top of the screen.
  game.configure(R"("models": )" + Json::parse(*Resources::text("jieYaGameIndexAndLock"))["models"].dump());
  game.drag(game.pointOf("*/huaDongTiao"), {1050, 1920}, 0.3f);
  EXPECT_NEAR(game.find("*/ScrollView/Content")->position().y, 1920, 1);
}

struct MalformedServerValues : testing::TestWithParam<const char*> {};

TEST_P(MalformedServerValues, ChangeNothing) {
  Unconfigured game;
  // Two other values of the wrong type travel with each bad table, and each must keep its own
  // default, 150 and 4. The outer braces come from configure(), so they need no doubling in this
  // format string.
  game.configure(
      format(R"("models": {}, "mainUI_banner_height": "tall", "showIntersiti_paoMoFinishNum": "x")", GetParam()));
  EXPECT_THAT(game.keys(), ElementsAre("enterGame_paoMo", "enterGame_jingZi"));
  EXPECT_THAT(Log::take(), Contains(HasSubstr("table of games is ignored")));
  EXPECT_EQ(game.find("*/adBaner")->size().y, 150);
  EXPECT_EQ(MyGameManager::showIntersiti_paoMoFinishNum, 4);
}
// In turn: no list at all, an entry without a lock, an entry without a key, and the same key
// twice.
INSTANTIATE_TEST_SUITE_P(, MalformedServerValues,
                         testing::Values("7", R"([{"key": "井字棋"}])", R"([{"lock": "0"}])",
                                         R"([{"key": "泡膜", "lock": "0"}, {"key": "泡膜", "lock": "1"}])"));

TEST(Menu, TheServerCanSwitchRankModeOff) {
  Unconfigured game;
  EXPECT_TRUE(game.find("*/jieYaZhiPanel"));
  // The value is the text "false", not a boolean. It must take effect on the menu already standing
  // as well as on a game launched later.
  game.configure(R"("isOpenRankMode": "false")");
  EXPECT_FALSE(game.find("*/jieYaZhiPanel"));
  game.launch("enterGame_paoMo");
  EXPECT_FALSE(game.find("*/jieYaJinDu_ui"));
}

TEST(Menu, OnAndroidAdsComeWithTheRoadAndLeaveTheDrawerInReach) {
  ShellPlay game({"qiQiao"}, {.host = Host::Android, .language = "zh"});
  const auto calls = [] { return NativeLibrary::takeCalls().dump(); };
  game.keys();
  EXPECT_THAT(calls(), AllOf(HasSubstr("showBanner"), HasSubstr("showNativeIcon"), Not(HasSubstr("showInterstitial"))));
  ASSERT_TRUE(game.find("*/PrivacyWidget*"));
  game.tap("*/BtnSet");
  game.wait(0.4f);
  game.tap("*/btnSound");
  EXPECT_FALSE(MyGameManager::IsOpenSound());

  game.wait(31);
  game.tap("*/enterGame_qiQiao");
  EXPECT_THAT(calls(), AllOf(HasSubstr("showInterstitial"), HasSubstr("顺序-1-七巧")));
  game.wait(31);
  // Taking the calls empties the record, so the interstitial found below can only come from going
  // home.
  calls();
  game.home();
  EXPECT_THAT(calls(), HasSubstr("showInterstitial"));
}

TEST(Menu, TheTipShowsOnComingBackUntilTheFirstTouch) {
  ShellPlay game({"paoMo!"}, {.host = Host::Android});
  game.keys();
  EXPECT_FALSE(game.find("*/tipAniObj"));
  // The second launch touches the menu while the tip is up, so the tip is gone at the second
  // return.
  for (const bool shown : {true, false}) {
    game.launch("enterGame_paoMo");
    game.home();
    EXPECT_EQ(bool(game.find("*/tipAniObj")), shown);
  }
}

}  // namespace
}  // namespace calm
