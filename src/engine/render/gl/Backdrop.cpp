/*
 * Fills the parts of the window that the game's picture leaves free, and copies the picture itself
 * into place. Backdrop halves the picture down a chain of small textures, draws a blurred and
 * shaded extension of the coarsest into a low-resolution texture, then stretches that over the
 * margins. WindowCopy draws texel for texel between scissored bounds. Both read the framebuffer
 * bound on entry as their target, so the window's must be bound before either is called, and both
 * bind it again before drawing into it.
 */
#include "engine/render/gl/Backdrop.h"

namespace calm::gl {
namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole
// viewport, so no vertex buffer is needed.
constexpr const char* kCoveringTriangle = R"(
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// A cubic B-spline through four bilinear looks, which leaves no seams between the coarse texels; beyond the picture's
// edges it reads the edges themselves.
constexpr const char* kBeside = R"(
uniform sampler2D picture;
uniform vec2 pictureSize, corner, pixelsPerTexel, screenSize;
out vec4 result;

vec4 smoothAt(vec2 uv) {
  vec2 size = pictureSize;
  vec2 p = clamp(uv, 0.0, 1.0) * size - 0.5;
  vec2 i = floor(p), f = p - i;
  vec2 f2 = f * f, f3 = f2 * f;
  vec2 w0 = (1.0 - 3.0 * f + 3.0 * f2 - f3) / 6.0, w1 = (4.0 - 6.0 * f2 + 3.0 * f3) / 6.0;
  vec2 w2 = (1.0 + 3.0 * f + 3.0 * f2 - 3.0 * f3) / 6.0, w3 = f3 / 6.0;
  vec2 g0 = w0 + w1, g1 = w2 + w3;
  vec2 low = (i - 0.5 + w1 / g0) / size, high = (i + 1.5 + w3 / g1) / size;
  return g0.y * (g0.x * texture(picture, low) + g1.x * texture(picture, vec2(high.x, low.y)))
       + g1.y * (g0.x * texture(picture, vec2(low.x, high.y)) + g1.x * texture(picture, high));
}

void main() {
  vec2 at = gl_FragCoord.xy * pixelsPerTexel;
  vec2 uv = (at - corner) / screenSize;
  // How far from the screen, in screen heights: the nearer the darker, as if the screen stood a little above it.
  vec2 outside = max(max(corner - at, at - corner - screenSize), 0.0) / screenSize.y;
  float away = length(outside);
  float shade = 1.0 - 0.14 * exp(-away * 40.0) - 0.1 * smoothstep(0.0, 0.6, away);
  // What is drawn out from the edges softens along them with the distance, so that no streak runs far.
  vec2 along = vec2(outside.y > outside.x ? 1.0 : 0.0, outside.y > outside.x ? 0.0 : 1.0);
  vec2 spread = along * (0.03 + 0.12 * smoothstep(0.0, 0.7, away)) * vec2(screenSize.y / screenSize.x, 1.0);
  vec3 colour = 0.4 * smoothAt(uv).rgb + 0.25 * (smoothAt(uv - spread).rgb + smoothAt(uv + spread).rgb)
              + 0.05 * (smoothAt(uv - 2.0 * spread).rgb + smoothAt(uv + 2.0 * spread).rgb);
  // A little of the colour drains away with the distance, so that the game itself holds the eye.
  float grey = dot(colour, vec3(0.299, 0.587, 0.114));
  colour = mix(colour, vec3(grey), 0.25 * smoothstep(0.0, 0.5, away));
  result = vec4(colour * shade, 1.0);
})";

// Each pixel of the target, whose lower left corner is at the window's, takes what lies under its middle, filtered.
constexpr const char* kStretched = R"(
uniform sampler2D picture;
uniform vec2 perPixel;
out vec4 result;

void main() {
  result = texture(picture, gl_FragCoord.xy * perPixel);
})";

// Takes the texel at the pixel's place less `corner`, unfiltered. The scissor must keep the pixels
// inside the picture, since texelFetch does not clamp.
constexpr const char* kCopied = R"(
uniform sampler2D picture;
uniform ivec2 corner;
out vec4 result;

void main() {
  result = texelFetch(picture, ivec2(gl_FragCoord.xy) - corner, 0);
})";

/// Texels of the coarsest picture, at the most, along its height.
constexpr int kCoarsestHeight = 40;
/// Window pixels to a texel of what is drawn beside the screen.
constexpr int kPixelsPerTexel = 6;

}  // namespace

Backdrop::Backdrop() : program_(kCoveringTriangle, kBeside), stretching_(kCoveringTriangle, kStretched) {
  // The default minifying filter wants mipmaps, which these textures are not given here. Clamping
  // makes a look beyond the edge repeat the edge.
  glSamplerParameteri(smooth_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(smooth_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(smooth_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(smooth_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the new framebuffer bound, so callers bind the one they mean to draw into afterwards.
Backdrop::Level Backdrop::makeLevel(Int2 size) {
  Level level{size, makeTexture(GL_RGBA8, size), {}};
  glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, level.texture, 0);
  return level;
}

void Backdrop::draw(Surface& picture, Int2 window, Int2 corner) {
  const Int2 size = picture.size();
  // Without a margin on any side there is nothing to draw, and no GL state is touched.
  if (window.x <= size.x && window.y <= size.y) return;
  // The passes below bind framebuffers of their own, so the window's is remembered to return to.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  // Each level halves the last with a linear filter, which averages each square of four.
  if (levels_.empty() || levels_.front().size != glm::max(size / 2, 1)) {
    // Rebuilt only when the picture's size changes. A picture of 540x960 gives 270x480, 135x240,
    // 67x120, 33x60 and 16x30, and stops there because 30 is no more than kCoarsestHeight.
    levels_.clear();
    for (Int2 next = glm::max(size / 2, 1);; next = glm::max(next / 2, 1)) {
      levels_.push_back(makeLevel(next));
      if (next.y <= kCoarsestHeight || next == Int2(1)) break;
    }
  }
  // Drawn rather than blitted: a software rasteriser builds its own shaders for a blit, which cost the first picture
  // far more than these.
  picture.bindPlain();
  // The passes overwrite their targets whole, so blending, tests and a scissor left on by earlier
  // drawing must not interfere.
  blend({});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(noAttributes_);
  GLuint from = picture.texture();
  // Each pass reads the level before it and writes its own, so no texture is read while it is
  // drawn into.
  for (const Level& level : levels_) {
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
    stretch(from, level.size);
    from = level.texture;
  }

  // Rounded up, so that the texels reach the window's far edges: a width of 1000 gives 167 texels,
  // which cover 1002 pixels.
  const Int2 besideSize = (window + kPixelsPerTexel - 1) / kPixelsPerTexel;
  if (!beside_ || beside_->size != besideSize) beside_.emplace(makeLevel(besideSize));
  glBindFramebuffer(GL_FRAMEBUFFER, beside_->framebuffer);
  glViewport(0, 0, besideSize.x, besideSize.y);
  program_.use();
  bindTexture(0, levels_.back().texture, smooth_);
  program_.set("picture", 0);
  // The shader multiplies its own pixels by `pixelsPerTexel` to get window pixels, then measures
  // them from `corner` in units of the screen's size; outside the screen that leaves the range 0
  // to 1.
  program_.set("pictureSize", Vec2(levels_.back().size));
  program_.set("corner", Vec2(corner));
  program_.set("screenSize", Vec2(size));
  program_.set("pixelsPerTexel", Vec2(kPixelsPerTexel));
  glDrawArrays(GL_TRIANGLES, 0, 3);

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  // Only the margins: the screen's picture covers the rest.
  const Int2 covered = besideSize * kPixelsPerTexel, far = corner + size;
  // Left and right take the full height, below and above only the width between them, so none
  // overlap. For a picture of 540x960 at (690, 0) in a window of 1920x960, the left one spans 0 to
  // 690, the right one 1230 to 1920, and the other two are empty.
  const std::array<PixelBox, 4> margins{PixelBox{{0, 0}, {corner.x, window.y}}, PixelBox{{far.x, 0}, window},
                                        PixelBox{{corner.x, 0}, {far.x, corner.y}},
                                        PixelBox{{corner.x, far.y}, {far.x, window.y}}};
  glEnable(GL_SCISSOR_TEST);
  for (const PixelBox& margin : margins) {
    // A box turned inside out would give glScissor a negative size, which it refuses, leaving the
    // last margin's scissor in force.
    if (margin.empty()) continue;
    glScissor(margin.low.x, margin.low.y, margin.size().x, margin.size().y);
    // Stretched over `covered` rather than the window, so that each texel spans exactly
    // kPixelsPerTexel pixels and lines up with the places it was computed for.
    stretch(beside_->texture, covered);
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, window.x, window.y);
}

// Draws into whatever framebuffer is bound and leaves the other state to the caller. When `size`
// is half the picture's, each pixel's middle falls where four texels meet, so the linear filter
// weighs them equally.
void Backdrop::stretch(GLuint picture, Int2 size) {
  glViewport(0, 0, size.x, size.y);
  stretching_.use();
  bindTexture(0, picture, smooth_);
  stretching_.set("picture", 0);
  stretching_.set("perPixel", 1.f / Vec2(size));
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// texelFetch does no filtering, but a minifying filter that wants mipmaps could still make the
// texture count as incomplete.
WindowCopy::WindowCopy() : program_(kCoveringTriangle, kCopied) {
  glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void WindowCopy::draw(Surface& picture, Int2 window, Int2 corner, PixelBox part) {
  // `part` is in the picture's pixels; cutting it to the picture keeps every fetch within the
  // texture.
  part = part.within({{}, picture.size()});
  if (part.empty()) return;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  picture.bindPlain();
  // Bound again so that the drawing reaches the window whatever bindPlain() leaves bound.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, window.x, window.y);
  program_.use();
  bindTexture(0, picture.texture(), nearest_);
  program_.set("picture", 0);
  program_.set("corner", corner);
  blend({});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  // Moves `part` into window pixels: with the corner at (690, 0), a part that starts at (10, 20)
  // is drawn from (700, 20), where the shader subtracts the corner again.
  glScissor(corner.x + part.low.x, corner.y + part.low.y, part.size().x, part.size().y);
  glBindVertexArray(noAttributes_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace calm::gl
