/*
 * Draws the sprites whose paths start with a prefix into one PNG, as a grid with captions.
 * `writeContactSheet` chooses the files, sizes the grid and moves the origin to each cell in turn,
 * so `drawCell` can work in coordinates of its own. As `drawCell` leaves its clip and transform
 * behind, each call must sit between a save and a restore.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace calm {
namespace {

constexpr int kSheetWidth = 1600, kMargin = 10, kCaption = 22, kMostColumns = 8;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void drawCell(cairo_t* cairo, const fs::path& tree, const fs::path& spriteFile, float side) {
  const Json sprite = Json::parse(contentsOf(spriteFile));
  const Vec4 region = decode<Vec4>(sprite["region"]);
  const Vec2 size = decode<Vec2>(sprite["size"]);
  const fs::path textureFile = tree / (sprite["texture"].asText() + ".png");
  const Surface texture(cairo_image_surface_create_from_png(textureFile.c_str()), cairo_surface_destroy);

  cairo_set_source_rgb(cairo, 0.24, 0.23, 0.31);
  cairo_set_font_size(cairo, 15);
  // The caption lies below the picture's square, so it must be drawn before the clip is set.
  cairo_move_to(cairo, 0, side + kCaption - 5);
  cairo_show_text(cairo, format("{} {}x{}", spriteFile.stem().string(), size.x, size.y).c_str());

  // Fits the sprite into the square but at most doubles it: with a side of 180, a 60x30 sprite is
  // shown at 120x60, moved in by 30 and 60.
  const Vec2 shown = size * std::min({side / size.x, side / size.y, 2.f});
  cairo_translate(cairo, (side - shown.x) / 2, (side - shown.y) / 2);
  cairo_rectangle(cairo, 0, 0, shown.x, shown.y);
  cairo_clip(cairo);
  // A middle tone, on which both white highlights and shadows show.
  cairo_set_source_rgb(cairo, 0.78, 0.79, 0.84);
  cairo_paint(cairo);
  cairo_scale(cairo, shown.x / region.z, shown.y / region.w);
  // The region's y counts from the texture's bottom, cairo's from the top: in a texture 256 high,
  // a region 64 high at y 0 starts at 192.
  const float top = cairo_image_surface_get_height(texture.get()) - region.y - region.w;
  cairo_set_source_surface(cairo, texture.get(), -region.x, -top);
  cairo_paint(cairo);
}

}  // namespace

void writeContactSheet(const fs::path& resourceTree, const std::string& prefix, const fs::path& pngFile) {
  std::vector<fs::path> sprites = filesBelow(resourceTree);
  std::erase_if(sprites, [&](const fs::path& file) {
    return file.extension() != ".sprite" || !file.lexically_relative(resourceTree).string().starts_with(prefix);
  });
  if (sprites.empty()) throw DataError(format("no sprite's path starts with \"{}\"", prefix));

  // For 24 sprites this gives sqrt(36) = 6 columns, hence cells of 266x288 and 4 rows.
  const int count = int(sprites.size()), columns = std::clamp(int(std::ceil(std::sqrt(count * 1.5))), 2, kMostColumns);
  const Int2 cell(kSheetWidth / columns, kSheetWidth / columns + kCaption);
  const int rows = (count + columns - 1) / columns;
  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, rows * cell.y),
                      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(sheet.get()), cairo_destroy);
  cairo_set_source_rgb(cairo.get(), 0.94, 0.92, 0.96);
  cairo_paint(cairo.get());
  for (int i = 0; i < count; ++i) {
    cairo_save(cairo.get());
    cairo_translate(cairo.get(), i % columns * cell.x + kMargin, i / columns * cell.y + kMargin);
    drawCell(cairo.get(), resourceTree, sprites[i], cell.x - 2 * kMargin);
    cairo_restore(cairo.get());
  }
  if (cairo_surface_write_to_png(sheet.get(), pngFile.c_str())) throw DataError("cannot write " + pngFile.string());
}

}  // namespace calm
