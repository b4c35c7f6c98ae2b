/*
 * Drives the advertisement manager through simulated platforms and checks what reaches the native
 * side. A test builds a `PlatformRun` with a host and a configuration section, makes requests
 * through `ads()`, moves time on with `wait` or `frames`, and compares `calls()` with the expected
 * list. Reading `calls()` also empties it, so each expectation covers only what happened since the
 * last reading. Video tests play the native side's part by sending the answer themselves.
 */
#include "platform/QxGameAnalytics.h"
#include "platform/Testing.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

using namespace testing;

Options android(const std::string& section = "{}") { return configured({.host = Host::Android}, section); }
QxAdManager& ads() { return *QxUtils::adManager; }

/// Notes the outcome in `heard`.
RewardVideoCallBack listener(std::string& heard) {
  // Both lambdas capture `heard` by reference, so the string has to outlive any video that is
  // still waiting.
  return {[&] { heard += "reward;"; }, [&](const std::string& why) { heard += why + ";"; }};
}

TEST(Ads, WaitForTheFirstShowTimeAndKeepInterstitialsApart) {
  // One threshold is a number and the other a text; both forms must work.
  PlatformRun game(android(R"({"first_show_ad_time": 30, "interstitial_show_interval_time": "60"})"));
  // 29 whole seconds are short of 30, so all three kinds are refused. The refused interstitial
  // must not start the spacing, or the one asked for a second later would fail.
  game.wait(29.5f);
  ads().showBannerAd(1);
  ads().showIntersititialAd(0);
  ads().showIntersitialVideoAd();
  EXPECT_THAT(game.calls(), IsEmpty());
  game.wait(1);
  ads().showBannerAd(1);
  ads().showIntersititialAd(0);
  EXPECT_THAT(game.calls(), ElementsAre(StartsWith("showBanner"), "showInterstitial[]"));
  // 59 whole seconds after the shown interstitial are still too few for 60; one more second is
  // enough.
  game.wait(59.5f);
  ads().showIntersititialAd(0);
  EXPECT_THAT(game.calls(), IsEmpty());
  game.wait(1);
  ads().showIntersititialAd(0);
  EXPECT_THAT(game.calls(), ElementsAre("showInterstitial[]"));
}

TEST(Ads, LocationSwitchesRefuseButStillStartTheSpacing) {
  // The list holds entries that must do no harm: a bare 7, and a switch without a location, which
  // must not block location 2. Location 5 and its switch are given as texts and must count all the
  // same.
  PlatformRun game(android(R"({"interstitial_show_interval_time": 10, "interstitial_delay_show_time": 2,
      "banner_refresh_time": 5, "ad_location_configs": [7, {"show_banner_ad": false},
      {"location": 1, "show_banner_ad": false}, {"location": "5", "show_intersitial_ad": "false"}]})"));
  ads().showBannerAd(2);
  // The switch refuses location 1, and the refusal takes down the banner of location 2. No refresh
  // follows in the next 11 seconds although the refresh time is 5.
  ads().showBannerAd(1);
  // Passes the manager's spacing check and is refused later by the switch, yet it has started the
  // 10 seconds, so the request for location 1 right after it is refused as well.
  ads().showIntersititialAd(5);
  ads().showIntersititialAd(1);
  game.wait(11);
  EXPECT_THAT(game.calls(), ElementsAre(StartsWith("showBanner"), R"(hideBanner[""])"));
  ads().showIntersititialAd(1);
  // The delay is 2 seconds: nothing at 1.9, the interstitial at 2.1.
  game.wait(1.9f);
  EXPECT_THAT(game.calls(), IsEmpty());
  game.wait(0.2f);
  EXPECT_THAT(game.calls(), ElementsAre("showInterstitial[]"));
}

TEST(Ads, BannersAndIconsRefreshUntilHidden) {
  PlatformRun game(android(R"({"banner_refresh_time": 10})"));
  auto placements = [&] {
    std::vector<Json> sent;
    // The reply is held by the loop itself, because the calls being walked belong to it.
    for (const Json reply = game.run("native"); const Json& call : reply["calls"].items()) {
      sent.push_back(Json::parse(call["args"][0].asText()));
    }
    return sent;
  };
  // Refused, since no icon refresh time is configured yet.
  ads().showNativeIconAd({});
  EXPECT_THAT(game.calls(), IsEmpty());
  QxUtils::configJsonData.set("native_icon_refresh_time", 2);

  ads().showBannerAd(1);
  // The second banner comes 6 seconds into the first one's wait of 10. Only three placements by
  // 15.5 seconds show that the first banner's refresh was dropped and the wait began anew.
  game.wait(6);
  ads().showBannerAd(2);
  ads().showNativeIconAd({.parent = game.find("/Canvas"), .top = 700, .right = 0});
  game.wait(9.5f);
  const std::vector<Json> first = placements();
  ASSERT_THAT(first, SizeIs(3));
  EXPECT_EQ(first[2], Json::parse(R"({"location": 0, "isTimeRefresh": false, "parent": null, "left": -1.0, "top": 700.0,
      "right": 0.0, "bottom": -1.0, "scale": 1.0, "winSizeWidth": 1080, "winSizeHeight": 1920})"));
  game.wait(6);
  // A refresh repeats the latest banner with only the flag changed, whereas the icon is sent again
  // exactly as before.
  Json refreshed = first[1];
  refreshed.set("isTimeRefresh", true);
  EXPECT_THAT(placements(), ElementsAre(refreshed, first[2]));

  ads().hideBannerAd();
  ads().hideNativeIcon();
  // Long enough for three more banner refreshes, had hiding not stopped them.
  game.wait(31);
  EXPECT_THAT(game.calls(), ElementsAre(R"(hideBanner[""])", "hideNativeIcon[]"));
}

TEST(Ads, ThePeriodicInterstitialPassesTheGatesToo) {
  // Requests come about every 4 seconds. Those at 4 and 12 pass; those at 8 and 16 come only 4
  // seconds after a shown one and are refused by the spacing of 6.
  PlatformRun game(android(R"({"interval_time_show_cp": 4, "interstitial_show_interval_time": 6})"));
  game.wait(17);
  EXPECT_THAT(game.calls(), ElementsAre("showInterstitial[]", "showInterstitial[]"));
}

TEST(Ads, VideosSucceedFailAndComeLateAndAreAnsweredOnce) {
  PlatformRun game(android());
  std::string heard, replaced;
  // An answer with no video waiting is turned down by the driver.
  EXPECT_EQ(game.run("video 1 early")["ok"], Json(false));
  ads().showReardVideoAd(listener(replaced));
  ads().showReardVideoAd(listener(heard));
  // Has no callback, so `heard` keeps waiting and gets the answer, while `replaced` was displaced
  // by the second request and must never hear anything.
  ads().showReardVideoAd();
  game.wait(60);
  EXPECT_THAT(game.calls(), ElementsAre("showVideo[]", "showVideo[]", "showVideo[]"));
  EXPECT_EQ(heard, "");
  game.run("video 1 ok");
  game.frames();
  // A second answer to the same video must not bring a second reward.
  ads().rewardVideoAdCallBack(R"({"code": 1, "msg": "again"})");
  ads().showReardVideoAd(listener(heard));
  game.run("video 0 'no fill'");
  game.frames();
  EXPECT_EQ(heard, "reward;no fill;");
  EXPECT_EQ(replaced, "");
}

TEST(Ads, WithoutTheDriverAVideoEndsByItselfAsWatched) {
  Engine engine({.host = Host::Android});
  Scene::load("platformOnly");
  engine.advance();
  QxUtils::LaunchAdCompent();
  std::string heard;
  ads().showReardVideoAd(listener(heard));
  // The answer must come after the first 60 frames and within the next 60.
  for (const char* expected : {"", "reward;"}) {
    for (int frame = 0; frame < 60; ++frame) engine.advance();
    EXPECT_EQ(heard, expected);
  }
}

TEST(Ads, AVideoAskedForInsideAnAnswerGetsItsOwn) {
  PlatformRun game(android());
  std::string heard;
  // The first video's reward asks for the second video. The first answer must leave `heard` empty,
  // and only the next one may reach the inner listener.
  ads().showReardVideoAd({{[&] { ads().showReardVideoAd(listener(heard)); }}});
  for (const char* expected : {"", "reward;"}) {
    game.run("video 1 ok");
    game.frames();
    EXPECT_EQ(heard, expected);
  }
}

TEST(Ads, AMalformedVideoAnswerIsAFailure) {
  PlatformRun game(android());
  // The last case carries the code for watched but no message, and must still fail.
  for (const char* answer : {"", "[1]", R"({"msg": "ok"})", R"({"code": "one", "msg": "ok"})", R"({"code": 1})"}) {
    std::string heard;
    ads().showReardVideoAd(listener(heard));
    QxUtils::instance->rewardVideoAdCallBack(answer);
    EXPECT_EQ(heard, "激励视频加载失败！;") << answer;
  }
}

TEST(Ads, TheEditorsInstantRewardIsNotGivenTwice) {
  PlatformRun game({.host = Host::Editor});
  std::string heard;
  // The editor's agent answers within this call, so the native answer sent next finds no callback
  // left.
  ads().showReardVideoAd(listener(heard));
  QxUtils::instance->rewardVideoAdCallBack(R"({"code": 1, "msg": "ok"})");
  EXPECT_EQ(heard, "reward;");
}

TEST(Ads, TheEndOfALevelShowsAVideoWhereConfigured) {
  // Winning level 6 fits both the interval of 3 and "success", so a full-screen video is shown.
  // Losing level 6 misses the outcome and winning level 7 misses the interval, so both give
  // interstitials. Level 0 divides by 3 and gets the rewarded video. Each advertisement is asked
  // for before its level is reported.
  PlatformRun game(android(R"({"auto_video_interval": 3, "auto_video_show_type": "success"})"));
  QxGameAnalytics::GameWin(6);
  QxGameAnalytics::GameFail(6, "泡膜");
  QxGameAnalytics::GameWin(7);
  QxUtils::configJsonData.set("auto_video_type", "reward_video");
  QxGameAnalytics::GameWin(0);
  EXPECT_THAT(game.calls(), ElementsAre("showFullScreenVideo[]", R"(eventLevel[6,"complete"])", "showInterstitial[]",
                                        R"(eventLevel[6,"fail","泡膜"])", "showInterstitial[]",
                                        R"(eventLevel[7,"complete"])", "showVideo[]", R"(eventLevel[0,"complete"])"));
}

TEST(Ads, ObjectsAskForAdsWhileTheyAreShown) {
  PlatformRun game(android());
  // Spawning brings the banner and the interstitial; deactivating the object adds the hide.
  game.spawn(R"({"name": "Screen", "bannerad": {"pos": 3}, "insterad": {}})")->setActive(false);
  EXPECT_THAT(game.calls(), ElementsAre(HasSubstr(R"(\"location\":3)"), "showInterstitial[]", R"(hideBanner[""])"));
}

TEST(Ads, WeChatDelaysEverySecondBannerBeforeLiftingItsButton) {
  PlatformRun game({.host = Host::Wechat});
  QxUtils::configJsonData = Json::parse(R"({"move_btn_banner_show_interval": 1, "move_btn_banner_delay_time": 1,
      "move_btn_banner_start_count": 0, "move_btn_banner_max_count": 5})");
  const Ref<Object> button = Object::create("Button");
  ads().ShowMoveBtnBanner(1, button);
  game.wait(1.1f);
  // The delay is over, but the button waits for the report that the banner is up.
  EXPECT_EQ(button->localPosition().y, 0);
  ads().adShowListener(HqAdType::BANNER, HqAdStatus::SHOW_SUCCESS, Json::object({{"height", "200"}}));
  EXPECT_EQ(button->localPosition().y, 210);
  // Request number 1 is not a delayed one at an interval of 1, so the button rises within the
  // call.
  ads().ShowMoveBtnBanner(1, button);
  EXPECT_GT(button->localPosition().y, 210);
}

TEST(Ads, PlaceholdersCanBeFollowedAndClosed) {
  PlatformRun game(configured({.host = Host::Editor}, R"({"banner_refresh_time": 5, "is_more_game": true})"));
  MyGameManager::language = Language::English;
  ads().showBannerAd(1);
  ads().showNativeIconAd({.top = 350, .right = 0});
  QxUtils::showMoreGamesWidget(QxAdParame{.left = 0, .top = 400, .scale = 0.8f});
  QxUtils::showMsg("激励视频加载失败！");
  game.frames();
  game.gallery("platform-widgets");
  ads().showIntersititialAd(0);
  game.frames();
  game.gallery("platform-interstitial");

  const std::pair<std::string, const char*> placeholders[] = {{"/Canvas/nativeIntersitialAd*", "点击了原生插屏广告"},
                                                              {"/Canvas/nativeIconAd*", "点击了原生悬浮ICON广告"},
                                                              {"/Canvas/nativeBannerAd*", "点击了原生Banner广告"}};
  for (const auto& [ad, clickedLine] : placeholders) {
    game.tap(ad + "/BtnDownLoad");
    EXPECT_THAT(takeLog(), HasSubstr(clickedLine));
    game.tap(ad + "/BtnClose");
    EXPECT_FALSE(game.find(ad)) << ad;
  }
  // Closing a banner by hand does not end its refresh: it is back after the configured 5 seconds.
  game.wait(5);
  EXPECT_TRUE(game.find("/Canvas/nativeBannerAd*"));
}

}  // namespace
}  // namespace calm
