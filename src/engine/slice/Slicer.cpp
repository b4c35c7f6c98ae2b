/*
 * Lets a pointer stroke cut flat, convex things in two. SpriteSlicer turns press and release into
 * a line in the world and offers it to every Sliceable, which looks for the chord through its
 * collider's outline, makes two clones of itself and trims each to one side. SlicedSprite draws
 * such a piece from the whole picture and its list of cuts. The direction of a Cut carries meaning
 * throughout: it tells which side is kept, and swapping its ends gives the other piece.
 */
#include "engine/slice/Slicer.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

using Outline = std::vector<Vec2>;

/// A corner this near to a cut lies on it, as a share of the cut's length.
constexpr float kOnTheCut = 1e-3f;
/// Things in flight are hard to cross from edge to edge, so this share of the way will do.
constexpr float kLeastCovered = 0.5f;
/// The brightness of a cut face that is turned away from the light.
constexpr float kShadedFace = 0.92f;
const Vec2 kTowardsLight{-0.6f, 0.8f};

std::vector<Ref<SpriteSlicer>> slicers;

// Kept apart from the slicers, since one may take over from another in the middle of a stroke.
Vec2 pressPoint;
// Remembers where the press began, so that the line can still be drawn from there in later frames.
const FrameHook notePress(Phase::Services, [] {
  if (Input::pressed()) pressPoint = Input::pointer();
});

/// The part of a convex outline where `depthOf`, a linear function, is not negative.
template <class Depth>
Outline clipped(const Outline& outline, Depth depthOf, float slack = 0) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float depthA = depthOf(a), depthB = depthOf(b);
    // The slack keeps a corner that lies a hair beyond the line, which stops rounding from shaving
    // off slivers.
    if (depthA >= -slack) kept.push_back(a);
    // A new corner is added only between ends clearly on opposite sides, so one lying on the line
    // isn't doubled. Depths of 3 and -1 put it three quarters of the way from `a` to `b`.
    if (std::min(depthA, depthB) < -slack && std::max(depthA, depthB) > slack) {
      kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
    }
  }
  return kept;
}

Outline leftOf(const Cut& cut, const Outline& outline) {
  return clipped(
      outline, [&](Vec2 point) { return cut.depthOf(point); }, kOnTheCut * glm::distance(cut.from, cut.to));
}

/// The way of a stroke's line through a convex outline, if the stroke covers the share `least` of it.
std::optional<Cut> crossing(const Outline& outline, const Cut& stroke, float least) {
  const Vec2 heading = normalized(stroke.to - stroke.from);
  // Starting values the wrong way round: a stroke that meets no edge leaves entry above exit and
  // is turned down below.
  float entry = kUnlimited, exit = -kUnlimited;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const float depthA = stroke.depthOf(a), depthB = stroke.depthOf(b);
    // Zero counts as the positive side, so an edge running along the line is skipped and the
    // division below has two different depths.
    if ((depthA < 0) == (depthB < 0)) continue;
    const float along = glm::dot(glm::mix(a, b, depthA / (depthA - depthB)) - stroke.from, heading);
    entry = std::min(entry, along);
    exit = std::max(exit, along);
  }
  // If the outline is entered at 2 and left at 6, a stroke of length 5 covers 3 of the 4 units, a
  // share of 0.75.
  const float covered = std::min(exit, glm::distance(stroke.from, stroke.to)) - std::max(entry, 0.f);
  if (!(entry < exit && covered >= least * (exit - entry))) return {};
  // The full way through is returned, beyond the stroke's own ends too, so a stroke that stops
  // halfway still cuts the thing apart.
  return Cut{stroke.from + heading * entry, stroke.from + heading * exit};
}

/// Fills a convex outline; `fractionAt` gives the place in the picture for a point.
template <class Mapping>
void fill(Painter& painter, const Outline& outline, const Sprite& picture, Color tint, Mapping fractionAt) {
  std::vector<PaintVertex> vertices;
  std::vector<std::uint16_t> indices;
  for (Vec2 point : outline) vertices.push_back({Vec3(point, 0), picture.uv(fractionAt(point)), tint});
  // Makes a fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. Fewer
  // than three give none, and nothing is drawn.
  for (std::uint16_t i = 2; i < outline.size(); ++i) indices.insert(indices.end(), {0, std::uint16_t(i - 1), i});
  if (!indices.empty()) painter.triangles(picture.texture.get(), vertices, indices);
}

}  // namespace

CALM_COMPONENT(SlicedSprite) {
  BASE(Renderer);
  FIELDS(sprite, cutFace, faceOpening, color, pixelsPerUnit, shadow, shadowOffset, cuts);
}

// The uncut picture's rectangle in local units with the pivot at the origin: 200 by 100 pixels at
// 100 per unit, pivot in the centre, gives -1, -0.5, 2, 1.
Rect SlicedSprite::area() const {
  if (!sprite) return {};
  const Vec2 size = sprite->size / pixelsPerUnit;
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Bounds SlicedSprite::bounds() const {
  const Bounds whole = Bounds{Vec3(area().min(), 0), Vec3(area().max(), 0)}.transformed(object()->worldMatrix());
  const Vec3 reach(glm::abs(shadowOffset), 0);
  // Widened on both sides by the shadow's reach, whichever way it falls.
  return {whole.min - reach, whole.max + reach};
}

void SlicedSprite::paint(Painter& painter) {
  if (!sprite) return;
  const Mat4 toWorld = object()->drawnMatrix();
  if (shadow.a > 0) {
    Mat4 shifted = toWorld;
    // The offset is added in world space, so the shadow falls the same way however the object is
    // turned.
    shifted[3] += Vec4(shadowOffset, 0, 0);
    painter.setTransform(shifted);
    const Color tint = shadow.withAlpha(shadow.a * color.a);
    paintSkin(painter, tint);
    // Faces add only what sticks out past the skin, since a see-through shadow would look darker
    // where the two overlap.
    for (const Cut& cut : cuts) paintFace(painter, cut, tint, true);
  }
  painter.setTransform(toWorld);
  paintSkin(painter, color);
  for (const Cut& cut : cuts) {
    // The outward direction of the cut; the last 0 keeps the object's position out of it.
    const Vec2 facing = normalized(Vec2(toWorld * Vec4(-cut.inward(), 0, 0)));
    // A face turned fully away gets 0.92 + 0.08 * 0.1 = 0.928, and one with a dot product of 0.5
    // reaches full brightness.
    const float light = lerp(kShadedFace, 1.f, 0.7f + 0.6f * glm::dot(facing, kTowardsLight));
    paintFace(painter, cut, color * Color{lerp(light, 1.f, 0.5f), light, light, 1}, false);
  }
}

void SlicedSprite::paintSkin(Painter& painter, Color tint) const {
  const Rect whole = area();
  Outline shape{whole.min(), {whole.max().x, whole.y}, whole.max(), {whole.x, whole.max().y}};
  // Each cut takes away everything on its far side, so what remains is the part all cuts have in
  // common.
  for (const Cut& cut : cuts) shape = leftOf(cut, shape);
  // Measured against the uncut rectangle, so each piece shows its own part of the picture in its
  // old place.
  fill(painter, shape, *sprite, tint, [&](Vec2 point) { return (point - whole.min()) / whole.size(); });
}

void SlicedSprite::paintFace(Painter& painter, const Cut& cut, Color tint, bool onlyBeyondSkin) const {
  if (!cutFace) return;
  const Vec2 middle = (cut.from + cut.to) / 2.f, along = cut.to - middle;
  // Half the face's height, as a share of half the cut's length, so longer cuts show taller faces.
  const Vec2 across = cut.inward() * glm::length(along) * faceOpening;
  Outline shape{middle - along - across, middle + along - across, middle + along + across, middle - along + across};
  // Like the sides of a wedge, two faces meet where both cuts are equally far.
  for (const Cut& other : cuts) {
    if (&other != &cut) shape = clipped(shape, [&](Vec2 point) { return other.depthOf(point) - cut.depthOf(point); });
  }
  // The reversed cut keeps the half that lies outside the skin.
  if (onlyBeyondSkin) shape = leftOf({cut.to, cut.from}, shape);
  fill(painter, shape, *cutFace, tint, [&](Vec2 point) {
    const Vec2 offset = point - middle;
    // The middle of the cut maps to 0.5, 0.5; an offset equal to `along` gives 1 across the
    // picture, and one of minus `across` gives 0 in height.
    return 0.5f + 0.5f * Vec2(glm::dot(offset, along) / glm::dot(along, along),
                              glm::dot(offset, across) / glm::dot(across, across));
  });
}

CALM_COMPONENT(Sliceable) { FIELDS(uncut_); }

std::optional<Slice> Sliceable::slice(Vec2 from, Vec2 to) {
  const Ref<PolygonCollider2D> collider = get<PolygonCollider2D>();
  if (!collider || !isActive()) return {};
  const Ref<Object> whole = object();
  const auto onOutline = [&](Vec2 point) {
    // Goes from world to the collider's own coordinates, in which its points are stored without
    // the offset.
    return Vec2(whole->toLocal({point, whole->position().z})) - collider->offset;
  };
  const std::optional<Cut> chord = crossing(collider->points, {onOutline(from), onOutline(to)}, kLeastCovered);
  if (!chord) return {};
  const std::array<Cut, 2> sides{*chord, Cut{chord->to, chord->from}};
  // Both sides are tested before anything is made. A stroke along an edge would leave one side
  // with fewer than three corners and so without area.
  if (std::ranges::any_of(sides, [&](const Cut& cut) { return leftOf(cut, collider->points).size() < 3; })) return {};

  // Has to come before the pieces are made, since they copy this field. Later slices find it
  // filled and keep the outline of the very first thing.
  if (uncut_.empty()) uncut_ = collider->points;
  const auto inWorld = [&](Vec2 point) { return Vec2(whole->toWorld({point + collider->offset, 0})); };
  const Slice made{inWorld(chord->from), inWorld(chord->to), {makePiece(sides[0], 1), makePiece(sides[1], 2)}};
  // The handler is told while the whole still exists, so it can read from both the whole and its
  // pieces.
  if (const Ref<SliceHandler> handler = whole->getAbove<SliceHandler>()) handler->onSliced(made);
  whole->destroyNow();
  return made;
}

Ref<Object> Sliceable::makePiece(const Cut& cut, int number) const {
  const Ref<Object> piece = instantiate(object(), {.parent = object()->parent()});
  piece->name = format("{} {}", object()->name, number);
  PolygonCollider2D& collider = *piece->get<PolygonCollider2D>();
  // The clone starts with the full outline and the earlier cuts, so only the new cut has to be
  // applied.
  collider.points = leftOf(cut, collider.points);
  if (const Ref<SlicedSprite> picture = piece->get<SlicedSprite>()) {
    // A face is the whole thing's cross-section, of which the earlier cuts leave a part.
    const Cut section = crossing(uncut_, cut, 0).value_or(cut);
    // The picture's cuts are in the object's local space, hence the offset that the collider's
    // points leave out.
    picture->cuts.push_back({section.from + collider.offset, section.to + collider.offset});
  }
  return piece;
}

CALM_COMPONENT(SpriteSlicer) {
  BASE(Renderer);
  FIELDS(sliceType, addForce, force, lineColor, lineWidth);
}

// The slicer enabled last is in charge; when it is disabled, the one enabled before it takes over.
Ref<SpriteSlicer> SpriteSlicer::current() { return slicers.empty() ? Ref<SpriteSlicer>() : slicers.back(); }

void SpriteSlicer::onEnable() {
  Renderer::onEnable();
  slicers.push_back(this);
}

void SpriteSlicer::onDisable() {
  Renderer::onDisable();
  std::erase_if(slicers, [this](Ref<SpriteSlicer> slicer) { return !slicer || slicer.get() == this; });
}

std::optional<Cut> SpriteSlicer::stroke() const {
  const Ref<Camera> camera = Camera::main();
  if (sliceType == Type::Off || current().get() != this || !camera) return {};
  // Projects a screen point onto the plane at this object's depth; a ray that misses it leaves the
  // stroke without a result.
  const auto onPlane = [&](Vec2 point) { return camera->screenRay(point).hitPlane(object()->position(), kForward); };
  const std::optional<Vec3> from = onPlane(pressPoint), to = onPlane(Input::pointer());
  if (!from || !to) return {};
  return Cut{Vec2(*from), Vec2(*to)};
}

void SpriteSlicer::onLateUpdate() {
  const std::optional<Cut> line = Input::released() ? stroke() : std::nullopt;
  if (!line) return;
  // The list is fetched once, before the first cut, so pieces made by this stroke aren't cut again
  // by it.
  for (Ref<Sliceable> thing : Scene::findAll<Sliceable>()) {
    const std::optional<Slice> made = thing ? thing->slice(line->from, line->to) : std::nullopt;
    if (!made || !addForce) continue;
    for (int side : {0, 1}) {
      // A piece may be gone already, as the handler has had it in hand, or may have no body to
      // push.
      const Ref<Body2D> body = made->pieces[side] ? made->pieces[side]->get<Body2D>() : nullptr;
      // The first piece lies on the inward side of the line and the second on the other, so the
      // opposite signs drive them apart.
      if (body) body->addImpulse(line->inward() * (side == 0 ? force : -force));
    }
  }
}

Bounds SpriteSlicer::bounds() const {
  const Cut line = stroke().value_or(Cut{});
  const float z = object()->position().z;
  // The margin is the line's width because the drawn shape bulges that far to either side.
  return {Vec3(glm::min(line.from, line.to) - lineWidth, z), Vec3(glm::max(line.from, line.to) + lineWidth, z)};
}

void SpriteSlicer::paint(Painter& painter) {
  const std::optional<Cut> line = Input::held() ? stroke() : std::nullopt;
  if (!line) return;
  // A sliver of light, widest near the finger, whose edges fade so that they need no smoothing.
  const Vec2 belly = glm::mix(line->from, line->to, 0.85f), side = line->inward() * lineWidth;
  const auto vertex = [&](Vec2 point, float alpha) {
    return PaintVertex{Vec3(point, object()->position().z), {}, lineColor.withAlpha(lineColor.a * alpha)};
  };
  const PaintVertex vertices[] = {vertex(line->from, 0.3f), vertex(belly + side, 0), vertex(line->to, 1),
                                  vertex(belly - side, 0), vertex(belly, 1)};
  // Four triangles around the belly's centre, which is opaque while both side corners have alpha
  // 0, so the light fades outwards.
  const std::uint16_t indices[] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
  painter.triangles(nullptr, vertices, indices);
}

}  // namespace calm
