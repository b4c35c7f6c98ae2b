#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Fields.h"

namespace calm {

/// The edition that the platform predicates answer for.
enum class Host { Desktop, Editor, Android, Wechat, Oppo, Kwai };

struct Options {
  Host host = Host::Desktop;
  /// The system language, such as "zh", "zh_TW" or "en".
  std::string language = "en";
  /// The screen that the game sees.
  Int2 screen{1080, 1920};
  /// Pixels drawn; zero leaves the choice to the program.
  Int2 window;
  std::string dataFolder;
  /// Replaces the resource "QxConfig/configs" when not empty.
  std::string configFile;
  std::string resourceFolder;
  std::optional<std::uint64_t> seed;
  std::map<std::string, std::string> settings;
  /// True under the driver: no window, no sound device, and every clock follows the frames.
  bool simulated = false;

  /// Prints help or what is wrong and exits (with 0 or 2) instead of returning.
  static Options fromCommandLine(int argc, char** argv, const std::string& description);
};

/// The options of the running engine.
const Options& options();

/// The screen that the game sees, in pixels from the bottom-left, whatever the window's size.
namespace Screen {
inline int width() { return options().screen.x; }
inline int height() { return options().screen.y; }
inline Vec2 size() { return options().screen; }
inline constexpr float kDotsPerInch = 400;
}  // namespace Screen

/// Lets `--set name=value` write a variable before the game boots. At file scope:
///   const Setting openAdSetting("openAd", QxUtils::openAd);
class Setting {
 public:
  template <class T>
  Setting(const char* name, T& variable) {
    add(name, [&variable](const std::string& text) {
      variable = decode<T>(std::is_same_v<T, std::string> ? Json(text) : Json::tryParse(text).value_or(Json(text)));
    });
  }

  /// A whole number from `least` to `most`, or `unset` where one is given (a value that forces nothing, such as -1).
  Setting(const char* name, int& variable, int least, int most, std::optional<int> unset = std::nullopt);

  /// Throws DataError for an unknown name or a value that does not fit.
  static void apply(const std::string& name, const std::string& value);
  /// Every name that `apply` takes.
  static std::vector<std::string> names();

 private:
  static void add(const char* name, std::function<void(const std::string&)> assign);
};

}  // namespace calm
