/*
 * Writes the scene down as bytes and points, so that one frame can be compared with another
 * without painting either. write() walks the light, the cameras and the overlay; Writer collects
 * what must match to the bit, while Recorder stands in for the painter and sends positions, in
 * pixels, to a list of their own. differs() compares the result with the last picture drawn and
 * with the take before, and changed() narrows the difference to a box. The order of writing is
 * part of the signature, so it must stay the same from frame to frame.
 */
#include "engine/render/gl/Signature.h"

#include <cstring>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/TextureState.h"
#include "engine/render/View.h"

namespace calm::gl {
namespace {

/// Appends values as their bytes. Only types without padding are written whole; the others member by member.
class Writer {
 public:
  /// Writes over the room that the buffer has kept, and leaves it as long as what was written.
  explicit Writer(std::vector<std::byte>& bytes) : bytes_(bytes) { bytes_.resize(bytes_.capacity()); }
  // Two writers on one buffer would each keep their own position and cut it to their own length.
  Writer(const Writer&) = delete;
  ~Writer() { bytes_.resize(written_); }

  template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) void add(T value) { raw(&value, sizeof value); }
  void add(const Vec2& value) { raw(&value, sizeof value); }
  void add(const Vec3& value) { raw(&value, sizeof value); }
  void add(const Quat& value) { raw(&value, sizeof value); }
  void add(const Mat4& value) { raw(&value, sizeof value); }
  void add(const Color& value) { raw(&value, sizeof value); }
  void add(const Rect& value) { raw(&value, sizeof value); }
  void add(std::string_view text) {
    // The length goes first, or "ab" then "c" would write the same bytes as "a" then "bc".
    add(text.size());
    raw(text.data(), text.size());
  }
  void add(std::span<const std::uint16_t> indices) {
    add(indices.size());
    raw(indices.data(), indices.size_bytes());
  }
  /// Its version is unique among all textures and all their edits, where an address could be reused.
  void add(const Texture* texture) {
    add(texture ? texture->state().version : 0);
    if (texture) add(std::array{texture->repeats, texture->smooth});
  }
  void add(const Asset<Texture>& texture) { add(texture.get()); }
  template <class T, std::size_t N>
  void add(const std::array<T, N>& values) {
    for (const T& value : values) add(value);
  }

 private:
  // Taken every frame, a signature is made of many small values, each written at the cost of a copy.
  void raw(const void* data, std::size_t size) {
    // Grows to at least double: a full buffer of 10000 bytes that needs 4 more becomes 20000, an
    // empty one 4100.
    if (bytes_.size() - written_ < size) bytes_.resize(std::max(2 * bytes_.size(), written_ + size + kLeastRoom));
    std::memcpy(bytes_.data() + written_, data, size);
    written_ += size;
  }

  static constexpr std::size_t kLeastRoom = 4096;
  std::vector<std::byte>& bytes_;
  // Never more than the buffer's size; the bytes past it are spare room until the destructor cuts
  // them off.
  std::size_t written_ = 0;
};

/// Writes down what a renderer paints in place of painting it: where in the picture apart from the rest.
class Recorder final : public Painter {
 public:
  Recorder(Writer& out, Signature::Taken& taken, const View& view)
      : out_(out), points_(taken.points), calls_(taken.calls), unsent_(taken.unsent), view_(view) {}

  /// As the pipeline's painter does at each renderer's turn.
  void nextTurn() {
    // toClip_ has no value before this, and a transform or blend that one renderer sets must not
    // carry over to the next.
    setTransform(Mat4(1));
    blend_ = Blend::Normal;
  }

  const Camera* camera() const override { return view_.camera; }
  void setTransform(const Mat4& toWorld) override { toClip_ = view_.worldToClip * toWorld; }
  void setBlend(Blend blend) override { blend_ = blend; }
  void triangles(const Texture* texture, std::span<const PaintVertex> vertices,
                 std::span<const std::uint16_t> indices) override {
    // Outside a mask's shape, a call that does not show leaves no trace at all, so drifting about
    // off screen changes nothing; crossing into the picture adds bytes and counts as new.
    if (shapes_ == 0 && !shows(vertices)) return;
    begin('t');
    out_.add(texture);
    if (texture && !texture->state().copy) unsent_.push_back(texture);
    out_.add(vertices.size());
    const auto first = std::uint32_t(points_.size());
    for (const PaintVertex& vertex : vertices) {
      point(vertex.position);
      out_.add(vertex.uv);
      out_.add(vertex.color);
    }
    out_.add(indices);
    // A vertex behind the eye adds no point, so 4 vertices with one of them behind give only 3,
    // and the run does not serve as a bound.
    calls_.push_back({first, std::uint32_t(points_.size()), points_.size() - first == vertices.size()});
  }
  void text(std::string_view text, const TextStyle& style, Rect box, Color color) override {
    begin('x');
    out_.add(text);
    out_.add(reinterpret_cast<std::uintptr_t>(style.font));
    out_.add(style.size);
    out_.add(style.align);
    out_.add(style.wrap);
    out_.add(style.shrinkToFit);
    out_.add(style.lineSpacing);
    out_.add(style.outlineWidth);
    out_.add(style.outlineColor);
    out_.add(color);
    corners(box);
  }
  void pushMask(Rect area) override {
    begin('m');
    corners(area);
  }
  void pushMask(const Action& paintShape) override {
    // paintShape may set a blend of its own; what follows the shape goes on with the one before
    // it.
    const Blend blend = blend_;
    begin('(');
    ++shapes_;
    paintShape();
    --shapes_;
    out_.add(')');
    blend_ = blend;
  }
  void popMask() override { out_.add('p'); }

 private:
  void begin(char call) {
    out_.add(call);
    out_.add(blend_);
  }
  /// As the painter leaves out what lies wholly outside the picture or is wholly clear: it may move unseen.
  bool shows(std::span<const PaintVertex> vertices) const {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const PaintVertex& vertex : vertices) {
      const Vec4 clip = toClip_ * Vec4(vertex.position, 1);
      if (!(clip.w > 0)) return true;
      const Vec2 at = (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(view_.pixels);
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    // A pixel of slack on each side: a shape spanning x from -5 to -2 is left out, while one from
    // -5 to -0.5 can still show. With no vertices at all the span stays inside out and nothing
    // shows.
    const bool inside = high.x >= -1 && high.y >= -1 && low.x <= view_.pixels.x + 1 && low.y <= view_.pixels.y + 1;
    return inside && std::ranges::any_of(vertices, [](const PaintVertex& vertex) { return vertex.color.a > 0; });
  }
  /// Where the picture shows it, unless it lies behind the eye: that must match exactly.
  void point(Vec3 position) {
    const Vec4 clip = toClip_ * Vec4(position, 1);
    if (!(clip.w > 0)) return out_.add(position);
    points_.push_back((Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(view_.pixels));
  }
  void corners(Rect area) {
    // The size is exact, so growing counts as new at once, while moving alone shows only in the
    // points.
    out_.add(area.size());
    const auto first = std::uint32_t(points_.size());
    for (const Vec2& corner : {area.min(), area.max(), Vec2(area.x, area.max().y), Vec2(area.max().x, area.y)}) {
      point(Vec3(corner, 0));
    }
    calls_.push_back({first, std::uint32_t(points_.size()), false});
  }

  Writer& out_;
  std::vector<Vec2>& points_;
  std::vector<Signature::Taken::Call>& calls_;
  std::vector<const Texture*>& unsent_;
  const View& view_;
  Mat4 toClip_;
  Blend blend_ = Blend::Normal;
  /// The depth of masks' shapes being painted, which count wherever they lie.
  int shapes_ = 0;
};

void addObject(Writer& out, const Object& object) {
  out.add(object.drawnMatrix());
  out.add(object.worldMatrix());
}

void addMaterial(Writer& out, const Material& material) {
  Material::visitMembers(material, [&](const char*, const auto& member) { out.add(member); });
}

void addMesh(Writer& out, const MeshRenderer& renderer) {
  out.add('M');
  out.add(renderer.mesh ? renderer.mesh->version() : 0);
  if (!renderer.mesh) return;
  addObject(out, *renderer.object());
  out.add(renderer.color);
  out.add(std::array{renderer.castsShadows, renderer.receivesShadows});
  out.add(std::array{renderer.sortingLayer, renderer.sortingOrder});
  for (std::size_t part = 0; part < renderer.mesh->parts.size(); ++part) {
    addMaterial(out, renderer.materialOf(int(part)));
  }
  out.add(renderer.blendWeights.size());
  for (const float weight : renderer.blendWeights) out.add(weight);
  out.add(renderer.bones().size());
  for (const Ref<Object>& bone : renderer.bones()) {
    out.add(bool(bone));
    if (bone) out.add(bone->drawnMatrix());
  }
}

/// Whether the picture can be foreseen.
bool addCamera(Writer& out, const View& view) {
  const Camera& camera = *view.camera;
  out.add('C');
  out.add(view.eye);
  out.add(view.rotation);
  out.add(view.worldToClip);
  out.add(camera.clear);
  out.add(camera.background);
  out.add(camera.layers.bits);
  out.add(camera.target);
  const Ref<Sky> sky = camera.get<Sky>();
  out.add(sky && sky->enabled());
  if (sky && sky->enabled()) {
    out.add(std::array{sky->top, sky->horizon, sky->bottom});
    out.add(std::array{sky->horizonHeight, sky->fogStart, sky->fogEnd});
  }
  bool foreseen = true;
  for (const Ref<PostEffect>& effect : camera.object()->getAll<PostEffect>()) {
    // What is set on a disabled effect is not written, so changing it asks for no new picture.
    if (!effect->enabled()) continue;
    // One that reads its own last result may change the picture by itself.
    if (effect->lastResult) foreseen = false;
    out.add('E');
    out.add(effect->shader ? std::string_view(effect->shader->source) : std::string_view());
    for (const auto& [name, value] : effect->floats) out.add(name), out.add(value);
    for (const auto& [name, value] : effect->colors) out.add(name), out.add(value);
    for (const auto& [name, value] : effect->textures) out.add(name), out.add(value);
    for (const auto& [name, value] : effect->keywords) out.add(name), out.add(value);
  }
  return foreseen;
}

void addLight(Writer& out) {
  const Ref<Light> light = Light::current();
  out.add('L');
  out.add(bool(light));
  if (!light) return;
  addObject(out, *light->object());
  out.add(std::array{light->color, light->sky, light->ground});
  out.add(std::array{light->intensity, light->ambient, light->shadowStrength, light->shadowDistance,
                     light->shadowSoftness});
}

/// What one view shows, in the order in which the pipeline paints it.
void addView(Writer& out, Signature::Taken& taken, const View& view, const std::vector<Renderer*>& renderers) {
  struct Turn {
    std::tuple<int, int, float> order;
    Renderer* renderer;
  };
  std::vector<Turn> turns;
  const Frustum frustum(view.worldToClip);
  for (Renderer* renderer : renderers) {
    if (!renderer->showsIn(view.camera)) continue;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
      // Meshes are written in the order of the list and before the frustum test, so even one
      // outside the view changes the bytes and rules out drawing in parts.
      addMesh(out, *mesh);
      taken.inParts = false;
      continue;
    }
    // The overlay has no camera: everything gets the same empty bounds, skips the frustum test,
    // and at equal layer and order keeps the list's order through the stable sort.
    const Bounds bounds = view.camera ? renderer->bounds() : Bounds{};
    if (view.camera && !frustum.touches(bounds)) continue;
    // Depth is negated so that the far is painted before the near: depths 5 and 2 sort as -5, -2.
    turns.push_back({{renderer->sortingLayer, renderer->sortingOrder, -view.depthOf(bounds.center())}, renderer});
  }
  std::ranges::stable_sort(turns, {}, &Turn::order);
  Recorder recorder(out, taken, view);
  for (const Turn& turn : turns) {
    // Written even if the renderer then paints nothing, so entering the view counts as a change.
    out.add('R');
    recorder.nextTurn();
    turn.renderer->paint(recorder);
  }
}

bool write(Writer& out, Signature::Taken& taken, Int2 pixels) {
  out.add(std::array{pixels.x, pixels.y});
  bool foreseen = true;
  const std::vector<Renderer*> renderers = Renderer::all();
  addLight(out);
  for (const Ref<Camera>& camera : Camera::all()) {
    const Int2 size = camera->target ? camera->target->state().size : pixels;
    const View view = View::through(*camera, size);
    // The call comes first so that && cannot skip it: every camera must be written, even after one
    // that cannot be foreseen.
    foreseen = addCamera(out, view) && foreseen;
    if (camera->target || !camera->object()->getAll<PostEffect>().empty()) taken.bounded = false;
    addView(out, taken, view, renderers);
  }
  out.add('O');
  // Calls up to here belong to cameras; changed() tells scene from overlay by this index.
  taken.overlayCalls = taken.calls.size();
  addView(out, taken, View::overlay(pixels), renderers);
  return foreseen;
}

float farthest(std::span<const Vec2> from, std::span<const Vec2> to) {
  if (from.size() != to.size()) return INFINITY;
  // The root of the farthest square is the farthest root, and is taken once.
  float most = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const Vec2 apart = from[i] - to[i];
    most = std::max(most, glm::dot(apart, apart));
  }
  most = std::sqrt(most);
  return std::isfinite(most) ? most : INFINITY;
}

/// Compared whole, as the bytes that they are: taken each frame, they are long.
bool sameBytes(const std::vector<std::byte>& a, const std::vector<std::byte>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// Leaves out unsent, which can differ between two takes of the same scene once a texture has been
// sent.
bool same(const Signature::Taken& a, const Signature::Taken& b) {
  return sameBytes(a.exact, b.exact) && a.points == b.points && a.calls == b.calls &&
         a.overlayCalls == b.overlayCalls && a.bounded == b.bounded && a.inParts == b.inParts;
}

}  // namespace

bool Signature::differs(Int2 pixels) {
  // Taken again each frame into the buffers of the one before last, which keep their room.
  now_.exact.clear();
  now_.points.clear();
  now_.calls.clear();
  now_.unsent.clear();
  now_.overlayCalls = 0;
  now_.bounded = now_.inParts = true;
  // Stays false if write() throws halfway, which makes this frame count as new.
  foreseen_ = false;
  try {
    // The writer must be gone before the bytes are compared, as its destructor cuts them to
    // length.
    Writer out(now_.exact);
    foreseen_ = write(out, now_, pixels);
  } catch (const std::exception&) {
    // The picture itself reports what went wrong, once.
  }
  // Motion is measured from the last picture drawn, not from the last take, so slow drift adds up:
  // at 0.3 pixels a frame, 0.3, 0.6 and 0.9 wait and 1.2 is drawn. If it stops at 0.6, the next
  // take equals previous_ but not drawn_, and is drawn then.
  const bool isNew = !foreseen_ || drawn_.exact.empty() || !sameBytes(now_.exact, drawn_.exact) ||
                     !(farthest(now_.points, drawn_.points) < kSeenMotion) ||
                     (same(now_, previous_) && now_.points != drawn_.points);
  changedShare_ = 1;
  // Reads now_ as it was just taken, so it must run before the swap.
  if (isNew) changedPart_ = foreseen_ && !drawn_.exact.empty() ? changed(pixels) : std::nullopt;
  drawsPartAlone_ = changedPart_ && now_.inParts && drawn_.inParts;
  drawsOverlayAlone_ = changedPart_ && !drawsPartAlone_ && onlyOverlayChanged_;
  std::swap(previous_, now_);
  return isNew;
}

// Takes a box around the old and new places of every call whose points moved. Gives nothing when
// the takes differ in more than points, when a moved call has no bound, or when the box is too
// large; the picture then has to be drawn whole.
std::optional<PixelBox> Signature::changed(Int2 pixels) {
  // Antialiased edges and filtered pictures reach a little beyond the corners.
  constexpr float kReach = 2;
  // Over this share of the picture, drawing it whole costs hardly more.
  constexpr float kMostShare = 0.5f;
  changedShare_ = 1;
  onlyOverlayChanged_ = false;
  // Equal calls also mean equal runs of points, without which the subspans below could reach past
  // the end.
  if (!now_.bounded || !drawn_.bounded || !sameBytes(now_.exact, drawn_.exact) || now_.calls != drawn_.calls ||
      now_.overlayCalls != drawn_.overlayCalls) {
    return {};
  }
  Vec2 low(INFINITY), high(-INFINITY);
  float covered = 0;
  bool sceneMoved = false;
  for (std::size_t index = 0; index < now_.calls.size(); ++index) {
    const Taken::Call& call = now_.calls[index];
    const auto from = std::span(drawn_.points).subspan(call.first, call.end - call.first);
    const auto to = std::span(now_.points).subspan(call.first, call.end - call.first);
    if (std::ranges::equal(from, to)) continue;
    if (!call.bounds) return {};
    sceneMoved = sceneMoved || index < now_.overlayCalls;
    Vec2 callLow(INFINITY), callHigh(-INFINITY);
    for (const auto& run : {from, to}) {
      for (const Vec2& point : run) {
        callLow = glm::min(callLow, point);
        callHigh = glm::max(callHigh, point);
      }
    }
    const Vec2 size = glm::clamp(callHigh, Vec2(0), Vec2(pixels)) - glm::clamp(callLow, Vec2(0), Vec2(pixels));
    covered += std::max(size.x, 0.f) * std::max(size.y, 0.f);
    low = glm::min(low, callLow);
    high = glm::max(high, callHigh);
  }
  if (!isFinite(Vec3(low, 0)) || !isFinite(Vec3(high, 0)) || !(low.x <= high.x && low.y <= high.y)) return {};
  // Points from 10.4 to 20.2 give pixels 8 to 23.
  const PixelBox part{Int2(glm::max(glm::floor(low - kReach), Vec2(0))),
                      Int2(glm::min(glm::ceil(high + kReach), Vec2(pixels)))};
  const Vec2 share = Vec2(part.size()) / Vec2(pixels);
  if (part.empty() || !std::isfinite(covered)) return {};
  // The box around two small things in opposite corners is nearly the whole picture, though they
  // cover little: two of 10 by 10 in 100 by 100 give a share of 0.02 and yet no part.
  changedShare_ = std::min(covered / float(pixels.x * pixels.y), share.x * share.y);
  if (share.x * share.y > kMostShare) return {};
  onlyOverlayChanged_ = !sceneMoved;
  return part;
}

}  // namespace calm::gl
