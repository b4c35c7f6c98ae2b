/*
 * Reads the configuration and fills in the identifiers of the edition that is running.
 * `init_local_config` creates the one section that fits the platform and lets it copy its keys
 * from the JSON. `configText` and `configFlag` bring values to one textual form, so that a number
 * or flag may be written either as JSON or as text.
 */
#include "platform/QxCommonConfig.h"

#include "engine/io/Files.h"
#include "engine/io/Parse.h"
#include "platform/PlatUtils.h"
#include "platform/QxUtils.h"

namespace calm {

// Null gives an empty text. Arrays and objects give a fixed marker, which parses neither as a
// number nor as a flag.
std::string configText(const Json& value) {
  if (value.isText()) return value.asText();
  if (value.isBool()) return flagText(value.asBool());
  if (value.isNumber()) return value.isInteger() ? value.dump() : format("{}", value.asDouble());
  if (value.isArray()) return "<JSON array>";
  return value.isObject() ? "<JSON object>" : "";
}

// " TRUE " gives true, but 1 or "yes" gives no value, so a caller can tell an unreadable flag from
// false.
std::optional<bool> configFlag(const Json& value) {
  std::string text(trimmed(configText(value)));
  // The cast is needed because `std::tolower` is undefined for negative values, which bytes of
  // non-ASCII text can be.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (text != "true" && text != "false") return {};
  return text == "true";
}

bool QxHostedGameConfig::copyRequired(const Json& data, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    const Json& value = data[key];
    if (value.isNull()) {
      Log::error("本地配置数据不包含‘{}’字段，联系运营获取并配置", key);
      return false;
    }
    // A new required key needs its own line here; otherwise it is only checked for presence.
    if (key == "app_id") appId = configText(value);
    if (key == "version") version = configText(value);
    if (key == "reward_video_pos_id") reward_video_pos_id = configText(value);
    if (key == "banner_configs") bannerAdConfigs = value;
    if (key == "interstitial_configs") intersitialAdConfigs = value;
  }
  return true;
}

bool QxWechatConfig::init_config(const Json& data) {
  return copyRequired(data, {"app_id", "banner_configs", "version", "reward_video_pos_id", "interstitial_configs"});
}

bool QxKwaiKyxConfig::init_config(const Json& data) { return copyRequired(data, {"version", "reward_video_pos_id"}); }

bool QxNativeAndroidConfig::init_config(const Json& data) {
  if (!data["app_id"].isNull()) appId = configText(data["app_id"]);
  if (!data["version"].isNull()) version = configText(data["version"]);
  // An absent channel leaves `native_channel` as it was.
  if (!data["channel"].isNull()) PlatUtils::native_channel = channel = configText(data["channel"]);
  return true;
}

bool QxCommonConfig::init_local_config(const Json& data) {
  if (!data.isObject()) {
    QxUtils::showLog("本地配置为空，验证失败！", QxLogType::Error);
    return false;
  }
  // The section exists even when `init_config` then fails, so its presence tells the edition, not
  // success.
  if (PlatUtils::isWechat()) return wechatConfig.emplace().init_config(data);
  if (PlatUtils::isOppoKyx()) return oppoKyxConfig.emplace().init_config(data);
  if (PlatUtils::isKwaiKyx()) return kwaiKyxConfig.emplace().init_config(data);
  if (PlatUtils::isAndroid()) return androidConfig.emplace().init_config(data);
  return debugConfig.emplace().init_config(data);
}

Json readConfigFile() {
  const std::string& replacement = options().configFile;
  const std::optional<std::string> text =
      replacement.empty() ? Resources::text("QxConfig/configs") : readFile(replacement);
  std::optional<Json> file = Json::tryParse(text.value_or(""));
  if (!file)
    Log::error("The configuration {} is missing or is not JSON",
               replacement.empty() ? "QxConfig/configs" : replacement);
  return file.value_or(Json());
}

}  // namespace calm
