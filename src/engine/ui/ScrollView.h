#pragma once

#include "engine/ui/Controls.h"

namespace calm {

/// Moves `content` inside `viewport` (the content's parent when empty) by drag, inertia and wheel.
/// Put a Mask on the viewport and a hittable graphic behind the content.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Edges { Free, Elastic, Clamped };

  Ref<Object> content, viewport;
  bool horizontal = false, vertical = true;
  Edges edges = Edges::Elastic;
  bool inertia = true;
  /// The share of its speed that the content keeps after a second.
  float glide = 0.135f;
  float pixelsPerNotch = 240;
  /// Kept in step both ways, from 0 to 1.
  Ref<Slider> horizontalBar, verticalBar;
  /// Pixels a second.
  Vec2 velocity;
  Event<Vec2> scrolled;

  /// (0, 0) shows the content's bottom-left, (1, 1) its top-right.
  Vec2 fraction() const;
  void setFraction(Vec2 fraction);
  void stop();
  bool dragging() const { return dragging_; }

  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void onWheel(const PointerEvent& event) override;

 protected:
  void onWake() override;
  void onLateUpdate() override;
  void onDisable() override;

 private:
  /// The anchored positions between which the content covers the viewport.
  Rect range() const;
  Vec2 axes() const { return {horizontal, vertical}; }
  void coast(float seconds);

  bool dragging_ = false;
  int finger_ = 0;
  Vec2 grabPoint_, grabPosition_, lastPosition_, wheelLeft_;
};
CALM_ENUM(ScrollView::Edges, Free, Elastic, Clamped);

}  // namespace calm
