#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/Resources.h"

namespace calm {

/// Straight (not premultiplied) sRGB.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel from(Color color);
  Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory; row 0 is the bottom row.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  /// Throws DataError on a damaged or absurdly large picture.
  static Bitmap decodePng(std::string_view bytes);
  std::string encodePng() const;

  Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// A picture that can be drawn. It is decoded and sent to the GPU only when first needed, so logic runs without GL.
class Texture : public Resource {
 public:
  /// The file `path`.png, or else the pixels of the sprite `path`.
  static std::shared_ptr<Texture> load(const std::string& path);
  /// A render target: {size: [width, height]}.
  static std::shared_ptr<Texture> fromJson(const Json& json);
  static Asset<Texture> create(Bitmap bitmap);
  /// For cameras and post effects to draw into.
  static Asset<Texture> createTarget(int width, int height);
  ~Texture() override;

  int width() const;
  int height() const;
  bool repeats = false;
  bool smooth = true;

  /// The CPU copy, which stays in memory from the first call on.
  const Bitmap& bitmap() const;
  /// Clamped to the edge.
  Color pixel(int x, int y) const;
  /// Ignored outside the texture. Changes show after apply().
  void setPixel(int x, int y, Color color);
  /// The CPU copy, for changes inside the given rectangle, which the caller clips to.
  Bitmap& edit(int x, int y, int width, int height);
  /// Uploads the part that has changed.
  void apply();

  struct State;
  State& state() const { return *state_; }

 private:
  Texture();
  std::unique_ptr<State> state_;
};

/// A rectangle of a texture, usually of an atlas.
class Sprite : public Resource {
 public:
  /// The file `path`.sprite: {texture, region: [x, y, w, h], size: [w, h], pivot: [x, y], border: [l, b, r, t]}.
  static std::shared_ptr<Sprite> load(const std::string& path);
  static Asset<Sprite> create(Asset<Texture> texture, Rect region, Vec2 pivot = Vec2(0.5f));
  static Asset<Sprite> create(Asset<Texture> texture);

  /// A copy of the sprite's own pixels.
  Bitmap copyPixels() const;
  /// The texture coordinate of a point given as a fraction of the sprite.
  Vec2 uv(Vec2 fraction) const;

  Asset<Texture> texture;
  /// In texels from the texture's bottom-left.
  Rect region;
  /// Its natural size in screen pixels, which is the SVG's own size whatever it was rasterised at.
  Vec2 size;
  Vec2 pivot{0.5f};
  /// Nine-slice borders in the units of `size`: left, bottom, right, top.
  Vec4 border;
};

}  // namespace calm
