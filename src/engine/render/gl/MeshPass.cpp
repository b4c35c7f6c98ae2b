/*
 * Draws the meshes of a picture: the shadow map first, then the solid parts, then the see-through
 * ones item by item. prepare() has to come first: it turns renderers into items, gathers their
 * parts into batches that can be drawn in one call, queues deformed vertices on the deformer and
 * draws the shadow map at once. drawSolids() then uses up the solid batches, while
 * seeThroughItems() hands the rest to the caller, to be drawn with drawSeeThrough(). Batches point
 * into the items and the stored mesh levels, so both must stay put until the batches are drawn.
 */
#include "engine/render/gl/MeshPass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/render/gl/MeshShader.h"

namespace calm::gl {
namespace {

// Bit positions in the key of a shader variant. kFeatureNames is indexed by them, so a new one
// goes into both at the same place. Key 33, for example, is bits 0 and 5, and defines DEPTH and
// CUTOFF.
enum Feature : unsigned {
  kDepth,
  kStipple,
  kUnlit,
  kMatcap,
  kTexture,
  kCutoff,
  kGrain,
  kGloss,
  kShadow,
  kFog,
  kChalk,
  kPerVertex,
  kDull,
  kRim,
  kFeatureCount
};
constexpr const char* kFeatureNames[] = {"DEPTH", "STIPPLE", "UNLIT", "MATCAP", "TEXTURE",    "CUTOFF", "GRAIN",
                                         "GLOSS", "SHADOW",  "FOG",   "CHALK",  "PER_VERTEX", "DULL",   "RIM"};
enum Unit { kPictureUnit, kMatcapUnit, kGrainUnit, kShadowUnit };
// An instance's three rows take locations 4, 5 and 6 and its colour 7: describeInstances() walks
// them as four Vec4s in a row, so they must stay consecutive and in the order of Instance.
enum Location { kPosition, kNormal, kUv, kColor, kFirstRow, kInstanceColor = kFirstRow + 3, kRestPosition };

/// With the default colours, these add up to about white on a surface that faces the key light.
constexpr float kKeyShare = 0.39f, kAmbientShare = 0.77f;
/// From the upper left, over the camera's shoulder.
const Vec3 kDefaultLightEuler{38, 32, 0};

/// How far a thinned mesh may stray in the picture, and up to what size one is thinned at all: its colours and its
/// shading stray more than its shape.
constexpr float kTolerancePixels = 0.6f, kLargestThinnedPixels = 240;
// In texels of the shadow map. The shadows of a crowd are drawn from coarser meshes than those of a few things.
constexpr float kFineShadowTolerance = 0.6f, kCoarseShadowTolerance = 2, kShadowLift = 1.8f;
// Between these counts the tolerance slides from fine to coarse: 32500 vertices lie halfway, and
// give 1.3 texels.
constexpr float kFewCasterVertices = 20000, kManyCasterVertices = 45000;
constexpr float kShadowSlopeBias = 2;

/// The longest edge, in pixels, up to which lighting only the vertices looks the same: for a dull and a polished
/// surface.
constexpr float kDullEdgePixels = 36, kPolishedEdgePixels = 6;
constexpr float kDullGloss = 0.55f, kPolishedGloss = 0.9f;
/// A mesh up to this many triangles costs little to draw several times over.
constexpr std::size_t kMostFloorTriangles = 400;
constexpr std::size_t kTrianglesPerFlush = 8000;
constexpr float kSmallestFloorPixels = 400;

// What differs between the copies in one draw call. The matrix's fourth row would be 0, 0, 0, 1
// for each, so it is not sent.
struct Instance {
  std::array<Vec4, 3> rows;
  Color color;
};

// Solid parts go through drawSolids(), the others through drawSeeThrough(). A renderer that is
// fading makes all its parts see-through, whatever their materials say.
bool isSolid(const Material& material, const MeshRenderer& renderer) {
  return !material.transparent && renderer.color.a >= 1;
}

bool castsShadow(const Material& material, const MeshRenderer& renderer) {
  const bool isLightItself = material.transparent && material.shading == Material::Shading::Unlit;
  return renderer.castsShadows && !isLightItself && material.blend == Blend::Normal;
}

bool variesWithinTriangles(const Material& material) {
  return material.texture || material.matcap || material.grain > 0 || material.cutoff > 0 || material.twoSided;
}

/// The software rasteriser shades sixteen pixels at the least for each triangle, so small ones are far cheaper this
/// way.
bool isLitPerVertex(const Material& material, float edgePixels) {
  if (variesWithinTriangles(material)) return false;
  // The limit shrinks as gloss grows, because a highlight is narrower than plain shading: 36
  // pixels at gloss 0.55, 21 at 0.725 and 6 at 0.9.
  return edgePixels <
         lerp(kDullEdgePixels, kPolishedEdgePixels, inverseLerp(kDullGloss, kPolishedGloss, material.gloss));
}

bool isMatte(const Material& material) {
  return material.shading == Material::Shading::Lit && material.gloss <= 0 && material.metal <= 0 && !material.twoSided;
}

/// A matte surface whose picture or grain varies within triangles, or which has a rim, can still be lit at its
/// vertices where it is flat, or where its curved triangles are small: only the picture, grain and rim, which turns
/// with the view, are left to each pixel.
bool isLitAtVertices(const Material& material, float curvedEdgePixels) {
  return isMatte(material) && (variesWithinTriangles(material) || material.rim > 0) &&
         curvedEdgePixels < kDullEdgePixels;
}

int partCount(const MeshPass::Item& item) { return int(item.pose.mesh().parts.size()); }

/// Long wavering streaks along x that tile both ways.
Bitmap woodGrain() {
  // Each noise repeats after a whole number of cells, which is what lets the picture tile. Few
  // cells along x and many along y draw the streaks out. The lambda reads `at` by reference, so
  // the three later calls sample at the shifted height.
  Bitmap bitmap(64, 256);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Vec2 at(float(x) / bitmap.width, float(y) / bitmap.height);
      auto noise = [&](Vec2 cells) { return glm::perlin(at * cells, cells); };
      at.y += 0.035f * noise({3, 4});
      const float streaks = 0.35f + 0.3f * noise({2, 9}) + 0.5f * noise({3, 37}) + 0.35f * noise({7, 101});
      bitmap.at(x, y) = Pixel::from({streaks, streaks, streaks, 1});
    }
  }
  return bitmap;
}

}  // namespace

/// Gathers parts into batches, which keep the order in which they were begun.
class MeshPass::Batches {
 public:
  void add(const Item& item, const MeshLevel& level, int part, const Material& material, Lights lights = {},
           Span span = {}) {
    // The default span stands for the whole part. A part that this level lacks gets an empty span,
    // which draw() skips.
    if (span.count == Span::kWhole) {
      const bool exists = std::size_t(part) < level.parts.size();
      span = exists ? Span{level.parts[part].first, level.parts[part].count} : Span{0, 0};
    }
    // A deformed item needs vertices of its own, and a fading one a `fade` of its own, which is
    // set once per batch. Neither can share a draw call, so its address joins the key; for the
    // others it is null.
    const Item* alone = item.pose.deforms() || item.renderer->color.a < 1 ? &item : nullptr;
    // useMaterial() and draw() read these properties from the first item or from the batch itself,
    // so whatever they take from there must be part of the key. Otherwise one item's setting would
    // be applied to its neighbours.
    const Key key{&level,
                  part,
                  span.first,
                  &material,
                  alone,
                  item.pose.mirrored(),
                  item.renderer->receivesShadows,
                  lights.perVertex,
                  lights.atVertices};
    const auto [entry, isNew] = places_.try_emplace(key, list.size());
    if (isNew)
      list.push_back({&level, part, &material, {}, lights.perVertex, lights.atVertices, span.first, span.count});
    // Found by index, since the list may move its batches as it grows.
    list[entry->second].items.push_back(&item);
  }

  std::vector<Batch> list;

 private:
  using Key = std::tuple<const MeshLevel*, int, std::size_t, const Material*, const Item*, bool, bool, bool, bool>;
  std::map<Key, std::size_t> places_;
};

MeshPass::MeshPass(Textures& textures) : textures_(textures) { describeInstances(); }

// Sets up the attributes that advance once per instance. They stay the same for every mesh, so
// they are described once for each layout, while draw() sets those of the vertices.
void MeshPass::describeInstances() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (int location = kFirstRow; location <= kInstanceColor; ++location) {
    floatAttribute(location, 4, sizeof(Instance), (location - kFirstRow) * sizeof(Vec4));
    glVertexAttribDivisor(location, 1);
  }
}

void MeshPass::prepare(const View& view, std::span<const MeshRenderer* const> renderers) {
  ++picture_;
  // Comes before the items are cleared, as the jobs refer to poses that live in them.
  deformer_.reset();
  waitingTriangles_ = 0;
  view_ = view;
  light_ = Light::current();
  // Without a light in the scene, the default one turns with the camera.
  lightRotation_ = light_ ? light_->object()->rotation() : view.rotation * fromEuler(kDefaultLightEuler);
  const Ref<Sky> sky = view.camera->get<Sky>();
  // Fog that ends no farther than it starts is left out, as setScene() divides by the distance
  // between the two.
  foggySky_ = sky && sky->enabled() && sky->fogEnd > sky->fogStart ? sky : nullptr;

  items_.clear();
  const Frustum frustum(view.worldToClip);
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->mesh || renderer->color.a <= 0) continue;
    MeshPose pose(*renderer, &Object::drawnMatrix);
    const Bounds bounds = pose.bounds();
    // Written as a negation so that a scale that is not a number is turned away too. The
    // tolerances are divided by the scale later.
    if (!isFinite(bounds.size()) || !(pose.scale() > 0)) continue;
    // Items out of view are kept, because their shadows may still fall into it.
    items_.push_back({renderer, std::move(pose), bounds, view.depthOf(bounds.center()), frustum.touches(bounds)});
  }
  // Cleared before the early return, so that a picture without meshes draws nothing left from the
  // last one. An empty area also tells useMaterial() to leave shadows out.
  shadowArea_.reset();
  solids_.clear();
  if (!showsAnything()) return;
  std::vector<Batch> shadows = light().shadowStrength > 0 ? shadowBatches() : std::vector<Batch>();
  solids_ = solidBatches();
  // Queued in the order of drawing, shadows before solids, so that the worker stays ahead of this
  // thread. A batch whose pose deforms holds just that one item, so looking at the front is
  // enough.
  for (std::vector<Batch>* list : {&shadows, &solids_}) {
    for (Batch& batch : *list) {
      const MeshPose& pose = batch.items.front()->pose;
      if (pose.deforms()) batch.deformed = &deformer_.add(pose, batch.level->sources);
    }
  }
  if (shadowArea_) drawShadows(shadows);
}

std::vector<MeshPass::Batch> MeshPass::shadowBatches() {
  std::vector<Bounds> casters;
  float vertices = 0;
  // The area is fitted around the casters, in view or not, but only the vertices of those in view
  // decide how coarse the shadow meshes may be.
  for (const Item& item : items_) {
    if (!item.renderer->castsShadows) continue;
    casters.push_back(item.bounds);
    if (item.inView) vertices += float(item.pose.mesh().positions.size());
  }
  shadowArea_ = ShadowMap::Area::around(casters, view_, light(), lightRotation_);
  if (!shadowArea_) return {};

  Batches batches;
  const float texelsAstray = lerp(kFineShadowTolerance, kCoarseShadowTolerance,
                                  inverseLerp(kFewCasterVertices, kManyCasterVertices, vertices));
  const Frustum covered(shadowArea_->worldToClip);
  for (const Item& item : items_) {
    if (!item.renderer->castsShadows || !covered.touches(item.bounds)) continue;
    // Turns texels into the mesh's own units: 0.6 texels of 0.05 world units each, on a mesh at
    // scale 2, allow 0.015.
    const float tolerance = texelsAstray * shadowArea_->texelSize / item.pose.scale();
    for (int part = 0; part < partCount(item); ++part) {
      const Material& material = item.renderer->materialOf(part);
      if (!castsShadow(material, *item.renderer)) continue;
      // A cut-out or see-through picture shapes the shadow itself, so such a part keeps its full
      // mesh, whose texture coordinates are intact.
      const bool needsUvs = material.texture && (material.cutoff > 0 || material.transparent);
      batches.add(item, store_.level(item.renderer->mesh, needsUvs ? 0 : tolerance, MeshStore::Keep::Shape), part,
                  material);
    }
  }
  return std::move(batches.list);
}

void MeshPass::drawShadows(const std::vector<Batch>& batches) {
  if (!shadowMap_) shadowMap_.emplace();
  shadowMap_->begin(*shadowArea_);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes depths away from the light, by twice the surface's slope and two of the smallest depth
  // steps, so that a surface does not shade itself.
  glPolygonOffset(kShadowSlopeBias, 2);
  blend({});
  for (const Batch& batch : batches) {
    useMaterial(batch, Lighting::DepthOnly);
    draw(batch, batch.material->twoSided ? GL_NONE : GL_BACK);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // useMaterial() waits on this before shadows are first read at vertices. The flush that follows
  // lets the rasteriser start on the map in the meantime.
  shadowsDrawn_.emplace();
  handOver();
}

// Measured at the item's near side, where it looks largest: a thing 4 units long at depth 10 is
// measured at depth 8.
float MeshPass::pixelsPerUnit(const Item& item) const {
  return view_.pixelsPerUnit(item.depth - longestSide(item.bounds) / 2);
}

// All parts share one level, so a single textured part keeps the whole mesh from being thinned. At
// 50 pixels per unit and scale 2, the 0.6 pixels allowed become 0.006 in the mesh's units.
const MeshLevel& MeshPass::levelInView(const Item& item) {
  bool mayThin = longestSide(item.bounds) * pixelsPerUnit(item) < kLargestThinnedPixels;
  for (int part = 0; part < partCount(item); ++part) mayThin &= !item.renderer->materialOf(part).texture;
  const float tolerance = mayThin ? kTolerancePixels / (pixelsPerUnit(item) * item.pose.scale()) : 0;
  return store_.level(item.renderer->mesh, tolerance, MeshStore::Keep::ShapeAndShading);
}

std::vector<MeshPass::Batch> MeshPass::solidBatches() {
  // Near things first and wide things such as floors last, so that hidden pixels are not shaded.
  std::vector<std::pair<float, const Item*>> order;
  for (const Item& item : items_) {
    // Sorts by the far end of each item. At depth 10, a crate 2 units across its diagonal counts
    // as 11 and a floor 40 across as 30, so the floor comes later.
    if (item.inView) order.emplace_back(item.depth + glm::length(item.bounds.size()) / 2, &item);
  }
  std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });

  Batches batches;
  for (const auto& [farthest, item] : order) {
    const MeshLevel& level = levelInView(*item);
    for (int part = 0; part < partCount(*item); ++part) {
      const Material& material = item->renderer->materialOf(part);
      if (!isSolid(material, *item->renderer)) continue;
      const float toPixels = item->pose.scale() * pixelsPerUnit(*item);
      const bool perVertex = isLitPerVertex(material, level.longestEdge * toPixels);
      // Adds an empty batch, and steps around the reads of level.parts[part] below, which would be
      // out of range.
      if (std::size_t(part) >= level.parts.size()) {
        batches.add(*item, level, part, material);
        continue;
      }
      const MeshLevel::Part& drawn = level.parts[part];
      const bool atVertices = isLitAtVertices(material, drawn.longestCurvedEdge * toPixels);
      // Splitting pays only where the curved edges are too long on screen to be lit at the
      // vertices, and the part has both flat and curved triangles.
      const bool splits = !perVertex && !atVertices && isMatte(material) && material.rim > 0 && drawn.flatCount > 0 &&
                          drawn.flatCount < drawn.count;
      if (!splits) {
        batches.add(*item, level, part, material, {perVertex, atVertices});
        continue;
      }
      // The large flat faces of a rounded block are lit at their corners, and only its curved edges for each pixel.
      batches.add(*item, level, part, material, {false, true}, {drawn.sortedFirst, drawn.flatCount});
      // The sorted indices hold the flat triangles first. With sortedFirst 3000, flatCount 600 and
      // count 900, the flat batch covers 3000 to 3599 and this one the 300 from 3600 on.
      batches.add(*item, level, part, material, {},
                  {drawn.sortedFirst + drawn.flatCount, drawn.count - drawn.flatCount});
    }
  }
  // With many triangles to set up, though, the floors go first, to be shaded meanwhile.
  std::size_t triangles = 0;
  for (const Batch& batch : batches.list) triangles += batch.triangles();
  // From 24000 triangles on. The partition is stable, so floors and other things each keep their
  // order from near to far.
  if (triangles >= 3 * kTrianglesPerFlush)
    std::ranges::stable_partition(batches.list, [&](const Batch& batch) { return isFloor(batch); });
  return std::move(batches.list);
}

// Uses the batches up, so a second call before the next prepare() draws nothing. Depth writing is
// switched on here because drawSeeThrough() may have left it off.
void MeshPass::drawSolids() {
  blend({});
  glDepthMask(true);
  for (const Batch& batch : solids_) drawSolid(batch);
  solids_.clear();
}

// Only a lone item that casts no shadow, has few triangles and looks large counts as a floor,
// since drawSolid() may draw it up to five times.
bool MeshPass::isFloor(const Batch& batch) const {
  const Item& item = *batch.items.front();
  return batch.items.size() == 1 && !item.renderer->castsShadows && batch.triangles() <= kMostFloorTriangles &&
         longestSide(item.bounds) * pixelsPerUnit(item) >= kSmallestFloorPixels;
}

void MeshPass::drawSolid(const Batch& batch) {
  auto drawAs = [&](Lighting lighting) {
    useMaterial(batch, lighting);
    draw(batch, batch.material->twoSided ? GL_NONE : GL_BACK);
  };
  if (!isFloor(batch) || !shadowArea_) return drawAs(Lighting::Shadowed);

  // A floor or a wall fills much of the picture, so it looks for shadows only where any can fall.
  const auto [low, high] = shadowArea_->pixelsReached(batch.items.front()->bounds, view_);
  const Int2 end = view_.pixels;
  // The five boxes cover the picture without overlapping, so no pixel is shaded twice. In a
  // picture of 1000 by 600 with shadows from (200, 100) to (700, 400), they are that middle,
  // full-width strips below 100 and above 400, and the pieces left of 200 and right of 700 between
  // them.
  const PixelBox boxes[] = {{low, high},
                            {{0, 0}, {end.x, low.y}},
                            {{0, high.y}, end},
                            {{0, low.y}, {low.x, high.y}},
                            {{high.x, low.y}, {end.x, high.y}}};
  glEnable(GL_SCISSOR_TEST);
  for (const PixelBox& box : boxes) {
    if (box.empty()) continue;
    glScissor(box.low.x, box.low.y, box.size().x, box.size().y);
    drawAs(&box == boxes ? Lighting::Shadowed : Lighting::Unshadowed);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Lists an item as soon as one of its parts is see-through; drawSeeThrough() passes over its solid
// parts, which drawSolids() handles. The items come in no order of depth, and the pointers hold
// until the next prepare().
std::vector<const MeshPass::Item*> MeshPass::seeThroughItems() const {
  std::vector<const Item*> found;
  for (const Item& item : items_) {
    bool solid = true;
    for (int part = 0; part < partCount(item); ++part)
      solid &= isSolid(item.renderer->materialOf(part), *item.renderer);
    if (item.inView && !solid) found.push_back(&item);
  }
  return found;
}

void MeshPass::drawSeeThrough(const Item& item) {
  const MeshLevel& level = levelInView(item);
  for (int part = 0; part < partCount(item); ++part) {
    const Material& material = item.renderer->materialOf(part);
    if (isSolid(material, *item.renderer) || std::size_t(part) >= level.parts.size()) continue;
    const MeshLevel::Part& drawn = level.parts[part];
    // No job was queued for this batch, so draw() deforms its vertices on this thread if they need
    // it.
    const Batch batch{&level, part, &material, {&item}, false, false, drawn.first, drawn.count};
    useMaterial(batch, Lighting::Shadowed);
    blend(material.blend);
    // A solid thing that is fading still hides its own far side.
    glDepthMask(!material.transparent);
    // Culling the front draws the far side first, so that the near side is blended over it.
    if (material.twoSided) draw(batch, GL_FRONT);
    draw(batch, GL_BACK);
  }
}

// Variants are compiled when first asked for and then kept, so a new combination of features costs
// a compilation in the middle of a picture.
Program& MeshPass::useVariant(unsigned features) {
  Variant& variant = variants_[features];
  if (!variant.program) {
    std::string defines = format("#define SHADOW_SIDE {}.0\n", ShadowMap::kSide);
    for (unsigned feature = 0; feature < kFeatureCount; ++feature) {
      if (features >> feature & 1) defines += format("#define {}\n", kFeatureNames[feature]);
    }
    variant.program = std::make_unique<Program>(kMeshVertexShader, kMeshFragmentShader, defines + kMeshLighting);
  }
  variant.program->use();
  // A program keeps its uniforms, so those of the scene are set once per picture for each variant.
  // The depth feature is part of the key, so a program never has to switch between the light's
  // matrix and the camera's.
  if (std::exchange(variant.picture, picture_) != picture_) setScene(*variant.program, features >> kDepth & 1);
  return *variant.program;
}

void MeshPass::setScene(Program& program, bool depthOnly) const {
  program.set("worldToClip", depthOnly ? shadowArea_->worldToClip : view_.worldToClip);
  program.set("picture", kPictureUnit);
  if (depthOnly) return;
  program.set("matcap", kMatcapUnit);
  program.set("grainPicture", kGrainUnit);
  program.set("shadowMap", kShadowUnit);

  const Vec3 forward = view_.rotation * kForward;
  // With w at 0 this is a direction, the same for every point, and with w at 1 a position.
  program.set("eye", view_.camera->orthographic ? Vec4(-forward, 0) : Vec4(view_.eye, 1));
  program.set("viewUp", view_.rotation * kUp);
  program.set("toLight", lightRotation_ * -kForward);
  program.set("keyLight", rgbOf(light().color) * light().intensity * kKeyShare);
  program.set("skyLight", rgbOf(light().sky) * light().ambient * kAmbientShare);
  program.set("groundLight", rgbOf(light().ground) * light().ambient * kAmbientShare);

  if (shadowArea_) {
    // Takes clip space from -1..1 to texels across the map, and to 0..1 in depth. On a map 1024
    // texels wide, x = 0.5 lands at 0.5 * 512 + 512 = 768.
    const Vec3 half(Vec2(shadowArea_->texels) / 2.f, 0.5f);
    program.set("worldToShadow", glm::scale(glm::translate(Mat4(1), half), half) * shadowArea_->worldToClip);
    program.set("shadowTexels", Vec2(shadowArea_->texels));
    program.set("shadowLift", kShadowLift * shadowArea_->texelSize);
    program.set("shadowStrength", clamp01(light().shadowStrength));
    shadowMap_->bind(kShadowUnit);
  }
  if (const Sky* sky = foggySky_.get()) {
    // The dot product of this plane with a world position is 0 where the fog starts and 1 where it
    // ends: from 20 to 60, a point at depth 30 gets 0.25.
    program.set("fogPlane",
                Vec4(forward, -glm::dot(forward, view_.eye) - sky->fogStart) / (sky->fogEnd - sky->fogStart));
    program.set("horizon", Vec2(sky->horizonHeight, 1) * float(view_.pixels.y));
    program.set("skyTop", rgbOf(sky->top));
    program.set("skyHorizon", rgbOf(sky->horizon));
    program.set("skyBottom", rgbOf(sky->bottom));
  }
}

void MeshPass::useMaterial(const Batch& batch, Lighting lighting) {
  const bool depthOnly = lighting == Lighting::DepthOnly;
  const Material& material = *batch.material;
  const MeshRenderer& renderer = *batch.items.front()->renderer;
  const bool cuts = material.cutoff > 0, unlit = material.shading == Material::Shading::Unlit;
  // A depth map cannot hold a half-covered texel, so what is see-through is stippled into it
  // instead.
  const bool stippled = depthOnly && !isSolid(material, renderer);
  // For depth alone, the picture matters only where it decides which texels are covered.
  const bool textured = material.texture && (cuts || stippled || !depthOnly),
             grained = material.grain > 0 && !depthOnly;
  unsigned features =
      depthOnly << kDepth | stippled << kStipple | cuts << kCutoff | textured << kTexture | grained << kGrain;
  if (!depthOnly) {
    // A matcap material without its picture falls back to ordinary lighting.
    const bool captured = material.shading == Material::Shading::Matcap && material.matcap;
    const bool glossy = !unlit && !captured && (material.gloss > 0 || material.metal > 0);
    const bool shadowed = lighting == Lighting::Shadowed && !unlit && shadowArea_ && renderer.receivesShadows;
    features |=
        unlit << kUnlit | captured << kMatcap | glossy << kGloss | shadowed << kShadow | bool(foggySky_) << kFog;
    const bool chalky = !glossy && material.rim == 0 && !variesWithinTriangles(material);
    const bool rimmed = batch.litAtVertices && material.rim > 0;
    features |= chalky << kChalk | batch.perVertex << kPerVertex | batch.litAtVertices << kDull | rimmed << kRim;
    if (captured) textures_.forMesh(material.matcap.get(), false).bind(kMatcapUnit);
  }
  if (textured) {
    const bool tiles = material.tiling != Vec2(1) || material.offset != Vec2();
    textures_.forMesh(material.texture.get(), tiles).bind(kPictureUnit);
  }
  if (grained) {
    if (!grain_) grain_ = Texture::create(woodGrain());
    textures_.forMesh(grain_.get(), true).bind(kGrainUnit);
  }

  // Small triangles look their shadows up at their vertices, on this thread, before the rasteriser would.
  const bool readsShadowsNow = (features >> kPerVertex & 1) && (features >> kShadow & 1);
  // The exchange empties the optional, so only the first such material in a picture waits.
  if (readsShadowsNow && shadowsDrawn_) std::exchange(shadowsDrawn_, std::nullopt)->wait();
  Program& program = useVariant(features);
  program.set("materialColor", toVector(material.color));
  program.set("tilingAndOffset", Vec4(material.tiling, material.offset));
  program.set("cutoff", material.cutoff);
  program.set("opaque", material.transparent ? 0.f : 1.f);
  // The renderer's alpha reaches the shader here alone; draw() sends the instance colours with
  // alpha 1, so that it is not applied twice.
  program.set("fade", clamp01(renderer.color.a));
  if (depthOnly) return;
  program.set("gloss", clamp01(material.gloss));
  program.set("metal", clamp01(material.metal));
  program.set("emission", rgbOf(material.emission) * material.strength);
  program.set("rim", material.rim);
  program.set("rimColor", rgbOf(material.rimColor));
  program.set("grain", material.grain);
  program.set("grainScale", material.grainScale);
}

void MeshPass::draw(const Batch& batch, GLenum culledSide) {
  const MeshLevel& level = *batch.level;
  if (batch.count == 0) return;
  const MeshPose& pose = batch.items.front()->pose;
  glEnable(GL_DEPTH_TEST);
  enable(GL_CULL_FACE, culledSide != GL_NONE);
  if (culledSide != GL_NONE) glCullFace(culledSide);
  // Mirroring reverses the winding of the triangles, so without this the wrong side would be
  // culled.
  glFrontFace(pose.mirrored() ? GL_CCW : GL_CW);

  std::vector<Instance> instances;
  instances.reserve(batch.items.size());
  for (const Item* item : batch.items) {
    // glm stores columns, so the transpose is what makes rows[0] to rows[2] the matrix's rows.
    const Mat4 rows = glm::transpose(item->pose.toWorld());
    instances.push_back({{rows[0], rows[1], rows[2]}, item->renderer->color.withAlpha(1)});
  }
  glBindVertexArray(layout_);
  fill(GL_ARRAY_BUFFER, instanceBuffer_, instances);

  using Stored = MeshLevel::Vertex;
  // An attribute reads from the buffer that is bound when it is set up, so the order matters.
  // Texture coordinates, colours and rest positions come from the stored mesh; the position and
  // normal below come from the deformed vertices where there are any.
  glBindBuffer(GL_ARRAY_BUFFER, level.vertices);
  floatAttribute(kUv, 2, sizeof(Stored), offsetof(Stored, uv));
  floatAttribute(kColor, 4, sizeof(Stored), offsetof(Stored, color));
  floatAttribute(kRestPosition, 3, sizeof(Stored), 0);
  if (batch.deformed) {
    fill(GL_ARRAY_BUFFER, deformedBuffer_, deformer_.result(*batch.deformed));
  } else if (pose.deforms()) {
    pose.deform(level.sources, deformed_);
    fill(GL_ARRAY_BUFFER, deformedBuffer_, deformed_);
  }
  // Both kinds of vertex begin with the position and then the normal, so only the stride differs.
  const std::size_t stride = pose.deforms() ? sizeof(MeshPose::Vertex) : sizeof(Stored);
  floatAttribute(kPosition, 3, stride, 0);
  floatAttribute(kNormal, 3, stride, sizeof(Vec3));

  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, level.indices);
  // The start is given in bytes: a batch that begins at index 3000 starts at byte 12000.
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t)),
                          GLsizei(instances.size()));
  ++drawCalls;

  // The software rasteriser's threads idle until they are handed the triangles that have been set up so far.
  waitingTriangles_ += batch.triangles();
  if (waitingTriangles_ >= kTrianglesPerFlush) handOver();
}

void MeshPass::handOver() {
  glFlush();
  waitingTriangles_ = 0;
}

void MeshPass::trim() {
  // The jobs read index lists that belong to the stored levels, so they must be finished before
  // the store lets go of any. The solid batches point at those jobs too, so this belongs after
  // drawSolids().
  deformer_.reset();
  store_.trim();
  if (store_.empty()) shadowMap_.reset();
}

// Lets go of what was made for the meshes drawn so far. Levels, programs and the shadow map are
// made again when next needed, but the layout is used without a check, so it is described again
// here.
void MeshPass::forget() {
  deformer_.reset();
  store_ = {};
  shadowMap_.reset();
  variants_.clear();
  // The layout holds on to the buffers of the last mesh drawn, which stay while it does.
  layout_ = {};
  describeInstances();
  const std::vector<Instance> none;
  // Filling with nothing releases the storage but keeps the buffers' names, which the layout and
  // draw() go on using.
  fill(GL_ARRAY_BUFFER, instanceBuffer_, none);
  fill(GL_ARRAY_BUFFER, deformedBuffer_, none);
  deformed_ = {};
  items_ = {};
  solids_ = {};
}

}  // namespace calm::gl
