#pragma once

#include "engine/ui/Image.h"

namespace calm {

/// The base of the erasers that sit beside a TextureImage: gives the image a writable copy of its texture, erases
/// discs from that, and lets the whole image vanish once enough of it is gone.
class DiscEraser : public Component {
 public:
  /// Its pivot is in its middle.
  Ref<Object> imageRectTransform;
  /// The texels erased, and one more for each stroke.
  int m_PixelAcount = 0;
  /// The image is finished.
  bool m_IsDrag = false;
  /// In texels.
  int Radius = 10;
  /// The share of all texels at which the image is finished.
  float m_Complete = 0;
  Color m_Col{0, 0, 0, 0};

  /// The column and row under a screen point.
  Vec2 ScreenPoint2Pixel(Vec2 screenPoint) const;
  void ChangePixelColorByCircle(int x, int y);
  void eraseAt(Vec2 screenPoint);
  /// True when the image is finished, which it then hides.
  bool countStroke();
  int texelCount() const { return m_MyTex->width() * m_MyTex->height(); }

 protected:
  void onStart() override;

  Ref<TextureImage> m_UITex;
  Asset<Texture> m_MyTex;
};

}  // namespace calm
