#include "minigames/tuYa/tuYa_DrawLines.h"

#include "engine/input/Input.h"

namespace calm {
namespace {

constexpr Pixel kInk{0, 0, 0, 255};
constexpr Pixel kErased{0, 0, 0, 0};
constexpr int kEraseReach = 3;
constexpr int kSecondaryButton = 1;

}  // namespace

void tuYa_DrawLines::onStart() {
  // A copy of its own, so that the picture's resource stays as it is for whoever else shows it.
  canvasTexture = Texture::create(drawingImage->texture->bitmap());
  drawingImage->texture = canvasTexture;
  canvasColors = canvasTexture->bitmap().pixels;
  drawingPoints.clear();
  drawnPoints = 0;
  isDrawing = false;
}

void tuYa_DrawLines::onPointerDown(const PointerEvent& event) {
  drawingPoints.push_back(fractionOf(event.position));
  isDrawing = true;
}

void tuYa_DrawLines::onDrag(const PointerEvent& event) { drawingPoints.push_back(fractionOf(event.position)); }

void tuYa_DrawLines::onUpdate() {
  // The pointer events come from the primary button and fingers only.
  if (Input::buttonPressed(kSecondaryButton)) {
    const std::optional<Vec2> local = localPointAt(object(), Input::pointer());
    if (local && object()->rect().contains(*local)) EraseLine(fractionOf(Input::pointer()));
  }
  if (!isDrawing) return;
  DrawLine();
  Bitmap& texels = canvasTexture->edit(0, 0, canvasTexture->width(), canvasTexture->height());
  texels.pixels = canvasColors;
  canvasTexture->apply();
}

// Each segment is drawn once: drawn again in every frame, as lines are kept, it would paint over what was erased.
void tuYa_DrawLines::DrawLine() {
  for (std::size_t i = std::max<std::size_t>(drawnPoints, 1); i < drawingPoints.size(); ++i) {
    for (const Int2& texel : BresenhamLine(drawingPoints[i - 1], drawingPoints[i])) paint(texel, kInk);
  }
  drawnPoints = drawingPoints.size();
}

void tuYa_DrawLines::EraseLine(Vec2 erasePos) {
  const Vec2 size = drawingImage->object()->size();
  const Int2 centre(int(erasePos.x * size.x), int(erasePos.y * size.y));
  for (int x = centre.x - kEraseReach; x <= centre.x + kEraseReach; ++x) {
    for (int y = centre.y - kEraseReach; y <= centre.y + kEraseReach; ++y) paint({x, y}, kErased);
  }
}

std::vector<Int2> tuYa_DrawLines::BresenhamLine(Vec2 start, Vec2 end) const {
  const Vec2 size = rectangle();
  int x0 = int(start.x * size.x), y0 = int(start.y * size.y), x1 = int(end.x * size.x), y1 = int(end.y * size.y);
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  const bool backwards = x0 > x1;
  if (backwards) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0, dy = std::abs(y1 - y0), ystep = y0 < y1 ? 1 : -1;
  int error = dx / 2, y = y0;
  std::vector<Int2> texels;
  texels.reserve(std::size_t(dx) + 1);
  for (int x = x0; x <= x1; ++x) {
    texels.push_back(steep ? Int2(y, x) : Int2(x, y));
    error -= dy;
    if (error < 0) {
      y += ystep;
      error += dx;
    }
  }
  if (backwards) std::ranges::reverse(texels);
  return texels;
}

void tuYa_DrawLines::paint(Int2 texel, Pixel pixel) {
  // A drag that runs off the texture would otherwise reach the next row, or past the last one.
  const int width = canvasTexture->width(), height = canvasTexture->height();
  if (texel.x < 0 || texel.y < 0 || texel.x >= width || texel.y >= height) return;
  canvasColors[std::size_t(texel.y) * std::size_t(width) + std::size_t(texel.x)] = pixel;
}

CALM_COMPONENT(tuYa_DrawLines) { FIELDS(drawingImage, canvasTexture, drawingPoints, isDrawing); }

/// The root of the drawing, which does nothing of its own.
class enterGame_tuYa : public Component {};

CALM_COMPONENT(enterGame_tuYa) {}

}  // namespace calm
