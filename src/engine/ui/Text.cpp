/*
 * Draws a string, with an optional shadow copy beneath it, and measures it with the same style
 * that it is painted in.
 */
#include "engine/ui/Text.h"

namespace calm {

TextStyle Text::style() const {
  return {font.get(), size, align, wrap, shrinkToFit, lineSpacing, outlineWidth, outlineColor};
}

void Text::paint(Painter& painter, Color tint) {
  const auto paintAt = [&](Vec2 offset, Color fillColor, Color edgeColor) {
    TextStyle look = style();
    look.outlineColor = edgeColor;
    const Rect box = object()->rect();
    painter.text(text, look, {box.x + offset.x, box.y + offset.y, box.width, box.height}, fillColor);
  };
  // The shadow fades with the text: at a tint alpha of 0.5 its 0.25 becomes 0.125.
  const Color shade = shadowColor.withAlpha(shadowColor.a * tint.a);
  // Drawn first so that the text covers it; its outline takes the shadow's colour as well.
  if (shadowOffset != Vec2(0)) paintAt(shadowOffset, shade, shadowColor);
  paintAt({}, tint, outlineColor);
}

Vec2 Text::naturalSize() const { return measureText(text, style(), object()->size().x); }

CALM_COMPONENT(Text) {
  BASE(Graphic);
  FIELDS(text, font, size, align, wrap, shrinkToFit, lineSpacing, outlineWidth, outlineColor, shadowOffset,
         shadowColor);
}

}  // namespace calm
