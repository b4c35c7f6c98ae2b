/*
 * Answers HTTP requests from a background thread that polls a loopback listener and its open
 * connections. Bytes gather per connection until they form a whole request, which is recorded,
 * matched to a reply and answered, with the reply's fault shaping what goes out. The replies, the
 * folder and the recorded requests are shared with the calling threads under one mutex.
 */
#include "driver/TestServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <list>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Parse.h"

namespace calm {
namespace {

// Bounds each wait in `poll`, so a stop request or a due trickled byte is noticed soon even when
// no client sends anything.
constexpr int kPollMilliseconds = 10;
constexpr auto kTrickleGap = std::chrono::milliseconds(500);

// Owns one descriptor. A move leaves -1 behind, so the descriptor is closed once, by its last
// owner.
class Socket {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  operator int() const { return descriptor_; }

 private:
  int descriptor_;
};

// The port stays zero, so the system picks a free one, which `urlOf` reads back. Connections are
// refused until `listen` is called on the result.
Socket bindToLoopback() {
  Socket bound(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(bound, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot bind a loopback port");
  }
  return bound;
}

std::string urlOf(const Socket& bound) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
  return fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
}

std::string percentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a%20b" becomes "a b": the two digits are read as hex 20, which is 32, and skipped. A '%'
    // with fewer than two characters after it is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += char(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

/// Nothing while `received` is not yet a whole request.
std::optional<TestServer::Request> parseRequest(const std::string& received) {
  const std::size_t headEnd = received.find("\r\n\r\n");
  if (headEnd == received.npos) return {};
  TestServer::Request request{.body = received.substr(headEnd + 4)};
  std::istringstream head(received.substr(0, headEnd));
  head >> request.method >> request.path;
  request.path = percentDecoded(request.path.substr(0, request.path.find('?')));
  for (std::string word; head >> word;) {
    // With "Content-Length: 10" and 4 bytes of body so far, the request is not whole yet. Without
    // the header it is whole once the head has ended.
    if (word == "Content-Length:" && head >> word && request.body.size() < parseNumber<std::size_t>(word)) return {};
  }
  std::istringstream fields(request.body);
  // Fields are split before decoding, so an encoded '&' or '=' stays inside its value. In "a=1&b"
  // the name reaches the end of the stream and the second getline leaves `value` untouched;
  // without the clear, b would get "1".
  for (std::string name, value; getline(fields, name, '='); value.clear()) {
    getline(fields, value, '&');
    request.form[percentDecoded(name)] = percentDecoded(value);
  }
  return request;
}

std::string bytesOf(const TestServer::Reply& reply) {
  using enum TestServer::Fault;
  if (reply.fault == Garbage) return "\x01\xfe this is not HTTP\r\n\r\n";
  // A body of 10 bytes is announced as 21. The extra one makes even an empty body fall short.
  const std::size_t promised = reply.fault == CloseEarly ? reply.body.size() * 2 + 1 : reply.body.size();
  const std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
  return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", reply.status,
                     location, promised, reply.body);
}

void sendAll(const Socket& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // `send` may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished client
    // into an error here instead of a SIGPIPE that would end the process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

}  // namespace

struct TestServer::State {
  struct Connection {
    Socket socket;
    std::string received;
    /// What a trickling reply has still to send, and when its next byte goes.
    std::string trickled;
    std::chrono::steady_clock::time_point nextByte;
  };

  void serve(std::stop_token stop) {
    std::list<Connection> connections;
    while (!stop.stop_requested()) {
      std::vector<pollfd> watched{{listener, POLLIN}};
      for (const Connection& connection : connections) watched.push_back({connection.socket, POLLIN});
      poll(watched.data(), watched.size(), kPollMilliseconds);
      if (watched[0].revents) connections.push_back({Socket(accept(listener, nullptr, nullptr))});
      // Every connection is attended each round, whatever `poll` reported, because trickling
      // depends on the clock. Removing one closes its socket.
      connections.remove_if([this](Connection& connection) { return !attend(connection); });
    }
  }

  /// False when the connection is over.
  bool attend(Connection& connection) {
    if (!connection.trickled.empty()) return trickle(connection);
    char bytes[65536];
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    // Zero means the client has closed; EAGAIN only that nothing has arrived yet.
    if (count <= 0) return count < 0 && errno == EAGAIN;
    const std::optional<Request> request = parseRequest(connection.received.append(bytes, count));
    if (!request) return true;
    const Reply reply = replyTo(*request);
    if (reply.fault == Fault::Stall) return true;
    std::string answer = bytesOf(reply);
    if (reply.fault == Fault::Trickle) {
      // The answer ends with the body, so cutting off that many bytes leaves exactly the head to
      // send now. An empty body leaves nothing to trickle, and the connection ends at once.
      connection.trickled = answer.substr(answer.size() - reply.body.size());
      answer.resize(answer.size() - reply.body.size());
      connection.nextByte = std::chrono::steady_clock::now();
    }
    sendAll(connection.socket, answer);
    return !connection.trickled.empty();
  }

  bool trickle(Connection& connection) {
    char probe;
    if (recv(connection.socket, &probe, 1, MSG_DONTWAIT | MSG_PEEK) == 0) return false;  // the client has gone
    if (std::chrono::steady_clock::now() < connection.nextByte) return true;
    sendAll(connection.socket, connection.trickled.substr(0, 1));
    connection.trickled.erase(0, 1);
    // Counted from the planned time, not from now, so late rounds do not add up.
    connection.nextByte += kTrickleGap;
    return !connection.trickled.empty();
  }

  Reply replyTo(const Request& request) {
    const std::lock_guard lock(mutex);
    // Recorded before the lookup, so requests answered with 404 are reported too.
    requests.push_back(request);
    if (replies.contains(request.path)) return replies[request.path];
    // The path is already decoded, so "%2e%2e" is caught here as well.
    if (!folder.empty() && request.path.find("..") == std::string::npos) {
      if (std::optional<std::string> file = readFile(folder + request.path)) return {std::move(*file)};
    }
    return {.status = 404};
  }

  Socket listener = bindToLoopback();
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::string folder;
  std::vector<Request> requests;
  // Declared last, so it is destroyed first: its destructor requests the stop and joins while the
  // members that `serve` uses still exist.
  std::jthread thread;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
  // Listening starts before the constructor returns, so a client may connect at once and wait in
  // the queue until the thread accepts it.
  listen(state_->listener, SOMAXCONN);
  state_->thread = std::jthread([state = state_.get()](std::stop_token stop) { state->serve(stop); });
}

TestServer::~TestServer() = default;

std::string TestServer::url() const { return urlOf(state_->listener); }

std::string TestServer::refusingUrl() {
  // Held, so that nobody else takes the port, but never listening.
  static const Socket deaf = bindToLoopback();
  return urlOf(deaf);
}

void TestServer::on(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

void TestServer::serveFolder(const std::string& folder) {
  const std::lock_guard lock(state_->mutex);
  state_->folder = folder;
}

std::vector<TestServer::Request> TestServer::takeRequests() {
  const std::lock_guard lock(state_->mutex);
  return std::exchange(state_->requests, {});
}

}  // namespace calm
