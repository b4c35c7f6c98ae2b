/*
 * Lays out canvases on the screen, paints the objects below them and finds what the pointer hits.
 * Enabled canvases register in a shared list, which a layout hook uses to fit them and the pointer
 * source uses to pick. Painting and picking walk the same tree in opposite orders, so what is
 * drawn last is hit first. Both stop at a nested canvas, which handles its own subtree but takes
 * its space and camera from the outermost one.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/host/Options.h"

namespace calm {
namespace {

/// How far a graphic may reach beyond its rectangle and still be drawn when the rectangle is off the screen.
constexpr float kOverhangPixels = 200;
constexpr float kFarInFront = 1e4f;

// In the order they were enabled; picking goes through it from the back.
std::vector<Ref<Canvas>> canvases;

/// The enabled UI components of one object.
struct Parts {
  Graphic* graphic = nullptr;
  UiGroup* group = nullptr;
  Mask* mask = nullptr;
  Canvas* canvas = nullptr;

  // Disabled components are passed over, and of several of one kind the last counts. The pointers
  // are borrowed from the object, so they are for use within one visit.
  explicit Parts(const Object& object) {
    for (const auto& component : object.ownComponents()) {
      if (!component->enabled()) continue;
      switch (kindOf(*component)) {
        case Kind::Graphic:
          graphic = static_cast<Graphic*>(component.get());
          break;
        case Kind::Group:
          group = static_cast<UiGroup*>(component.get());
          break;
        case Kind::Mask:
          mask = static_cast<Mask*>(component.get());
          break;
        case Kind::Canvas:
          canvas = static_cast<Canvas*>(component.get());
          break;
        case Kind::None:
          break;
      }
    }
  }

  enum class Kind : std::uint8_t { None, Graphic, Group, Mask, Canvas };

  /// Each tree is walked in every frame, so what a class is is found once.
  static Kind kindOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Kind> known;
    const std::type_info* type = &typeid(component);
    const auto found = known.find(type);
    if (found != known.end()) return found->second;
    // The casts that follow in the constructor are unchecked and rely on this answer. A class
    // matching several kinds gets the first.
    const Kind kind = dynamic_cast<const Graphic*>(&component)   ? Kind::Graphic
                      : dynamic_cast<const UiGroup*>(&component) ? Kind::Group
                      : dynamic_cast<const Mask*>(&component)    ? Kind::Mask
                      : dynamic_cast<const Canvas*>(&component)  ? Kind::Canvas
                                                                 : Kind::None;
    return known.emplace(type, kind).first->second;
  }
};

Bounds boundsOf(const Object& object) {
  return Bounds{{object.rect().min(), 0}, {object.rect().max(), 0}}.transformed(object.drawnMatrix());
}

bool offScreen(const Object& object) {
  const Bounds box = boundsOf(object);
  // Meaningful just for overlays, where world units are pixels. An object without a size is never
  // treated as off the screen, since its rectangle tells nothing about what it draws.
  return object.size() != Vec2(0) && (any(lessThan(Vec2(box.max), Vec2(-kOverhangPixels))) ||
                                      any(greaterThan(Vec2(box.min), Screen::size() + kOverhangPixels)));
}

void paintTree(const Object& object, const Canvas& canvas, Painter& painter, float alpha) {
  if (!object.activeSelf()) return;
  const Parts parts(object);
  if (parts.group) alpha *= parts.group->alpha;
  // An invisible group drops its whole subtree, and a nested canvas is left to its own `paint`.
  if (alpha <= 0 || (parts.canvas && parts.canvas != &canvas)) return;

  const auto paintGraphic = [&](Color tint) {
    painter.setTransform(object.drawnMatrix());
    painter.setBlend(Blend::Normal);
    parts.graphic->paint(painter, tint);
  };
  // Skips this graphic alone. Its children are still visited, because they may lie on the screen
  // or be visible when it is not.
  if (parts.graphic && parts.graphic->color.a > 0 && (!parts.mask || parts.mask->showGraphic) &&
      (painter.camera() || !offScreen(object))) {
    paintGraphic(parts.graphic->color.withAlpha(parts.graphic->color.a * alpha));
  }
  // The shape is painted without the graphic's own colour or the group alpha. If no enabled
  // graphic is present, the rectangle serves as the mask.
  if (parts.mask && parts.mask->useGraphic && parts.graphic) {
    painter.pushMask([&] { paintGraphic({}); });
  } else if (parts.mask) {
    painter.setTransform(object.drawnMatrix());
    painter.pushMask(object.rect());
  }
  for (const auto& child : object.ownChildren()) paintTree(*child, canvas, painter, alpha);
  // Both branches above push exactly one mask, so one pop restores the painter after the children.
  if (parts.mask) painter.popMask();
}

Ray rayThrough(Vec2 screenPoint, Ref<Camera> camera) {
  // Without a camera, screen pixels are world positions, so the ray starts far before the plane
  // and runs straight forward.
  return camera ? camera->screenRay(screenPoint) : Ray{{screenPoint, -kFarInFront}, kForward};
}

std::optional<Vec2> crossing(const Object& object, const Ray& ray) {
  const Mat4& world = object.worldMatrix();
  const glm::dmat3 axes{Vec3(world[0]), Vec3(world[1]), -ray.direction};
  if (determinant(axes) == 0) return {};
  // Solves for the local x and y and the distance along the ray at which plane and ray meet. With
  // an unrotated overlay object at (100, 50) and scale 2, the screen point (110, 60) gives (5, 5).
  // A determinant of zero means the ray is parallel to the plane or the object is flattened; a
  // negative distance means the plane lies behind.
  const glm::dvec3 solution = inverse(axes) * glm::dvec3(ray.origin - object.position());
  if (solution.z < 0) return {};
  return Vec2(solution);
}

/// Appends hits front to back; `hit` holds what all hits on this canvas share.
void pickTree(Object& object, const Canvas& canvas, const Ray& ray, PointerHit hit, std::vector<PointerHit>& hits) {
  if (!object.activeSelf()) return;
  const Parts parts(object);
  if ((parts.group && !parts.group->hittable) || (parts.canvas && parts.canvas != &canvas)) return;
  const bool hittable = parts.graphic && parts.graphic->hittable;
  const auto point = hittable || parts.mask ? crossing(object, ray) : std::nullopt;
  // Outside a mask's rectangle neither the object nor anything below it can be hit, even if the
  // mask is drawn from a graphic's shape.
  if (parts.mask && !(point && object.rect().contains(*point))) return;
  // Children come before their parent and later siblings before earlier ones, the reverse of
  // painting. `hit` is passed by value, so what is filled in below stays with this object.
  for (const auto& child : object.ownChildren() | std::views::reverse) pickTree(*child, canvas, ray, hit, hits);
  if (!hittable || !point || !parts.graphic->covers(*point)) return;
  hit.object = &object;
  hit.point = object.toWorld({*point, 0});
  hits.push_back(hit);
}

Ref<Camera> cameraSeeing(const Object& object) {
  // Cameras that draw into a target are ruled out, as they do not show on the screen. The main
  // camera has preference if it qualifies.
  const auto sees = [&](Ref<Camera> camera) { return camera && !camera->target && camera->layers.has(object.layer); };
  if (sees(Camera::main())) return Camera::main();
  const auto cameras = Camera::all();
  const auto found = std::ranges::find_if(cameras, sees);
  return found == cameras.end() ? nullptr : *found;
}

Ref<Camera> viewerOf(const Object& object) {
  const Ref<Canvas> canvas = object.getAbove<Canvas>();
  return canvas ? canvas->viewer() : cameraSeeing(object);
}

const Pointer::Source picking([](Vec2 point, std::vector<PointerHit>& hits) {
  for (Ref<Canvas> canvas : canvases | std::views::reverse) canvas->pick(point, hits);
});

// Fitting again in the layout phase lets canvases follow a resized screen or a moved camera.
const FrameHook fitting(Phase::Layout, [] {
  for (Ref<Canvas> canvas : canvases) canvas->fitScreen();
});

}  // namespace

const Canvas& Canvas::outermost() const {
  const Ref<Object> parent = object()->parent();
  const Ref<Canvas> outer = parent ? parent->getAbove<Canvas>() : nullptr;
  return outer ? outer->outermost() : *this;
}

Ref<Camera> Canvas::viewer() const {
  const Canvas& root = outermost();
  if (root.space == Space::Overlay) return {};
  return root.camera ? root.camera : cameraSeeing(*root.object());
}

void Canvas::fitScreen() {
  if (space == Space::World || &outermost() != this) return;
  Object& self = *object();
  self.setSize(Screen::size());
  // Placing the pivot this way puts the rectangle's corner at the origin: 1920 by 1080 with a
  // centred pivot gives (960, 540).
  Vec3 position(Screen::size() * self.pivot(), 0);
  Quat rotation;
  float unitsPerPixel = 1;
  if (const Ref<Camera> eye = viewer()) {
    position = eye->object()->position() + eye->object()->forward() * distance;
    rotation = eye->object()->rotation();
    // If the camera sees 10 units of height at that distance and the screen has 1000 pixels, a
    // pixel is 0.01 units.
    unitsPerPixel = eye->viewSizeAt(distance).y / Screen::size().y;
  }
  self.setPosition(position);
  self.setRotation(rotation);
  const Vec3 inherited = self.parent() ? self.parent()->worldScale() : Vec3(1);
  // Dividing by the parent's scale cancels it: 0.01 under a parent of scale 2 becomes 0.005. A
  // parent flattened to zero cannot be cancelled, so the old scale stays.
  if (inherited.x * inherited.y * inherited.z != 0) self.setLocalScale(unitsPerPixel / inherited);
}

void Canvas::onEnable() {
  Renderer::onEnable();
  canvases.emplace_back(this);
  fitScreen();
}

void Canvas::onDisable() {
  Renderer::onDisable();
  std::erase(canvases, this);
}

// Nested canvases report the box of the outermost one, so all canvases of a tree share the same
// middle.
Bounds Canvas::bounds() const {
  // What hangs on a canvas may reach far beyond its rectangle, so only the middle is meant exactly.
  const Vec3 middle = boundsOf(*outermost().object()).center();
  return {middle - kFarInFront, middle + kFarInFront};
}

bool Canvas::showsIn(const Camera* looking) const {
  if (outermost().space == Space::World) return Renderer::showsIn(looking);
  // An overlay has no viewer, so it matches just the pass that is drawn without a camera.
  return viewer().get() == looking;
}

void Canvas::paint(Painter& painter) {
  float alpha = 1;
  // `paintTree` begins at this object, so groups further up are multiplied in here. This is how an
  // outer fade reaches a nested canvas: 0.5 above and 0.5 inside give 0.25.
  for (Ref<Object> above = object()->parent(); above; above = above->parent()) {
    if (const Parts parts(*above); parts.group) alpha *= parts.group->alpha;
  }
  paintTree(*object(), *this, painter, alpha);
}

void Canvas::pick(Vec2 screenPoint, std::vector<PointerHit>& hits) const {
  const Ref<Camera> eye = viewer();
  // A world canvas that no camera sees cannot be hit. One in camera space still can, because
  // without a camera it is fitted in pixels like an overlay.
  if (!takesPointer || (eye ? bool(eye->target) : outermost().space == Space::World)) return;
  const Ray ray = rayThrough(screenPoint, eye);
  // Measured along the ray to the outermost canvas, so nested canvases get the same depth and are
  // told apart by their sorting values.
  const float depth = eye ? dot(outermost().object()->position() - ray.origin, ray.direction) : 0;
  pickTree(*object(), *this, ray, {{}, {}, eye, sortingLayer, sortingOrder, depth, true}, hits);
}

Vec2 screenPointOf(Ref<Object> object, Vec3 localPoint) {
  const Ref<Camera> camera = viewerOf(*object);
  return camera ? camera->worldToScreen(object->toWorld(localPoint)) : object->toWorld(localPoint);
}

// Empty if the plane is seen edge-on or lies behind the ray's start. The point may fall outside
// the object's rectangle.
std::optional<Vec2> localPointAt(Ref<Object> object, Vec2 screenPoint) {
  return crossing(*object, rayThrough(screenPoint, viewerOf(*object)));
}

CALM_COMPONENT(Canvas) {
  BASE(Renderer);
  FIELDS(space, camera, distance, takesPointer);
  type.wakeOrder = -20;
}

CALM_COMPONENT(Graphic) {
  FIELDS(color, hittable);
  type.wakeOrder = -10;
}

CALM_COMPONENT(UiGroup) { FIELDS(alpha, interactable, hittable); }
CALM_COMPONENT(Mask) { FIELDS(useGraphic, showGraphic); }

}  // namespace calm
