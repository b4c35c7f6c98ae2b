#pragma once

#include "engine/scene/Component.h"

// Pointer events reach the topmost thing under a finger (a UI graphic, or a collider seen by a camera that picks)
// and bubble up to the first object with an active component of the matching interface.
namespace calm {

class Camera;

struct PointerHit {
  Ref<Object> object;
  Vec3 point;
  /// Empty on an overlay canvas.
  Ref<Camera> camera;
  int sortingLayer = 0, sortingOrder = 0;
  float distance = 0;
  bool isUi = false;
};

struct PointerEvent {
  /// The touch's id; -1 for the mouse moving with no button down.
  int id = 0;
  Vec2 position, delta, pressPosition;
  float wheel = 0;
  bool dragging = false;
  /// What is under the pointer now, and what was when it came down.
  PointerHit over, pressed;
};

/// Up goes to the object that took the down, wherever the finger is by then.
struct PressHandler {
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
};

/// Down and up on the same handler, without another object's drag in between.
struct ClickHandler {
  virtual void onClick(const PointerEvent&) = 0;
};

/// Goes to the object under the pointer and to all its ancestors. A finger that jumps far in one frame also
/// enters and leaves what lies on the way.
struct HoverHandler {
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
};

struct DragHandler {
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
  virtual void onWheel(const PointerEvent&) = 0;
};

/// Offers every pointer event to a template's bindings.
class PointerEvents : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public HoverHandler,
                      public DragHandler {
 public:
  Event<PointerEvent> down, up, click, enter, exit, beginDrag, drag, endDrag;

  void onPointerDown(const PointerEvent& event) override { down(event); }
  void onPointerUp(const PointerEvent& event) override { up(event); }
  void onClick(const PointerEvent& event) override { click(event); }
  void onPointerEnter(const PointerEvent& event) override { enter(event); }
  void onPointerExit(const PointerEvent& event) override { exit(event); }
  void onBeginDrag(const PointerEvent& event) override { beginDrag(event); }
  void onDrag(const PointerEvent& event) override { drag(event); }
  void onEndDrag(const PointerEvent& event) override { endDrag(event); }
};

namespace Pointer {

/// Pixels that a finger must travel before a drag begins.
inline int dragThreshold = 20;

/// Everything under a screen point, topmost first.
std::vector<PointerHit> hitsAt(Vec2 screenPoint);
bool isOverUi(Vec2 screenPoint);
/// The button, toggle or field pressed last; empty after a press on anything else.
Ref<Object> selected();
void select(Ref<Object> object);

/// Lets a system offer things to point at, topmost first: `const Pointer::Source source(pick);` at file scope.
struct Source {
  explicit Source(void (*pick)(Vec2 screenPoint, std::vector<PointerHit>& hits));
};

}  // namespace Pointer
}  // namespace calm
