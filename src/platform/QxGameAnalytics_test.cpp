/*
 * Drives the reporting calls against a local test server and compares the requests with their
 * exact paths and JSON text. A test scripts the server's replies, starts a game whose settings
 * point at that server, sends reports and reads the requests back through posted(), which lets the
 * network finish first. Reading also takes the requests, so a second call sees just what came
 * after the first. The parameterised tests at the end feed the login a range of sound and broken
 * replies.
 */
#include "platform/QxGameAnalytics.h"

#include <regex>

#include "driver/TestServer.h"
#include "engine/io/Http.h"
#include "platform/QXLocalStorage.h"
#include "platform/Testing.h"

namespace calm {
namespace {

using namespace testing;
using namespace QxGameAnalytics;
using enum TestServer::Fault;

constexpr const char* kLogin = "/as/login/v2";
constexpr const char* kLocal = R"({"source": "local"})";

// Builds the members that end each report outside the hosted editions, without the outer braces,
// which the caller adds. The order matters because whole strings are compared. A uid of -1 stands
// for a user whose login has not been accepted yet.
std::string common(int uid) {
  return format(
      R"("app_id":"box","sdk_version":"1.1.2","app_type":3,"country":"CN","uuid":"UUID","uid":{},"is_aes":false)", uid);
}

class Analytics : public Test {
 protected:
  Options online(Host host = Host::Desktop) const {
    return {.host = host, .settings = {{"analyticsUrl", server.url()}}};
  }

  /// Lets the requests finish, and lists each as its path and its data, with a well-formed identifier as "UUID".
  std::vector<std::string> posted(Play& game) {
    game.net();
    // The pattern adds up to 32 digits: 12, the fixed 4, 3 more, one of 8, 9, a or b, and a last
    // 15. Identifiers are random, so they are replaced before the comparison; a malformed one
    // stays in the text and fails the test.
    static const std::regex uuid("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
    std::vector<std::string> all;
    for (TestServer::Request& request : server.takeRequests()) {
      EXPECT_EQ(request.method, "POST");
      // The form has a single field, "data", which holds the whole report as JSON text.
      EXPECT_THAT(request.form, SizeIs(1));
      all.push_back(request.path + " " + std::regex_replace(request.form["data"], uuid, "UUID"));
    }
    return all;
  }

  TestServer server;
};

TEST_F(Analytics, ReportsHaveTheirMembersInOrder) {
  // The login is accepted but its app_data is null: the user's id changes from -1 to 77 in later
  // reports, while the local configuration stays in force.
  server.on(kLogin, {R"({"code": 0, "data": {"uid": 77}, "app_data": null})"});
  PlatformRun game(configured(online(), kLocal));
  EXPECT_THAT(posted(game), ElementsAre("/as/login/v2 {" + common(-1) + "}"));
  EXPECT_EQ(QxUtils::getConfigStrValue("source", ""), "local");

  // Each head ends in a comma because common(77) and the closing brace are appended to it. The
  // name with a space, &, = and + would be damaged if the form were not escaped, and the JSON
  // value is expected as the text "[1]", not as an array.
  const std::pair<Action, std::string> reports[] = {
      {[] { GameStart(3); }, R"(/ae/glevel {"level_id":3,"status":1,"time":0,)"},
      {[] { GameWin(3, "泡膜"); }, R"(/ae/glevel {"level_id":3,"status":2,"time":0,)"},
      {[] { GameFail(4); }, R"(/ae/glevel {"level_id":4,"status":3,"time":0,)"},
      {[] { EventWithName("点 a&b=c+"); },
       R"(/ae/event {"event_key":"点 a&b=c+","event_type":2,"event_value_type":0,)"},
      {[] { EventWithNameAndIntValue("n", 1.5f); },
       R"(/ae/event {"event_key":"n","event_type":2,"event_value":1.5,"event_value_type":1,)"},
      {[] { EventWithNameAndstringValue("s", "v"); },
       R"(/ae/event {"event_key":"s","event_type":2,"event_value":"v","event_value_type":2,)"},
      {[] { EventWithNameAndJsonValue("j", Json::parse("[1]")); },
       R"(/ae/event {"event_key":"j","event_type":2,"event_value":"[1]","event_value_type":3,)"},
  };
  for (const auto& [report, head] : reports) {
    report();
    EXPECT_THAT(posted(game), ElementsAre(head + common(77) + "}"));
  }
}

TEST_F(Analytics, HostedEditionsNameTheirChannel) {
  PlatformRun game(online(Host::Wechat));
  GameStart(3);
  // The list has one element, so a login request beside the report would also fail this test.
  EXPECT_THAT(posted(game),
              ElementsAre(EndsWith(
                  R"("is_aes":false,"channel":"wechat","app_version":"1.0.0","kyx_app_id":"calmbox-wechat"})")));
}

TEST_F(Analytics, TheEditorSendsNothing) {
  PlatformRun game(online(Host::Editor));
  GameWin(1);
  EventWithName("e");
  EXPECT_THAT(posted(game), IsEmpty());
  // The first message shows that the end of a level still goes through its ad, the second that the
  // report is held back.
  EXPECT_THAT(takeLog(), AllOf(HasSubstr("结算显示插屏广告！"), HasSubstr("测试模式下，不进行服务器上报！")));
}

TEST_F(Analytics, AndroidReportsToTheNativeLibrary) {
  PlatformRun game(online(Host::Android));
  GameStart(3, "泡膜");
  EventWithName("e");
  EventWithNameAndstringValue("s", "v");
  // The integer 2 becomes a float in the call, hence 2.0 in the recorded arguments.
  EventWithNameAndIntValue("n", 2);
  EventWithNameAndJsonValue("j", Json::parse("[1]"));
  EXPECT_THAT(
      game.calls(),
      ElementsAre(R"(eventLevel[3,"start","泡膜"])", R"(eventWithName["e"])", R"(eventWithNameAndstringValue["s","v"])",
                  R"(eventWithNameAndIntValue["n",2.0])", R"(eventWithNameAndJsonValue["j","[1]"])"));
  EXPECT_THAT(posted(game), IsEmpty());
}

TEST_F(Analytics, AdEventsStayQueuedUntilTheServerAcceptsThem) {
  server.on(kLogin, {R"({"code": 0, "data": {"uid": 5}})"});
  server.on("/ae/ad", {R"({"code": 1})"});
  PlatformRun game(configured(online()));
  // Takes the login request away, so that later lists hold ad batches alone.
  posted(game);
  auto awaitSend = [&] {
    // Old lines are cleared first, otherwise an earlier "connect:" would end the wait at once. The
    // limit of 10.1 seconds is just over one sending interval.
    takeLog();
    ASSERT_TRUE(game.waitUntil([] { return takeLog().find("connect:") != std::string::npos; }, 10.1f));
  };
  auto batch = [&](const std::string& events) {
    // Dumping a JSON string, not an array, gives the quoted and escaped form: ad_data is text that
    // itself contains the array of events.
    return ElementsAre("/ae/ad {" + common(5) + R"(,"ad_data":)" + Json(events).dump() + "}");
  };
  const std::string two =
      format(R"([{{"ad_type":1,"ad_status":3,"time":{0}}},)"
             R"({{"ad_type":3,"ad_status":12,"ad_id":"x","ad_info":{{"adId":"x","code":7,"msg":"m"}},"time":{0}}}])",
             Time::wallMilliseconds());
  EventAd(HqAdType::BANNER, HqAdStatus::SHOW_SUCCESS);
  EventAdWithObj(HqAdType::REWARD_VIDEO, HqAdStatus::AD_ID_REQUEST_FAIL, {.code = 7, .msg = "m", .adId = "x"});
  awaitSend();
  // The reply has code 1, which is a refusal, so these two events must stay in the queue and be
  // sent again.
  EXPECT_THAT(posted(game), batch(two));

  server.on("/ae/ad", {R"({"code": "0"})"});
  awaitSend();
  const std::string late = format(R"([{{"ad_type":2,"ad_status":5,"time":{}}}])", Time::wallMilliseconds());
  // This event arrives when the second batch has left but its answer has not been handled.
  // Accepting that batch, here with the code as the text "0", must remove the two events it
  // carried and keep this one for the next.
  EventAd(HqAdType::INTERSTITIAL, HqAdStatus::CLICK);
  EXPECT_THAT(posted(game), batch(two));
  awaitSend();
  EXPECT_THAT(posted(game), batch(late));
  // Eleven seconds cover another interval, and an empty queue must send nothing.
  game.wait(11);
  EXPECT_THAT(posted(game), IsEmpty());
}

TEST_F(Analytics, AStalledServerHoldsUpNoFrameAndGetsOneBatch) {
  server.on(kLogin, {R"({"code": 0, "data": {"uid": 5}})"});
  server.on("/ae/ad", {.fault = Stall});
  PlatformRun game(configured(online()));
  game.net();
  EventAd(HqAdType::BANNER, HqAdStatus::CLICK);
  // The wait spans three sending intervals, yet one request is in flight: no new batch starts
  // while the last is unanswered.
  game.wait(35);
  EXPECT_EQ(Http::inFlight(), 1);
}

TEST_F(Analytics, AStalledLoginDoesNotHoldUpTheGame) {
  server.on(kLogin, {.fault = Stall});
  Play game(online());
  game.wait(1);
  // The menu is up after one second although the login request is still open.
  EXPECT_EQ(game.state()["menu"], Json(true));
  EXPECT_EQ(game.state()["loading"], Json(false));
  EXPECT_EQ(Http::inFlight(), 1);
}

TEST_F(Analytics, ARefusedLoginStillInitialises) {
  PlatformRun game({.settings = {{"analyticsUrl", TestServer::refusingUrl()}}});
  game.net();
  // Initialisation must complete after a failed login too, or the actions waiting in
  // registerServerInitEvent() would never run.
  EXPECT_TRUE(QxUtils::commonIsInit);
  EXPECT_THAT(takeLog(), HasSubstr("登录失败!"));
}

struct LoginCase {
  TestServer::Reply reply;
  bool accepted = false;
};

class AnalyticsLogin : public Analytics, public WithParamInterface<LoginCase> {};

TEST_P(AnalyticsLogin, ReplacesTheConfigurationOnlyWhenSound) {
  server.on(kLogin, GetParam().reply);
  PlatformRun game(configured(online(), kLocal));
  std::string source;
  // The login is unanswered at this point, so the action is queued and reads the configuration
  // once it is final. If it never ran, source would stay empty and match neither expected value.
  QxUtils::registerServerInitEvent([&] { source = QxUtils::getConfigStrValue("source", ""); });
  game.net();
  const bool accepted = GetParam().accepted;
  EXPECT_EQ(source, accepted ? "server" : "local");
  EXPECT_EQ(QXLocalStorage::getIntItem("st_key_uid", -1), accepted ? 9 : -1);
  EXPECT_THAT(takeLog(), HasSubstr(accepted ? "测试模式拉取配置成功" : "测试模式拉取配置失败"));
}

constexpr const char* kSoundLogin = R"({"code": 0, "data": {"uid": 9}, "app_data": {"source": "server"}})";

// Two layouts are accepted: app_data beside data, and app_data inside it with the code as text.
// The others each break one thing, such as the code, the user's id, the kind of app_data or the
// transport. A sound body with status 500 or a connection closed early must change nothing.
INSTANTIATE_TEST_SUITE_P(Replies, AnalyticsLogin,
                         ValuesIn<std::vector<LoginCase>>({
                             {{kSoundLogin}, true},
                             {{R"({"code": "0", "data": {"uid": 9, "app_data": {"source": "server"}}})"}, true},
                             {{R"({"code": 2, "data": {"uid": 9}, "app_data": {"source": "server"}})"}},
                             {{R"({"code": 0, "app_data": {"source": "server"}})"}},
                             {{R"({"code": 0, "data": {"uid": 9}, "app_data": [1]})"}},
                             {{"<html>\xff"}},
                             {{kSoundLogin, 500}},
                             {{.body = kSoundLogin, .fault = CloseEarly}},
                             {{.fault = Garbage}},
                         }));

}  // namespace
}  // namespace calm
