/*
 * Opens an offscreen SDL window with an OpenGL ES context, reads back its pixels and counts its
 * swaps.
 */
#include "driver/HiddenWindow.h"

#include "engine/render/gl/Gl.h"

namespace calm {

HiddenWindow::HiddenWindow(Int2 pixels) : pixels_(pixels) {
  // SDL chooses its video driver inside SDL_Init, so the hint must come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A failure here or below leaves context_ null, which operator bool reports as false.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  window_ = SDL_CreateWindow("", 0, 0, pixels.x, pixels.y, SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
}

HiddenWindow::~HiddenWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Bitmap HiddenWindow::read() const {
  Bitmap shown(pixels_.x, pixels_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL returns the bottom row first.
  glReadPixels(0, 0, pixels_.x, pixels_.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
  return shown;
}

void HiddenWindow::swap() {
  SDL_GL_SwapWindow(window_);
  ++swaps_;
}

void HiddenWindow::showEmpty() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // This empty picture counts in swaps() too.
  swap();
  glFinish();
}

}  // namespace calm
