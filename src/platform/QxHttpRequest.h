#pragma once

#include "engine/io/Http.h"
#include "engine/scene/Task.h"

namespace calm {

/// Either may be empty.
struct HttpRequestCallBack {
  std::function<void(const std::string& body)> onSuccess;
  std::function<void(const std::string& error)> onFail;
};

/// Nothing is sent until the task is run.
namespace QxHttpRequest {

Task GetRequest(std::string url, HttpRequestCallBack callBack = {});
Task PostRequest(std::string url, Http::Form form, HttpRequestCallBack callBack = {});

}  // namespace QxHttpRequest
}  // namespace calm
