#pragma once

#include <unistd.h>

#include "driver/Testing.h"
#include "platform/QxUtils.h"

// For tests only.
namespace calm {

/// The log's lines since last asked, as one text.
inline std::string takeLog() {
  std::string all;
  for (const std::string& line : Log::take()) all += line + "\n";
  return all;
}

/// Options whose configuration file is `file`.
inline Options withConfigFile(Options options, const std::string& file) {
  options.configFile = format("{}/test-configs/{:x}.json", executableFolder(),
                              std::hash<std::string>()(file + std::to_string(getpid())));
  EXPECT_TRUE(writeFile(options.configFile, file));
  return options;
}

/// Options whose configuration is `section` on Android, in the editor and on the desktop.
inline Options configured(Options options, const std::string& section = "{}") {
  return withConfigFile(options,
                        format(R"({{"other": {{"hq_app_id": "box"}}, "test": {0}, "android": {0}}})", section));
}

/// The platform component, just launched, in a scene without the shell.
class PlatformRun : public Fixture {
 public:
  explicit PlatformRun(Options options = {}) : Fixture(options) {
    loadScene();
    QxUtils::LaunchAdCompent();
  }
  ~PlatformRun() { std::remove(options().configFile.c_str()); }

  void loadScene() {
    Scene::load("platformOnly");
    frames();
  }

  /// The native calls since last asked, other than for the configuration, each as `method[arguments]`.
  std::vector<std::string> calls() {
    std::vector<std::string> texts;
    for (const Json reply = run("native"); const Json& call : reply["calls"].items()) {
      if (call["method"] != Json("getLocalConfig")) texts.push_back(call["method"].asText() + call["args"].dump());
    }
    return texts;
  }
};

}  // namespace calm
