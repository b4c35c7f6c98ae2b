#pragma once

#include "platform/ads/QxAdParame.h"
#include "platform/analytics/AdEvent.h"

namespace calm {

class AdAgent;

/// The one door to advertisements, held in QxUtils::adManager. It applies the configuration's timing rules and hands
/// what passes to the edition's agent. A refusal is only logged; a rewarded video alone is answered.
class QxAdManager : public Living {
 public:
  QxAdManager();
  ~QxAdManager() override;

  void showBannerAd(int location);
  void hideBannerAd();
  void showIntersititialAd(int location);
  /// Replaces a callback that is still waiting; without one, the waiting callback gets this video's answer.
  void showReardVideoAd(std::optional<RewardVideoCallBack> callback = {});
  void showNativeIconAd(const QxAdParame& placement);
  void hideNativeIcon();
  void showIntersitialVideoAd();
  void showCustomAd(const QxAdParame& placement);
  void hideCustomAd(int location);

  /// Reads the per-location switches and starts the periodic interstitial.
  void initAdConfig();
  /// The native side's answer to a video: {"code": 1, "msg": "..."}.
  void rewardVideoAdCallBack(const std::string& result);
  /// Whether enough time has passed since launch.
  bool checkShowAdTime() const;
  /// Whether enough time has passed since the last interstitial; a yes starts the next wait.
  bool checkInsertAdTime();

  /// Shows a banner and lifts `button` clear of it, on WeChat sometimes after a delay.
  void ShowMoveBtnBanner(int location, Ref<Object> button);
  void moveBannerAdButton();
  void adShowListener(HqAdType adType, HqAdStatus status, const Json& json = {});

 private:
  static constexpr float kUsualBannerHeight = 315;

  void init();
  bool ready() const;
  bool delaysMoveBtnBanner(int location);
  void answerVideo(bool watched, const std::string& message);

  std::optional<RewardVideoCallBack> rewardVideoCallBackObj;
  std::unique_ptr<AdAgent> adAgent;
  int bannerShowCount = 0;
  float bannerHeight = kUsualBannerHeight;
  /// Milliseconds since 1970.
  std::int64_t _insertLastShowTime = 0;
  int moveBtnBannerShowCount = 0, moveBtnBannerRequestCount = 0;
  bool isMoveBtnBanner = false;
  Ref<Object> moveButton;
};

}  // namespace calm
