/*
 * Reads the command line into Options and keeps the table of named settings that --set can change.
 * A Setting registers a function under its name; addSetting() splits NAME=VALUE and calls that
 * function through apply(). Bad input travels as an exception to fromCommandLine(), which logs it
 * and ends the process.
 */
#include "engine/host/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/io/Log.h"

namespace calm {
namespace {

constexpr int kSmallestSide = 16, kLargestSide = 8192;
constexpr int kBadOptionExit = 2;

// Built on first use, so that a Setting constructed during static initialisation finds the table
// ready, whichever source file comes first. Being a map, it lists the names in sorted order.
std::map<std::string, std::function<void(const std::string&)>>& assigners() {
  static std::map<std::string, std::function<void(const std::string&)>> all;
  return all;
}

Int2 parseSize(const std::string& option, const std::string& text) {
  Int2 size;
  const char* end = text.data() + text.size();
  const char* cross = std::from_chars(text.data(), end, size.x).ptr;
  // The second number must reach the end of the text, so "1080x1920px" is refused. Reading *cross
  // is sound even at the end, where a string holds its closing zero.
  const bool wellFormed = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
  if (!wellFormed || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw DataError(format("{}: \"{}\" is not a size such as 1080x1920", option, text));
  }
  return size;
}

std::string localeLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty wins. "zh_CN.UTF-8" gives "zh_CN": encoding and
    // modifier are cut off, the region stays.
    if (value && *value) return std::string(value, std::strcspn(value, ".@"));
  }
  return "en";
}

/// Only digits, and no more than 64 bits of them: a sign or an overflow would quietly give another run.
std::uint64_t parseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size())
    throw DataError(format("--seed: \"{}\" is not a whole number from 0 to {}", text, UINT64_MAX));
  return seed;
}

void addSetting(Options& options, const std::string& assignment) {
  // Splits at the first sign, so a value may itself contain "=".
  const std::size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw DataError(format("--set: \"{}\" is not NAME=VALUE", assignment));
  const std::string name = assignment.substr(0, equals);
  // Applied at once, so that a bad value is reported with the other option errors, and also kept
  // in the options, from which the Engine applies it again. If a name is given twice, the later
  // value stands.
  Setting::apply(name, options.settings[name] = assignment.substr(equals + 1));
}

}  // namespace

Options Options::fromCommandLine(int argc, char** argv, const std::string& description) {
  Options options;
  options.language = localeLanguage();
  std::string host = "desktop", screen = "1080x1920", window, seed, settingNames;
  std::vector<std::string> assignments;
  for (const auto& setting : assigners()) settingNames += " " + setting.first;

  CLI::App app(description);
  app.add_option("--host", host, "desktop, editor, android, wechat, oppo or kwai")->type_name("H");
  app.add_option("--lang", options.language, "The system language, such as zh or en")->type_name("L");
  app.add_option("--screen", screen, "The screen that the game sees (1080x1920)")->type_name("WxH");
  app.add_option("--window", window, "The pixels drawn")->type_name("WxH");
  app.add_option("--data", options.dataFolder, "Where saved values live")->type_name("DIR");
  app.add_option("--config", options.configFile, "Replaces the built-in configuration")->check(CLI::ExistingFile);
  app.add_option("--resources", options.resourceFolder, "The baked resource tree")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed, "Seeds every random source, from 0 to 18446744073709551615")->type_name("N");
  // Each --set takes a single value; without that limit a vector option would also swallow the
  // arguments after it.
  app.add_option("--set", assignments, "A build switch or setting:" + settingNames)
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  try {
    app.parse(argc, argv);
    // The position in this list becomes the Host value, so its order has to match the enum's.
    options.host = Host(indexOfName("desktop, editor, android, wechat, oppo, kwai", host));
    options.screen = parseSize("--screen", screen);
    if (app.count("--window")) options.window = parseSize("--window", window);
    // Taken as text, so that parseSeed() decides what is valid. Without the option the seed stays
    // unset and the Engine picks one.
    if (app.count("--seed")) options.seed = parseSeed(seed);
    for (const std::string& assignment : assignments) addSetting(options, assignment);
  } catch (const CLI::Success& request) {
    // CLI11 reports a request such as --help by throwing. Success is itself a runtime_error, so it
    // has to be caught ahead of the general handler, or help would end as a failure.
    std::exit(app.exit(request));
  } catch (const std::runtime_error& error) {
    Log::error("{}", error.what());
    std::exit(kBadOptionExit);
  }
  return options;
}

Setting::Setting(const char* name, int& variable, int least, int most, std::optional<int> unset) {
  // Holds the variable by reference for as long as the table lives, so the variable must last as
  // long, as a static one does.
  add(name, [&variable, least, most, unset](const std::string& text) {
    const int value = decode<int>(Json::tryParse(text).value_or(Json(text)));
    // `unset` is one extra value allowed outside the range: with 1 to 5 and an unset of 0, 0
    // passes and 6 throws. An empty optional equals no int, so then the range alone decides. The
    // variable is written after the check, and a refused value leaves it as it was.
    if (value != unset && (value < least || value > most)) {
      throw DataError(unset ? format("{} is neither {} nor from {} to {}", value, *unset, least, most)
                            : format("{} is not from {} to {}", value, least, most));
    }
    variable = value;
  });
}

std::vector<std::string> Setting::names() {
  std::vector<std::string> all;
  for (const auto& setting : assigners()) all.push_back(setting.first);
  return all;
}

void Setting::add(const char* name, std::function<void(const std::string&)> assign) {
  // Registering a name again replaces its earlier function.
  assigners()[name] = std::move(assign);
}

void Setting::apply(const std::string& name, const std::string& value) {
  const auto found = assigners().find(name);
  if (found == assigners().end()) throw DataError(format("--set: there is no setting \"{}\"", name));
  try {
    found->second(value);
  } catch (const DataError& error) {
    // Thrown anew to put the setting's name in front, which the assigning function does not know.
    throw DataError(format("--set {}: {}", name, error.what()));
  }
}

}  // namespace calm
