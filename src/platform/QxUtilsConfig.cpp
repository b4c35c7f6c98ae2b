/*
 * Loads the configuration and reads typed values from it. On Android it comes as text from the
 * native library, elsewhere from the section of the configuration file that matches the host. The
 * getters look a key up in configJsonData, log the outcome and fall back on the caller's default.
 */
#include "engine/io/Parse.h"
#include "platform/PlatUtils.h"
#include "platform/QxUtils.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm {
namespace {

const char* sectionName() {
  if (PlatUtils::isWechat()) return "wechat";
  if (PlatUtils::isOppoKyx()) return "oppo";
  return PlatUtils::isKwaiKyx() ? "kwai" : "test";
}

Json loadNativeConfig() {
  const std::string text = configText(AndroidJavaClassHelper::CallStatic("getLocalConfig"));
  QxUtils::showLog("获取到原生端服务器配置:" + text);
  // Text that is not JSON becomes null, which leaves the getters with their defaults.
  return Json::tryParse(text).value_or(Json());
}

void logValue(const std::string& key, const std::string& text) {
  QxUtils::showLog(format("服务器包含字段: {}，返回值: {}", key, text));
}

std::string logText(bool value) { return flagText(value); }
std::string logText(const Json& value) { return configText(value); }
template <class Number>
std::string logText(Number value) {
  return format("{}", value);
}

/// `parse` gives nothing for a value that is not of the getter's type.
template <class Value, class Parse>
Value readConfig(const std::string& key, const Value& defaultValue, Parse parse) {
  // Tested first, so that nothing is looked up or logged while the master switch is off.
  if (!QxUtils::openAd) return defaultValue;
  if (!QxUtils::checkConfigHashKey(key)) {
    QxUtils::showLog(format("配置中没有{}参数！", key));
    return defaultValue;
  }
  const Json& json = QxUtils::configJsonData[key];
  const std::optional<Value> value = parse(json);
  if (value) {
    logValue(key, logText(*value));
  } else {
    QxUtils::showLog(format("配置参数{}无法解析: {}", key, json.dump()), QxLogType::Warn);
  }
  return value.value_or(defaultValue);
}

template <class Number>
std::optional<Number> configNumber(const Json& value) {
  // Going through text lets 3 and "3" read alike.
  return parseNumber<Number>(configText(value));
}

}  // namespace

Json QxUtils::loadConfig() {
  if (PlatUtils::isAndroid()) return loadNativeConfig();
  const Json file = readConfigFile();
  const Json& appId = file["other"]["hq_app_id"];
  // The id is required whatever the host: without it the host's section is not returned, even if
  // the file has one.
  if (appId.isNull()) {
    Log::error("hq_app_id 未配置！组件不执行初始化！");
    return {};
  }
  config.otherConfig.hq_app_id = configText(appId);
  return file[sectionName()];
}

// Relies on a missing key reading as null, so that missing and null count as the same.
bool QxUtils::checkConfigHashKey(const std::string& key) { return !configJsonData[key].isNull(); }

std::string QxUtils::getConfigStrValue(const std::string& key, const std::string& defaultValue) {
  if (!openAd) return defaultValue;
  if (!checkConfigHashKey(key)) {
    showLog(format("服务器不包含字段: {}，返回本地默认值: {}", key, defaultValue));
    return defaultValue;
  }
  // Any value has a text form, so unlike readConfig() this has no parsing failure to handle.
  const std::string text = configText(configJsonData[key]);
  logValue(key, text);
  return text;
}

int QxUtils::getConfigIntValue(const std::string& key, int defaultValue) {
  return readConfig(key, defaultValue, configNumber<int>);
}

float QxUtils::getConfigFloatValue(const std::string& key, float defaultValue) {
  return readConfig(key, defaultValue, configNumber<float>);
}

bool QxUtils::getConfigBooleanValue(const std::string& key, bool defaultValue) {
  return readConfig(key, defaultValue, configFlag);
}

Json QxUtils::getConfigJsonArryValue(const std::string& key) {
  // The parser accepts every value, so the default serves only for a missing key or while openAd
  // is off.
  return readConfig(key, Json(), [](const Json& value) { return std::optional<Json>(value); });
}

}  // namespace calm
