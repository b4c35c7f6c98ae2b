#pragma once

#include "engine/scene/Scene.h"
#include "platform/QxAdManager.h"
#include "platform/QxCommonConfig.h"
#include "platform/QxHttpRequest.h"
#include "platform/native/QxTool.h"

namespace calm {

class NativeBannerAd;
class NativeIconAd;
class NativeIntersititialAd;

enum class QxLogType { Info, Warn, Error };

/// What the component on the root of the privacy panel's template implements.
struct PrivacyDialog {
  /// The player asked to read the text, and is not being asked to agree. Set after its wake, before its start.
  bool isWidgetClick = false;

  virtual ~PrivacyDialog() = default;
};

/// The entry to the platform layer. The first scene carries it (see platform.libsonnet) and it lasts the whole run.
class QxUtils : public Component {
 public:
  /// The master switch. While it is off there is no configuration, ad or report, and rewards are free.
  static inline bool openAd = true;
  static inline bool directShowLog = true;
  static inline Ref<QxUtils> instance;
  /// Set by LaunchAdCompent, whatever else fails.
  static inline Ref<QxAdManager> adManager;
  /// Null in the hosted editions and when the configuration is bad.
  static inline std::unique_ptr<QxTool> qxTool;
  static inline const std::string version = "1.1.2";
  /// The active configuration; null while there is none.
  static inline Json configJsonData;
  static inline bool show_log_to_console = false;
  /// Milliseconds since 1970 at start-up.
  static inline std::int64_t luanch_time = 0;
  static inline bool commonIsInit = false;
  static inline QxCommonConfig config;
  static inline Ref<Object> moreGamesWidget, privacyWidget, privacyPanel;

  Asset<Template> moreGamesWidgetTemplate, privacyWidgetTemplate, privacyPanelTemplate;
  Asset<Template> nativeBannerAdTemplate, nativeIntersitialAdTemplate, nativeIconAdTemplate;
  Ref<Object> nativeBannerAd, nativeIntersitialAd, nativeIconAd;

  // Start-up

  static void LaunchAdCompent();
  static void InitCloseAdMode();
  /// Runs the action once the configuration is final, which may be now; drops it when there is no tool.
  /// A component wraps its action in whileAlive().
  static void registerServerInitEvent(Action action);
  void emitServerInit();
  /// Logs when the answer is no.
  static bool checkCommonIsInit();

  // Configuration. A key that is missing, null or does not parse gives the default.

  static Json loadConfig();
  static bool checkConfigHashKey(const std::string& key);
  static std::string getConfigStrValue(const std::string& key, const std::string& defaultValue);
  static int getConfigIntValue(const std::string& key, int defaultValue);
  static float getConfigFloatValue(const std::string& key, float defaultValue);
  static bool getConfigBooleanValue(const std::string& key, bool defaultValue);
  /// The value as it is, of any kind; null when missing.
  static Json getConfigJsonArryValue(const std::string& key);

  // Services

  static void showLog(const std::string& message, QxLogType type = QxLogType::Info);
  /// A toast across the middle of the screen.
  static void showMsg(const std::string& msg);
  /// The same toast, for as long as asked, and also while the master switch is off: for what the player must know.
  static void showToast(const std::string& msg, float seconds);
  /// Does not test the player's vibration setting.
  static void Vibrate(std::int64_t milliseconds);
  static void PreserveAndroidPhoneVibrationPermission();
  static void exitGame();
  static void showQxRealNameAuthPanel();
  static void sendGetRequest(const std::string& url, HttpRequestCallBack callBack = {});
  static void sendPostRequest(const std::string& url, const Http::Form& form, HttpRequestCallBack callBack = {});
  /// Milliseconds since 1970.
  static std::int64_t ConvertDateTimeToLong() { return Time::wallMilliseconds(); }
  /// A random identifier of 32 hexadecimal digits.
  static std::string agenerteUUID();
  /// The message with which the native library answers a rewarded video.
  void rewardVideoAdCallBack(const std::string& result);

  // Privacy

  static void showPrivacyPanel(bool isPrivacyWidgetClick);
  /// Runs the action once the player has agreed, which may be now.
  static void registerPrivacyPanelCloseEvent(Action action);
  static void emitPrivacyEvent();

  // Widgets. Showing one replaces the last of its kind.

  static void showMoreGamesWidget(const std::optional<QxAdParame>& adParame);
  static void hideMoreGamesWidget();
  static bool isShowMoreGamesWidget();
  static void showPrivacyWidget(const std::optional<QxAdParame>& adParame);
  static void hidePrivacyWidget();
  static bool isShowPrivacyWidget();
  static void setNodeTransform(Ref<Object> gameObject, const QxAdParame& adParame);

  // The placeholders that stand for ads where there is no native library

  Ref<NativeBannerAd> createNativeBanner();
  Ref<NativeIntersititialAd> createNativeIntersitial();
  Ref<NativeIconAd> createNativeIcon(const QxAdParame& adParame);
  void destroyBanner();
  void destroyNativeIcon();

  // The hosted editions' calls to their hosts, none of which is connected

  static void showLoadPageWechatInterstitialAd(const std::string& id, const Action& closeAdOrLoadFailAction);
  static void goMiniGame(const std::string& gameId);
  static void FixedWeChatInputSystem() {}
  static std::string kyxSystemInfo() { return ""; }
  void KyxEventAd(const std::string& /*jsonData*/) {}
  void KyxEventAdWithObj(const std::string& /*jsonData*/) {}
  static void showKyxRewardVideo() {}
  static void showKyxBannerAd(const std::string& /*param*/) {}
  static void showKyxIntersititialAd(const std::string& /*param*/) {}
  static void hideKyxBannerAd() {}
  static void showKyxCustomAd(const std::string& /*param*/) {}
  static void hideKyxCustomAd(int /*location*/) {}

 protected:
  void onWake() override { init(); }

 private:
  void init();
};

}  // namespace calm
