#pragma once

#include "engine/render/Camera.h"
#include "engine/render/TextureState.h"

/// Draws the scene. Without a window, the first call makes an off-screen GL context of options().window pixels.
namespace calm::Graphics {

/// Draws the current state into the off-screen picture, once the last picture has been drawn to its end. Throws
/// std::runtime_error without GL.
void draw();
/// Waits until everything asked for so far has been drawn.
void finish();
/// Draws and reads the picture back.
Bitmap capture();
/// What one camera sees, enabled or not, at any size.
Bitmap capture(const Camera& camera, Int2 size);
/// In the last picture.
int drawCalls();

/// For the window, whose GL context is current: draws a picture for `area` of its pixels, and before that shows the
/// last one there and calls `swap`. A picture is thus shown one frame late, and drawn meanwhile. A picture that would
/// show nothing new is not drawn: the last one is shown if it has not been yet, and otherwise nothing is done.
void present(Rect area, const Action& swap);
/// A pane of the window over the screen's area alone, with a surface of its own: `use(true)` makes that surface the
/// one drawn into and `swap` shows it; `use(false)` returns to the window's own surface.
struct Pane {
  std::function<void(bool pane)> use;
  Action swap;
  /// Where set, shows `part` of the picture in the pane without GL, from its pixels as the picture holds them, rows
  /// from the bottom. Where GL draws on the CPU, the picture is in memory already, and reading back the part that
  /// changed costs less than having the whole surface sent.
  std::function<void(std::span<const Pixel> pixels, PixelBox part)> put;
};
/// Whether the GL draws on the CPU, into memory that it reads back at once: only then is a pane's `put` worth having.
bool drawsOnTheCpu();
/// As above, for a window that shows the screen's pictures through `pane`, and its own surface only for the margins
/// beside it: a picture then sends the display the screen's pixels, not the whole window's.
void present(Rect area, const Action& swap, const Pane& pane);
/// For the window, whose pixels have been lost, as when it is uncovered: the next present() shows the last picture
/// again, even if nothing has changed.
void reshow();
/// How many pictures present() has drawn, whole or in part, since the start: a still window draws none.
int picturesDrawn();
/// For the window, just before its GL context goes: under the leak checker, keeps the GL driver loaded to the end, so
/// that the few allocations it holds in its own globals are not reported as ours.
void releasingContext();

}  // namespace calm::Graphics
