#include "engine/io/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/scene/Frame.h"

// libcurl runs on a thread of its own, so that name look-ups, handshakes and large replies never cost a frame.
namespace calm {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

/// Belongs to the network thread from the moment it is queued until it is handed back as finished.
struct Transfer {
  std::string url;
  std::optional<std::string> postBody;
  Http::Limits limits;

  std::string body, error;
  char curlError[CURL_ERROR_SIZE] = "";
  std::atomic<float> progress = 0;
  std::atomic<bool> canceled = false;
};

}  // namespace

/// The main loop's view of a transfer.
struct HttpRequest::State {
  ~State();

  std::shared_ptr<Transfer> transfer;
  bool done = false;
  float progress = 0;
  std::string body, error;
};

namespace {

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  if (transfer.body.size() + count > transfer.limits.replyBytes) {
    transfer.error = "The reply is too large";
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body.append(bytes, count);
  return count;
}

int noteProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  static_cast<Transfer*>(context)->progress = total > 0 ? float(received) / float(total) : 0;
  return 0;
}

void configure(CURL* easy, Transfer& transfer) {
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirection must not take a secure request off its encryption.
  const bool secure = strncasecmp(transfer.url.c_str(), "https", 5) == 0;
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Giving up on a request must not wait for its name look-up.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(transfer.limits.silenceSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, long(transfer.limits.slowestBytesPerSecond));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(transfer.limits.silenceSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(transfer.limits.totalSeconds));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.curlError);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (transfer.postBody) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody->c_str());
}

std::string errorOf(CURL* easy, CURLcode result, const Transfer& transfer) {
  if (!transfer.error.empty()) return transfer.error;
  if (result != CURLE_OK) return *transfer.curlError ? transfer.curlError : curl_easy_strerror(result);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

class Network {
 public:
  Network() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { work(); });
  }

  ~Network() {
    stopping_ = true;
    wake();
    thread_.join();
    while (!running_.empty()) finish(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(multi_);
  }

  void send(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(transfer));
    ++inFlight_;
    wake();
  }

  void wake() { curl_multi_wakeup(multi_); }

  std::vector<std::shared_ptr<Transfer>> takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

  int inFlight() {
    const std::lock_guard lock(mutex_);
    return inFlight_;
  }

  bool waitUntilIdle(float seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return inFlight_ == 0; });
  }

 private:
  void work() {
    while (!stopping_) {
      startQueued();
      dropCanceled();
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }

  void startQueued() {
    std::unique_lock lock(mutex_);
    const auto queued = std::exchange(queued_, {});
    lock.unlock();
    for (const auto& transfer : queued) {
      CURL* easy = curl_easy_init();
      configure(easy, *transfer);
      running_[easy] = transfer;
      curl_multi_add_handle(multi_, easy);
    }
  }

  void dropCanceled() {
    for (auto next = running_.begin(); next != running_.end();) {
      const auto& [easy, transfer] = *next++;
      if (transfer->canceled) finish(easy, CURLE_ABORTED_BY_CALLBACK);
    }
  }

  void finish(CURL* easy, CURLcode result) {
    std::shared_ptr<Transfer> transfer = std::move(running_.extract(easy).mapped());
    transfer->error = errorOf(easy, result, *transfer);
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);

    const std::lock_guard lock(mutex_);
    finished_.push_back(std::move(transfer));
    --inFlight_;
    changed_.notify_all();
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::shared_ptr<Transfer>> running_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Transfer>> queued_, finished_;
  int inFlight_ = 0;

  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

/// Made by the first request that goes out.
std::unique_ptr<Network> network;
std::vector<std::weak_ptr<HttpRequest::State>> awaited;

void deliverResults() {
  if (!network) return;
  const auto finished = network->takeFinished();
  std::erase_if(awaited, [&](const std::weak_ptr<HttpRequest::State>& weak) {
    const auto request = weak.lock();
    if (!request) return true;
    Transfer& transfer = *request->transfer;
    request->progress = transfer.progress;
    if (std::ranges::find(finished, request->transfer) == finished.end()) return false;
    request->done = true;
    request->error = transfer.error;
    if (transfer.error.empty()) request->body = std::move(transfer.body);
    request->transfer.reset();
    return true;
  });
}

const FrameHook deliverHook(Phase::Services, deliverResults);
const FrameHook shutdownHook(Phase::Shutdown, [] { network.reset(); });

bool isWebAddress(const std::string& url) {
  return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

std::string formEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = c < 128 && (std::isalnum(c) || c == '-' || c == '.' || c == '_');
    encoded += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

HttpRequest start(const std::string& url, std::optional<std::string> postBody, Http::Limits limits) {
  auto request = std::make_shared<HttpRequest::State>();
  if (!isWebAddress(url)) {
    request->done = true;
    request->error = url.empty() ? "No server address is set" : "Not an http or https address";
    return HttpRequest(request);
  }
  request->transfer = std::make_shared<Transfer>(url, std::move(postBody), limits);
  if (!network) network = std::make_unique<Network>();
  network->send(request->transfer);
  awaited.push_back(request);
  return HttpRequest(request);
}

}  // namespace

HttpRequest::State::~State() {
  if (!transfer || !network) return;
  transfer->canceled = true;
  network->wake();
}

bool HttpRequest::done() const { return state_->done; }
const std::string& HttpRequest::body() const { return state_->body; }
const std::string& HttpRequest::error() const { return state_->error; }
float HttpRequest::progress() const { return state_->done ? 1 : state_->progress; }

HttpRequest Http::get(const std::string& url, Limits limits) { return start(url, {}, limits); }

HttpRequest Http::post(const std::string& url, const Form& form, Limits limits) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + formEncoded(name) + "=" + formEncoded(value);
  return start(url, std::move(body), limits);
}

int Http::inFlight() { return network ? network->inFlight() : 0; }
bool Http::waitUntilIdle(float realSeconds) { return !network || network->waitUntilIdle(realSeconds); }

}  // namespace calm
