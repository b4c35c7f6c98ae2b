/*
 * Runs the platform component against a simulated host and checks what it logs, which native calls
 * it makes and which objects it leaves in the scene. Most tests build a PlatformRun, which loads a
 * bare scene and launches the component, then act through the statics of QxUtils and advance the
 * game by frames or seconds. Parameterised suites repeat the start-up for several hosts and for
 * faulty configuration files. The last two tests drive QxTimer alone. Reading the log or the
 * native calls also consumes them, so the order of those checks matters.
 */
#include "engine/ui/Text.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxConstant.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxTimer.h"
#include "platform/Testing.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm {

// Gives PrivacyDialog a component that a template written as JSON can name.
struct TestPrivacyDialog : Component, PrivacyDialog {};
CALM_COMPONENT(TestPrivacyDialog) {}

namespace {

using namespace testing;

// What to expect of a host: whether the component is ready as soon as it is launched, and whether
// it is ready a frame later.
struct Edition {
  Host host;
  bool initialisedAtOnce, initialisedLater;
};

class PlatformStartUp : public TestWithParam<Edition> {};

TEST_P(PlatformStartUp, RunsOnTheShippedConfiguration) {
  PlatformRun game({.host = GetParam().host});
  std::string ran;
  // Two steps show that the actions run in order of registration and once each: a repeat would
  // give "abab".
  for (const char* step : {"a", "b"}) QxUtils::registerServerInitEvent([&ran, step] { ran += step; });
  EXPECT_EQ(ran, GetParam().initialisedAtOnce ? "ab" : "");
  game.frames();
  EXPECT_EQ(ran, GetParam().initialisedLater ? "ab" : "");
  EXPECT_EQ(QxUtils::getConfigStrValue("isOpenRankMode", ""), "true");
  EXPECT_THAT(takeLog(), Not(HasSubstr("本地配置验证失败")));

  // Editions without an agent refuse; none of them fails.
  std::string video;
  QxUtils::adManager->showReardVideoAd({{[&] { video = "watched"; }, [&](const std::string& why) { video = why; }}});
  QxUtils::adManager->showBannerAd(QxAdLocation::Home);
  QxUtils::adManager->showNativeIconAd({});
  QxGameAnalytics::GameWin(1);
  game.run("video 1 ok");
  game.frames(2);
  // Hosts that never initialise must still answer the request, through the failure callback, so
  // the game is not left waiting for a video.
  EXPECT_EQ(video, GetParam().initialisedLater ? "watched" : "激励视频加载失败！");

  QXLocalStorage::setIntItem("stage", 4);
  // On Oppo a value just written is not read back, so the default returns.
  EXPECT_EQ(QXLocalStorage::getIntItem("stage", -1), GetParam().host == Host::Oppo ? -1 : 4);
}

TEST_P(PlatformStartUp, TheWholeGameReachesItsMenu) {
  Play game({.host = GetParam().host});
  game.wait(3);
  EXPECT_EQ(game.state()["menu"], Json(true));
  // The menu has to open even where the component stays uninitialised.
  EXPECT_EQ(QxUtils::commonIsInit, GetParam().initialisedLater);
}

// The desktop is ready only after a frame. The last three leave out both flags, which makes them
// false.
INSTANTIATE_TEST_SUITE_P(Hosts, PlatformStartUp,
                         Values(Edition{Host::Desktop, false, true}, Edition{Host::Editor, true, true},
                                Edition{Host::Android, true, true}, Edition{Host::Wechat}, Edition{Host::Oppo},
                                Edition{Host::Kwai}));

// A configuration text and the complaint expected in the log when the given host reads it.
struct BadConfig {
  Host host;
  const char *file, *complaint;
};

class PlatformBadConfig : public TestWithParam<BadConfig> {};

TEST_P(PlatformBadConfig, LeavesTheComponentUninitialised) {
  PlatformRun game(withConfigFile({.host = GetParam().host}, GetParam().file));
  // Fails the test if the action runs at any time, since an invalid configuration must not count
  // as initialised.
  QxUtils::registerServerInitEvent([] { ADD_FAILURE(); });
  QxUtils::adManager->showBannerAd(QxAdLocation::Home);
  game.frames(2);
  EXPECT_FALSE(QxUtils::commonIsInit);
  EXPECT_THAT(takeLog(),
              AllOf(HasSubstr(GetParam().complaint), HasSubstr("本地配置验证失败"), HasSubstr("组件未初始化成功！")));
}

// The same text draws different complaints from the editor and Android, because it has a "test"
// section but no "android" one. The WeChat case has its ids and fails for want of the banner
// settings.
INSTANTIATE_TEST_SUITE_P(Files, PlatformBadConfig,
                         Values(BadConfig{Host::Editor, "{not JSON", "is not JSON"},
                                BadConfig{Host::Editor, R"({"test": {}})", "hq_app_id 未配置"},
                                BadConfig{Host::Android, R"({"test": {}})", "本地配置为空"},
                                BadConfig{Host::Wechat, R"({"other": {"hq_app_id": "x"}, "wechat": {"app_id": "x"}})",
                                          "‘banner_configs’"}));

// Loading the scene and launching again must keep the first component with its launch time, and
// leave no second parent object behind.
TEST(Platform, SurvivesASecondLoadOfTheFirstScene) {
  PlatformRun game({.host = Host::Editor});
  const Ref<QxUtils> first = QxUtils::instance;
  const std::int64_t launched = QxUtils::luanch_time;
  game.loadScene();
  QxUtils::LaunchAdCompent();
  game.frames();
  ASSERT_TRUE(first);
  EXPECT_EQ(QxUtils::instance->object()->path(), "/QxUtilsPar_Instance/QxUtils");
  EXPECT_EQ(QxUtils::luanch_time, launched);
  EXPECT_FALSE(game.find("/QxUtilsPar"));
}

TEST(Platform, WithAdsOffRunsActionsGivesRewardsAndStaysSilent) {
  PlatformRun game({.host = Host::Android, .settings = {{"openAd", "false"}}});
  int ran = 0;
  QxUtils::registerServerInitEvent([&] { ++ran; });
  QxUtils::adManager->showReardVideoAd({{[&] { ++ran; }}});
  QxUtils::adManager->showBannerAd(QxAdLocation::Home);
  QxUtils::sendGetRequest("", {.onFail = [&](const std::string&) { ++ran; }});
  QxGameAnalytics::GameWin(1);
  QxUtils::showMsg("unseen");
  QxUtils::exitGame();
  // One count each from the initialisation action, the reward and the failed request: with ads
  // off, callbacks still come, so callers need no special case.
  EXPECT_EQ(ran, 3);
  // The caller's default comes back, although the shipped configuration has a value for this key.
  EXPECT_EQ(QxUtils::getConfigStrValue("isOpenRankMode", "default"), "default");
  EXPECT_THAT(game.calls(), IsEmpty());
  EXPECT_FALSE(game.find("*toast*"));
  EXPECT_THAT(takeLog(), Not(HasSubstr("[QxCommon]")));
}

TEST(Platform, GettersReadAValueByItsText) {
  PlatformRun game(configured({.host = Host::Editor}, R"({"flag": true, "shout": "FALSE", "number": 15, "text": "15",
      "half": 0.5, "list": [1], "junk": "15 s", "huge": 3000000000, "nothing": null})"));
  EXPECT_EQ(QxUtils::getConfigStrValue("flag", ""), "True");
  EXPECT_EQ(QxUtils::getConfigStrValue("half", ""), "0.5");
  EXPECT_THAT(QxUtils::getConfigStrValue("list", ""), HasSubstr("array"));
  EXPECT_TRUE(QxUtils::getConfigBooleanValue("flag", false));
  // The default is the opposite of the expected result, so a getter that merely returned it would
  // be caught.
  EXPECT_FALSE(QxUtils::getConfigBooleanValue("shout", true));
  EXPECT_EQ(QxUtils::getConfigFloatValue("half", -1), 0.5f);
  EXPECT_EQ(QxUtils::getConfigJsonArryValue("list").dump(), "[1]");
  for (const char* key : {"number", "text"}) EXPECT_EQ(QxUtils::getConfigIntValue(key, -1), 15) << key;
  // None of these is a whole number that fits: 0.5 has a fraction, "15 s" has trailing text, and
  // 3000000000 exceeds the largest 32-bit int, 2147483647. None reads as a flag either, so both
  // getters return their defaults.
  for (const char* key : {"half", "list", "junk", "huge", "nothing", "missing"}) {
    EXPECT_EQ(QxUtils::getConfigIntValue(key, -1), -1) << key;
    EXPECT_TRUE(QxUtils::getConfigBooleanValue(key, true)) << key;
  }
  // A key whose value is null counts as absent.
  EXPECT_FALSE(QxUtils::checkConfigHashKey("nothing"));
}

TEST(Platform, ReachesTheDeviceOnAndroid) {
  PlatformRun game(configured({.host = Host::Android}, R"({"channel": "shop"})"));
  EXPECT_EQ(PlatUtils::native_channel, "shop");
  QxUtils::Vibrate(40);
  QxUtils::qxTool->vibrate(VibrateType::Short);
  // Zero is not VibrateType::Short: it ends up as the long vibration in the list below.
  QxUtils::qxTool->vibrate(VibrateType(0));
  QxUtils::qxTool->jumpPravicy();
  QxUtils::showQxRealNameAuthPanel();
  // With -1 set, the second request for the panel makes no native call, so the list below holds
  // just one.
  QxUtils::configJsonData.set("qx_game_real_name", -1);
  QxUtils::showQxRealNameAuthPanel();
  // Arguments that do not fit the native method end in a log line; the call does not reach the
  // list and the game goes on.
  AndroidJavaClassHelper::CallStatic("eventLevel", {"wrong", "types"});
  QxUtils::exitGame();
  EXPECT_THAT(game.calls(), ElementsAre("vibrate[40]", "vibrateShort[]", "vibrateLong[]", "showPrivacyAgreement[]",
                                        R"(showRealNameAuthPanel[""])", "gameExit[]"));
  EXPECT_THAT(takeLog(), HasSubstr("JNI Call Error"));
  EXPECT_EQ(Engine::exitCode(), 0);
}

TEST(Platform, AToastLastsThreeSecondsOfGameTime) {
  PlatformRun game({.host = Host::Editor, .screen = {720, 1280}});
  QxUtils::showMsg("稍后再试");
  const Ref<Object> toast = game.find("/Canvas/toast*");
  // The screen is portrait, so the bar takes its full width of 720. A one-line message adds
  // nothing to the height.
  EXPECT_EQ(toast->size(), Vec2(720, 80));
  EXPECT_EQ(toast->getBelow<Text>()->text, "稍后再试");
  // Five seconds with game time stopped must not age the toast. It then survives 2.9 seconds and
  // is gone by 3.1, on either side of its three.
  Time::setScale(0);
  game.wait(5);
  Time::setScale(1);
  game.wait(2.9f);
  EXPECT_TRUE(toast);
  game.wait(0.2f);
  EXPECT_FALSE(toast);
}

TEST(Platform, AsksForThePrivacyAgreementUntilItIsGiven) {
  PlatformRun game({.host = Host::Editor});
  QxUtils::instance->privacyPanelTemplate =
      Template::fromJson(Json::parse(R"({"name": "Panel", "TestPrivacyDialog": {}})"));
  int agreed = 0;
  QxUtils::registerPrivacyPanelCloseEvent([&] { ++agreed; });
  QxUtils::showPrivacyPanel(false);
  EXPECT_FALSE(game.find("/Canvas/Panel*")->get<PrivacyDialog>()->isWidgetClick);
  EXPECT_EQ(agreed, 0);

  // Clears the unanswered panel, so that the later check can tell that no new one was opened.
  QxUtils::privacyPanel->destroyNow();
  QXLocalStorage::setIntItem(QxConstant::ST_KEY_PRIVACY_PANEL, 1);
  QxUtils::showPrivacyPanel(false);
  // The second call finds the queue already emptied, so the count stays at 1.
  QxUtils::showPrivacyPanel(false);
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(QxUtils::privacyPanel);
  QxUtils::showPrivacyPanel(true);
  EXPECT_TRUE(QxUtils::privacyPanel->get<PrivacyDialog>()->isWidgetClick);
}

TEST(Platform, PlacesOneWidgetByItsMargins) {
  PlatformRun game(configured({.host = Host::Android}, R"({"is_more_game": true})"));
  const Ref<Object> square = game.spawn(R"({"name": "Square", "size": 100})");
  // The expected positions follow from a canvas of 1080x1920. In the first, x is (1080 - 100) / 2
  // - 0 = 490 and y is -(220 - 910) = 690. In the last, scale 2 makes the square 200 wide, so x is
  // 10 - 440 = -430, left winning over right, and y is -(860 - 20) = -840.
  const std::pair<QxAdParame, Vec3> placements[] = {
      {{.top = 220, .right = 0}, {490, 690, 0}},
      {{}, {}},
      {{.left = 10, .right = 99, .bottom = 20, .scale = 2}, {-430, -840, 0}}};
  for (const auto& [margins, position] : placements) {
    QxUtils::setNodeTransform(square, margins);
    EXPECT_EQ(square->localPosition(), position);
  }

  // The configuration has no "is_privacy", which counts as switched off.
  QxUtils::showPrivacyWidget(QxAdParame());
  EXPECT_THAT(takeLog(), HasSubstr("用户协议挂件组件不显示"));
  QxUtils::showMoreGamesWidget(QxAdParame());
  QxUtils::showMoreGamesWidget(QxAdParame{.left = 0, .top = 400, .scale = 0.8f});
  // The replaced widget is counted only after a frame has passed, when its removal must be
  // complete.
  game.frames();
  EXPECT_THAT(game.findAll("*moreGamesWidget(Clone)"), SizeIs(1));
  game.tap("*moreGamesWidget(Clone)");
  EXPECT_THAT(game.calls(), ElementsAre("showNativeMoreGame[]"));
  QxUtils::hideMoreGamesWidget();
  game.frames();
  EXPECT_FALSE(QxUtils::moreGamesWidget);
}

TEST(Platform, ThePromotionIconWobblesRestsAndReportsAClick) {
  PlatformRun game({.host = Host::Android});
  QxTimer::Init();
  const Ref<Object> icon = instantiate(Resources::require<Template>("platform/recommentIcon"), {game.find("/Canvas")});
  auto angleAfter = [&](int frames) {
    game.frames(frames);
    // Folds an angle such as 356 degrees to -4 before rounding.
    return std::lround(deltaAngle(0, icon->find("BackGround")->localEuler().z));
  };
  // Each call advances the game, and the braces guarantee evaluation from left to right, so the
  // samples fall at frames 2, 6, 42, 44 and 334. Parentheses of an ordinary function call would
  // not fix that order.
  EXPECT_THAT((std::array{angleAfter(2), angleAfter(4), angleAfter(36), angleAfter(2), angleAfter(290)}),
              ElementsAre(-4, 4, -4, 0, 0));
  // Zero frames reads the angle without advancing; waitUntil moves the game on until the wobble
  // starts again.
  EXPECT_TRUE(game.waitUntil([&] { return angleAfter(0) == 2; }, 0.2f));

  game.tap("*/BtnDownLoad");
  EXPECT_THAT(takeLog(), HasSubstr("未设置跳转小游戏的appID"));
  game.tap("*/BtnClose");
  EXPECT_FALSE(game.find("*/BackGround"));
  icon->destroy();
  // This icon has a gameId, so its click is reported to the native side, where the first one only
  // logged that the id was missing.
  game.spawn(
      R"({"name": "Other", "Canvas": {}, "RecommentIcon": {"gameId": "g", "backGround": "Back", "txtTitle": "Back"},
      "children": [{"name": "Back", "Text": {}, "children": [{"name": "BtnDownLoad", "size": 100, "Image": {"hittable": true},
      "Button": {"clicked": [{"call": "RecommentIcon.OnBtnClickListener"}]}}]}]})");
  game.tap("/Other*/BtnDownLoad");
  EXPECT_THAT(game.calls(), ElementsAre(R"(eventWithName["点击了互推"])"));
  // The first icon's rest ends after it is gone.
  game.wait(6);
}

TEST(QxTimer, FiresAsOftenAsAskedAndAtMostOnceAFrame) {
  Fixture game;
  int once = 0, thrice = 0, everyFrame = 0;
  EXPECT_EQ(QxTimer::SetTimeout(3, [&] { ++once; }), 1001);
  QxTimer::SetInterval(
      0.5f, [&] { ++thrice; }, 3);
  const int fast = QxTimer::SetInterval(
      0.001f, [&] { ++everyFrame; }, QxTimer::kForever);
  // At 60 frames a second, 179 frames fall just short of three seconds and two more pass them. The
  // 0.001 second timer has run once a frame, without catching up on the intervals in between.
  game.frames(179);
  EXPECT_THAT((std::array{once, thrice, everyFrame}), ElementsAre(0, 3, 179));
  QxTimer::ClearTimer(fast);
  game.frames(2);
  EXPECT_THAT((std::array{once, everyFrame}), ElementsAre(1, 179));
  // A timer that has run out is forgotten, and clearing an unknown id throws. Code that keeps ids
  // has to ask GetTimer first.
  EXPECT_THROW(QxTimer::ClearTimer(1001), std::out_of_range);
}

TEST(QxTimer, ActionsMayClearAndAddTimers) {
  Fixture game;
  std::string ran;
  const int first = QxTimer::SetInterval(
      0, [&] { ran += "a"; }, QxTimer::kForever);
  // The first timer runs once before this action clears it. The timer added here comes after those
  // already waiting, which gives "abc" and not "acb".
  QxTimer::SetTimeout(0, [&] {
    QxTimer::ClearTimer(first);
    QxTimer::SetTimeout(0, [&] { ran += "c"; });
  });
  QxTimer::SetTimeout(0, [&] { ran += "b"; });
  game.frames();
  EXPECT_EQ(ran, "abc");

  static int lateCalls = 0;
  // The plus turns the lambda into a plain function pointer, so both calls below pass the same
  // function. It can capture nothing, hence the static counter.
  constexpr auto late = +[] { ++lateCalls; };
  // Two requests for one function while it is waiting lead to a single call. The second round
  // shows that it can be requested again once it has run.
  for (const int expected : {1, 2}) {
    QxTimer::CallerLate(0.1f, late);
    QxTimer::CallerLate(0.1f, late);
    game.wait(0.2f);
    EXPECT_EQ(lateCalls, expected);
  }
}

}  // namespace
}  // namespace calm
