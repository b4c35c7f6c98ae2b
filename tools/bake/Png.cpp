/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified interface, turning its
 * failures into DataErrors. Both directions pass a negative row stride, so pixels start with the
 * bottom row of the picture.
 */
#include <png.h>

#include "engine/render/Texture.h"

// Weak, so that the renderer's own definitions take over once they are there.
namespace calm {

[[gnu::weak]] Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

[[gnu::weak]] Bitmap Bitmap::decodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // This reads only the header, which gives the size to allocate before the pixels are decoded.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw DataError(image.message);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), -4 * bitmap.width, nullptr))
    throw DataError(image.message);
  return bitmap;
}

[[gnu::weak]] std::string Bitmap::encodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = unsigned(width),
                  .height = unsigned(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The macro gives an upper bound for the allocation; writing replaces `size` with the length
  // used, to which the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), -4 * width, nullptr))
    throw DataError(image.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace calm
