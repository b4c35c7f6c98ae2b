#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace calm {

/// Looks along its object's +z. Active cameras draw in rising `order`, then the overlay canvases.
class Camera : public Component {
 public:
  enum class Clear { Color, DepthOnly, Nothing };

  /// Of the active cameras marked `isMain`, the one enabled last: a game's own while it runs.
  static Ref<Camera> main();
  /// The active cameras in drawing order.
  static std::vector<Ref<Camera>> all();

  bool isMain = true;
  int order = 0;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  /// Vertical.
  float fieldOfView = 60;
  /// Takes the two values above as meant for 9:16 and shows more above and below on a taller screen, so that
  /// the same width is always in view.
  bool keepWidth = true;
  float nearPlane = 0.3f, farPlane = 1000;
  Clear clear = Clear::Color;
  Color background = Color::rgb(0xfdf1dc);
  LayerMask layers;
  /// Draws here in place of the screen.
  Asset<Texture> target;

  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
  Mat4 projectionMatrix(float aspect) const;
  /// What the camera sees, in world units, at a distance in front of it.
  Vec2 viewSizeAt(float distance) const;

  // Screen points are pixels and viewport points fractions, both from the bottom-left; z is the distance in
  // front of the camera, along its axis.
  Vec3 worldToScreen(Vec3 point) const;
  Vec3 screenToWorld(Vec3 point) const;
  Vec3 worldToViewport(Vec3 point) const;
  Vec3 viewportToWorld(Vec3 point) const;
  /// Rays start on the near plane.
  Ray screenRay(Vec2 point) const;
  Ray viewportRay(Vec2 point) const;
  bool sees(const Bounds& bounds) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float halfHeightAt(float distance, float aspect) const;
};
CALM_ENUM(Camera::Clear, Color, DepthOnly, Nothing);

}  // namespace calm
