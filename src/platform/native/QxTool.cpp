/*
 * Carries out the device functions in two versions, one that logs and one for Android that also
 * calls the native library. The Android methods mostly run the base version for its log line and
 * then make the call through AndroidJavaClassHelper. That helper swallows a failed call, so a line
 * logged here shows that something was asked for, not that it worked.
 */
#include "platform/native/QxTool.h"

#include "platform/QxGameAnalytics.h"
#include "platform/QxUtils.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm {

using AndroidJavaClassHelper::CallStatic;

void QxToolDebug::init(const Json&) {
  QxGameAnalytics::login([](bool ok, const std::string&) {
    if (ok) {
      QxUtils::showLog("测试模式拉取配置成功");
    } else {
      QxUtils::showLog("测试模式拉取配置失败", QxLogType::Error);
    }
    // Sent after a failed login too, so that whatever waits for initialisation is not held up.
    QxUtils::instance->emitServerInit();
  });
}

void QxToolDebug::jumpMoreGame() { QxUtils::showLog("点击了更多游戏挂件"); }
void QxToolDebug::jumpPravicy() { QxUtils::showLog("点击了隐私协议挂件"); }
void QxToolDebug::exitGame() { QxUtils::showLog("调用退出游戏功能"); }

void QxToolDebug::vibrate(VibrateType vibrateType) {
  QxUtils::showLog(vibrateType == VibrateType::Short ? "调用了短震动" : "调用了长震动");
}

// Answers at once and leaves the JSON as it was.
void QxToolDebug::getDeviceInfo(Json&, const QxAnswer& callBack) { callBack(true, "微信获取设备信息完成"); }

void QxToolDebug::ReportLevel(const std::string& levelStatus, int level) {
  QxUtils::showLog(format("关卡上报：#levelStatus={} #level={}，成功！", levelStatus, level));
}

void QxToolNativeAndroid::init(const Json&) {
  try {
    // Needs no login first. An exception thrown while the signal is handled ends in the log.
    QxUtils::instance->emitServerInit();
  } catch (const std::exception& error) {
    QxUtils::showLog(format("erro 初始化安卓端工具类异常！ #msg={}", error.what()));
  }
}

void QxToolNativeAndroid::jumpMoreGame() {
  QxToolDebug::jumpMoreGame();
  CallStatic("showNativeMoreGame");
}

void QxToolNativeAndroid::jumpPravicy() {
  QxToolDebug::jumpPravicy();
  CallStatic("showPrivacyAgreement");
}

void QxToolNativeAndroid::exitGame() {
  QxToolDebug::exitGame();
  CallStatic("gameExit");
}

void QxToolNativeAndroid::vibrate(VibrateType vibrateType) {
  QxToolDebug::vibrate(vibrateType);
  CallStatic(vibrateType == VibrateType::Short ? "vibrateShort" : "vibrateLong");
}

void QxToolNativeAndroid::showQxRealNameAuthPanel() {
  QxUtils::showLog("调用原生实名制认证弹窗");
  // The empty text has to be passed, since the library knows this method just with one text
  // argument.
  CallStatic("showRealNameAuthPanel", {""});
}

void QxToolNativeAndroid::ReportLevel(const std::string& levelStatus, int level) {
  // Does not use the base version, whose line already reports success.
  QxUtils::showLog(format("关卡上报：#levelStatus={} #level={}", levelStatus, level));
  // The order counts: level before status matches "eventLevel(is)", the reverse matches nothing.
  CallStatic("eventLevel", {level, levelStatus});
}

}  // namespace calm
