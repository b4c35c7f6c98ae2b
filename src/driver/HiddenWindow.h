#pragma once

#include <SDL.h>

#include "engine/render/Texture.h"

namespace calm {

/// A window without a display, made before the game, whose GL context the pictures use to the last. Without a GL
/// driver it stays false.
class HiddenWindow {
 public:
  explicit HiddenWindow(Int2 pixels);
  ~HiddenWindow();
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  explicit operator bool() const { return context_; }

  Int2 pixels() const { return pixels_; }
  /// What the window's own pixels hold now.
  Bitmap read() const;
  void swap();
  /// Clears the window once, shows it and waits until it is shown.
  void showEmpty();
  int swaps() const { return swaps_; }

 private:
  Int2 pixels_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int swaps_ = 0;
};

}  // namespace calm
