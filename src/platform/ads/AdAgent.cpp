/*
 * Decides whether an ad may appear at a location and keeps banners and icons refreshed, while the
 * two subclasses do the showing. A public call looks up the location's switches, logs them, and
 * passes on to the present or remove method of the subclass; icons skip the switches. initAdConfig
 * fills the switches, and until it has run every location allows everything. The timers call back
 * into the agent, which therefore has to outlive them.
 */
#include "platform/ads/AdAgent.h"

#include "engine/io/Parse.h"
#include "platform/QxConstant.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm {
namespace {

using AndroidJavaClassHelper::CallStatic;

constexpr int kPeriodicLocation = 99999;
// Three seconds is itself too short; the shortest interval accepted is 4.
constexpr int kUsualIconSeconds = 15, kTooShortIconSeconds = 3;

// ClearTimer throws for an id that is no longer known, hence the question first. Forgetting the id
// makes a second stop harmless.
void stop(std::optional<int>& timer) {
  if (timer && QxTimer::GetTimer(*timer)) QxTimer::ClearTimer(*timer);
  timer.reset();
}

int every(float seconds, std::string line, Action action) {
  // Captures copies, because the timer outlasts the caller's text and action.
  auto logAndAct = [line, action] {
    QxUtils::showLog(line);
    action();
  };
  return QxTimer::SetInterval(seconds, logAndAct, QxTimer::kForever);
}

/// An entry without a location is skipped, a missing switch is on, and a location's first entry holds.
std::map<int, QxAdConfig> readSwitches(const Json& entries) {
  // With entries for location 3 that say banner off and then banner on, emplace keeps the first,
  // so the banner stays off.
  std::map<int, QxAdConfig> switches;
  if (!entries.isArray()) return switches;
  for (const Json& entry : entries.items()) {
    const std::optional<int> location = parseNumber<int>(configText(entry["location"]));
    if (!location) continue;
    switches.emplace(*location, QxAdConfig{*location, configFlag(entry["show_banner_ad"]).value_or(true),
                                           configFlag(entry["show_intersitial_ad"]).value_or(true)});
  }
  return switches;
}

}  // namespace

std::string QxAdConfig::toString() const {
  return format("#location={} #show_banner_ad={} #show_intersitial_ad={}", location, flagText(show_banner_ad),
                flagText(show_intersitial_ad));
}

// Meant to run once: each run with a positive period starts another endless timer, whose id is not
// kept and so cannot be stopped.
void AdAgent::initAdConfig() {
  const Json entries = QxUtils::getConfigJsonArryValue("ad_location_configs");
  adConfigs = readSwitches(entries);
  if (const float period = interstitialPeriod(entries); period > 0) {
    every(period, "定时调用插屏广告！", [] { QxUtils::adManager->showIntersititialAd(kPeriodicLocation); });
  }
}

// A location that is not listed allows both kinds; its log line then shows location -1.
QxAdConfig AdAgent::configAt(int location) const {
  return adConfigs.contains(location) ? adConfigs.at(location) : QxAdConfig();
}

void AdAgent::showBannerAd(const QxAdParame& placement) {
  const int location = placement.location;
  const QxAdConfig config = configAt(location);
  QxUtils::showLog("当前位置服务器Banner的配置：" + config.toString());
  if (!config.show_banner_ad) {
    QxUtils::showLog("当前位置不显示Banner！");
    // Also takes down a banner left by another location, along with its timer.
    return hideBannerAd();
  }
  presentBanner({location, false});
  // Comes before the early return, so a timer from an earlier location does not go on refreshing
  // when no period is set. Without it, the new id would also overwrite the old one and leave two
  // timers running.
  stop(refreshBannerTimer);
  const int period = QxUtils::getConfigIntValue("banner_refresh_time", -1);
  QxUtils::showLog(bannerPeriodLine(period));
  if (period <= 0) return;
  refreshBannerTimer = every(period, format("定时{}秒刷新Banner！", period), [this, location] {
    presentBanner({location, true});
  });
}

void AdAgent::hideBannerAd() {
  // The timer goes first, as its next tick would bring the banner back.
  stop(refreshBannerTimer);
  removeBanner();
}

void AdAgent::showIntersititialAd(const QxAdParame& placement) {
  const QxAdConfig config = configAt(placement.location);
  QxUtils::showLog("当前位置服务器插屏的配置：" + config.toString());
  if (config.show_intersitial_ad) {
    presentInterstitial();
  } else {
    QxUtils::showLog("当前位置不显示插屏！");
  }
}

void AdAgent::showNativeIcon(const QxAdParame& placement) {
  presentIcon(placement);
  stop(refreshIconTimer);
  int period = QxUtils::getConfigIntValue("native_icon_refresh_time", kUsualIconSeconds);
  QxUtils::showLog(iconPeriodLine(period));
  // A setting of 3 or less becomes 15, while 4 is kept. The line above still logs the value as
  // configured.
  if (period <= kTooShortIconSeconds) {
    QxUtils::showLog("悬浮ICON必须大于3秒，当前默认为15秒刷新");
    period = kUsualIconSeconds;
  }
  // Holds its own copy of the placement, so each refresh uses the same margins and parent.
  refreshIconTimer = every(period, format("定时{}秒刷新ICON！", period), [this, placement] { presentIcon(placement); });
}

void AdAgent::hideNativeIcon() {
  stop(refreshIconTimer);
  removeIcon();
}

// A failure to find the Java class ends as a log line, so start-up continues.
void QxAdAgentNativeAndroid::init() {
  try {
    AndroidJavaClassHelper::Instance.emplace(QxConstant::JniClassName);
  } catch (const std::exception& error) {
    QxUtils::showLog(format("erro JNI类没有找到！ #msg={}", error.what()));
  }
}

void QxAdAgentNativeAndroid::showReardVideo(const RewardVideoCallBack&) { CallStatic("showVideo"); }
void QxAdAgentNativeAndroid::showIntersititialVideoAd() { CallStatic("showFullScreenVideo"); }
void QxAdAgentNativeAndroid::presentBanner(const QxAdParame& placement) {
  CallStatic("showBanner", {placement.toJson().dump()});
}
void QxAdAgentNativeAndroid::removeBanner() { CallStatic("hideBanner", {""}); }
void QxAdAgentNativeAndroid::presentInterstitial() { CallStatic("showInterstitial"); }
void QxAdAgentNativeAndroid::removeIcon() { CallStatic("hideNativeIcon"); }

void QxAdAgentNativeAndroid::presentIcon(const QxAdParame& placement) {
  QxAdParame onThisScreen = placement;
  // The screen size is read at each presentation, so a refresh after a rotation sends the new one.
  onThisScreen.winSizeWidth = Screen::width();
  onThisScreen.winSizeHeight = Screen::height();
  CallStatic("showNativeIcon", {onThisScreen.toJson().dump()});
}

float QxAdAgentNativeAndroid::interstitialPeriod(const Json& locationConfigs) const {
  Log::info("ad_location_configs:{}", locationConfigs.isNull() ? "no value" : configText(locationConfigs));
  // Read as a whole number: 0.5 gives -1 here and so no periodic interstitials, whereas the debug
  // agent accepts half a second. The location list is logged but does not affect the result.
  return QxUtils::getConfigIntValue("interval_time_show_cp", -1);
}

std::string QxAdAgentNativeAndroid::bannerPeriodLine(int seconds) const {
  return format("服务器Banner 配置：#refreshBannerTime{}", seconds);
}

std::string QxAdAgentNativeAndroid::iconPeriodLine(int seconds) const {
  return format("服务器原生悬浮ICON 配置：#native_icon_refresh_time={}", seconds);
}

void QxAdAgentDebug::showReardVideo(const RewardVideoCallBack& callback) {
  // The success callback may be empty.
  if (callback.onSuccess) callback.onSuccess();
}

void QxAdAgentDebug::presentBanner(const QxAdParame&) { QxUtils::instance->createNativeBanner(); }
void QxAdAgentDebug::removeBanner() { QxUtils::instance->destroyBanner(); }
void QxAdAgentDebug::presentInterstitial() { QxUtils::instance->createNativeIntersitial(); }
void QxAdAgentDebug::presentIcon(const QxAdParame& placement) { QxUtils::instance->createNativeIcon(placement); }
void QxAdAgentDebug::removeIcon() { QxUtils::instance->destroyNativeIcon(); }

float QxAdAgentDebug::interstitialPeriod(const Json& locationConfigs) const {
  // Without a location list there are no periodic interstitials, even if an interval is
  // configured.
  return locationConfigs.isNull() ? 0 : QxUtils::getConfigFloatValue("interval_time_show_cp", -1);
}

std::string QxAdAgentDebug::bannerPeriodLine(int seconds) const {
  return format("服务器Banner 配置：#refreshBannerTime:{}", seconds);
}

std::string QxAdAgentDebug::iconPeriodLine(int seconds) const {
  return format("服务器原生悬浮ICON 配置：#icon_jump_native={}", seconds);
}

}  // namespace calm
