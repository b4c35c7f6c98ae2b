#pragma once

#include "engine/ui/Canvas.h"

namespace calm {

/// A font whose characters are cut from one picture: {texture: path}. Code fills in the table.
class PictureFont : public Resource {
 public:
  struct Character {
    char32_t code = 0;
    Rect uv;
    /// In pixels from the pen, which runs along the top of the line.
    Rect area;
    float advance = 0;
  };

  static std::shared_ptr<PictureFont> fromJson(const Json& json);

  Asset<Texture> texture;
  std::vector<Character> characters;
};

/// One line in a picture font, from the top-left of the object's rectangle. Characters that it lacks are skipped.
class PictureText : public Graphic {
 public:
  Asset<PictureFont> font;
  std::string text;

  void paint(Painter& painter, Color tint) override;
};

}  // namespace calm
