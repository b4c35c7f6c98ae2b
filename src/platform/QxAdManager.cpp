/*
 * Decides whether an advertisement may be shown and passes the request to the agent that `init`
 * chose for the platform. A show request goes through `ready` and, for some kinds, the timing
 * checks, which compare the clock with configured seconds. Results come back by two ways: a
 * video's answer ends in `answerVideo`, which uses up the waiting callback, and a banner's success
 * reaches `adShowListener`, which records its height and may lift a button. `init` has to create
 * the agent before `ready` can say yes.
 */
#include "platform/QxAdManager.h"

#include "engine/io/Parse.h"
#include "platform/PlatUtils.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "platform/ads/AdAgent.h"

namespace calm {
namespace {

// The one answer code that earns the reward; any other code goes to `onFail`.
constexpr int kVideoWatched = 1;
constexpr const char* kVideoFailed = "激励视频加载失败！";
constexpr float kEditorBannerHeight = 170, kGapAboveBanner = 10;

// The division drops the fraction, so 29,999 ms counts as 29 seconds and a threshold of 30 is met
// from 30,000 ms on.
std::int64_t wholeSecondsSince(std::int64_t milliseconds) {
  return (QxUtils::ConvertDateTimeToLong() - milliseconds) / 1000;
}

// A configured zero or negative value counts as not configured and gives `otherwise`.
float positiveOr(const char* key, float otherwise) {
  const float value = QxUtils::getConfigFloatValue(key, otherwise);
  return value > 0 ? value : otherwise;
}

bool isBanner(HqAdType type) {
  return type == HqAdType::BANNER || type == HqAdType::NATIVE_BANNER || type == HqAdType::NATIVE_TEMPLATE_BANNER;
}

}  // namespace

QxAdManager::QxAdManager() {
  if (QxUtils::openAd) init();
}

QxAdManager::~QxAdManager() = default;

void QxAdManager::init() {
  QxUtils::showLog("QxAdManager init!");
  // Hosted games get no agent here, so `ready` stays false for them.
  if (PlatUtils::isHostedGame()) return;
  if (PlatUtils::isAndroid()) {
    adAgent = std::make_unique<QxAdAgentNativeAndroid>();
  } else {
    adAgent = std::make_unique<QxAdAgentDebug>();
  }
  adAgent->init();
}

bool QxAdManager::ready() const { return QxUtils::openAd && QxUtils::checkCommonIsInit() && adAgent; }

void QxAdManager::initAdConfig() {
  if (adAgent) adAgent->initAdConfig();
}

// With no threshold configured the comparison is 0 <= elapsed, which passes from launch on. With
// 30 configured, 29.5 seconds count as 29 and are refused.
bool QxAdManager::checkShowAdTime() const {
  if (!QxUtils::checkCommonIsInit()) return false;
  const std::int64_t elapsed = wholeSecondsSince(QxUtils::luanch_time);
  const float threshold = positiveOr("first_show_ad_time", 0);
  QxUtils::showLog(format("验证当前广告显示时间：#showAdTime={} #interval={}", threshold, elapsed));
  return threshold <= float(elapsed);
}

// Call this last, after every other check has passed: a yes writes the time, so asking without
// showing would use up the interval. Without a configured spacing, -1 lets even two requests in
// the same second through.
bool QxAdManager::checkInsertAdTime() {
  if (!QxUtils::checkCommonIsInit()) return false;
  const float spacing = positiveOr("interstitial_show_interval_time", -1);
  const std::int64_t elapsed = wholeSecondsSince(_insertLastShowTime);
  QxUtils::showLog(format("验证当前插屏广告显示时间：#showAdTime={} #interval={}", spacing, elapsed));
  if (spacing > float(elapsed)) return false;
  _insertLastShowTime = QxUtils::ConvertDateTimeToLong();
  return true;
}

void QxAdManager::showBannerAd(int location) {
  QxUtils::showLog(format("展示Banner广告 #location={}", location));
  if (ready() && checkShowAdTime()) adAgent->showBannerAd({location});
}

// Hiding skips the timing checks, so a banner can be taken down at any moment the agent is usable.
void QxAdManager::hideBannerAd() {
  if (!ready()) return;
  QxUtils::showLog("隐藏Banner广告");
  adAgent->hideBannerAd();
}

void QxAdManager::showIntersititialAd(int location) {
  QxUtils::showLog(format("展示插屏广告 #location={}", location));
  // The order matters: a request refused for being too early after launch never reaches
  // `checkInsertAdTime` and so does not start the spacing.
  if (!ready() || !checkShowAdTime() || !checkInsertAdTime()) return;
  // Holds its own Ref to the manager because the timer may run it later. The timing checks are not
  // repeated then, so with a delay of 2 and a spacing of 10 the next request passes 10 seconds
  // after this request, not after the show.
  const Action show = [self = Ref(this), location] { self->adAgent->showIntersititialAd({location}); };
  const float delay = QxUtils::getConfigFloatValue("interstitial_delay_show_time", 0);
  if (delay <= 0) return show();
  QxUtils::showLog(format("延迟：{}秒，展示插屏广告 #location={}", delay, location));
  QxTimer::SetTimeout(delay, show);
}

void QxAdManager::showReardVideoAd(std::optional<RewardVideoCallBack> callback) {
  // With advertisements switched off the player gets the reward at once, without a video.
  if (!QxUtils::openAd) {
    if (callback && callback->onSuccess) callback->onSuccess();
    return;
  }
  QxUtils::showLog("展示激励视频广告");
  if (!ready()) {
    if (callback && callback->onFail) callback->onFail(kVideoFailed);
    return;
  }
  if (!callback) return adAgent->showReardVideo({});
  // Stored before the agent is called, because an agent may answer during the call and
  // `answerVideo` must find the callback.
  rewardVideoCallBackObj = std::move(callback);
  // An agent that answers by itself goes through here too, so that the reward cannot be given a second time.
  adAgent->showReardVideo(
      {[this] { answerVideo(true, ""); }, [this](const std::string& why) { answerVideo(false, why); }});
}

// Both fields are required: {"code": 1} without "msg" is a failure although the code says watched.
// The code may be a number or a text, since `configText` turns 1 and "1" into the same digits.
void QxAdManager::rewardVideoAdCallBack(const std::string& result) {
  const Json answer = Json::tryParse(result).value_or(Json());
  const std::optional<int> code = parseNumber<int>(configText(answer["code"]));
  if (!code || answer["msg"].isNull()) {
    QxUtils::showLog("rewardVideoAdCallBack 结果无法解析", QxLogType::Warn);
    return answerVideo(false, kVideoFailed);
  }
  const std::string msg = configText(answer["msg"]);
  QxUtils::showLog(format("rewardVideoAdCallBack #code={} #msg={}", *code, msg));
  answerVideo(code == kVideoWatched, msg);
}

void QxAdManager::answerVideo(bool watched, const std::string& message) {
  // Taken before it runs, since it may ask for the next video.
  const std::optional<RewardVideoCallBack> callback = std::exchange(rewardVideoCallBackObj, std::nullopt);
  // A repeated answer, or one to a video shown without a callback, finds nothing waiting and is
  // dropped.
  if (!callback) return;
  if (watched && callback->onSuccess) callback->onSuccess();
  if (!watched && callback->onFail) callback->onFail(message);
}

void QxAdManager::showNativeIconAd(const QxAdParame& placement) {
  if (!QxUtils::openAd) return;
  QxUtils::showLog("展示原生悬浮ICON广告");
  if (!PlatUtils::isDebug()) {
    if (!ready() || !checkShowAdTime()) return;
    // A missing refresh time reads as -1, so the icon stays off until the configuration gives a
    // positive one.
    if (QxUtils::getConfigIntValue("native_icon_refresh_time", -1) <= 0)
      return QxUtils::showLog("服务器未开启原生悬浮ICON");
  }
  adAgent->showNativeIcon(placement);
}

void QxAdManager::hideNativeIcon() {
  if (!ready()) return;
  QxUtils::showLog("隐藏原生悬浮ICON广告");
  adAgent->hideNativeIcon();
}

// Leaves `checkInsertAdTime` out, so these videos neither wait for the interstitial spacing nor
// restart it.
void QxAdManager::showIntersitialVideoAd() {
  QxUtils::showLog("展示插屏视频广告");
  if (ready() && checkShowAdTime()) adAgent->showIntersititialVideoAd();
}

void QxAdManager::showCustomAd(const QxAdParame& placement) {
  if (!ready() || !checkShowAdTime()) return;
  QxUtils::showLog(format("显示原生模版广告: {}", placement.location));
  adAgent->showCustomAd(placement);
}

void QxAdManager::hideCustomAd(int location) {
  if (!ready()) return;
  QxUtils::showLog(format("隐藏原生模版广告: {}", location));
  adAgent->hideCustomAd(location);
}

// On the direct path the button rises before the banner is requested, by the last known height. On
// the delayed path it stays put until `adShowListener` hears that the banner is up.
void QxAdManager::ShowMoveBtnBanner(int location, Ref<Object> button) {
  moveButton = button;
  if (PlatUtils::isWechat() && delaysMoveBtnBanner(location)) return;
  QxUtils::showLog("Banner按钮被直接移动上去了");
  moveBannerAdButton();
  showBannerAd(location);
}

bool QxAdManager::delaysMoveBtnBanner(int location) {
  const int interval = QxUtils::getConfigIntValue("move_btn_banner_show_interval", -1);
  const float delay = QxUtils::getConfigFloatValue("move_btn_banner_delay_time", -1);
  const int start = QxUtils::getConfigIntValue("move_btn_banner_start_count", -1);
  const int max = QxUtils::getConfigIntValue("move_btn_banner_max_count", -1);
  QxUtils::showLog(format(
      "展示移动按钮的Banner广告： #bannerShowCount:{} #moveBtnBannerShowCount={} #move_btn_banner_show_interval={} "
      "#move_btn_banner_max_count={} #move_btn_banner_delay_time={} #move_btn_banner_start_count={}",
      bannerShowCount, moveBtnBannerShowCount, interval, max, delay, start));
  // The start count must be exceeded: 2 needs a third shown banner, while 0 and the default -1
  // need none.
  if (delay <= 0 || (start != 0 && start >= bannerShowCount)) return false;

  // Counted only after the check above, so requests refused there do not use up a turn.
  const int earlierRequests = moveBtnBannerRequestCount++;
  QxUtils::showLog(format("moveBtnBannerRequestCount: {}", moveBtnBannerRequestCount));
  // An interval of 1 delays requests 0, 2, 4 and so on; 0 delays each one. -1 means the first
  // request only and is handled apart, as it would make the divisor zero. The wider type keeps the
  // + 1 from overflowing.
  const bool itsTurn = interval == -1 ? earlierRequests == 0 : earlierRequests % (std::int64_t(interval) + 1) == 0;
  if (moveBtnBannerShowCount >= max || !itsTurn) return false;

  hideBannerAd();
  QxUtils::showLog("触发移动Banner的按钮策略！");
  QxUtils::showLog(format("QxTimer.SetTimeout move_btn_banner_delay_time: {}", delay));
  QxTimer::SetTimeout(delay, [self = Ref(this), location] {
    QxUtils::showLog("达到延迟出发展示Banner广告");
    // Set just before the banner is requested, so that its success report lifts the button.
    self->isMoveBtnBanner = true;
    self->showBannerAd(location);
  });
  return true;
}

void QxAdManager::moveBannerAdButton() {
  // Cleared first, so that one delayed request lifts the button once and later banner reports
  // leave it alone.
  isMoveBtnBanner = false;
  if (!moveButton) return;
  bannerHeight = PlatUtils::isDebug() ? kEditorBannerHeight : bannerHeight + kGapAboveBanner;
  // The lift is added to the current position, so calling this twice raises the button twice. A
  // reported height of 200 gives a lift of 210 outside debug.
  moveButton->setLocalPosition(moveButton->localPosition() + kUp * bannerHeight);
}

// Only a banner's success counts here. The count feeds the start condition in
// `delaysMoveBtnBanner`, and a height that is missing or not a number falls back to the usual one.
void QxAdManager::adShowListener(HqAdType adType, HqAdStatus status, const Json& json) {
  QxUtils::showLog(format("AdManager adShowListener #type={} #status={}", int(adType), int(status)));
  if (!isBanner(adType) || status != HqAdStatus::SHOW_SUCCESS) return;
  ++bannerShowCount;
  bannerHeight = parseNumber<float>(configText(json["height"])).value_or(kUsualBannerHeight);
  if (isMoveBtnBanner) moveBannerAdButton();
}

}  // namespace calm
