// Measures the menu and every game in it against the speed and memory budgets: build/box_bench [KEY...]
// Every timing is judged as a multiple of the yardstick, `layers` from the drawing benchmark, timed before and after
// the table in the same run; the slower of the two counts, since a busy machine is slower at everything by about as
// much. Load times, the start and memory keep budgets of their own. A row with a figure over its budget is measured
// twice more and judged by the median of the three. It exits with 1 when a figure is over its budget. The CPU column,
// the time of all threads for a frame, moves far less than the clock when others share the machine, so compare
// changes by it. "Sending CPU" is the drawing thread's own share: where it is near the frame, the picture waits on
// triangles being set up, not on pixels. The logic's p99 has no budget of its own, but shows a hitch in the game's
// rules, such as a sound decoded in the frame that starts it, which the drawing's p99 may hide.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>

#include "driver/Driver.h"
#include "driver/HiddenWindow.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"

namespace calm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPlaySeconds = 15;
constexpr int kRounds = 5;
/// Left alone: how long the game settles, and how long its pictures are counted.
constexpr float kSettleSeconds = 4, kIdleSeconds = 10;
constexpr Int2 kBenchPixels{540, 960};
/// A window of another shape than the screen's, and one of the screen's own at the same height.
constexpr Int2 kWide{1920, 1080}, kPortrait{607, 1080};
constexpr std::array<const char*, 2> kLeftAlone{"enterGame_jingZi", "enterGame_shaiZi"};

constexpr int kRunsOfARowOver = 3;
constexpr float kStartBudgetMs = 600, kGrowthBudgetMiB = 20;
/// Timings as multiples of the yardstick: where it takes 1.7 ms, a frame's p99 may take 16.7 ms, the logic of the
/// menu or a toy 1 ms and that of a challenge 3 ms.
constexpr float kFrameRatio = 9.8f, kToyLogicRatio = 0.6f, kChallengeLogicRatio = 1.8f;
struct Budget {
  float logicRatio, loadMs, residentMiB;
};
constexpr Budget kMenuBudget{kToyLogicRatio, INFINITY, 190}, kToyBudget{kToyLogicRatio, 100, 260},
    kChallengeBudget{kChallengeLogicRatio, 300, 260};

float millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

// A template is loaded and instantiated within one frame, which is by far the longest of the launch.
Clock::time_point frameStart;
float longestFrameMs = 0;
const FrameHook starting(Phase::Input, [] { frameStart = Clock::now(); });
const FrameHook ending(Phase::Sound, [] { longestFrameMs = std::max(longestFrameMs, millisecondsSince(frameStart)); });

void drawNow() {
  Graphics::draw();
  Graphics::finish();
}

// What the child processes measure. Each row has a process of its own, so that it pays its own memory and loading.

/// Whether the menu offers the game: the bake lists the menu's names, and the registry names the keys.
bool isInTheMenu(const std::string& key) {
  const std::string baked = executableFolder() + "/resources/";
  const Json order = Json::tryParse(readFile(baked + "jieYaGameIndexAndLock.json").value_or("")).value_or(Json());
  const Json registry = Json::tryParse(readFile(baked + "registry.json").value_or("")).value_or(Json());
  if (!order["models"].isArray() || !registry.isObject()) return false;
  const Json& name = registry[key]["name"];
  return std::ranges::any_of(order["models"].items(), [&](const Json& model) { return model["key"] == name; });
}

/// "Games/KEY" names the older menu's toy of that key, also where the menu has a game of the same key.
constexpr std::string_view kOlderShelf = "Games/";

std::string keyOf(const std::string& what) {
  return what.starts_with(kOlderShelf) ? what.substr(kOlderShelf.size()) : what;
}

/// A toy that only the older menu offers, which the bake stores under "Games/" by its key alone. Where the menu's
/// game has the same key, that game is the one measured, unless the toy is named as "Games/KEY".
bool isOlderToy(const std::string& what) {
  const std::string key = keyOf(what);
  return std::filesystem::exists(executableFolder() + "/resources/Games/" + key + ".template") &&
         (what.starts_with(kOlderShelf) || !isInTheMenu(key));
}

Json measureGame(Driver& driver, const std::string& what) {
  driver.keys();
  drawNow();
  longestFrameMs = 0;
  driver.launch(keyOf(what));
  const float loadMs = longestFrameMs;
  const auto beforePicture = Clock::now();
  drawNow();
  const float pictureMs = millisecondsSince(beforePicture);
  const bool isToy =
      driver.state()["game"].asText().starts_with("ab") || what == "enterGame_jingXiDan" || isOlderToy(what);
  return driver.bench(kPlaySeconds).set("loadMs", loadMs).set("pictureMs", pictureMs).set("isToy", isToy);
}

/// The floor for the start: a window of its own that is cleared once and shown, from the start of the process.
Json measureEmptyWindow(Clock::time_point launched) {
  HiddenWindow window(kBenchPixels);
  if (!window) throw std::runtime_error("no GL window without a display");
  window.showEmpty();
  return Json::object({{"startMs", millisecondsSince(launched)}});
}

/// Where the window shows the screen, as the game's own window places it.
Rect screenArea(Int2 window) {
  const Vec2 screen(options().screen);
  const Vec2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.f);
  const Vec2 corner = glm::floor((Vec2(window) - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

/// The start as the game's own window makes it: the engine and the menu's first frame on another thread while the
/// window opens, then pictures until the first one is shown.
Json measureMenu(Clock::time_point launched) {
  std::optional<HiddenWindow> window;
  std::optional<Driver> driver;
  std::future<void> firstFrame = std::async(std::launch::async, [&] {
    driver.emplace(Options{});
    driver->frames();
  });
  window.emplace(kBenchPixels);
  firstFrame.get();
  if (!*window) throw std::runtime_error("no GL window without a display");
  const Rect area = screenArea(kBenchPixels);
  for (bool first = true; window->swaps() == 0; first = false) {
    if (!first) driver->frames();
    Graphics::present(area, [&] { window->swap(); });
  }
  Graphics::finish();
  const float startMs = millisecondsSince(launched);
  driver->keys();
  return driver->bench(kPlaySeconds).set("startMs", startMs);
}

/// The menu, or a game, left alone in a window of `pixels`: how many pictures it draws, and what the process spends.
Json measureIdle(const std::string& key, Int2 pixels) {
  HiddenWindow window(pixels);
  if (!window) throw std::runtime_error("no GL window without a display");
  Options options;
  options.window = pixels;
  if (isOlderToy(key)) options.settings["isNewUI"] = "false";
  Driver driver(std::move(options));
  driver.keys();
  if (key != "menu") driver.launch(keyOf(key));
  const Rect area = screenArea(pixels);
  auto present = [&](float seconds) {
    for (int left = int(std::round(seconds / Time::kFrame)); left > 0; --left) {
      driver.frames();
      Graphics::present(area, [&] { window.swap(); });
    }
  };
  // What a player sees once the game has settled and no one has touched it for a while.
  present(kSettleSeconds);
  const int drawnBefore = Graphics::picturesDrawn(), swapsBefore = window.swaps();
  const std::clock_t cpuStart = std::clock();
  const auto start = Clock::now();
  present(kIdleSeconds);
  Graphics::finish();
  const float wallMs = millisecondsSince(start);
  const float cpuMs = 1000.f * float(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  return Json::object({{"pictures", Graphics::picturesDrawn() - drawnBefore},
                       {"swaps", window.swaps() - swapsBefore},
                       {"cpuMsPerFrame", std::round(cpuMs / (kIdleSeconds / Time::kFrame) * 100) / 100},
                       {"wallMs", std::round(wallMs)}});
}

Json measureRounds(Driver& driver) {
  Json resident;
  driver.keys();
  resident.push(driver.bench(0)["rssMiB"]);
  for (int round = 0; round < kRounds; ++round) {
    for (const std::string& key : driver.keys()) {
      driver.launch(key);
      driver.bench(1);
      driver.home();
    }
    resident.push(driver.bench(0)["rssMiB"]);
  }
  return resident;
}

int measure(const std::string& what, Clock::time_point launched) {
  Log::setPrintedLevel(Log::Level::Error);
  if (what == "empty window") {
    std::puts(measureEmptyWindow(launched).dump().c_str());
    return 0;
  }
  if (what == "menu") {
    std::puts(measureMenu(launched).dump().c_str());
    return 0;
  }
  if (what.starts_with("idle ")) {
    // idle KEY WxH
    const std::size_t space = what.rfind(' ');
    const std::string key = what.substr(5, space - 5), size = what.substr(space + 1);
    const Int2 pixels(std::stoi(size), std::stoi(size.substr(size.find('x') + 1)));
    std::puts(measureIdle(key, pixels).dump().c_str());
    return 0;
  }
  Options options;
  if (isOlderToy(what)) options.settings["isNewUI"] = "false";
  Driver driver(std::move(options));
  const Json figures = what == "keys"     ? Codec<std::vector<std::string>>::write(driver.keys())
                       : what == "rounds" ? measureRounds(driver)
                                          : measureGame(driver, what);
  std::puts(figures.dump().c_str());
  return 0;
}

/// Runs one of the benchmarks beside this one and returns what it printed.
std::string outputOf(const std::string& program, const std::string& arguments, const std::string& what) {
  const std::string command = format("exec '{}/{}' {} 2>/dev/null", executableFolder(), program, arguments);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += char(c);
  if (pclose(pipe) != 0) throw std::runtime_error("measuring " + what + " failed");
  return output;
}

Json inChild(const std::string& what) {
  const std::int64_t now = Clock::now().time_since_epoch().count();
  return Json::parse(outputOf("box_bench", format("--measure '{}' {}", what, now), what));
}

/// The yardstick: the median of three blended layers that fill the picture, in ms. The same with multisampling,
/// `veils`, is printed beside it.
float measureYardstick(const char* when) {
  float layers = 0;
  for (const std::string scene : {"layers", "veils"}) {
    const std::string line = outputOf("drawing_bench", scene + " 100", "the yardstick " + scene);
    fmt::print("{} the table: {}", when, line);
    const std::size_t median = line.find("median");
    if (median == std::string::npos) throw std::runtime_error("the yardstick printed no median: " + line);
    if (scene == "layers") layers = std::stof(line.substr(median + 6));
  }
  std::fflush(stdout);
  return layers;
}

/// Figure by figure, the median of several runs of one row.
Json medianOf(const std::vector<Json>& runs) {
  const Json& first = runs.front();
  if (first.isObject()) {
    Json median = Json::object();
    for (const auto& [name, value] : first.members()) {
      std::vector<Json> each;
      for (const Json& run : runs) each.push_back(run[name]);
      median.set(name, medianOf(each));
    }
    return median;
  }
  if (!first.isNumber()) return first;
  std::vector<double> values;
  for (const Json& run : runs) values.push_back(run.asDouble());
  std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
  return values[values.size() / 2];
}

struct Row {
  std::string name;
  Json figures;
  Budget budget;
  int runs = 1;
};

class Table {
 public:
  explicit Table(float yardstickMs) : yardstickMs_(yardstickMs) {}

  static bool isOver(const Json& figure, float budget) { return !figure.isNull() && figure.asFloat() > budget; }

  /// Whether any figure of the row is over its budget.
  bool isOver(const Row& row) const {
    const Json& figures = row.figures;
    return isOver(figures["frameMs"]["p99"], kFrameRatio * yardstickMs_) ||
           isOver(figures["logicMs"]["median"], row.budget.logicRatio * yardstickMs_) ||
           isOver(figures["loadMs"], row.budget.loadMs) || isOver(figures["startMs"], kStartBudgetMs) ||
           isOver(figures["rssMiB"], row.budget.residentMiB);
  }

  std::string cell(const Json& figure, float budget, int decimals = 1) {
    if (figure.isNull()) return "";
    const bool over = isOver(figure, budget);
    misses += over;
    return format("{:.{}f}{}", figure.asFloat(), decimals, over ? " (over)" : "");
  }

  /// A timing with its multiple of the yardstick, judged by that.
  std::string ratioCell(const Json& figure, float ratioBudget, int decimals) {
    if (figure.isNull()) return "";
    const float ratio = figure.asFloat() / yardstickMs_;
    const bool over = ratio > ratioBudget;
    misses += over;
    return format("{:.{}f} = {:.2f}x{}", figure.asFloat(), decimals, ratio, over ? " (over)" : "");
  }

  void row(const Row& row) {
    const Json& figures = row.figures;
    print(row.runs > 1 ? format("{} (median of {})", row.name, row.runs) : row.name,
          cell(figures["frameMs"]["median"], INFINITY), ratioCell(figures["frameMs"]["p99"], kFrameRatio, 1),
          cell(figures["cpuMs"], INFINITY), cell(figures["drawingMs"], INFINITY),
          ratioCell(figures["logicMs"]["median"], row.budget.logicRatio, 2),
          ratioCell(figures["logicMs"]["p99"], INFINITY, 2), cell(figures["loadMs"], row.budget.loadMs, 0),
          cell(figures["pictureMs"], INFINITY, 0), figures["drawCalls"].dump(),
          cell(figures["rssMiB"], row.budget.residentMiB, 0));
  }

  static void printIdle(const auto&... cells) {
    fmt::print("| {:30} | {:>16} | {:>16} | {:>16} |\n", cells...);
    std::fflush(stdout);
  }

  static void print(const auto&... cells) {
    fmt::print("| {:30} | {:>9} | {:>24} | {:>9} | {:>12} | {:>24} | {:>16} | {:>10} | {:>13} | {:>5} | {:>10} |\n",
               cells...);
    std::fflush(stdout);
  }

  int misses = 0;

 private:
  float yardstickMs_;
};

int report(std::vector<std::string> keys) {
  const bool whole = keys.empty();
  if (whole) keys = decode<std::vector<std::string>>(inChild("keys"));
  const float before = measureYardstick("Before");
  std::vector<Row> rows{{"menu", inChild("menu"), kMenuBudget}};
  for (const std::string& key : keys) {
    const Json figures = inChild(key);
    rows.push_back({key, figures, figures["isToy"].asBool() ? kToyBudget : kChallengeBudget});
  }
  // The yardstick after can only be slower, so a row within the budgets now stays within them.
  for (Row& row : rows) {
    if (!Table(before).isOver(row)) continue;
    std::vector<Json> runs{row.figures};
    while (int(runs.size()) < kRunsOfARowOver) runs.push_back(inChild(row.name));
    row.figures = medianOf(runs);
    row.runs = kRunsOfARowOver;
  }
  const float after = measureYardstick("After");
  const float yardstick = std::max(before, after);

  fmt::print(
      "\nJudged against the slower yardstick, {:.2f} ms: a frame's p99 up to {}x, logic up to {}x (the menu and "
      "toys) or {}x (challenges)\n",
      yardstick, kFrameRatio, kToyLogicRatio, kChallengeLogicRatio);
  Table table(yardstick);
  Table::print("540x960; ms", "frame", "frame p99", "CPU", "sending CPU", "logic", "logic p99", "load", "first picture",
               "draws", "MiB");
  Table::print("---", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:");
  for (const Row& row : rows) table.row(row);
  const float emptyMs = inChild("empty window")["startMs"].asFloat();
  fmt::print(
      "\nFrom the start of the process to the menu's first picture: {} ms, {:.2f}x the {:.0f} ms of an empty "
      "window\n",
      table.cell(rows.front().figures["startMs"], kStartBudgetMs, 0),
      rows.front().figures["startMs"].asFloat() / emptyMs, emptyMs);

  // The menu and the games whose pictures hold the most that moves, left alone in a window of the screen's shape
  // and in one of another shape with margins beside it.
  std::vector<std::string> idle{"menu"};
  if (whole)
    idle.insert(idle.end(), kLeftAlone.begin(), kLeftAlone.end());
  else
    idle.insert(idle.end(), keys.begin(), keys.end());
  fmt::print("\nLeft alone for {:.0f} s: pictures drawn (CPU ms a frame)\n", kIdleSeconds);
  Table::printIdle("", format("{}x{}", kWide.x, kWide.y), format("{}x{}", kPortrait.x, kPortrait.y), "wide / portrait");
  Table::printIdle("---", "--:", "--:", "--:");
  for (const std::string& key : idle) {
    const Json wide = inChild(format("idle {} {}x{}", key, kWide.x, kWide.y));
    const Json portrait = inChild(format("idle {} {}x{}", key, kPortrait.x, kPortrait.y));
    const auto figure = [](const Json& run) {
      return format("{} ({:.2f})", run["pictures"].asInt(), run["cpuMsPerFrame"].asFloat());
    };
    Table::printIdle(
        key, figure(wide), figure(portrait),
        format("{:.2f}", wide["cpuMsPerFrame"].asFloat() / std::max(portrait["cpuMsPerFrame"].asFloat(), 0.01f)));
  }

  if (whole) {
    const Json resident = inChild("rounds");
    const float growth = resident[kRounds].asFloat() - resident[0].asFloat();
    fmt::print("\nMiB at the menu before any game and after each visit to every game: {}; growth {}\n", resident.dump(),
               table.cell(growth, kGrowthBudgetMiB));
  }
  return table.misses > 0;
}

}  // namespace
}  // namespace calm

int main(int argc, char** argv) try {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() != 3 || words[0] != "--measure") return calm::report(words);
  return calm::measure(words[1], calm::Clock::time_point(calm::Clock::duration(std::stoll(words[2]))));
} catch (const std::exception& error) {
  calm::Log::error("{}", error.what());
  return 2;
}
