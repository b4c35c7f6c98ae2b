/*
 * Keeps a picture in a plain texture and, when drawing asks for it, in a second buffer with
 * several samples a pixel. inSamples_ says which of the two holds the newest picture:
 * bindMultisampled() sets it, and bindPlain() resolves the samples into the texture and clears it.
 * Copies go through bindPlain() first, whereas readBack() takes the plain buffer as it stands.
 */
#include "engine/render/gl/Surface.h"

namespace calm::gl {
namespace {

constexpr int kSamples = 4;

// Works on whichever framebuffer is bound, so the right one must be bound first; 0 samples give
// ordinary storage.
void attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, Int2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Pixel straightened(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
  // colour above its alpha would pass 255 and is capped.
  auto divided = [&](int value) { return std::uint8_t(std::min(255, (value * 255 + pixel.a / 2) / pixel.a)); };
  return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

}  // namespace

Surface& Surface::of(const Texture& target) {
  Texture::State& state = target.state();
  // The texture's state owns the surface; a copy of another kind is replaced by it, which also
  // makes the cast below hold.
  if (!dynamic_cast<Surface*>(state.copy.get())) state.copy = std::make_unique<Surface>(state.size);
  state.isTarget = true;
  return static_cast<Surface&>(*state.copy);
}

Surface::Surface(Int2 size) : size_(size), color_(makeTexture(GL_RGBA8, size)) {
  bindPlain();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, 0);
  clear(Color{0, 0, 0, 0});
}

void Surface::bindPlain() {
  // The flag falls as the samples are resolved, so a second call does not blit old samples over
  // newer drawing.
  if (std::exchange(inSamples_, false)) blit(samples_->framebuffer, plain_, {});
  glBindFramebuffer(GL_FRAMEBUFFER, plain_);
  glViewport(0, 0, size_.x, size_.y);
}

void Surface::bindCurrent() {
  glBindFramebuffer(GL_FRAMEBUFFER, inSamples_ ? samples_->framebuffer : plain_);
  glViewport(0, 0, size_.x, size_.y);
}

bool Surface::bindMultisampled() {
  const bool isNew = !samples_;
  if (isNew) samples_.emplace();
  glBindFramebuffer(GL_FRAMEBUFFER, samples_->framebuffer);
  glViewport(0, 0, size_.x, size_.y);
  if (isNew) {
    attach(samples_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, kSamples);
    attach(samples_->depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size_, kSamples);
  }
  samplesUsed_ = true;
  return !std::exchange(inSamples_, true);
}

void Surface::trim() {
  // The buffer outlives the first trim after its use and goes at the next if it was not asked for
  // in between, but never while it holds the picture.
  if (!std::exchange(samplesUsed_, false) && !inSamples_) samples_.reset();
}

void Surface::copyTo(GLuint framebuffer, Int2 corner) {
  bindPlain();
  blit(plain_, framebuffer, corner);
}

void Surface::stretchTo(Surface& other) {
  bindPlain();
  // Samples left in the other would otherwise be resolved over this copy at its next bindPlain().
  other.discard();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.plain_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, other.size_.x, other.size_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Surface::copyTo(GLuint framebuffer, Int2 corner, PixelBox part) {
  bindPlain();
  blit(plain_, framebuffer, corner, part.within({{}, size_}));
}

void Surface::blit(GLuint from, GLuint to, Int2 corner, PixelBox part) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const Int2 low = corner + part.low, high = corner + part.high;
  glBlitFramebuffer(part.low.x, part.low.y, part.high.x, part.high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap Surface::readBack() const {
  Bitmap bitmap(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) pixel = straightened(pixel);
  return bitmap;
}

void Surface::readBack(PixelBox part, std::vector<Pixel>& into) const {
  const PixelBox inside = part.within({{}, size_});
  into.resize(inside.empty() ? 0 : std::size_t(inside.size().x) * std::size_t(inside.size().y));
  if (into.empty()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
  glReadPixels(inside.low.x, inside.low.y, inside.size().x, inside.size().y, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
}

void clear(std::optional<Color> color) {
  if (color) {
    const Vec4 value = premultiplied(*color);
    glClearColor(value.r, value.g, value.b, value.a);
  }
  // With the mask off, glClear() would keep the old depth.
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace calm::gl
