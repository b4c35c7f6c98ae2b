#include "engine/render/gl/Textures.h"

#include <bit>

#include "engine/render/gl/Surface.h"

namespace calm::gl {
namespace {

/// A sprite is halved where it would still have about a texel for each pixel drawn.
constexpr float kTexelsPerPixelToHalve = 1.8f;
/// Small pictures save little, and are often drawn larger than they are.
constexpr int kFewestTexelsToHalve = 256 * 256;
/// Coarser levels would mix neighbours in an atlas.
constexpr int kSpriteLevels = 3;

struct Upload : TextureCopy {
  Upload(Int2 size, int levels, bool halved)
      : name(makeTexture(GL_RGBA8, size, levels)), levels(levels), halved(halved) {}
  Bitmap readBack() const override { return {}; }

  TextureName name;
  int levels;
  bool halved;
  bool opaque = false;
};

void premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    auto times = [&](unsigned value) { return std::uint8_t((value * pixel.a + 127) / 255); };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
}

/// Averages each square of four, two channels at a time.
Bitmap halve(const Bitmap& whole) {
  constexpr std::uint32_t kEveryOther = 0x00ff00ff, kRounding = 0x00020002;
  Bitmap half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  const int right = whole.width > 1, up = whole.height > 1;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t even = kRounding, odd = kRounding;
      for (Pixel pixel : {whole.at(2 * x, 2 * y), whole.at(2 * x + right, 2 * y), whole.at(2 * x, 2 * y + up),
                          whole.at(2 * x + right, 2 * y + up)}) {
        even += std::bit_cast<std::uint32_t>(pixel) & kEveryOther;
        odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & kEveryOther;
      }
      half.at(x, y) = std::bit_cast<Pixel>((even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8);
    }
  }
  return half;
}

void send(const Bitmap& bitmap, int level, Int2 corner = {}) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

std::unique_ptr<Upload> uploadWhole(const Texture::State& state, int levels, bool halved) {
  Bitmap bitmap = state.bitmap ? *state.bitmap : state.decode();
  premultiply(bitmap);
  if (halved) bitmap = halve(bitmap);
  auto upload = std::make_unique<Upload>(Int2(bitmap.width, bitmap.height), levels, halved);
  upload->opaque = !state.wasEdited && std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
  send(bitmap, 0);
  for (int level = 1; level < levels; ++level) send(bitmap = halve(bitmap), level);
  return upload;
}

void uploadPart(const Upload& upload, const Bitmap& whole, PixelBox box) {
  Bitmap part(box.size().x, box.size().y);
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&whole.pixels[std::size_t(box.low.y + y) * whole.width + box.low.x], part.width, &part.at(0, y));
  }
  premultiply(part);
  bindTexture(kWorkUnit, upload.name, 0);
  send(part, 0, box.low);
}

}  // namespace

Textures::Textures() : white_(Texture::create(Bitmap(1, 1, Pixel::from({})))) {
  constexpr GLint kShrinking[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  for (std::size_t i = 0; i < samplers_.size(); ++i) {
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, kShrinking[i / 2]);
    glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, Filter(i / 2) == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(samplers_[i], axis, i % 2 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
}

Binding Textures::forPainting(const Texture* texture) {
  return prepare(texture ? *texture : *white_, Filter::NearestLevel, false);
}

Binding Textures::forMesh(const Texture* texture, bool repeats) {
  return prepare(texture ? *texture : *white_, Filter::BetweenLevels, repeats);
}

Binding Textures::prepare(const Texture& texture, Filter filter, bool repeats) {
  Texture::State& state = texture.state();
  repeats |= texture.repeats;
  if (!texture.smooth) filter = Filter::Nearest;
  const GLuint oneLevel = sampler(std::min(filter, Filter::Linear), repeats);
  if (state.isTarget) return state.copy ? Binding{Surface::of(texture).texture(), oneLevel} : Binding{};

  const bool isSprite = state.density > 0, isFixed = !state.wasEdited && texture.smooth;
  const bool halved = isFixed && state.density >= kTexelsPerPixelToHalve * pictureScale_ &&
                      state.size.x * state.size.y >= kFewestTexelsToHalve;
  int levels = isFixed ? int(std::bit_width(unsigned(std::max(state.size.x, state.size.y)))) : 1;
  if (isSprite) levels = std::min(levels, kSpriteLevels + !halved);

  auto* upload = static_cast<Upload*>(state.copy.get());
  const PixelBox changed = std::exchange(state.toUpload, {});
  if (!upload || upload->halved != halved || upload->levels != levels) {
    state.copy = uploadWhole(state, levels, halved);
    upload = static_cast<Upload*>(state.copy.get());
  } else if (!changed.empty()) {
    uploadPart(*upload, *state.bitmap, changed);
  }
  return {upload->name, levels > 1 ? sampler(filter, repeats) : oneLevel, upload->opaque && !state.wasEdited};
}

}  // namespace calm::gl
