#pragma once

#include "engine/render/Camera.h"

namespace calm {

/// Moves and scales an object laid out for a 3:2 or 2:3 orthographic view so that it suits the real screen. It does
/// so once, when it wakes.
class GUIAnchor2 : public Component {
 public:
  enum class eScaleType { NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON };

  /// The edges to which the object keeps its distance; with two opposite ones it keeps its share of the way.
  struct Anchor {
    bool left = false, right = false, top = false, bottom = false;
    CALM_RECORD(left, right, top, bottom);
  };

  struct Range {
    float min = 0, max = 2;
    CALM_RECORD(min, max);

    std::string toString() const { return format("min({}), max({})", min, max); }
  };

  /// The main camera when empty.
  Ref<Camera> viewCamera;
  /// Screens whose aspect is not strictly inside it are left alone.
  Range range;
  Anchor anchor;
  eScaleType scale = eScaleType::NONE;
  /// The strength of every adjustment.
  float rate = 1;

  void RecalcLayout();
  bool IsPortrate() const;
  /// For the screen's width.
  void RecalcLayoutNormal(float cameraAspect);
  /// For the height that a screen narrower than the design shows.
  void RecalcLayoutOrthgraphic(float cameraAspect);

 protected:
  void onWake() override;

 private:
  Vec3 position, localScale;
  float _aspect = 1.5f;
};
CALM_ENUM(GUIAnchor2::eScaleType, NONE, ALL, HORIZON, ORTH_ALL, ORTH_HORIZON);

}  // namespace calm
