#include <cstdio>

#include "engine/host/Window.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  using namespace calm;
  const Options options = Options::fromCommandLine(argc, argv, "Calmbox: a box of small games for calming down");
  try {
    Window window(options, options.language.starts_with("zh") ? "放空小盒" : "Calmbox");
    Engine engine(options);
    window.setIcon("kit/appIcon");
    Scene::loadFirst();
    return window.run(engine);
  } catch (const std::exception& error) {
    fmt::print(stderr, "calmbox: {}\n", error.what());
    return 1;
  }
}
