#pragma once

#include "engine/render/Font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// What Font shares with the code that draws text.
namespace calm {

/// How much of each pixel a glyph covers; row 0 is the top row.
struct GlyphImage {
  Int2 size;
  /// From the pen to the top-left corner, y up.
  Int2 offset;
  std::vector<std::uint8_t> coverage;
};

/// One font file. It is opened when first asked for a glyph, and mapped rather than read.
class Typeface : public Resource {
 public:
  /// `file` has its extension.
  static std::shared_ptr<Typeface> load(const std::string& file);
  ~Typeface() override;

  /// 0 when the face lacks the character.
  unsigned glyphOf(char32_t character);
  /// As a fraction of the text's size.
  float advanceOf(unsigned glyph);
  /// In pixels: the text's size, how far the shape is grown all round, and how far it is moved to the right.
  GlyphImage draw(unsigned glyph, float size, float grow, float shift);

  /// Never the same for two faces of a run.
  const int id = ++lastId;

  /// Closes every face that is open, which gives back the pages of its file that were read; each opens again when
  /// next asked for a glyph.
  static void closeAll();

 private:
  FT_FaceRec_* face();
  void close();

  static inline int lastId = 0;
  std::shared_ptr<FT_LibraryRec_> library_;
  std::optional<FT_FaceRec_*> face_;
  std::string bytes_;
};

struct Glyph {
  Typeface* face = nullptr;
  unsigned index = 0;
  /// As a fraction of the text's size.
  float advance = 0;
};

struct Font::State {
  const Glyph& glyph(char32_t character);

  std::vector<Asset<Typeface>> faces;
  std::unordered_map<char32_t, Glyph> known;
};

/// Removes the first character from UTF-8 text.
char32_t takeCharacter(std::string_view& text);

/// A text set in its box.
struct TextLayout {
  struct Placed {
    const Glyph* glyph;
    /// On the baseline.
    Vec2 pen;
  };

  TextLayout(std::string_view text, const TextStyle& style, Rect box);

  std::vector<Placed> glyphs;
  /// Below 1 where the text has shrunk to fit.
  float scale = 1;
};

}  // namespace calm
