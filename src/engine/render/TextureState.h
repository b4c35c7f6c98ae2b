#pragma once

#include <utility>

#include "engine/render/Texture.h"

// What Texture shares with the code that draws it.
namespace calm {

inline constexpr int kLargestTextureSide = 8192;

/// The bytes of a PNG that give its size.
inline constexpr std::size_t kPngStartBytes = 24;
/// Reads only the start of the file, so it throws DataError where that is not of a PNG or gives an absurd size; the
/// rest is checked when the picture is decoded.
Int2 sizeOfPng(std::string_view bytes);

/// A rectangle of whole pixels; `high` lies just outside it.
struct PixelBox {
  Int2 low, high;

  Int2 size() const { return high - low; }
  bool empty() const { return high.x <= low.x || high.y <= low.y; }
  PixelBox within(PixelBox other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
  void include(PixelBox other) {
    if (!other.empty()) *this = empty() ? other : PixelBox{glm::min(low, other.low), glm::max(high, other.high)};
  }
  bool operator==(const PixelBox&) const = default;
};

/// A texture as the GPU holds it.
class TextureCopy {
 public:
  virtual ~TextureCopy() = default;
  /// What has been drawn into a render target.
  virtual Bitmap readBack() const = 0;
};

struct Texture::State {
  Int2 size;
  bool isTarget = false;
  /// Makes the pixels of a stored picture, so that they need not stay in memory.
  std::function<Bitmap()> decode;
  /// The PNG that `decode` reads, where it reads one.
  std::string file;
  /// The file of its levels, premultiplied, when the bake made one; see TextureLevels.h.
  std::string levelsFile;
  /// Texels to a screen pixel in the coarsest of its sprites; 0 when it has none.
  float density = 0;

  std::optional<Bitmap> bitmap;
  bool wasEdited = false;
  PixelBox edited, toUpload;

  std::unique_ptr<TextureCopy> copy;
  bool drawnSinceRead = false;
  /// Unique among all textures and all their edits, so that a picture which shows it can tell that it has changed.
  std::uint64_t version = 0;
};

}  // namespace calm
