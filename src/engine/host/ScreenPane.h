#pragma once

#include <memory>

#include <span>
#include <vector>

#include "engine/render/TextureState.h"

struct SDL_Window;
union SDL_Event;

namespace calm {

/// A window of its own inside the desktop window, over the screen's area alone, with a GL surface of its own. Where
/// the window is wider or taller than the screen, a picture that changes only the screen is shown through the pane,
/// and only its pixels go to the display, not the margins' too. The window's GL context draws into both.
class ScreenPane {
 public:
  /// Null where the window system has no such panes, or where GL cannot draw into one and keep its pixels.
  static std::unique_ptr<ScreenPane> inside(SDL_Window* window);
  ScreenPane(const ScreenPane&) = delete;
  ~ScreenPane();

  /// Lays it over `area` of a window of `window` pixels, counted from the lower left as GL counts them, and shows
  /// it. Tells whether it already lay there, so that it still shows the last picture drawn into it.
  bool place(Rect area, Int2 window);
  /// The window then shows its own surface whole.
  void hide();
  bool shown() const { return shown_; }
  /// Makes the pane's surface, or else the window's own, the one that GL draws into and swaps.
  void use(bool pane) const;
  /// Shows what has been drawn into the pane's surface.
  void swap() const;
  /// Whether put() can show pixels in it without GL, as the display takes them.
  bool puts() const;
  /// Shows `part` of the pane, counted from its lower left, from pixels of the picture, rows from the bottom.
  void put(std::span<const Pixel> pixels, PixelBox part);
  /// Whether the event tells that the pane's pixels were lost, as when it is uncovered.
  bool isExposedBy(const SDL_Event& event) const;

  /// A picture's pixels of `size`, rows from the bottom, as the display takes them in put(): rows from the top, each
  /// pixel a word of blue, green and red from the low byte up, and the alpha, which it does not show, above them.
  static void toDisplayRows(std::span<const Pixel> pixels, Int2 size, std::vector<std::uint32_t>& rows);

 private:
  struct Handles;
  explicit ScreenPane(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  /// Rows from the top, in the display's order of bytes.
  std::vector<std::uint32_t> rows_;
  Int2 low_{-1}, size_{-1};
  bool shown_ = false;
};

}  // namespace calm
