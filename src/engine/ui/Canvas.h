#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace calm {

/// Draws the graphics below it in tree order and offers them to the pointer. On the screen it sizes and places its
/// own object so that one unit is one screen pixel. A canvas inside another only gives its subtree another order.
class Canvas : public Renderer {
 public:
  enum class Space {
    Overlay,  // over every camera; world position equals screen pixels
    Camera,   // fills the view of `camera` at `distance`, so that 3D things can stand before and behind it
    World,    // stays where its object is
  };

  Space space = Space::Overlay;
  /// The main camera when empty.
  Ref<Camera> camera;
  float distance = 100;
  bool takesPointer = true;

  /// The camera that shows this canvas; empty for an overlay.
  Ref<Camera> viewer() const;
  Bounds bounds() const override;
  void paint(Painter& painter) override;
  bool showsIn(const Camera* camera) const override;
  void pick(Vec2 screenPoint, std::vector<PointerHit>& hits) const;
  void fitScreen();

 protected:
  void onLoaded() override { fitScreen(); }
  void onParentChanged() override { fitScreen(); }
  void onEnable() override;
  void onDisable() override;

 private:
  const Canvas& outermost() const;
};
CALM_ENUM(Canvas::Space, Overlay, Camera, World);

/// Something a canvas draws in its object's rectangle.
class Graphic : public Component, public Tintable {
 public:
  Color color;
  /// Whether the pointer hits it. Decoration leaves this off, so it never hides what lies below.
  bool hittable = false;

  /// The painter's transform is the object's; `tint` is `color` with the alpha of the groups above.
  virtual void paint(Painter& painter, Color tint) = 0;
  virtual bool covers(Vec2 localPoint) const { return object()->rect().contains(localPoint); }
  /// The size that layout groups and fitters give it.
  virtual Vec2 naturalSize() const { return object()->size(); }
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }
};

/// Fades a subtree, or takes it away from the pointer.
class UiGroup : public Component, public Tintable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool hittable = true;

  Color tint() const override { return {1, 1, 1, alpha}; }
  void setTint(Color tint) override { alpha = tint.a; }
};

/// Shows the objects below only inside this object's rectangle or, with `useGraphic`, inside its graphic's shape.
class Mask : public Component {
 public:
  bool useGraphic = false;
  bool showGraphic = true;
};

/// Where an object is on the screen: through its canvas's camera, else through a camera that sees its layer.
Vec2 screenPointOf(Ref<Object> object, Vec3 localPoint = {});
/// The point of an object's xy plane under a screen point, in the object's space.
std::optional<Vec2> localPointAt(Ref<Object> object, Vec2 screenPoint);

}  // namespace calm
