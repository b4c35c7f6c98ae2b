/*
 * Gathers sprites, text, triangles and masks into runs that share a texture, blend, clip and
 * purpose, and sends each run to the GPU as one draw call. Shapes are turned into clip-space
 * vertices on the processor, dropped if they cannot be seen, and appended to the current run;
 * anything that differs flushes it first, so the order of painting is kept. Masks form a stack: an
 * upright rectangle only narrows the scissor, while other shapes are painted into the stencil
 * buffer and painted out again when popped. begin() must come first, since it sets the view and
 * the bottom entry of that stack.
 */
#include "engine/render/gl/BatchPainter.h"

namespace calm::gl {
namespace {

// Positions arrive already in clip space, so things with different transforms can share a draw
// call.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = clip;
  uv = vertexUv;
  color = vertexColor;
})";

// The bias keeps the sharper level of a picture until it is shrunk to about half.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
  result = texture(picture, uv, -0.4) * color;
#ifdef MASK
  if (result.a <= 0.5) discard;
#endif
})";

// The share of the picture's area from which an opaque shape is drawn without blending.
constexpr float kLargeShare = 0.25f;
// Two triangles over corners that run low-low, low-high, high-high, high-low; appendQuad() and
// fillRows() list them in that order.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Upright text up to this size is set pixel for pixel. Other text is scaled down from a few sizes, so that
// animating it does not flood the atlas.
constexpr float kLargestExactText = 64, kLargestGlyph = 256;
// Neighbouring sizes differ by a factor of about 1.26, the cube root of two.
constexpr float kSizesPerOctave = 3;
constexpr float kPenPlacesPerPixel = 3;

float roundTo(float value, float step) { return std::round(value / step) * step; }

}  // namespace

// The attribute numbers must match the locations in the vertex shader; the layout remembers them
// with the buffer, so flush() only binds it.
BatchPainter::BatchPainter(Textures& textures) : textures_(textures), paintProgram_(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  floatAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, clip));
  floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void BatchPainter::begin(const View& view, bool testsDepth) { begin(view, testsDepth, {{}, view.pixels}); }

void BatchPainter::begin(const View& view, bool testsDepth, PixelBox within) {
  // What is still queued belongs to the former view and clip, so it is drawn before they are
  // replaced.
  flush();
  view_ = view;
  testsDepth_ = testsDepth;
  clips_ = {Clip{within.within({{}, view.pixels})}};
  nextTurn();
}

// Gives the next painter a fresh start: masks left open are popped, and the transform and blend go
// back to the view's defaults. The queue is kept, so separate turns can still share a run.
void BatchPainter::nextTurn() {
  while (clips_.size() > 1) popMask();
  purpose_ = Purpose::Paint;
  toClip_ = view_.worldToClip;
  blend_ = Blend::Normal;
}

void BatchPainter::flush() {
  if (indices_.empty()) return;
  const auto& [box, stencil] = run_.clip;
  const bool paints = run_.purpose == Purpose::Paint, removes = run_.purpose == Purpose::RemoveMask;
  // Built at the first mask that needs the stencil, so pictures without one never pay for it.
  if (run_.purpose == Purpose::AddMask && !maskProgram_) {
    maskProgram_.emplace(kVertexShader, kFragmentShader, "#define MASK\n");
  }
  (run_.purpose == Purpose::AddMask ? *maskProgram_ : paintProgram_).use();
  run_.binding.bind(0);
  blend(run_.blend);
  glDisable(GL_CULL_FACE);
  // Masks ignore depth: a shape hidden behind the world must still mark all its pixels.
  enable(GL_DEPTH_TEST, testsDepth_ && paints);
  glDepthMask(false);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.low.x, box.low.y, box.size().x, box.size().y);
  // Stencil values change only while the test is on, so adding or removing a mask needs it even at
  // depth 0.
  enable(GL_STENCIL_TEST, stencil > 0 || !paints);
  glStencilFunc(GL_EQUAL, stencil, 0xff);
  // Only pixels at the current nesting depth pass. Adding a mask raises them from n to n + 1,
  // after which an overlapping triangle of the same mask fails the test and cannot raise them
  // twice; removing lowers them back to n.
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : removes ? GL_DECR : GL_INCR);
  glColorMask(paints, paints, paints, paints);

  glBindVertexArray(layout_);
  fill(GL_ARRAY_BUFFER, vertexBuffer_, vertices_);
  fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
  glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
  ++drawCalls;

  // The colour mask would also hold back later clears and drawing by others.
  glColorMask(true, true, true, true);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  vertices_.clear();
  indices_.clear();
}

/// A premultiplied colour without alpha adds, so added and normal things share a run.
Vec4 BatchPainter::blended(Color color) const {
  Vec4 result = premultiplied(color);
  // A mask keeps its alpha, because the mask shader discards pixels by it.
  if (blend_ == Blend::Add && purpose_ == Purpose::Paint) result.a = 0;
  return result;
}

/// Whether the transform's xy plane faces the picture with its axes along the picture's.
bool BatchPainter::isUpright() const {
  constexpr float kTolerance = 1e-4f;
  const Vec4 x = glm::abs(toClip_[0]), y = glm::abs(toClip_[1]);
  // Moving along x may change neither y nor w, and the same for y, which rules out turning,
  // slanting and perspective. Mirrored axes still pass, since the lengths are absolute.
  return toClip_[3].w > 0 && x.y + x.w <= x.x * kTolerance && y.x + y.w <= y.y * kTolerance;
}

PixelBox BatchPainter::coveredBy(std::span<const Vertex> vertices) const {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& vertex : vertices) {
    // A corner at or behind the eye has no place on the picture, so the shape is taken to cover
    // all of it.
    if (vertex.clip.w <= 0) return {{}, view_.pixels};
    const Vec2 point = toPixels(vertex.clip);
    // An empty box makes accept() refuse shapes with broken coordinates.
    if (std::isnan(point.x + point.y)) return {};
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 size = view_.pixels;
  // Rounded outwards to whole pixels: 10.3 to 20.2 becomes 10 to 21.
  return {glm::floor(glm::clamp(low, Vec2(), size)), glm::ceil(glm::clamp(high, Vec2(), size))};
}

/// False for what cannot be seen, so that its texture is not even decoded.
bool BatchPainter::accept(std::span<const Vertex> vertices) {
  const PixelBox shown = coveredBy(vertices).within(clips_.back().box);
  // Gathers the bounds of everything painted into the mask, already cut to the clip around it, for
  // pushMask() to use as the new scissor.
  if (purpose_ == Purpose::AddMask) maskShape_.include(shown);
  // A premultiplied colour of all zeros changes nothing. An added colour has no alpha but still
  // has its other channels, so it is kept.
  return !shown.empty() && std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color != Vec4(); });
}

/// A large opaque picture, such as a backdrop, is worth a call of its own without blending.
std::optional<Blend> BatchPainter::blendFor(Binding binding, std::span<const Vertex> vertices) const {
  if (blend_ == Blend::Multiply) return blend_;
  const bool hides =
      binding.opaque && std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 1; });
  if (!hides) return Blend::Normal;
  // In a picture of 540x960, an opaque shape of 540x480 has a share of 0.5 and is drawn unblended;
  // one of 200x100 has about 0.04 and stays in the blended run, where it costs no extra call.
  const Vec2 share = Vec2(coveredBy(vertices).size()) / Vec2(view_.pixels);
  return share.x * share.y < kLargeShare ? std::optional(Blend::Normal) : std::nullopt;
}

void BatchPainter::append(Binding binding, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
  const Run run{binding, blendFor(binding, vertices), clips_.back(), purpose_};
  // Only neighbours with equal state are joined; reordering to join more would change what covers
  // what.
  if (run != run_) flush();
  run_ = run;
  const auto first = std::uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices that do not fill a last triangle are dropped, so 8 become 6, and one beyond the
  // vertices becomes 0, so the GPU cannot read another shape's vertices or past the buffer.
  for (const std::uint16_t index : indices.first(indices.size() / 3 * 3)) {
    indices_.push_back(first + (index < vertices.size() ? index : 0));
  }
}

void BatchPainter::appendQuad(Binding binding, const std::array<Vec4, 4>& corners, Vec2 uvLow, Vec2 uvHigh,
                              Vec4 color) {
  const Vertex quad[] = {{corners[0], uvLow, color},
                         {corners[1], {uvLow.x, uvHigh.y}, color},
                         {corners[2], uvHigh, color},
                         {corners[3], {uvHigh.x, uvLow.y}, color}};
  if (accept(quad)) append(binding, quad, kQuadIndices);
}

std::array<Vec4, 4> BatchPainter::cornersOf(Rect area) const {
  const Vec2 low = area.min(), high = area.max();
  return {project(low), project({low.x, high.y}), project(high), project({high.x, low.y})};
}

std::array<Vec4, 4> BatchPainter::cornersOfPixels(Rect area, float depth) const {
  const Vec2 low = area.min() * 2.f / Vec2(view_.pixels) - 1.f, high = area.max() * 2.f / Vec2(view_.pixels) - 1.f;
  return {Vec4(low, depth, 1), Vec4(low.x, high.y, depth, 1), Vec4(high, depth, 1), Vec4(high.x, low.y, depth, 1)};
}

// `low` and `high` are fractions of the picture's height, so 0.25 lies at -0.5 in clip space. The
// rows span the full width at the far depth, ignore the current transform and blend, and skip
// accept().
void BatchPainter::fillRows(float low, float high, Color lowColor, Color highColor, std::optional<Binding> picture) {
  const Vertex quad[] = {{{-1, 2 * low - 1, 1, 1}, {0, low}, premultiplied(lowColor)},
                         {{-1, 2 * high - 1, 1, 1}, {0, high}, premultiplied(highColor)},
                         {{1, 2 * high - 1, 1, 1}, {1, high}, premultiplied(highColor)},
                         {{1, 2 * low - 1, 1, 1}, {1, low}, premultiplied(lowColor)}};
  append(picture.value_or(textures_.forPainting(nullptr)), quad, kQuadIndices);
}

void BatchPainter::triangles(const Texture* texture, std::span<const PaintVertex> vertices,
                             std::span<const std::uint16_t> indices) {
  scratch_.clear();
  for (const PaintVertex& vertex : vertices) {
    // project() takes only x and y, so z is added through the matrix's third column.
    scratch_.push_back({project(vertex.position) + toClip_[2] * vertex.position.z, vertex.uv, blended(vertex.color)});
  }
  if (!accept(scratch_)) return;
  const Binding binding = textures_.forPainting(texture);
  if (binding.texture) append(binding, scratch_, indices);
}

void BatchPainter::text(std::string_view text, const TextStyle& style, Rect box, Color color) {
  // Written as a negated comparison so that a size that is not a number is refused too.
  if (text.empty() || color.a <= 0 || !(style.size > 0)) return;
  const TextLayout layout(text, style, box);
  const float size = style.size * layout.scale;
  // The outline goes first, so that the letters lie over it, and fades with the text: an outline
  // alpha of 0.5 under a text alpha of 0.5 gives 0.25.
  if (style.outlineWidth > 0) {
    const Color outline = style.outlineColor.withAlpha(style.outlineColor.a * color.a);
    paintGlyphs(layout, size, style.outlineWidth * layout.scale, outline);
  }
  paintGlyphs(layout, size, 0, color);
}

void BatchPainter::paintGlyphs(const TextLayout& layout, float size, float grow, Color color) {
  if (layout.glyphs.empty()) return;
  const Vec2 start = layout.glyphs.front().pen;
  if (project(start).w <= 0) return;
  const Vec2 origin = toPixels(project(start));
  // One em is projected along each axis from the first pen to find how large the text appears; the
  // whole text is then set at that one size, even in perspective.
  const Vec2 across = toPixels(project(start + Vec2(size, 0))) - origin;
  const Vec2 up = toPixels(project(start + Vec2(0, size))) - origin;
  const float shown = std::max(glm::length(across), glm::length(up));
  // Text under a pixel high cannot be read, and a size that is not a number ends here too.
  if (!(shown >= 1)) return;

  // Pixel-exact text must also be the right way up, unmirrored and equally scaled both ways, since
  // its glyphs are laid straight onto the pixel grid.
  const bool exact = isUpright() && shown <= kLargestExactText && up.y > 0 && std::abs(across.x - up.y) < 0.02f * shown;
  GlyphAtlas::Look look;
  // Exact text of 23.3 pixels uses 23.5, and of 40.4 uses 40. Other text rounds up to the next
  // step, so 100 uses about 101.6 and is scaled down, until kLargestGlyph caps it.
  look.size = exact
                  ? roundTo(shown, shown < kLargestExactText / 2 ? 0.5f : 1)
                  : std::min(std::exp2(std::ceil(std::log2(shown) * kSizesPerOctave) / kSizesPerOctave), kLargestGlyph);
  // Brought from the text's units to the atlas's texels, in quarter steps so that close widths
  // share a glyph.
  look.grow = roundTo(grow / size * look.size, 0.25f);

  const Binding atlas{glyphs_.texture(), textures_.sampler(Textures::Filter::Linear)};
  // Quads still queued point at places in the atlas, so they must be drawn before the atlas gives
  // those places to other glyphs.
  const Action beforeReuse = [this] { flush(); };
  const PixelBox clip = clips_.back().box;
  const float reach = 2 * (shown + look.grow), unitsPerTexel = size / look.size;
  for (const auto& [glyph, pen] : layout.glyphs) {
    const Vec4 at = project(pen);
    const Vec2 point = toPixels(at);
    // Passes over glyphs too far from the clip to show, before they take up room in the atlas.
    if (!(glm::distance(point, glm::clamp(point, Vec2(clip.low), Vec2(clip.high))) < reach)) continue;

    // Snaps the pen to thirds of a pixel: 10.4 becomes 31 thirds, which is column 10 with a shift
    // of one third, drawn into the glyph itself.
    const float x = std::round(point.x * kPenPlacesPerPixel), column = std::floor(x / kPenPlacesPerPixel);
    look.shift = exact ? (x - column * kPenPlacesPerPixel) / kPenPlacesPerPixel : 0;
    const auto& [area, uvLow, uvHigh] = glyphs_.find(*glyph, look, beforeReuse);
    const Vec2 low = exact ? Vec2(column, std::round(point.y)) + area.min() : pen + area.min() * unitsPerTexel;
    // cornersOfPixels() sets w to 1, so the depth is divided by w beforehand to keep the glyph at
    // its place in the depth test.
    const auto corners = exact ? cornersOfPixels({low.x, low.y, area.width, area.height}, at.z / at.w)
                               : cornersOf({low.x, low.y, area.width * unitsPerTexel, area.height * unitsPerTexel});
    appendQuad(atlas, corners, uvLow, uvHigh, blended(color));
  }
}

void BatchPainter::pushMask(Rect area) {
  // A turned rectangle is no scissor box, so it is painted as a shape.
  if (!isUpright()) return pushMask([&] { sprite(nullptr, area, {}); });
  auto pixelAt = [&](Vec2 point) {
    const Vec2 pixel = glm::round(toPixels(project(point)));
    return std::isnan(pixel.x + pixel.y) ? Int2() : Int2(glm::clamp(pixel, Vec2(), Vec2(view_.pixels)));
  };
  const Int2 a = pixelAt(area.min()), b = pixelAt(area.max());
  // The stencil depth stays the same, which tells popMask() that there is nothing to paint out. A
  // mirrored transform can swap the corners, hence the min and max.
  clips_.push_back({clips_.back().box.within({glm::min(a, b), glm::max(a, b)}), clips_.back().stencil});
}

void BatchPainter::pushMask(const Action& paintShape) {
  const Blend blend = blend_;
  purpose_ = Purpose::AddMask;
  maskShape_ = {};
  // While this runs, what is painted goes to the stencil under the clips already in force, and
  // accept() grows `maskShape_`.
  dispatch(nullptr, "painting a mask", paintShape);
  purpose_ = Purpose::Paint;
  // The shape's painter may have changed the blend, which must not leak into what is painted
  // inside the mask.
  blend_ = blend;
  // A shape that covered nothing leaves an empty box, so accept() then refuses everything inside
  // the mask.
  clips_.push_back({maskShape_, clips_.back().stencil + 1});
}

void BatchPainter::popMask() {
  // The bottom entry is the picture's own bounds and stays, since other methods read the last clip
  // unasked.
  if (clips_.size() < 2) return;
  if (clips_.back().stencil > clips_[clips_.size() - 2].stencil) {
    purpose_ = Purpose::RemoveMask;
    const Rect whole{0, 0, float(view_.pixels.x), float(view_.pixels.y)};
    // The quad covers the whole picture, but the mask's own scissor and stencil depth confine it
    // to the pixels that were raised. It must therefore be appended before the clip is popped.
    appendQuad(textures_.forPainting(nullptr), cornersOfPixels(whole, 0), {}, {}, Vec4(1));
    purpose_ = Purpose::Paint;
  }
  clips_.pop_back();
}

}  // namespace calm::gl
