#pragma once

#include "engine/io/Json.h"

namespace calm {

/// The resource "QxConfig/configs", or the file that `--config` names, with every edition's section. Null when
/// unreadable.
Json readConfigFile();
/// What a configuration value is compared and parsed as: a text itself, a number's digits, "True" or "False".
std::string configText(const Json& value);
/// "true" or "false" in any case, as a text or as a JSON boolean.
std::optional<bool> configFlag(const Json& value);
/// How the configuration and the log spell a flag.
inline const char* flagText(bool flag) { return flag ? "True" : "False"; }

struct QxHostedGameConfig {
  std::string appId;
  std::string version = "1.0.0";
  std::string reward_video_pos_id;
  Json bannerAdConfigs, intersitialAdConfigs;

 protected:
  /// Copies the keys in order, and logs and stops at the first that is missing.
  bool copyRequired(const Json& data, std::initializer_list<std::string_view> keys);
};

struct QxWechatConfig : QxHostedGameConfig {
  bool init_config(const Json& data);
};

/// OPPO asks for the same keys as WeChat.
using QxOppoKyxConfig = QxWechatConfig;

struct QxKwaiKyxConfig : QxHostedGameConfig {
  bool init_config(const Json& data);
};

struct QxNativeAndroidConfig {
  std::string appId;
  std::string version = "1.0.0", channel = "1.0.0";

  bool init_config(const Json& data);
};

struct QxDebugConfig {
  std::string appId;
  std::string version = "1.0.0";

  bool init_config(const Json&) { return true; }
};

struct QxOtherConfig {
  /// The game's identifier at the analytics server.
  std::string hq_app_id;
};

struct LocalConfigModel {
  std::string app_id, package_name, banner_id, intersititial_id, reward_video_id;
};

/// The identifiers of the running edition; the other editions' stay empty.
struct QxCommonConfig {
  std::optional<QxWechatConfig> wechatConfig;
  std::optional<QxOppoKyxConfig> oppoKyxConfig;
  std::optional<QxKwaiKyxConfig> kwaiKyxConfig;
  std::optional<QxDebugConfig> debugConfig;
  std::optional<QxNativeAndroidConfig> androidConfig;
  QxOtherConfig otherConfig;

  /// False when `data` is null or lacks a key that the edition needs.
  bool init_local_config(const Json& data);
};

}  // namespace calm
