#include <cstdio>
#include <future>
#include <optional>

#include "engine/host/Window.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  using namespace calm;
  const Options options = Options::fromCommandLine(argc, argv, "Calmbox: a box of small games for calming down");
  try {
    Window::requireDisplay();
    // Opening the window is mostly loading the GL driver, and touches nothing of the engine's. Meanwhile another
    // thread starts the engine and runs the menu's first frame, which touch neither the display nor GL: the window
    // draws that frame as soon as it is open. The engine goes before the window, whose context its pictures need.
    std::optional<Window> window;
    std::optional<Engine> engine;
    Bitmap icon;
    std::future<void> firstFrame = std::async(std::launch::async, [&] {
      engine.emplace(options);
      icon = Window::iconPixels("kit/appIcon");
      Scene::loadFirst();
      engine->advance();
    });
    try {
      window.emplace(options, options.language.starts_with("zh") ? "放空小盒" : "Calmbox");
    } catch (...) {
      firstFrame.wait();
      throw;
    }
    firstFrame.get();
    window->setIcon(icon);
    return window->run(*engine, true);
  } catch (const std::exception& error) {
    fmt::print(stderr, "calmbox: {}\n", error.what());
    return 1;
  }
}
