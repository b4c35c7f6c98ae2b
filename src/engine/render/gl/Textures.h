#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace calm::gl {

/// A texture and the way it is sampled.
struct Binding {
  GLuint texture = 0, sampler = 0;
  /// Known to have no clear texel.
  bool opaque = false;

  void bind(int unit) const { bindTexture(unit, texture, sampler); }
  bool operator==(const Binding&) const = default;
};

/// Each texel of the smaller picture is the mean of what it covers of the larger one, a row at a time and then a
/// column at a time.
Bitmap shrink(const Bitmap& whole, Int2 size);

/// Brings textures to the GPU, premultiplied, when they are first drawn and after they have changed.
class Textures {
 public:
  enum class Filter { Nearest, Linear, NearestLevel, BetweenLevels };

  Textures();

  /// Pixels drawn to a pixel of the screen. In a small window, sprites are kept at the resolution at which they are
  /// drawn.
  void setPictureScale(float scale) { pictureScale_ = scale; }

  /// Decodes side by side, on several threads, what these textures need when they are first sent at the scale set,
  /// so that a picture which shows many new ones does not decode them one after another. The pictures are kept until
  /// they are sent or forgotten.
  void decodeAhead(std::span<const Texture* const> textures);
  void forgetAhead() { ahead_.clear(); }
  /// How many pictures decodeAhead has decoded since the start.
  static int decodedAhead();

  /// Null is plain white.
  Binding forPainting(const Texture* texture);
  Binding forMesh(const Texture* texture, bool repeats);
  GLuint sampler(Filter filter, bool repeats = false) const { return samplers_[int(filter) * 2 + repeats]; }

 private:
  /// How a texture goes to the GPU at the scale set.
  struct Plan {
    Int2 size;
    int levels;
    bool isBaked;
    int bakedLevel;
  };
  Plan planFor(const Texture& texture) const;
  Binding prepare(const Texture& texture, Filter filter, bool repeats);
  /// The size at which a texture goes to the GPU.
  Int2 sentSize(const Texture::State& state, bool isFixed) const;

  std::array<Sampler, 8> samplers_;
  Asset<Texture> white_;
  float pictureScale_ = 1;
  /// Decoded ahead, by level of the picture's baked levels: 0 is the picture itself.
  std::unordered_map<const Texture::State*, std::map<int, Bitmap>> ahead_;
};

}  // namespace calm::gl
