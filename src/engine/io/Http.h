#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace calm {

/// A request under way: `HttpRequest request = Http::get(url); co_await request;`.
/// What it reports changes only in Phase::Services. Dropping its last copy cancels it.
class [[nodiscard]] HttpRequest {
 public:
  struct State;
  explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool done() const;
  /// Done, with the whole of a reply whose status is not an error.
  bool ok() const { return done() && error().empty(); }
  /// Empty unless ok().
  const std::string& body() const;
  /// Empty unless it failed.
  const std::string& error() const;
  /// The share of the reply that has arrived; 0 while its length is unknown, 1 when done.
  float progress() const;

 private:
  std::shared_ptr<State> state_;
};

/// Only http:// and https:// addresses are fetched. Any other fails at once, and so does a bare path, which is what
/// is left of an address whose server is not set.
namespace Http {

using Form = std::vector<std::pair<std::string, std::string>>;

struct Limits {
  /// Real seconds for which the server may stay silent, or send less than `slowestBytesPerSecond`.
  int silenceSeconds = 10;
  std::size_t slowestBytesPerSecond = 1;
  /// Real seconds for the whole exchange.
  int totalSeconds = 300;
  std::size_t replyBytes = 128 << 20;
};

HttpRequest get(const std::string& url, Limits limits = {});
/// Sends the fields URL-encoded.
HttpRequest post(const std::string& url, const Form& form, Limits limits = {});

/// Requests that the network has not finished with yet.
int inFlight();
/// Blocks until there are none, so that the next frame delivers every result. False when time ran out first.
bool waitUntilIdle(float realSeconds);

}  // namespace Http
}  // namespace calm
