#pragma once

#include "engine/render/Texture.h"

namespace calm {

/// One texel of a writable texture; row 0 is the bottom row. The texture must outlive it.
class TexturePixel {
 public:
  TexturePixel(const Asset<Texture>& texture, int x, int y) : myTex(&*texture), x(x), y(y) {}

  /// Shows once the caller has applied the texture.
  void Scratch(Color targetCol) const { myTex->setPixel(x, y, targetCol); }
  /// Whether the texel is clear already.
  bool GetPixel() const { return myTex->pixel(x, y).a <= 0; }

  Texture* myTex;
  int x, y;
};

}  // namespace calm
