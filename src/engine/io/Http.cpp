/*
 * Runs web requests on a background thread and hands their results to the main loop. start() wraps
 * a request in a Transfer and queues it under a mutex; the network thread drives it through curl's
 * multi interface and puts it on the finished list. Once a frame deliverResults() moves the
 * outcome into the State behind the caller's HttpRequest. While a transfer is under way, the two
 * threads share only its atomic progress and canceled fields.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <strings.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/io/Log.h"
#include "engine/scene/Frame.h"

// libcurl runs on a thread of its own, so that name look-ups, handshakes and large replies never cost a frame.
namespace calm {
namespace {

/// The transfer library, loaded with the first request rather than with the program: the many libraries that it
/// brings would otherwise slow every start, most of which never go online.
struct Library {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
};

/// Null, once logged, where it cannot be loaded.
const Library* loadLibrary() {
  // The initializer runs on the first call alone, so a failed load is remembered and neither tried
  // nor logged again.
  static const std::optional<Library> loaded = []() -> std::optional<Library> {
    // RTLD_NOW resolves every symbol here, so an incomplete library fails at once and not in the
    // middle of a request. The handle stays open because the function pointers need the library
    // loaded.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      Log::error("cannot go online: {}", dlerror());
      return std::nullopt;
    }
    Library made{};
    bool found = true;
    auto find = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      found = found && function;
    };
    find(made.global_init, "curl_global_init");
    find(made.easy_init, "curl_easy_init");
    find(made.easy_setopt, "curl_easy_setopt");
    find(made.easy_cleanup, "curl_easy_cleanup");
    find(made.easy_getinfo, "curl_easy_getinfo");
    find(made.easy_strerror, "curl_easy_strerror");
    find(made.multi_init, "curl_multi_init");
    find(made.multi_cleanup, "curl_multi_cleanup");
    find(made.multi_add_handle, "curl_multi_add_handle");
    find(made.multi_remove_handle, "curl_multi_remove_handle");
    find(made.multi_perform, "curl_multi_perform");
    find(made.multi_info_read, "curl_multi_info_read");
    find(made.multi_poll, "curl_multi_poll");
    find(made.multi_wakeup, "curl_multi_wakeup");
    if (!found) Log::error("cannot go online: the transfer library lacks a function");
    return found ? std::optional(made) : std::nullopt;
  }();
  return loaded ? &*loaded : nullptr;
}

/// Set before the first transfer is made.
const Library* curl = nullptr;

constexpr long kMaxRedirects = 5;
// The longest sleep of the network thread; socket activity or wake() ends it sooner.
constexpr int kPollMilliseconds = 1000;

/// Belongs to the network thread from the moment it is queued until it is handed back as finished.
struct Transfer {
  std::string url;
  std::optional<std::string> postBody;
  Http::Limits limits;

  std::string body, error;
  // curl writes here for as long as the easy handle lives, so the Transfer must outlive the
  // handle.
  char curlError[CURL_ERROR_SIZE] = "";
  std::atomic<float> progress = 0;
  std::atomic<bool> canceled = false;
};

}  // namespace

/// The main loop's view of a transfer.
struct HttpRequest::State {
  ~State();

  // Empty if the request never started or its result has been delivered; there is then nothing to
  // cancel.
  std::shared_ptr<Transfer> transfer;
  bool done = false;
  float progress = 0;
  std::string body, error;
};

namespace {

// curl calls this on the network thread for each piece of the reply. The limit is tested before
// the piece is stored: with a limit of 100 and 90 bytes held, 10 more fit but 11 end the transfer.
// The message set here takes precedence over curl's own in errorOf().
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
  // The total is 0 while the reply's length is unknown, so progress stays at 0. Returning anything
  // but 0 from this callback would abort the transfer.
  static_cast<Transfer*>(context)->progress = total > 0 ? float(received) / float(total) : 0;
  return 0;
}

void configure(CURL* easy, Transfer& transfer) {
  curl->easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirection must not take a secure request off its encryption.
  const bool secure = strncasecmp(transfer.url.c_str(), "https", 5) == 0;
  curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl->easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which does not work reliably in a program with
  // several threads.
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Giving up on a request must not wait for its name look-up.
  curl->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(transfer.limits.silenceSeconds));
  // Together with the next option: a transfer slower than this for silenceSeconds on end is given
  // up, however much time it has left in total.
  curl->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, long(transfer.limits.slowestBytesPerSecond));
  curl->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(transfer.limits.silenceSeconds));
  curl->easy_setopt(easy, CURLOPT_TIMEOUT, long(transfer.limits.totalSeconds));
  curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.curlError);
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, noteProgress);
  curl->easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  // curl calls the progress function only when this is switched off.
  curl->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  // Also turns the request into a POST, even with an empty body. curl keeps the pointer without
  // copying, so postBody must not change until the transfer ends.
  if (transfer.postBody) curl->easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody->c_str());
}

// The most specific cause wins: our own message, then curl's, then the HTTP status. 204 / 100 is 2
// and counts as success, while 404 gives "HTTP status 404".
std::string errorOf(CURL* easy, CURLcode result, const Transfer& transfer) {
  if (!transfer.error.empty()) return transfer.error;
  if (result != CURLE_OK) return *transfer.curlError ? transfer.curlError : curl->easy_strerror(result);
  long status = 0;
  curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

class Network {
 public:
  Network() {
    curl->global_init(CURL_GLOBAL_DEFAULT);
    // Must exist before the thread starts, since work() uses it at once.
    multi_ = curl->multi_init();
    thread_ = std::thread([this] { work(); });
  }

  ~Network() {
    // Set before the wake-up, so that the thread sees it when poll returns. Only after the join
    // may this thread touch running_, which has no lock. The transfers left there are finished as
    // aborted, which frees their handles before the multi handle goes.
    stopping_ = true;
    wake();
    thread_.join();
    while (!running_.empty()) finish(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    curl->multi_cleanup(multi_);
  }

  void send(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(transfer));
    // Counted under the same lock as the queueing, so waitUntilIdle() cannot miss a transfer that
    // is still queued.
    ++inFlight_;
    wake();
  }

  // May be called from either thread. A wake-up sent while nobody is polling makes the next poll
  // return at once, so it is not lost.
  void wake() { curl->multi_wakeup(multi_); }

  std::vector<std::shared_ptr<Transfer>> takeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

  int inFlight() {
    const std::lock_guard lock(mutex_);
    return inFlight_;
  }

  // False when time runs out first. Idle means that the transfers have finished; their results
  // reach the requests only at the next deliverResults().
  bool waitUntilIdle(float seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return inFlight_ == 0; });
  }

 private:
  void work() {
    while (!stopping_) {
      // Starting comes before dropping, so a transfer canceled while it was queued is removed
      // before curl does any work on it.
      startQueued();
      dropCanceled();
      int count = 0;
      curl->multi_perform(multi_, &count);
      while (const CURLMsg* message = curl->multi_info_read(multi_, &count)) {
        // Both values are passed by copy, because removing the handle in finish() invalidates the
        // message.
        finish(message->easy_handle, message->data.result);
      }
      curl->multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }

  void startQueued() {
    std::unique_lock lock(mutex_);
    const auto queued = std::exchange(queued_, {});
    // Released before the curl calls, so that send() on the main loop does not wait for them.
    lock.unlock();
    for (const auto& transfer : queued) {
      CURL* easy = curl->easy_init();
      configure(easy, *transfer);
      // This reference keeps the Transfer alive while curl holds raw pointers into it.
      running_[easy] = transfer;
      curl->multi_add_handle(multi_, easy);
    }
  }

  void dropCanceled() {
    for (auto next = running_.begin(); next != running_.end();) {
      // Steps on before finish() takes the entry out of the map, which would invalidate an
      // iterator to it.
      const auto& [easy, transfer] = *next++;
      if (transfer->canceled) finish(easy, CURLE_ABORTED_BY_CALLBACK);
    }
  }

  // Runs on the network thread, or in the destructor once that thread has ended. errorOf() must
  // come before the cleanup because it asks the handle for the status.
  void finish(CURL* easy, CURLcode result) {
    std::shared_ptr<Transfer> transfer = std::move(running_.extract(easy).mapped());
    transfer->error = errorOf(easy, result, *transfer);
    curl->multi_remove_handle(multi_, easy);
    curl->easy_cleanup(easy);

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
// Not locked, so requests must be started on the thread that runs deliverResults(). Weak
// references let a request that nobody holds any more disappear and so cancel itself.
std::vector<std::weak_ptr<HttpRequest::State>> awaited;

void deliverResults() {
  if (!network) return;
  const auto finished = network->takeFinished();
  // Drops the entries that are finished or abandoned and keeps the rest, after refreshing their
  // progress. Body and error are read only from finished transfers, which the network thread has
  // let go of.
  std::erase_if(awaited, [&](const std::weak_ptr<HttpRequest::State>& weak) {
    const auto request = weak.lock();
    if (!request) return true;
    Transfer& transfer = *request->transfer;
    request->progress = transfer.progress;
    if (std::ranges::find(finished, request->transfer) == finished.end()) return false;
    request->done = true;
    request->error = transfer.error;
    if (transfer.error.empty()) request->body = std::move(transfer.body);
    // Tells ~State() that nothing is left to cancel.
    request->transfer.reset();
    return true;
  });
}

const FrameHook deliverHook(Phase::Services, deliverResults);
// Joins the network thread during shutdown; afterwards network is null, which ~State() and the
// functions below check for.
const FrameHook shutdownHook(Phase::Shutdown, [] { network.reset(); });

bool isWebAddress(const std::string& url) {
  return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

std::string formEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // Other bytes are escaped one by one, so "a b" becomes "a%20b" and a two-byte UTF-8 letter
    // becomes two escapes. The unsigned type keeps bytes from 128 up valid for isalnum() and the
    // hex format.
    const bool plain = c < 128 && (std::isalnum(c) || c == '-' || c == '.' || c == '_');
    encoded += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

// A request that cannot start comes back already done with an error, so callers handle it like one
// that failed later.
HttpRequest start(const std::string& url, std::optional<std::string> postBody, Http::Limits limits) {
  auto request = std::make_shared<HttpRequest::State>();
  if (!isWebAddress(url)) {
    request->done = true;
    request->error = url.empty() ? "No server address is set" : "Not an http or https address";
    return HttpRequest(request);
  }
  if (!(curl = loadLibrary())) {
    request->done = true;
    request->error = "The transfer library is missing";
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
  // The flag is set before the wake-up, so that the woken thread finds it in dropCanceled().
  transfer->canceled = true;
  network->wake();
}

bool HttpRequest::done() const { return state_->done; }
const std::string& HttpRequest::body() const { return state_->body; }
const std::string& HttpRequest::error() const { return state_->error; }
// A failed request also reports 1 once it is done.
float HttpRequest::progress() const { return state_->done ? 1 : state_->progress; }

HttpRequest Http::get(const std::string& url, Limits limits) { return start(url, {}, limits); }

HttpRequest Http::post(const std::string& url, const Form& form, Limits limits) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + formEncoded(name) + "=" + formEncoded(value);
  // Even an empty form passes a body, which is what makes this a POST and not a GET.
  return start(url, std::move(body), limits);
}

int Http::inFlight() { return network ? network->inFlight() : 0; }
// Without a network nothing was ever sent or all has been shut down, which counts as idle.
bool Http::waitUntilIdle(float realSeconds) { return !network || network->waitUntilIdle(realSeconds); }

}  // namespace calm
