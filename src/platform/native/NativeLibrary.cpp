/*
 * Imitates the Java side by matching calls against tables of signatures and noting them in a
 * bounded log, which takeCalls hands over. showVideo stores a start time, answerVideo clears it
 * and queues a reply, and a frame hook delivers the queue to the object named "QxUtils". The log,
 * the start time, the replies and the withheld names are shared by all the functions here and have
 * no lock.
 */
#include "platform/native/NativeLibrary.h"

#include <deque>

#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/PlatUtils.h"
#include "platform/QxCommonConfig.h"
#include "platform/QxConstant.h"

namespace calm {
namespace {

// How long a video runs in the window before sendAnswers ends it as watched.
constexpr double kVideoSeconds = 1.5;
constexpr std::size_t kCallsKept = 10000;

// i is an integer, f a float and s a text.
constexpr std::string_view kMethods[] = {
    "getLocalConfig()",
    "showNativeMoreGame()",
    "showPrivacyAgreement()",
    "gameExit()",
    "vibrateShort()",
    "vibrateLong()",
    "showRealNameAuthPanel(s)",
    "eventLevel(is)",
    "eventLevel(iss)",
    "eventWithName(s)",
    "eventWithNameAndstringValue(ss)",
    "eventWithNameAndIntValue(sf)",
    "eventWithNameAndJsonValue(ss)",
    "showBanner(s)",
    "hideBanner(s)",
    "showNativeIcon(s)",
    "hideNativeIcon()",
    "showInterstitial()",
    "showFullScreenVideo()",
    "showVideo()",
};

// The tools class's instance methods.
constexpr std::string_view kToolsMethods[] = {
    "OnInit()", "Shake(i)", "ShowSplash(s)", "HideSplash()", "ShowToast(s)", "AndroidDebug(ss)",
};

std::deque<Json> calls;
// Holds class names and "class.method" names side by side.
std::set<std::string> withheld;
/// When the video that is playing began.
std::optional<double> videoStart;
std::vector<std::string> answers;

// Spells a call the way the tables do: "eventLevel" with 3 and "start" becomes "eventLevel(is)".
// Integers are tested before other numbers so that they get i and not f. No table entry contains
// '?', so a null or an object as argument makes the call fail as an unknown method.
std::string signature(const std::string& method, const Json::Array& args) {
  std::string types;
  for (const Json& arg : args) types += arg.isInteger() ? 'i' : arg.isNumber() ? 'f' : arg.isText() ? 's' : '?';
  return method + "(" + types + ")";
}

std::string localConfig() {
  const Json section = readConfigFile()["android"];
  // A missing section gives an empty text, not the null that stands for a method without a result.
  return section.isNull() ? "" : section.dump();
}

void sendAnswers() {
  // Comes before the loop, so a video that ends now is answered in this same pass. Simulated runs
  // are left to explicit calls of answerVideo.
  if (videoStart && !options().simulated && Time::unscaledNow() >= *videoStart + kVideoSeconds) {
    NativeLibrary::answerVideo(1, "watched");
  }
  // The queue is emptied before anything is sent. A reply that the receiver causes meanwhile lands
  // in the fresh queue and waits for the next frame, without disturbing this loop.
  for (const std::string& answer : std::exchange(answers, {})) {
    const Ref<Object> receiver = Scene::find("QxUtils");
    // A reply that finds no receiver is dropped, not kept for later.
    if (!receiver) continue;
    dispatch(nullptr, "a native message", [&] { receiver->send("rewardVideoAdCallBack", Argument::of(answer)); });
  }
}

const FrameHook answerHook(Phase::Services, sendAnswers);

}  // namespace

bool NativeLibrary::hasClass(const std::string& className) {
  return PlatUtils::isAndroid() && className == QxConstant::JniClassName && !withheld.contains(className);
}

bool NativeLibrary::canCreate(const std::string& className) {
  return PlatUtils::isAndroid() && className == QxConstant::ToolsClassName && !withheld.contains(className);
}

void NativeLibrary::callInstance(const std::string& className, const std::string& method, const Json::Array& args) {
  const std::string wanted = signature(method, args);
  if (!canCreate(className) || std::ranges::find(kToolsMethods, wanted) == std::end(kToolsMethods) ||
      withheld.contains(className + "." + method)) {
    throw std::invalid_argument("no method " + wanted + " in " + className);
  }
  // Reached after the checks, so a refused call leaves no entry.
  record(method, args);
}

// Replaces the earlier set and does not add to it.
void NativeLibrary::withhold(std::set<std::string> names) { withheld = std::move(names); }

Json NativeLibrary::callStatic(const std::string& method, const Json::Array& args) {
  const std::string wanted = signature(method, args);
  if (std::ranges::find(kMethods, wanted) == std::end(kMethods)) throw std::invalid_argument("no method " + wanted);
  record(method, args);
  if (method == "getLocalConfig") return localConfig();
  // A second showVideo before the answer starts the wait anew, and the two get one reply between
  // them.
  if (method == "showVideo") videoStart = Time::unscaledNow();
  if (method == "gameExit") Engine::quit();
  return {};
}

void NativeLibrary::record(const std::string& method, const Json::Array& args) {
  // At 10000 entries the oldest makes room, so the log stays bounded when nobody takes it.
  if (calls.size() == kCallsKept) calls.pop_front();
  calls.push_back(Json::object({{"method", method}, {"args", Json(args)}}));
}

Json NativeLibrary::takeCalls() {
  const std::deque<Json> taken = std::exchange(calls, {});
  return Json(Json::Array(taken.begin(), taken.end()));
}

bool NativeLibrary::answerVideo(int code, const std::string& msg) {
  // Tests and clears in one step, so a video is answered at most once.
  if (!std::exchange(videoStart, std::nullopt)) return false;
  answers.push_back(Json::object({{"code", code}, {"msg", msg}}).dump());
  return true;
}

}  // namespace calm
