#include "platform/QxUtils.h"

namespace calm {

/// Asks for a banner for as long as its object is shown.
class bannerad : public Component {
 public:
  /// The ad location.
  int pos = 0;

 protected:
  void onEnable() override { QxUtils::adManager->showBannerAd(pos); }
  void onDisable() override { QxUtils::adManager->hideBannerAd(); }
};

/// Asks for an interstitial whenever its object is shown.
class insterad : public Component {
 public:
  /// The ad location.
  int pos = 0;

 protected:
  void onEnable() override { QxUtils::adManager->showIntersititialAd(pos); }
};

CALM_COMPONENT(bannerad) { FIELDS(pos); }
CALM_COMPONENT(insterad) { FIELDS(pos); }

}  // namespace calm
