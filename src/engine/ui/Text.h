#pragma once

#include "engine/ui/Canvas.h"

namespace calm {

/// UTF-8 text in the object's rectangle. For text in the world, put it on a canvas in world space.
class Text : public Graphic {
 public:
  Text() { color = Color::rgb(0x3d3a50); }

  std::string text;
  /// Empty for the standard font.
  Asset<Font> font;
  float size = 48;
  /// (0, 0) is the bottom-left of the rectangle, (1, 1) the top-right.
  Vec2 align{0.5f};
  bool wrap = false;
  bool shrinkToFit = false;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor;
  /// A copy drawn below the text; none while the offset is zero.
  Vec2 shadowOffset;
  Color shadowColor = Color::rgb(0x3d3a50, 0.25f);

  void paint(Painter& painter, Color tint) override;
  Vec2 naturalSize() const override;

 private:
  TextStyle style() const;
};

}  // namespace calm
