/*
 * Rubs a mask texture with a finger. Each start restores the mask from its origin picture, then
 * onUpdate casts a ray through the first touch and rub stamps the eraser texture from the last hit
 * to the new one. hitPrima carries the last hit between frames, and the mask is applied once after
 * all the frame's stamps.
 */
#include "gameplay/erase/ErasedMaterialMapTool.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

namespace calm {

CALM_COMPONENT(ErasedMaterialMapTool) {
  FIELDS(erasedMaterialMap, erasedMaterialOriginMap, eraserTexture, precisione, pixelUV);
  HANDLERS(DisegnaSfondo);
}

namespace {

constexpr int kPixelsPerStamp = 3;

Int2 sizeOf(const Texture& texture) { return {texture.width(), texture.height()}; }

}  // namespace

void ErasedMaterialMapTool::onLoaded() {
  if (!erasedMaterialMap || !erasedMaterialOriginMap || !eraserTexture) throw DataError("needs all three textures");
  // DisegnaSfondo copies the origin's pixels over the whole mask, which needs equal sizes, and an
  // origin that was itself the mask would be rubbed away too.
  if (erasedMaterialMap == erasedMaterialOriginMap || sizeOf(*erasedMaterialMap) != sizeOf(*erasedMaterialOriginMap)) {
    throw DataError("the mask and its origin must be two pictures of one size");
  }
}

void ErasedMaterialMapTool::onStart() {
  telecamera = Camera::main();
  DisegnaSfondo();
}

void ErasedMaterialMapTool::DisegnaSfondo() {
  const Int2 size = sizeOf(*erasedMaterialMap);
  erasedMaterialMap->edit(0, 0, size.x, size.y).pixels = erasedMaterialOriginMap->bitmap().pixels;
  erasedMaterialMap->apply();
}

void ErasedMaterialMapTool::onUpdate() {
  if (Input::touchCount() == 0) return;
  const Touch& touch = Input::touches().front();
  // Also for a stroke that begins beside the object, which must not join the last one.
  if (touch.phase == TouchPhase::Began) hitPrima.reset();
  const std::optional<RayHit> hit = Physics::raycast(telecamera->screenRay(touch.position));
  if (!hit) return;
  precisione = int(glm::distance(touch.position, touch.delta)) / kPixelsPerStamp;
  // The first hit of a stroke has no predecessor and so starts and ends at the same point.
  rub(hitPrima.value_or(hit->uv), hit->uv);
  hitPrima = hit->uv;
  erasedMaterialMap->apply();
}

void ErasedMaterialMapTool::rub(Vec2 fromUv, Vec2 toUv) {
  std::optional<Int2> last;
  const auto stamp = [&](Vec2 uv) {
    pixelUV = uv * Vec2(sizeOf(*erasedMaterialMap));
    // Most of the hundreds of stamps fall on the texel of the one before.
    if (std::exchange(last, Int2(pixelUV)) != Int2(pixelUV)) Paint(last->x, last->y);
  };
  // The loop stops short of the end: with precisione 4 it stamps at 0, 0.25, 0.5 and 0.75. This
  // also leaves one stamp when precisione is 0.
  stamp(toUv);
  for (int i = 0; i < precisione; ++i) stamp(lerp(fromUv, toUv, 1.f / float(precisione) * float(i)));
}

void ErasedMaterialMapTool::Paint(int x, int y) {
  const Int2 room = sizeOf(*erasedMaterialMap) - Int2(x, y);
  if (x <= 0 || y <= 0 || room.x <= 0 || room.y <= 0) return;
  const Bitmap& appanno = eraserTexture->bitmap();
  // The stamp starts at x, y and is cut at the far edges: at column 250 of a mask 256 wide, only 6
  // columns of the eraser are copied.
  const Int2 size = glm::min(sizeOf(*eraserTexture), room);
  Bitmap& mask = erasedMaterialMap->edit(x, y, size.x, size.y);
  for (int row = 0; row < size.y; ++row) {
    // Replaces the mask's texels outright, with no blending, so the stamp that comes last wins
    // where two overlap.
    std::copy_n(&appanno.pixels[std::size_t(row) * appanno.width], size.x, &mask.at(x, y + row));
  }
}

}  // namespace calm
