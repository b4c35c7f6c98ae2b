#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace calm {

/// Draws a finger's drag into a picture's texture as black lines, and erases a small square under the secondary
/// mouse button. The picture's rectangle is expected to cover the screen from its lower-left corner, with one texel
/// to a pixel; nothing outside the texture is ever written.
class tuYa_DrawLines : public Component, public PressHandler, public DragHandler {
 public:
  Ref<TextureImage> drawingImage;
  Asset<Texture> canvasTexture;
  /// Row by row from the bottom: texel (x, y) is element x + y * the texture's width.
  std::vector<Pixel> canvasColors;
  /// Every point of every drag, as fractions of the rectangle; they are joined in order.
  std::vector<Vec2> drawingPoints;
  bool isDrawing = false;

  /// Draws the segments between the points that have come since the last time.
  void DrawLine();
  /// Clears the 7 by 7 texels around the point, given as fractions of the rectangle.
  void EraseLine(Vec2 erasePos);
  /// The texels from `start` to `end`, both fractions of the rectangle, in that order.
  std::vector<Int2> BresenhamLine(Vec2 start, Vec2 end) const;

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void onStart() override;
  void onUpdate() override;

  Vec2 rectangle() const { return object()->size(); }
  Vec2 fractionOf(Vec2 screenPoint) const { return screenPoint / rectangle(); }
  /// Writes the texel when it lies inside the texture.
  void paint(Int2 texel, Pixel pixel);

  std::size_t drawnPoints = 0;
};

}  // namespace calm
