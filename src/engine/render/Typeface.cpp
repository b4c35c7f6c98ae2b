/*
 * Opens font files through FreeType on demand and turns their glyphs into coverage images for the
 * text painter. Glyph lookups, advances and drawing go through face(), which opens the file on
 * first use and registers the Typeface in a shared set. closeAll() walks that set to give the
 * files back, and a closed face opens again at its next use. A face that failed to open stays
 * failed, and its glyphs come out as index 0, advance 0 and empty images.
 */
#include "engine/render/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <set>

#include "engine/io/Log.h"

namespace calm {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) { return std::lround(pixels * 64); }

// Every opened face holds a share, so FT_Done_FreeType runs only after the last Typeface has let
// go, even when that is after static destruction.
std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
  static const std::shared_ptr<FT_LibraryRec_> library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return std::shared_ptr<FT_LibraryRec_>(made, FT_Done_FreeType);
  }();
  return library;
}

/// Never destroyed, since a face may outlive the end of main().
std::set<Typeface*>& openFaces() {
  static auto* const open = new std::set<Typeface*>;
  return *open;
}

/// Of a collection of regional faces, the simplified Chinese one; else the first.
FT_Face openFace(FT_Library library, const FT_Open_Args& source) {
  FT_Face first = nullptr;
  // FreeType returns zero for success, so a true result here and below means failure.
  if (FT_Open_Face(library, &source, 0, &first)) return nullptr;
  for (FT_Long index = 1; index < first->num_faces; ++index) {
    FT_Face other = nullptr;
    if (FT_Open_Face(library, &source, index, &other)) continue;
    const bool isWanted = other->family_name && std::string_view(other->family_name).ends_with(" SC");
    // Exactly one of the two faces is closed, so the one returned is the only one left open.
    FT_Done_Face(isWanted ? first : other);
    if (isWanted) return other;
  }
  return first;
}

void growOutline(FT_Library library, FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the outline with its outer border and frees the old one; the caller's `shape` then
  // points to the new glyph.
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphImage imageOf(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& bitmap = rendered.bitmap;
  GlyphImage image{{bitmap.width, bitmap.rows}, {rendered.left, rendered.top}};
  for (int y = 0; y < image.size.y; ++y) {
    // Rows are `pitch` bytes apart, which may be more than the width, so they are copied one by
    // one.
    const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.size.x);
  }
  return image;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::load(const std::string& file) {
  if (!Resources::hasFile(file)) throw DataError("there is no font file " + file);
  return std::make_shared<Typeface>();
}

Typeface::~Typeface() { close(); }

void Typeface::close() {
  // An empty `face_` has not been tried since it was last closed; one that holds null was tried
  // and failed, and stays so.
  if (!face_ || !*face_) return;
  FT_Done_Face(*face_);
  face_.reset();
  bytes_ = {};
  openFaces().erase(this);
}

void Typeface::closeAll() {
  // Walks a copy, since close() erases from the set itself.
  for (Typeface* open : std::set(openFaces())) open->close();
}

FT_Face Typeface::face() {
  if (face_) return *face_;
  // Set before anything can throw, so that a failed attempt is not repeated and its error is
  // logged once.
  face_ = nullptr;
  library_ = sharedLibrary();
  if (std::optional<std::string> location = Resources::locate(path)) {
    face_ = openFace(library_.get(), {.flags = FT_OPEN_PATHNAME, .pathname = location->data()});
  } else {
    // FreeType reads from this buffer as long as the face is open, so close() must free the face
    // first.
    bytes_ = Resources::readFile(path);
    const auto* start = reinterpret_cast<const FT_Byte*>(bytes_.data());
    face_ = openFace(library_.get(), {FT_OPEN_MEMORY, start, FT_Long(bytes_.size())});
  }
  if (*face_) {
    openFaces().insert(this);
  } else {
    Log::error("The font {} is damaged", path);
  }
  return *face_;
}

unsigned Typeface::glyphOf(char32_t character) { return face() ? FT_Get_Char_Index(face(), character) : 0; }

float Typeface::advanceOf(unsigned glyph) {
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 500 in a face of 1000 units to the em gives 0.5.
  if (!face() || FT_Get_Advance(face(), glyph, FT_LOAD_NO_SCALE, &advance)) return 0;
  return float(advance) / face()->units_per_EM;
}

GlyphImage Typeface::draw(unsigned glyph, float size, float grow, float shift) {
  FT_Glyph shape = nullptr;
  // At 72 dots to the inch a point is a pixel, so `size` is in pixels.
  if (!face() || FT_Set_Char_Size(face(), 0, toFixed(size), 72, 72) ||
      FT_Load_Glyph(face(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face()->glyph, &shape)) {
    return {};
  }
  if (grow > 0) growOutline(library_.get(), shape, grow);
  FT_Vector origin{toFixed(shift), 0};
  GlyphImage image;
  // On success the outline is freed and `shape` becomes the bitmap; on failure it is still the
  // outline. Either way one glyph is left to free below.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true)) {
    image = imageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return image;
}

}  // namespace calm
