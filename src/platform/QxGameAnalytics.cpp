/*
 * Reports levels, custom events and advertisement events, and picks the advertisement at the end
 * of a level. Levels and custom events go to the native class on Android and to the server
 * elsewhere, where `post` adds the common fields and `connect` sends them. Advertisement events
 * collect in `eventAdList` and go out in batches on a timer that a successful `login` starts. That
 * login also stores the user's number and may replace the configuration that the rest of the
 * platform code reads.
 */
#include "platform/QxGameAnalytics.h"

#include "engine/io/Parse.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxConstant.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "platform/Servers.h"
#include "platform/analytics/LevelEvent.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm::QxGameAnalytics {
namespace {

using AndroidJavaClassHelper::CallStatic;

constexpr const char* LOGIN_URL = "as/login/v2";
constexpr const char* EVENT_URL = "ae/event";
constexpr const char* EVENT_LEVEL_URL = "ae/glevel";
constexpr const char* EVENT_AD_URL = "ae/ad";

constexpr float kAdQueueSeconds = 10;
// The server's numbers
constexpr int kAppType = 3, kCustomEvent = 2;
// Sent as its integer, so the order is part of the protocol: None is 0, Number 1, Text 2 and
// JsonText 3.
enum class EventValueType { None, Number, Text, JsonText };

// Events stay here until the server accepts them. New ones join at the end, which lets a finished
// batch be cut off the front.
std::vector<EventAdInfo> eventAdList;
// True while a batch is on its way, so that the timer cannot send the same events twice.
bool isProcessQueue = false;

void showLog(const std::string& message) { QxUtils::showLog("[HqAnalytics] --- " + message); }

// Without an `appId` the field is left out altogether, not sent empty.
void addEdition(Json& body, const char* channel, const std::string& version, std::optional<std::string> appId) {
  body.set("channel", channel);
  body.set("app_version", version);
  if (appId) body.set("kyx_app_id", *appId);
}

/// Adds what every request carries.
void getStaticParame(Json& body) {
  const QxCommonConfig& config = QxUtils::config;
  const std::string uuid = QXLocalStorage::getStringItem(QxConstant::ST_KEY_UUID, "");
  body.set("app_id", config.otherConfig.hq_app_id);
  body.set("sdk_version", QxUtils::version);
  body.set("app_type", kAppType);
  body.set("country", "CN");
  body.set("uuid", uuid.empty() ? QxUtils::agenerteUUID() : uuid);
  // -1 is sent until a login has stored the number.
  body.set("uid", QXLocalStorage::getIntItem(QxConstant::ST_KEY_UID, -1));
  body.set("is_aes", false);
  if (config.wechatConfig) addEdition(body, "wechat", config.wechatConfig->version, config.wechatConfig->appId);
  if (config.oppoKyxConfig) addEdition(body, "oppo", config.oppoKyxConfig->version, config.oppoKyxConfig->appId);
  if (config.kwaiKyxConfig) addEdition(body, "kuaishou", config.kwaiKyxConfig->version, std::nullopt);
  if (PlatUtils::isDebug()) addEdition(body, "test", "1.0.0", "test");
}

// The whole body travels as JSON text in a single field named "data". The same callback serves
// both outcomes, with its first argument bound to true for success and false for failure.
void connect(const char* path, const Json& body, const QxAnswer& callback) {
  const std::string url = Servers::address(Servers::analyticsUrl, path), data = body.dump();
  showLog(format("connect: #url{} #paramer:{}", url, data));
  QxUtils::sendPostRequest(url, {{"data", data}}, {std::bind_front(callback, true), std::bind_front(callback, false)});
}

/// A report whose reply is not read.
void post(const char* path, Json body, const std::string& subject) {
  getStaticParame(body);
  connect(path, body,
          [subject](bool ok, const std::string&) { showLog(format("上报{}{}:", subject, ok ? "成功" : "失败")); });
}

std::optional<int> integerOf(const Json& value) { return parseNumber<int>(configText(value)); }

/// Null unless the reply is an object whose code is 0.
Json acceptedReply(const std::string& text) {
  const Json reply = Json::tryParse(text).value_or(Json());
  return integerOf(reply["code"]) == 0 ? reply : Json();
}

void reportLevel(const char* word, const std::string& status, int level, const std::string& gameName) {
  if (!QxUtils::openAd) return;
  QxUtils::showLog(gameName.empty() ? format("{} #level={}", word, level)
                                    : format("{} 游戏名: {}, 关卡数：{}", word, gameName, level));
  // Comes before the switch check, so the advertisement is shown even where nothing is reported,
  // as in debug. A starting level brings none.
  if (status != LevelStatus::GameStart) showGameOverAd(status, level);
  if (!checkSwitch()) return;
  if (!PlatUtils::isAndroid()) return post(EVENT_LEVEL_URL, EventLevelInfo{level, status}.toJsonData(), "关卡事件");
  Json::Array args{level, status};
  // Only the native call carries the game's name; the server's request holds just level and
  // status.
  if (!gameName.empty()) args.push_back(gameName);
  CallStatic("eventLevel", args);
}

void reportEvent(const char* nativeMethod, const std::string& name, const Json& value, EventValueType type) {
  if (PlatUtils::isAndroid()) {
    // The value's type is not passed on; the native method's name conveys it. A null value
    // shortens the argument list instead of being sent.
    CallStatic(nativeMethod, value.isNull() ? Json::Array{name} : Json::Array{name, value});
    return;
  }
  Json body = Json::object({{"event_key", name}, {"event_type", kCustomEvent}});
  if (!value.isNull()) body.set("event_value", value);
  body.set("event_value_type", int(type));
  post(EVENT_URL, body, "自定义事件");
}

void processEventAdQueue() {
  if (!QxUtils::openAd) return;
  showLog(format("处理广告事件队列：#length={} #isProcessQueue={}", eventAdList.size(), flagText(isProcessQueue)));
  if (isProcessQueue || eventAdList.empty()) return;
  isProcessQueue = true;
  Json batch = Json::array(), body;
  for (const EventAdInfo& event : eventAdList) batch.push(event.toJsonData());
  getStaticParame(body);
  // The batch is dumped first, so "ad_data" is a text that contains JSON, not a nested array.
  body.set("ad_data", batch.dump());
  connect(EVENT_AD_URL, body, [batchSize = batch.size()](bool ok, const std::string& reply) {
    // Cleared on failure too; the events are still in the list, and the next round sends them
    // again.
    isProcessQueue = false;
    if (!ok || acceptedReply(reply).isNull()) return showLog("上报广告事件队列失败！");
    // Removes only what was sent: if 3 events went out and 2 arrived meanwhile, the first 3 go and
    // the 2 stay for the next batch.
    eventAdList.erase(eventAdList.begin(), eventAdList.begin() + batchSize);
    showLog("上报广告事件队列成功!");
  });
}

void startEventAdTask() { QxTimer::SetInterval(kAdQueueSeconds, processEventAdQueue, QxTimer::kForever); }

/// Changes nothing unless the whole reply is sound.
bool acceptLogin(const std::string& text) {
  const Json reply = acceptedReply(text);
  const std::optional<int> uid = integerOf(reply["data"]["uid"]);
  // "app_data" may stand beside "data" or inside it; the outer one wins when both are there.
  const Json& appData = reply["app_data"].isNull() ? reply["data"]["app_data"] : reply["app_data"];
  // Everything is checked before anything is stored, so a reply with a bad number or a malformed
  // "app_data" leaves the old state whole. A reply without "app_data" is sound and keeps the
  // present configuration.
  if (!uid || !(appData.isNull() || appData.isObject())) return false;

  showLog("登录成功! >>result:" + text);
  showLog(format(" #uid={}", *uid));
  QXLocalStorage::setIntItem(QxConstant::ST_KEY_UID, *uid);
  if (appData.isObject()) {
    QxUtils::configJsonData = appData;
    // Read again because the new configuration may switch console logging on or off.
    QxUtils::show_log_to_console = QxUtils::getConfigBooleanValue("show_log_to_console", false);
  }
  // Events queued before the login are kept and leave with the first batch.
  startEventAdTask();
  return true;
}

void getDeviceInfo(Json& body, const QxAnswer& callback) {
  constexpr const char* kFailed = "获取设备信息失败";
  if (!QxUtils::qxTool) return callback(false, kFailed);
  QxUtils::qxTool->getDeviceInfo(body, [callback](bool ok, const std::string& text) {
    if (ok) showLog("获取设备信息完成！");
    callback(ok, ok ? text : kFailed);
  });
}

}  // namespace

bool checkSwitch() {
  if (!QxUtils::openAd) return false;
  if (PlatUtils::isDebug()) {
    showLog("测试模式下，不进行服务器上报！");
    return false;
  }
  // Android needs no identifier here; the other editions report nothing without one.
  if (PlatUtils::isAndroid() || !QxUtils::config.otherConfig.hq_app_id.empty()) return true;
  showLog("hq_app_id 未配置，不进行上报！");
  return false;
}

void login(const QxAnswer& callback) {
  if (!QxUtils::openAd) return;
  showLog("调用登录接口");
  if (PlatUtils::isDebug()) return callback(true, "");
  // Shared with the tool's answer, since the tool may fill it in later.
  const auto body = std::make_shared<Json>();
  // The common fields go in first, and the tool then receives the same body before it is sent.
  getStaticParame(*body);
  getDeviceInfo(*body, [body, callback](bool known, const std::string& text) {
    if (!known) return showLog(text);
    connect(LOGIN_URL, *body, [callback](bool answered, const std::string& reply) {
      // A reply that arrives but is refused counts as a failed login, and the callback still gets
      // its text.
      const bool ok = answered && acceptLogin(reply);
      if (!ok) showLog("登录失败!");
      callback(ok, reply);
    });
  });
}

void GameStart(int level, const std::string& gameName) {
  reportLevel("GameStart", LevelStatus::GameStart, level, gameName);
}
void GameWin(int level, const std::string& gameName) { reportLevel("GameWin", LevelStatus::GameWin, level, gameName); }
void GameFail(int level, const std::string& gameName) {
  reportLevel("GameFail", LevelStatus::GameFail, level, gameName);
}

void EventWithName(const std::string& name) {
  QxUtils::showLog("上报自定义事件:" + name);
  if (checkSwitch()) reportEvent("eventWithName", name, Json(), EventValueType::None);
}

void EventWithNameAndstringValue(const std::string& name, const std::string& value) {
  if (!checkSwitch()) return;
  QxUtils::showLog(format("上报带字符串参数自定义事件:#name={} #value={}", name, value));
  reportEvent("eventWithNameAndstringValue", name, value, EventValueType::Text);
}

// The value is a float despite the name, so a fraction reaches the report.
void EventWithNameAndIntValue(const std::string& name, float value) {
  if (!checkSwitch()) return;
  QxUtils::showLog(format("上报带数字参数自定义事件:#name={} #value={}", name, value));
  reportEvent("eventWithNameAndIntValue", name, value, EventValueType::Number);
}

void EventWithNameAndJsonValue(const std::string& name, const Json& value) {
  if (!checkSwitch()) return;
  QxUtils::showLog(format("上报带JSON对象参数自定义事件:#name={} #value={}", name, configText(value)));
  // The object is sent as JSON text and marked JsonText, which tells it apart from an ordinary
  // text. The log line shows only the marker from `configText`.
  reportEvent("eventWithNameAndJsonValue", name, value.dump(), EventValueType::JsonText);
}

// Only queues the event, on Android too; nothing is sent until the timer's next round.
void EventAd(HqAdType adType, HqAdStatus adStatus) {
  if (checkSwitch()) eventAdList.emplace_back(adType, adStatus);
}

void EventAdWithObj(HqAdType adType, HqAdStatus adStatus, const AdEventParameter& parameter) {
  if (checkSwitch()) eventAdList.emplace_back(adType, adStatus, parameter);
}

// Chooses between an interstitial and a video. With an interval of 3 and "success", winning level
// 6 gives a video, while losing level 6 or winning level 7 gives an interstitial. A show type
// other than the three known words fits no outcome and also ends in the interstitial.
void showGameOverAd(const std::string& levelStatus, int level) {
  if (!QxUtils::openAd) return;
  const int interval = QxUtils::getConfigIntValue("auto_video_interval", -1);
  const std::string showType = QxUtils::getConfigStrValue("auto_video_show_type", "all");
  const std::string videoType = QxUtils::getConfigStrValue("auto_video_type", "full_video");
  const bool outcomeFits = showType == "all" || (showType == "success" && levelStatus == LevelStatus::GameWin) ||
                           (showType == "fail" && levelStatus == LevelStatus::GameFail);
  // The test for a positive interval must stay first, since the remainder by zero is undefined.
  if (interval <= 0 || level % interval != 0 || !outcomeFits) {
    QxUtils::showLog("结算显示插屏广告！");
    QxUtils::adManager->showIntersititialAd(QxAdLocation::Over);
  } else if (videoType == "reward_video") {
    QxUtils::showLog("结算显示激励视频广告！");
    // No callback is passed, so this video brings the player no reward here.
    QxUtils::adManager->showReardVideoAd();
  } else {
    QxUtils::showLog("结算显示插屏视频广告！");
    QxUtils::adManager->showIntersitialVideoAd();
  }
}

}  // namespace calm::QxGameAnalytics
