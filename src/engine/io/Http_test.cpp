/*
 * Scripts replies by path on a TestServer, starts requests, waits for the network and only then
 * runs a frame, since results do not show before one. The address checks need neither server nor
 * frame, and cancelling is seen through waitUntilIdle() alone.
 */
#include "engine/io/Http.h"

#include "driver/TestServer.h"
#include "driver/Testing.h"

namespace calm {
namespace {

using namespace testing;
using enum TestServer::Fault;

TEST(Http, DeliversRepliesOnlyInAFrame) {
  TestServer server;
  const std::string large = std::string(3 << 20, 'x') + std::string("\0\xff", 2);
  server.on("/large", {large});
  server.on("/moved", {.status = 302, .location = "/large"});
  server.on("/form", {});
  Fixture game;
  const HttpRequest get = Http::get(server.url() + "moved");
  const HttpRequest post = Http::post(server.url() + "form", {{"a b", "1&2=%+中"}, {"empty", ""}});
  ASSERT_TRUE(Http::waitUntilIdle(60));
  // The network has finished, yet no frame has run, so neither request may report it.
  EXPECT_FALSE(get.done() || post.done());
  game.frames();
  EXPECT_TRUE(get.ok() && get.body() == large);
  EXPECT_TRUE(post.ok() && post.body().empty());
  EXPECT_THAT(server.takeRequests(),
              Contains(Field(&TestServer::Request::form, ElementsAre(Pair("a b", "1&2=%+中"), Pair("empty", "")))));
}

TEST(Http, EveryFaultEndsInAnErrorAndNoBody) {
  TestServer server;
  server.on("/status", {"sorry", 503});
  server.on("/stall", {.fault = Stall});
  server.on("/short", {.body = "half", .fault = CloseEarly});
  server.on("/garbage", {.fault = Garbage});
  server.on("/large", {std::string(2000, 'x')});
  server.on("/loop", {.status = 302, .location = "/loop"});
  server.on("/escape", {.status = 302, .location = "file:///etc/passwd"});
  Fixture game;
  std::map<std::string, HttpRequest> requests{{"refused", Http::get(TestServer::refusingUrl())}};
  // "stall" exceeds the one second in total, well before the default 10 seconds of silence; 2000
  // bytes exceed the limit of 1000; "missing" was never given a reply.
  for (const char* path : {"status", "stall", "short", "garbage", "large", "loop", "escape", "missing"}) {
    requests.emplace(path, Http::get(server.url() + path, {.totalSeconds = 1, .replyBytes = 1000}));
  }
  ASSERT_TRUE(Http::waitUntilIdle(60));
  game.frames();
  for (const auto& [name, request] : requests) {
    EXPECT_TRUE(request.done() && !request.ok() && request.body().empty()) << name;
  }
}

TEST(Http, OnlyWebAddressesLeaveTheMachine) {
  for (const char* url : {"", "as/login/v2", "localhost/x", "file:///etc/passwd", "ftp://localhost/"}) {
    // Must be done straight away: no frame runs between the call and the check.
    const HttpRequest request = Http::get(url);
    EXPECT_TRUE(request.done() && !request.ok()) << url;
  }
  EXPECT_EQ(Http::inFlight(), 0);
}

TEST(Http, DroppingARequestCancelsIt) {
  TestServer server;
  server.on("/stall", {.fault = Stall});
  Fixture game;
  {
    // Both time limits, 300 seconds of silence and the default 300 in total, outlast the last wait
    // of 60, so that wait succeeds only if leaving this scope ends the request.
    const HttpRequest request = Http::get(server.url() + "stall", {.silenceSeconds = 300});
    EXPECT_FALSE(Http::waitUntilIdle(0.05f));
  }
  EXPECT_TRUE(Http::waitUntilIdle(60));
}

}  // namespace
}  // namespace calm
