#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// The daylight of a scene: a key light that shines along its object's +z, and the ambient light around it.
/// The one enabled last counts. Without any, these defaults shine from the upper left of each camera.
class Light : public Component {
 public:
  /// Empty when none is active.
  static Ref<Light> current();

  Color color = Color::rgb(0xfff0d6);
  /// At 1, with the default ambient light, a surface that faces the key shows about its own colour.
  float intensity = 1;
  /// The ambient light on surfaces that face up and down, times `ambient`.
  Color sky = Color::rgb(0xd2dcff), ground = Color::rgb(0xdcc4c0);
  float ambient = 1;

  /// How much of the key light a shadow takes away; 0 saves drawing them.
  float shadowStrength = 0.75f;
  /// Shadows cover whatever casts one up to this far from the camera; the smaller that area, the finer they are.
  float shadowDistance = 50;
  /// About how wide a shadow's edge is, in world units.
  float shadowSoftness = 0.1f;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Beside a Camera: a gradient from the top of the picture to its bottom in place of the plain background, and
/// haze that fades far meshes into that gradient.
class Sky : public Component {
 public:
  Color top = Color::rgb(0x82c4f2), horizon = Color::rgb(0xd3ecfd), bottom = Color::rgb(0xd3ecfd);
  /// Where `horizon` lies, as a fraction of the picture's height.
  float horizonHeight = 0.5f;
  /// Distances from the camera; no haze unless the end lies beyond the start.
  float fogStart = 0, fogEnd = 0;
};

}  // namespace calm
