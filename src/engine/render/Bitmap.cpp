/*
 * Turns PNG bytes into bitmaps and back through libpng's simplified interface, and can tell a
 * picture's size from its first bytes without decoding it. Bitmap rows run from the bottom up and
 * PNG rows from the top down, so reading and writing both pass a negative stride. Failures are
 * thrown as DataError.
 */
#include <png.h>

#include "engine/render/TextureState.h"

namespace calm {
namespace {

/// Reads the header, and releases what the decoder holds whatever happens later.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes) {
    if (!png_image_begin_read_from_memory(&image_, bytes.data(), bytes.size())) fail(image_.message);
    if (std::max(image_.width, image_.height) > kLargestTextureSide) fail("it is too large");
  }
  PngReader(const PngReader&) = delete;
  ~PngReader() { png_image_free(&image_); }

  Int2 size() const { return {image_.width, image_.height}; }

  Bitmap read() {
    Bitmap bitmap(size().x, size().y);
    // Set after the header is read and before the pixels are, so libpng converts whatever the file
    // holds to four bytes a pixel, the size the stride assumes.
    image_.format = PNG_FORMAT_RGBA;
    const int bottomUpStride = -4 * bitmap.width;
    if (!png_image_finish_read(&image_, nullptr, bitmap.pixels.data(), bottomUpStride, nullptr)) fail(image_.message);
    return bitmap;
  }

 private:
  // The constructor calls this too, and a constructor that throws never gets its destructor run,
  // so the image must be released here.
  [[noreturn]] void fail(const std::string& reason) {
    png_image_free(&image_);
    throw DataError("cannot read the picture: " + reason);
  }

  png_image image_{.version = PNG_IMAGE_VERSION};
};

// 0.5 becomes 128 and 2 becomes 255. NaN fails the comparison and becomes 0, which keeps it out of
// the integer conversion.
std::uint8_t toByte(float value) { return value > 0 ? std::uint8_t(std::min(value, 1.f) * 255 + 0.5f) : 0; }

}  // namespace

Pixel Pixel::from(Color color) { return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}; }

// this-> picks the clamped members over the parameters of the same name, so a negative side gives
// an empty bitmap. The product is taken in size_t, beyond the range of int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(std::size_t(this->width) * this->height, fill) {}

Int2 sizeOfPng(std::string_view bytes) {
  // The signature, then the header chunk's length and name, then the width and height, most significant byte first.
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < kPngStartBytes || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") {
    throw DataError("cannot read the picture: it is no PNG");
  }
  auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 upwards from being sign-extended over the digits already
    // gathered.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(bytes[i]);
    return value;
  };
  const std::uint32_t width = number(16), height = number(20);
  if (width == 0 || height == 0) throw DataError("cannot read the picture: it has no pixels");
  if (std::max(width, height) > std::uint32_t(kLargestTextureSide))
    throw DataError("cannot read the picture: it is too large");
  return {int(width), int(height)};
}

Bitmap Bitmap::decodePng(std::string_view bytes) { return PngReader(bytes).read(); }

std::string Bitmap::encodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound to allocate by; the write puts the true length in its place, and the
  // string is cut to that.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(length, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels.data(), -4 * width, nullptr)) {
    throw DataError(std::string("cannot write the picture: ") + image.message);
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace calm
