// Measures the menu and every game in it against the speed and memory budgets: build/box_bench [KEY...]
// Run it on an idle machine. It exits with 1 when a figure is over its budget. The yardstick printed before and
// after the table says how fast the machine was meanwhile. The CPU column, the time of all threads for a frame, moves
// far less than the clock when others share the machine, so compare changes by it. "Sending CPU" is the drawing
// thread's own share: where it is near the frame, the picture waits on triangles being set up, not on pixels.
#include <chrono>
#include <cstdio>

#include "driver/Driver.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"

namespace calm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPlaySeconds = 15;
constexpr int kRounds = 5;

constexpr float kStartBudgetMs = 600, kFrameBudgetMs = 16.7f, kGrowthBudgetMiB = 10;
struct Budget {
  float logicMs, loadMs, residentMiB;
};
constexpr Budget kMenuBudget{1, INFINITY, 190}, kToyBudget{1, 100, 260}, kChallengeBudget{3, 300, 260};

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

Json measureMenu(Driver& driver, Clock::time_point launched) {
  driver.keys();
  drawNow();
  const float startMs = millisecondsSince(launched);
  return driver.bench(kPlaySeconds).set("startMs", startMs);
}

Json measureGame(Driver& driver, const std::string& key) {
  driver.keys();
  drawNow();
  longestFrameMs = 0;
  driver.launch(key);
  const float loadMs = longestFrameMs;
  const auto beforePicture = Clock::now();
  drawNow();
  const float pictureMs = millisecondsSince(beforePicture);
  const bool isToy = driver.state()["game"].asText().starts_with("ab") || key == "enterGame_jingXiDan";
  return driver.bench(kPlaySeconds).set("loadMs", loadMs).set("pictureMs", pictureMs).set("isToy", isToy);
}

Json measureRounds(Driver& driver) {
  Json resident;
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
  Driver driver;
  const Json figures = what == "keys"     ? Codec<std::vector<std::string>>::write(driver.keys())
                       : what == "menu"   ? measureMenu(driver, launched)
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

/// The yardstick that the budget was set against: three blended layers that fill the picture, without and with
/// multisampling, at 1.7 and 3.9 ms. Taken before and after the table, since the machine's speed moves with its load.
void printYardstick(const char* when) {
  for (const std::string scene : {"layers", "veils"}) {
    fmt::print("{} the table: {}", when, outputOf("drawing_bench", scene + " 100", "the yardstick " + scene));
  }
  std::fflush(stdout);
}

class Table {
 public:
  std::string cell(const Json& figure, float budget, int decimals = 1) {
    if (figure.isNull()) return "";
    const bool over = figure.asFloat() > budget;
    misses += over;
    return format("{:.{}f}{}", figure.asFloat(), decimals, over ? " (over)" : "");
  }

  void row(const std::string& name, const Json& figures, Budget budget) {
    print(name, cell(figures["frameMs"]["median"], INFINITY), cell(figures["frameMs"]["p99"], kFrameBudgetMs),
          cell(figures["cpuMs"], INFINITY), cell(figures["drawingMs"], INFINITY),
          cell(figures["logicMs"]["median"], budget.logicMs, 2), cell(figures["loadMs"], budget.loadMs, 0),
          cell(figures["pictureMs"], INFINITY, 0), figures["drawCalls"].dump(),
          cell(figures["rssMiB"], budget.residentMiB, 0));
  }

  static void print(const auto&... cells) {
    fmt::print("| {:20} | {:>9} | {:>11} | {:>9} | {:>12} | {:>11} | {:>10} | {:>13} | {:>5} | {:>10} |\n", cells...);
    std::fflush(stdout);
  }

  int misses = 0;
};

int report(std::vector<std::string> keys) {
  const bool whole = keys.empty();
  if (whole) keys = decode<std::vector<std::string>>(inChild("keys"));
  printYardstick("Before");
  Table table;
  Table::print("540x960; ms", "frame", "frame p99", "CPU", "sending CPU", "logic", "load", "first picture", "draws",
               "MiB");
  Table::print("---", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:");
  const Json menu = inChild("menu");
  table.row("menu", menu, kMenuBudget);
  for (const std::string& key : keys) {
    const Json figures = inChild(key);
    table.row(key, figures, figures["isToy"].asBool() ? kToyBudget : kChallengeBudget);
  }
  fmt::print("\nFrom the start of the process to the menu's first picture: {} ms\n",
             table.cell(menu["startMs"], kStartBudgetMs, 0));
  printYardstick("After");
  if (whole) {
    const Json resident = inChild("rounds");
    const float growth = resident[kRounds - 1].asFloat() - resident[0].asFloat();
    fmt::print("MiB after each visit to every game: {}; growth {}\n", resident.dump(),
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
