#pragma once

#include "engine/render/Typeface.h"
#include "engine/render/gl/Gl.h"

namespace calm::gl {

/// The glyphs drawn lately, each at the size it is shown at, in one texture.
class GlyphAtlas {
 public:
  /// In pixels; see Typeface::draw.
  struct Look {
    float size = 0, grow = 0, shift = 0;
  };
  struct Entry {
    /// In pixels from the pen.
    Rect area;
    Vec2 uvLow, uvHigh;
  };

  GlyphAtlas();

  /// When the atlas is full it calls `beforeReuse`, to have drawn what refers to it, and starts afresh.
  const Entry& find(const Glyph& glyph, Look look, const Action& beforeReuse);
  GLuint texture() const { return texture_; }

 private:
  std::optional<Int2> reserve(Int2 size);

  /// A row of glyphs of about one height.
  struct Shelf {
    int y, height, used;
  };

  TextureName texture_;
  std::vector<Shelf> shelves_;
  std::map<std::tuple<unsigned, float, float, float, int>, Entry> entries_;
};

}  // namespace calm::gl
