// Times the shell's own screens at 540x960: the menu in a fast scroll, and a full bar through to the confetti.
// With a folder as its argument it leaves a picture of every quarter second there.
#include <chrono>
#include <ctime>

#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "shell/RankUI.h"

using namespace calm;

int main(int argc, char** argv) {
  Log::setPrintedLevel(Log::Level::Error);
  Driver game;
  const auto measure = [&](const char* name, int frames, const std::function<void(int)>& act) {
    std::vector<double> milliseconds;
    const std::clock_t cpuStart = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
      act(frame);
      const auto start = std::chrono::steady_clock::now();
      game.frames();
      Graphics::draw();
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (argc > 1 && frame % 15 == 7) game.shot(format("{}/{}-{:03}.png", argv[1], name, frame));
    }
    std::ranges::sort(milliseconds);
    fmt::print("{}: median {:.1f} ms, p99 {:.1f} ms, {:.1f} ms of CPU a frame on all threads, {} draw calls\n", name,
               milliseconds[frames / 2], milliseconds[frames * 99 / 100],
               1000. * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / frames, Graphics::drawCalls());
  };

  const std::vector<std::string> keys = game.keys();
  fmt::print("{} games\n", keys.size());
  Graphics::draw();
  InputDevice::mouseMove(Screen::size() / 2.f);
  measure("menu", 300, [](int) { InputDevice::mouseWheel(-0.25f); });
  game.launch("enterGame_paoMo");
  measure("game", 60, [](int) {});
  RankUI::Instance()->AddJieYaJinDuTiao(RankUI::kFull);
  measure("popup", 420, [](int) {});
}
