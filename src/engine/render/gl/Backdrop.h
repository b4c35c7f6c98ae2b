#pragma once

#include "engine/render/gl/Surface.h"

namespace calm::gl {

/// Beside the screen, in a window of another shape: the game's own picture, blurred and drawn out from its edges,
/// and shaded a little away from the screen, so that the game sits in its own world. Drawn at a fraction of the
/// window's resolution, which the blur does not miss.
class Backdrop {
 public:
  Backdrop();

  /// Covers the window's framebuffer, which is bound, outside `corner` and the picture's size.
  void draw(Surface& picture, Int2 window, Int2 corner);

 private:
  struct Level {
    Int2 size;
    TextureName texture;
    Framebuffer framebuffer;
  };

  static Level makeLevel(Int2 size);
  /// Covers a target of that size, from its lower left corner, with the whole picture.
  void stretch(GLuint picture, Int2 size);

  Program program_, stretching_;
  VertexArray noAttributes_;
  Sampler smooth_;
  /// The picture halved again and again, then what is drawn beside it.
  std::vector<Level> levels_;
  std::optional<Level> beside_;
};

/// Puts the screen's picture into the window's framebuffer by drawing it texel for texel. The same as a blit, but in a
/// software rasteriser a blit into the window goes through shaders of its own, which take longer to build for the
/// first picture than this one.
class WindowCopy {
 public:
  WindowCopy();

  /// Into the framebuffer that is bound, whose size is `window`, with the picture's corner at `corner`.
  void draw(Surface& picture, Int2 window, Int2 corner, PixelBox part);

 private:
  Program program_;
  VertexArray noAttributes_;
  Sampler nearest_;
};

}  // namespace calm::gl
