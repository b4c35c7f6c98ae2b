/*
 * Wraps the engine's HTTP calls in tasks that wait for the reply, log it and pass it to answer(),
 * which calls either the success or the failure callback, if that one is set.
 */
#include "platform/QxHttpRequest.h"

#include "platform/QxUtils.h"

namespace calm {
namespace {

/// These requests carry reports and settings, which are small.
constexpr Http::Limits kLimits{.totalSeconds = 20, .replyBytes = 4 << 20};

void answer(const char* kind, const std::string& url, const HttpRequest& request, const HttpRequestCallBack& callBack) {
  if (request.ok()) {
    QxUtils::showLog(format("{} success result:{}", kind, request.body()));
    if (callBack.onSuccess) callBack.onSuccess(request.body());
  } else {
    QxUtils::showLog(format("{} #url={} #erro:{}", kind, url, request.error()));
    if (callBack.onFail) callBack.onFail(request.error());
  }
}

}  // namespace

// The parameters are taken by value because the task resumes after its caller has returned; a
// reference could dangle by then.
Task QxHttpRequest::GetRequest(std::string url, HttpRequestCallBack callBack) {
  QxUtils::showLog("GetRequest #url=" + url);
  const HttpRequest request = Http::get(url, kLimits);
  co_await request;
  answer("GetRequest", url, request, callBack);
}

Task QxHttpRequest::PostRequest(std::string url, Http::Form form, HttpRequestCallBack callBack) {
  const HttpRequest request = Http::post(url, form, kLimits);
  co_await request;
  answer("PostRequest", url, request, callBack);
}

}  // namespace calm
