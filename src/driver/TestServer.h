#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace calm {

/// A real HTTP server on loopback, for tests. A path with no reply and no file answers 404.
///   TestServer server;
///   server.serveFolder(executableFolder() + "/packages");
///   Play game({.settings = {{"contentUrl", server.url()}}});
class TestServer {
 public:
  struct Request {
    std::string method, path, body;
    /// The decoded fields of a posted form.
    std::map<std::string, std::string> form;
  };

  enum class Fault {
    None,
    Stall,       // keeps the connection open and says nothing
    CloseEarly,  // hangs up half-way through the body
    Garbage,     // answers with something that is not HTTP
    Trickle,     // sends the head at once, then the body a byte every half second
  };

  struct Reply {
    std::string body;
    int status = 200;
    Fault fault = Fault::None;
    /// Makes the reply a redirection, given a 3xx status.
    std::string location;
  };

  TestServer();
  ~TestServer();

  /// "http://127.0.0.1:port/"
  std::string url() const;
  /// An address at which connections are refused.
  static std::string refusingUrl();

  /// Answers `path` ("/as/login/v2") like this from now on.
  void on(const std::string& path, Reply reply);
  /// Answers other paths with the folder's files.
  void serveFolder(const std::string& folder);
  /// The requests that have arrived since last asked, oldest first.
  std::vector<Request> takeRequests();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace calm
