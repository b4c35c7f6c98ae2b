#pragma once

#include "engine/host/Options.h"
#include "engine/scene/Time.h"

namespace calm {

/// One run of the game. Its state is process-wide, so a process makes one Engine, once.
class Engine {
 public:
  /// Starts with an empty scene; Scene::load(0) boots the game.
  explicit Engine(Options options);
  Engine(const Engine&) = delete;
  /// Tells the components to quit, destroys every object and shuts the systems down.
  ~Engine();

  /// One frame of logic, `realSeconds` after the last. Drawing is apart: see Graphics.
  void advance(float realSeconds = Time::kFrame);
  /// Tells the components and silences the sound; the host stops advancing meanwhile.
  void setPaused(bool paused);

  /// Asks the host to end the run after this frame.
  static void quit(int exitCode = 0);
  static std::optional<int> exitCode();
  static bool paused();
  /// Opens a new picture: forgets the drawn poses and runs Phase::BeforeDraw.
  static void beginPicture();
};

}  // namespace calm
