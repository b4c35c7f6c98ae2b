/*
 * Draws one line of text by looking up each character in the font's table, painting its cut of the
 * shared texture and moving a pen to the right.
 */
#include "engine/ui/PictureText.h"

#include "engine/render/Typeface.h"

namespace calm {

std::shared_ptr<PictureFont> PictureFont::fromJson(const Json& json) {
  requireKnownMembers(json, "texture");
  auto font = std::make_shared<PictureFont>();
  font->texture = Resources::require<Texture>(json["texture"].asText());
  return font;
}

void PictureText::paint(Painter& painter, Color tint) {
  if (!font) return;
  const Vec2 texels(font->texture->width(), font->texture->height());
  // The pen runs along the top and y grows upwards, so a character that hangs below it needs a
  // negative area.y.
  Vec2 pen(object()->rect().x, object()->rect().max().y);
  Sprite cut;
  cut.texture = font->texture;
  for (std::string_view rest = text; !rest.empty();) {
    const auto found = std::ranges::find(font->characters, takeCharacter(rest), &PictureFont::Character::code);
    // takeCharacter has already shortened rest, so skipping an unknown character still moves on;
    // it leaves no gap.
    if (found == font->characters.end()) continue;
    const auto& [code, uv, area, advance] = *found;
    // The table holds fractions of the texture, while a sprite's region is in texels.
    cut.region = {uv.x * texels.x, uv.y * texels.y, uv.width * texels.x, uv.height * texels.y};
    painter.sprite(&cut, {pen.x + area.x, pen.y + area.y, area.width, area.height}, tint);
    pen.x += advance;
  }
}

CALM_COMPONENT(PictureText) {
  BASE(Graphic);
  FIELDS(font, text);
}

}  // namespace calm
