#pragma once

#include "engine/host/Engine.h"
#include "engine/render/Texture.h"

struct SDL_Window;
union SDL_Event;

namespace calm {

class ScreenPane;

/// The desktop window: it shows the game's screen as large as fits, and passes the devices' input on.
/// Make it before the Engine, whose pictures need its GL context to the last.
class Window {
 public:
  /// Throws std::runtime_error, with one line for the player, when there is no display or no GL.
  Window(const Options& options, const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  /// Throws as the constructor does when there is plainly no display, before anything else is begun.
  static void requireDisplay();
  /// The pixels of the sprite at `path` for setIcon, read without the window, so that another thread may read them
  /// while it opens. Empty, and logged, when the sprite is missing.
  static Bitmap iconPixels(const std::string& path);
  void setIcon(const Bitmap& icon);
  /// Plays at 60 frames a second until the player or the game ends the run. Returns the exit code. Where the engine
  /// has already advanced the first frame, that frame is shown at once.
  int run(Engine& engine, bool firstFrameAdvanced = false);

 private:
  /// Where the screen lies in a window of that size.
  Rect screenArea(Int2 windowSize) const;
  /// From fractions of the window, y down, to screen pixels.
  Vec2 toScreen(Vec2 fraction) const;
  void moveMouse(int x, int y) const;
  void handle(const SDL_Event& event);
  void handleWindow(int change);
  void waitWhileHidden(Engine& engine);
  void show();
  [[noreturn]] void fail(const std::string& what);

  Int2 screen_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  /// Over the screen's area, where the window also shows margins: made when first needed.
  std::unique_ptr<ScreenPane> pane_;
  bool closed_ = false, hidden_ = false, swapped_ = false, triedPane_ = false;
};

}  // namespace calm
