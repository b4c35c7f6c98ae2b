/*
 * Brings the platform layer up and offers its services through static members. With openAd on,
 * LaunchAdCompent() activates the scene's component, whose wake runs init(): this loads the
 * configuration, makes the ad manager, picks a tool for the host and starts it. Registered actions
 * wait in a list until emitServerInit() runs them. With openAd off, a bare instance and an ad
 * manager stand in and no configuration is loaded.
 */
#include "platform/QxUtils.h"

#include "engine/math/Random.h"
#include "platform/PlatUtils.h"
#include "platform/native/NativeLibrary.h"

// Start-up and services. QxUtilsConfig.cpp reads the configuration; QxUtilsWidgets.cpp has all that is seen.
namespace calm {
namespace {

constexpr std::int64_t kDefaultVibrationMilliseconds = 250;

const Setting openAdSetting("openAd", QxUtils::openAd);
const Setting directShowLogSetting("directShowLog", QxUtils::directShowLog);

std::vector<Action> serverInitEvents;
std::unique_ptr<QxAdManager> ownedAdManager;
/// Stands for the scene's component while ads are off.
std::unique_ptr<QxUtils> bareInstance;

// Frees both in the shutdown phase instead of leaving them to static destruction, whose order
// across source files the language does not fix.
const FrameHook shutdownHook(Phase::Shutdown, [] {
  ownedAdManager.reset();
  bareInstance.reset();
});

void createAdManager() {
  ownedAdManager = std::make_unique<QxAdManager>();
  QxUtils::adManager = ownedAdManager.get();
}

std::unique_ptr<QxTool> createTool() {
  if (PlatUtils::isAndroid()) {
    QxUtils::showLog("当前平台为：Android");
    return std::make_unique<QxToolNativeAndroid>();
  }
  if (PlatUtils::isWechat()) QxUtils::showLog("当前平台为：微信小游戏");
  if (PlatUtils::isOppoKyx()) QxUtils::showLog("当前平台为：Oppo快游戏");
  // A hosted edition has no tool, so users of qxTool must test it for null.
  if (PlatUtils::isHostedGame()) return nullptr;
  QxUtils::showLog("当前平台为：编辑器");
  return std::make_unique<QxToolDebug>();
}

/// Requests are tasks of the component's object, which does not exist while ads are off.
void startRequest(Task request, const HttpRequestCallBack& callBack) {
  // The bare instance has no object to run a task. The request is then dropped unsent and onFail
  // is called before this function returns.
  if (QxUtils::instance && QxUtils::instance->object()) {
    QxUtils::instance->run(std::move(request));
  } else if (callBack.onFail) {
    callBack.onFail("The platform component is not running");
  }
}

}  // namespace

CALM_COMPONENT(QxUtils) {
  FIELDS(moreGamesWidgetTemplate, privacyWidgetTemplate, privacyPanelTemplate);
  FIELDS(nativeBannerAdTemplate, nativeIntersitialAdTemplate, nativeIconAdTemplate);
  FIELDS(nativeBannerAd, nativeIntersitialAd, nativeIconAd);
  HANDLERS(rewardVideoAdCallBack, KyxEventAd, KyxEventAdWithObj);
}

void QxUtils::LaunchAdCompent() {
  if (!openAd) return InitCloseAdMode();
  const Ref<Object> holder = Scene::find("QxUtilsPar");
  // On a later launch the running instance stays, and the holder that the scene brought along is
  // removed as a duplicate.
  if (instance) {
    if (holder) holder->destroy();
    return;
  }
  holder->keepAcrossScenes();
  holder->find("QxUtils")->setActive(true);
  // The new name keeps a later search for "QxUtilsPar" from finding this holder and destroying it.
  holder->name = "QxUtilsPar_Instance";
}

void QxUtils::InitCloseAdMode() {
  if (!instance) {
    bareInstance = std::make_unique<QxUtils>();
    instance = bareInstance.get();
  }
  if (!adManager) {
    createAdManager();
    Log::info("广告已关闭，启动关闭广告模式");
  }
}

void QxUtils::init() {
  luanch_time = ConvertDateTimeToLong();
  if (instance) return;
  showLog("Tessarin广告组件， 版本：" + version + " init");
  instance = this;
  object()->root()->keepAcrossScenes();

  configJsonData = loadConfig();
  if (!config.init_local_config(configJsonData)) {
    // A bad configuration still gets an ad manager, but no tool, so actions registered afterwards
    // are dropped.
    createAdManager();
    showLog("本地配置验证失败，请先检查本地配置！", QxLogType::Error);
    return;
  }
  showLog("本地配置文件：" + configJsonData.dump());
  createAdManager();

  qxTool = createTool();
  // This has to follow createTool(), since without a tool the action would be dropped. Earlier
  // registrations were dropped for that reason, so this one is first in the list and the ads are
  // configured before other waiting actions run.
  registerServerInitEvent([] {
    show_log_to_console = getConfigBooleanValue("show_log_to_console", false);
    showLog("组件配置初始化完成，执行广告配置初始化！");
    adManager->initAdConfig();
  });
  if (qxTool) qxTool->init(configJsonData);
}

void QxUtils::registerServerInitEvent(Action action) {
  if (openAd && !qxTool) {
    showLog("组件未完成基础初始化，不执行回调监听");
  } else if (openAd && !commonIsInit) {
    serverInitEvents.push_back(std::move(action));
  } else {
    action();
  }
}

void QxUtils::emitServerInit() {
  showLog("组件初始化成功！");
  commonIsInit = true;
  // The list is emptied before the walk, so an action may register another without changing the
  // vector being walked. As commonIsInit is already set, the new one runs at once.
  for (const Action& action : std::exchange(serverInitEvents, {})) action();
}

bool QxUtils::checkCommonIsInit() {
  if (!commonIsInit) showLog("组件未初始化成功！");
  return commonIsInit;
}

void QxUtils::showLog(const std::string& message, QxLogType type) {
  if (!openAd) return;
  // Errors pass this filter, but not the master switch above. Warnings do not pass it, although
  // they are written at the error level.
  if (type != QxLogType::Error && !PlatUtils::isDebug() && !directShowLog) return;
  Log::write(type == QxLogType::Info ? Log::Level::Info : Log::Level::Error, "[QxCommon]:" + message);
}

void QxUtils::Vibrate(std::int64_t milliseconds) {
  if (PlatUtils::isAndroid()) NativeLibrary::record("vibrate", {milliseconds});
}

void QxUtils::PreserveAndroidPhoneVibrationPermission() { Vibrate(kDefaultVibrationMilliseconds); }

void QxUtils::exitGame() {
  if (openAd && qxTool) qxTool->exitGame();
}

void QxUtils::showQxRealNameAuthPanel() {
  if (!openAd) return;
  if (!PlatUtils::isAndroid()) {
    // Only a negative value turns the panel off: -1 hides it, while a missing key gives 0 and
    // shows it.
    showLog("当前平台不显示实名弹窗！");
  } else if (getConfigIntValue("qx_game_real_name", 0) < 0) {
    showLog("服务器配置不显示实名弹窗！");
  } else if (qxTool) {
    qxTool->showQxRealNameAuthPanel();
  }
}

void QxUtils::sendGetRequest(const std::string& url, HttpRequestCallBack callBack) {
  startRequest(QxHttpRequest::GetRequest(url, callBack), callBack);
}

void QxUtils::sendPostRequest(const std::string& url, const Http::Form& form, HttpRequestCallBack callBack) {
  startRequest(QxHttpRequest::PostRequest(url, form, callBack), callBack);
}

std::string QxUtils::agenerteUUID() {
  // RFC 4122 fixes the version digit to 4 and the variant bits to 10.
  const std::uint64_t high = (rng().next() & ~0xf000ull) | 0x4000;
  // Shifting by 2 clears the two top bits and the OR sets the highest, which leaves 10: the 17th
  // digit is 8, 9, a or b. Padding to 16 digits each keeps leading zeros, so the length is always
  // 32.
  const std::uint64_t low = rng().next() >> 2 | 1ull << 63;
  return format("{:016x}{:016x}", high, low);
}

void QxUtils::rewardVideoAdCallBack(const std::string& result) {
  showLog("rewardVideoAdCallBack result：" + result);
  if (adManager) adManager->rewardVideoAdCallBack(result);
}

void QxUtils::showLoadPageWechatInterstitialAd(const std::string& id, const Action& closeAdOrLoadFailAction) {
  Log::info("showLoadPageWechatInterstitialAd: {}", id);
  // No ad is shown, so the action is called at once and the caller can carry on as if the ad had
  // closed.
  if (closeAdOrLoadFailAction) closeAdOrLoadFailAction();
}

void QxUtils::goMiniGame(const std::string& gameId) { showLog("跳转到小游戏 #gameId：" + gameId); }

}  // namespace calm
