#pragma once

#include "platform/ads/QxAdParame.h"

namespace calm {

/// Which kinds of ad one location allows.
struct QxAdConfig {
  int location = -1;
  bool show_banner_ad = true, show_intersitial_ad = true;

  std::string toString() const;
};

/// Applies the per-location switches and keeps the refresh timers. A subclass puts the ads on the screen.
/// An agent lasts for the whole run, as its timers do.
class AdAgent {
 public:
  virtual ~AdAgent() = default;

  virtual void init() {}
  void showBannerAd(const QxAdParame& placement);
  void hideBannerAd();
  void showIntersititialAd(const QxAdParame& placement);
  virtual void showReardVideo(const RewardVideoCallBack& callback) = 0;
  void showNativeIcon(const QxAdParame& placement);
  void hideNativeIcon();
  virtual void showIntersititialVideoAd() {}
  void initAdConfig();
  // No edition has template ads.
  void showCustomAd(const QxAdParame&) {}
  void hideCustomAd(int /*location*/) {}

 protected:
  virtual void presentBanner(const QxAdParame& placement) = 0;
  virtual void removeBanner() = 0;
  virtual void presentInterstitial() = 0;
  virtual void presentIcon(const QxAdParame& placement) = 0;
  virtual void removeIcon() = 0;
  /// Seconds between periodic interstitials, given the configured switches; not above 0 for none.
  virtual float interstitialPeriod(const Json& locationConfigs) const = 0;
  virtual std::string bannerPeriodLine(int seconds) const = 0;
  virtual std::string iconPeriodLine(int seconds) const = 0;

 private:
  QxAdConfig configAt(int location) const;

  std::map<int, QxAdConfig> adConfigs;
  std::optional<int> refreshBannerTimer, refreshIconTimer;
};

/// Calls the native library, which answers videos through the ad manager.
class QxAdAgentNativeAndroid : public AdAgent {
 public:
  void init() override;
  void showReardVideo(const RewardVideoCallBack& callback) override;
  void showIntersititialVideoAd() override;

 protected:
  void presentBanner(const QxAdParame& placement) override;
  void removeBanner() override;
  void presentInterstitial() override;
  void presentIcon(const QxAdParame& placement) override;
  void removeIcon() override;
  float interstitialPeriod(const Json& locationConfigs) const override;
  std::string bannerPeriodLine(int seconds) const override;
  std::string iconPeriodLine(int seconds) const override;
};

/// Shows placeholders, and grants every reward at once.
class QxAdAgentDebug : public AdAgent {
 public:
  void showReardVideo(const RewardVideoCallBack& callback) override;

 protected:
  void presentBanner(const QxAdParame& placement) override;
  void removeBanner() override;
  void presentInterstitial() override;
  void presentIcon(const QxAdParame& placement) override;
  void removeIcon() override;
  float interstitialPeriod(const Json& locationConfigs) const override;
  std::string bannerPeriodLine(int seconds) const override;
  std::string iconPeriodLine(int seconds) const override;
};

}  // namespace calm
