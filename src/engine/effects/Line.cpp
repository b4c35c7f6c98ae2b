/*
 * Turns rows of points into textured quads. Each paint asks strokes() for rows in world space,
 * cleans and subdivides them, works out one joint per point, then adds spans between joints and
 * fans at sharp corners and round ends to a shape. Line builds its row from a fixed list of
 * points, while Trail builds its rows from timed marks that advance() lays down and fade() takes
 * away. Painting is const and changes no member but the cached band_.
 */
#include "engine/effects/Line.h"

#include <bit>

#include "engine/render/Camera.h"

namespace calm {
namespace {

constexpr float kFanStep = 22.5f;
/// A corner sharper than this many degrees is rounded; a gentler one is mitred.
constexpr float kSharpCorner = 40;
/// Spans are cut this fine, so that width and colour can change between two points that lie far apart.
constexpr int kLeastSpans = 12;
constexpr int kMostTiles = 2000;
constexpr float kPixelsPerTexel = 2.5f;
constexpr std::size_t kMostMarks = 8000, kFullShape = 30000;

// Needs a row of non-zero length, because the longest span is a divisor. With a length of 24 that
// span is 2, so a segment of 7 gets int(3.5) = 3 cuts and one of 1.5 stays whole. The given points
// themselves are kept.
Polyline subdivided(const Polyline& points) {
  const float longest = distancesAlong(points).back() / kLeastSpans;
  Polyline result{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int cuts = std::max(int(glm::distance(points[i - 1], points[i]) / longest), 1);
    for (int cut = 1; cut <= cuts; ++cut) result.push_back(lerp(points[i - 1], points[i], float(cut) / cuts));
  }
  return result;
}

}  // namespace

#define RIBBON_FIELDS FIELDS(width, widthAlong, alphaAlong, colorAlong, roundCaps, tileLength, flat)
CALM_EFFECT(Line, RIBBON_FIELDS; FIELDS(points, worldSpace, closed))
CALM_EFFECT(Trail, RIBBON_FIELDS; FIELDS(seconds, spacing, emitting, destroyWhenDone); HANDLERS(clear))

struct Ribbon::Joint {
  Vec3 position, facing;
  /// From the middle to the edge, for the span that ends here and for the one that begins.
  Vec3 sideIn, sideOut;
  /// Sprites' lengths from the start.
  float u;
  Color color;
};

// Canvases are drawn without multisampling. A white band with a clear texel along each side, about as fine as the
// screen, gives the edges their smoothness instead.
const Sprite& Ribbon::plainBand(const Camera* camera, Vec3 place) const {
  float pixels = width * unit();
  if (camera) {
    const Vec3 edge = place + camera->object()->up() * pixels;
    pixels = glm::distance(camera->worldToScreen(place), camera->worldToScreen(edge));
  }
  // A band 100 pixels wide wants 40 texels and gets 64. Rounding up to powers of two from 4 to 256
  // leaves seven bands to share, and a slowly changing width seldom swaps the texture. fmax drops
  // a NaN, so the conversion to unsigned stays in range.
  const int texels = int(std::bit_ceil(unsigned(std::fmin(std::fmax(pixels / kPixelsPerTexel, 4), 256))));
  if (!band_ || band_->texture->height() != texels) {
    band_ = std::static_pointer_cast<Sprite>(Resources::shared(typeid(Sprite), format("band {}", texels), [&] {
      Bitmap band(1, texels, Pixel::from(Color()));
      band.at(0, 0).a = band.at(0, texels - 1).a = 0;
      return std::make_shared<Sprite>(*Sprite::create(Texture::create(std::move(band))));
    }));
  }
  return *band_;
}

std::vector<Ribbon::Joint> Ribbon::joints(const Polyline& points, const View& view, float fullWidth, Color tint) const {
  const std::vector<float> distances = distancesAlong(points);
  const float scale = unit(), length = distances.back();
  // A row holds at most about 2000 tiles, so a tiny tileLength gives longer tiles instead of a
  // flood of quads: at a length of 100 a tile is never under 0.05. Without tiling the whole row is
  // one tile and u runs from 0 to 1.
  const float tile = tileLength > 0 && sprite ? std::max(tileLength * scale, length / kMostTiles) : length;
  std::vector<Joint> result;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 facing = flat ? object()->forward() : view.eye ? normalized(points[i] - *view.eye) : view.forward;
    const auto sideOf = [&](std::size_t span) {
      return normalized(
          glm::cross(facing, (points[span + 1] - points[span]) / (distances[span + 1] - distances[span])));
    };
    Vec3 in = sideOf(i > 0 ? i - 1 : 0), out = i + 1 < points.size() ? sideOf(i) : in;
    // For unit sides at an angle a, the mitre has length 1 / cos(a / 2), about 1.06 at 40 degrees,
    // which keeps the band's width through the bend. It also makes both sides exactly equal, and
    // paintShapes takes that to mean that no fan is needed.
    if (angleBetween(in, out) < kSharpCorner) in = out = (in + out) / (1 + glm::dot(in, out));
    const float along = distances[i] / length, half = fullWidth * scale * widthAlong.at(along) / 2;
    Color color = tint * colorAlong.at(along);
    color.a *= alphaAlong.at(along);
    result.push_back({points[i], facing, in * half, out * half, distances[i] / tile, color});
  }
  return result;
}

// A sprite in an atlas cannot repeat by itself, so the span is cut wherever a tile ends.
void Ribbon::addSpan(Shape& shape, const Joint& from, const Joint& to) const {
  // From u 0.5 to 2.25 this makes three quads: 0.5 to 1, 1 to 2 and 2 to 2.25. Subtracting the
  // tile keeps the sprite's own coordinate within 0 and 1.
  for (float tile = std::floor(from.u); tile < to.u; ++tile) {
    const auto corner = [&](float u, float side) {
      const float t = inverseLerp(from.u, to.u, u);
      return PaintVertex{lerp(from.position, to.position, t) + lerp(from.sideOut, to.sideIn, t) * side,
                         {u - tile, 0.5f + side / 2},
                         lerp(from.color, to.color, t)};
    };
    const float start = std::max(tile, from.u), end = std::min(tile + 1, to.u);
    shape.quad({corner(start, -1), corner(start, 1), corner(end, 1), corner(end, -1)});
  }
}

// Sweeps `start` about the joint by `degrees`. Each quad covers two steps; with an odd number, the
// last repeats its final rim point and so shrinks to a triangle. 50 degrees gives 3 steps, with
// rims 0, 1, 2 and then 2, 3, 3.
void Ribbon::addFan(Shape& shape, const Joint& joint, Vec3 start, float degrees) {
  const int steps = int(std::ceil(std::abs(degrees) / kFanStep));
  // The far end of a stretched sprite has a u of exactly 1, which wrapping would turn into 0, the
  // sprite's other end.
  const float u = joint.u == 1 ? 1 : repeat(joint.u, 1), edge = glm::dot(start, joint.sideIn) > 0 ? 1 : 0;
  const auto rim = [&](int step) {
    return PaintVertex{
        joint.position + rotationAround(joint.facing, degrees * step / steps) * start, {u, edge}, joint.color};
  };
  const PaintVertex middle{joint.position, {u, 0.5f}, joint.color};
  for (int step = 0; step < steps; step += 2)
    shape.quad({middle, rim(step), rim(step + 1), rim(std::min(step + 2, steps))});
}

void Ribbon::paintShapes(Painter& painter, const View& view, Color tint) const {
  const std::vector<Polyline> rows = strokes();
  const auto first = std::ranges::find_if_not(rows, &Polyline::empty);
  if (first == rows.end()) return;
  const Sprite* picture = sprite ? sprite.get() : &plainBand(painter.camera(), first->front());
  // The clear texels lie outside the wanted width: a band of 16 texels is drawn 16/14 as wide, so
  // that its 14 solid ones fill `width`.
  const float fullWidth = sprite ? width : width * picture->region.height / (picture->region.height - 2);
  Shape shape;
  for (const Polyline& stroke : rows) {
    if (!std::ranges::all_of(stroke, isFinite)) continue;
    // joints() divides by the length of each span, so equal neighbours must go, here and again
    // after the cutting.
    const Polyline points = withoutRepeats(stroke, false);
    if (points.size() < 2) continue;
    const std::vector<Joint> all = joints(withoutRepeats(subdivided(points), false), view, fullWidth, tint);
    if (roundCaps) addFan(shape, all.back(), all.back().sideIn, -180);
    // From the far end, so that a trail's newest part lies on top.
    for (std::size_t i = all.size() - 1; i > 0; --i) {
      const Joint& joint = all[i - 1];
      addSpan(shape, joint, all[i]);
      if (joint.sideIn != joint.sideOut) {
        const float turn = signedAngle(joint.sideIn, joint.sideOut, joint.facing);
        // A positive turn bends the band towards +side, which opens the gap on the other one, so
        // the fan starts from -sideIn.
        addFan(shape, joint, turn > 0 ? -joint.sideIn : joint.sideIn, turn);
      }
      if (shape.vertices.size() > kFullShape) draw(painter, picture, shape);
    }
    if (roundCaps) addFan(shape, all.front(), all.front().sideOut, 180);
  }
  draw(painter, picture, shape);
}

Bounds Ribbon::extent() const {
  std::optional<Bounds> bounds;
  for (const Polyline& stroke : strokes()) {
    for (Vec3 point : stroke) {
      if (!bounds) bounds = {point, point};
      bounds->include(point);
    }
  }
  // The full width, not half, as a band of 4 texels is drawn twice as wide as asked.
  const Vec3 margin(width * unit());
  return bounds ? Bounds{bounds->min - margin, bounds->max + margin}
                : Bounds{object()->position(), object()->position()};
}

std::vector<Polyline> Line::strokes() const {
  Polyline stroke = points;
  if (closed && !points.empty()) stroke.push_back(points.front());
  if (!worldSpace) {
    for (Vec3& point : stroke) point = transformPoint(object()->drawnMatrix(), point);
  }
  return {stroke};
}

void Trail::clear() {
  marks_.clear();
  penDown_ = false;
}

void Trail::beginStroke() {
  emitting = true;
  penDown_ = isFinite(object()->position());
  if (penDown_) marks_.push_back({object()->position(), Time::now(), true});
}

void Trail::fade() {
  while (!marks_.empty() &&
         (marks_.size() > kMostMarks || (seconds > 0 && Time::now() - marks_.front().time > seconds))) {
    marks_.pop_front();
  }
  // Keeps the rule that a lowered pen has at least one mark, on which advance() relies when it
  // reads marks_.back().
  penDown_ &= !marks_.empty();
}

void Trail::advance() {
  const Vec3 position = object()->position();
  if (!emitting || !isFinite(position)) {
    penDown_ = false;
  } else if (!penDown_ || glm::distance(position, marks_.back().position) >= std::max(spacing * unit(), 1e-5f)) {
    // Set by a stroke's second mark, so that an object which has not moved yet is not destroyed
    // for having no trail.
    hasDrawn_ |= penDown_;
    marks_.push_back({position, Time::now(), !penDown_});
    penDown_ = true;
  } else if (marks_.size() == 1 || marks_.back().startsStroke) {
    // A stroke is as old as its first move, however long the object has rested before.
    marks_.back().time = Time::now();
  }
  fade();
  // One mark counts as faded, since a resting object that still emits keeps renewing its last one.
  if (destroyWhenDone && hasDrawn_ && marks_.size() <= 1) object()->destroy();
}

// Rows run from newest to oldest. Reaching a stroke's first mark closes its row and opens another,
// so the last row may stay empty; paintShapes passes over such rows.
std::vector<Polyline> Trail::strokes() const {
  std::vector<Polyline> result(1);
  if (penDown_ && emitting) result.back().push_back(Vec3(object()->drawnMatrix()[3]));
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
    // A body is drawn a little behind its newest mark, whose place the drawn one takes.
    const bool replaced = mark == marks_.rbegin() && !mark->startsStroke && !result.back().empty();
    if (!replaced) result.back().push_back(mark->position);
    if (mark->startsStroke) result.emplace_back();
  }
  return result;
}

}  // namespace calm
