#pragma once

#include "engine/render/TextureState.h"
#include "engine/render/gl/Gl.h"

namespace calm::gl {

/// A picture that is drawn into, in premultiplied colour. Several samples a pixel are dear on a software rasteriser
/// and only the edges of meshes need them, so it moves between a plain and a multisampled buffer as it is asked to.
class Surface : public TextureCopy {
 public:
  /// The surface of a render target.
  static Surface& of(const Texture& target);

  explicit Surface(Int2 size);

  Int2 size() const { return size_; }
  /// Drawing goes into the plain buffer, which takes over what has been drawn so far.
  void bindPlain();
  /// Drawing goes into the multisampled buffer. True when that does not hold the picture yet: see texture().
  bool bindMultisampled();
  bool isMultisampled() const { return inSamples_; }
  /// Drawing goes on into whichever buffer holds the picture, without resolving the samples, which would wait for the
  /// rasteriser to finish them.
  void bindCurrent();
  /// What has been drawn so far need not be kept.
  void discard() { inSamples_ = false; }
  /// Frees the multisampled buffer unless it has been used since the last call.
  void trim();

  /// The plain buffer.
  GLuint texture() const { return color_; }
  void copyTo(GLuint framebuffer, Int2 corner = {});
  /// Only `part` of it, to the same place below `corner`.
  void copyTo(GLuint framebuffer, Int2 corner, PixelBox part);
  void copyTo(Surface& other) { copyTo(other.plain_); }
  /// Only `part` of it, into the same place of the other's plain buffer, which takes over the rest of its picture.
  void copyTo(Surface& other, PixelBox part) {
    other.bindPlain();
    copyTo(other.plain_, {}, part);
  }
  /// Over the whole of the other's plain buffer, smoothly, whatever its size.
  void stretchTo(Surface& other);
  Bitmap readBack() const override;
  /// Only `part` of the plain buffer, premultiplied as it is, rows from the bottom, into a buffer that keeps its room.
  void readBack(PixelBox part, std::vector<Pixel>& into) const;

 private:
  struct Samples {
    Framebuffer framebuffer;
    Renderbuffer color, depth;
  };

  void blit(GLuint from, GLuint to, Int2 corner) const { blit(from, to, corner, {{}, size_}); }
  void blit(GLuint from, GLuint to, Int2 corner, PixelBox part) const;

  Int2 size_;
  TextureName color_;
  Renderbuffer depth_;
  Framebuffer plain_;
  std::optional<Samples> samples_;
  bool inSamples_ = false, samplesUsed_ = false;
};

/// Clears the bound buffer's depth and stencil, and its colour when one is given.
void clear(std::optional<Color> color);

}  // namespace calm::gl
