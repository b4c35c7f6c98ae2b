#pragma once

#include "engine/assets/Resources.h"
#include "engine/input/Pointer.h"

// Components that let one finger move their own object.
namespace calm {

class Body;
class Clip;

/// Holds a collider's object under the finger that pressed it, at its depth. The camera needs a ColliderPicker.
class ColliderDrag : public Component, public PressHandler {
 public:
  bool isHeld() const { return finger_.has_value(); }
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 protected:
  void onDisable() override { finger_.reset(); }
  virtual void grabbed() = 0;
  virtual void dropped() {}
  /// Where the finger wants the object; nothing while it is not held.
  std::optional<Vec3> target() const;

 private:
  std::optional<int> finger_;
  float depth_ = 0;
  Vec3 offset_;
};

/// Slides on for `SmoothTime` seconds after the finger has left.
class Drag : public ColliderDrag {
 public:
  float SmoothTime = 0;

 protected:
  void onUpdate() override;
  void grabbed() override;
  void dropped() override { _underInertia = true; }

 private:
  Vec3 _curPosition, _velocity;
  bool _underInertia = false;
  float _time = 0;
};

/// Stays where the finger left it. A body on it gets the drag's velocity, and so knocks others about.
class ObjectDragger : public ColliderDrag {
 public:
  Vec3 newPosition;
  Ref<Body> body;

 protected:
  void onWake() override;
  void onPhysicsStep() override;
  void onLateUpdate() override { object()->setPosition(newPosition); }
  void grabbed() override { newPosition = object()->position(); }
};

/// For an element of an overlay canvas. A move that would reach one of the bounds is refused, not shortened.
class Draggable : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj;

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  Vec2 pointerOffset;
};

/// Puts its object where the first touch is, mapping the screen onto the span between the two sides and onto the
/// heights -4 to 6.
class TrascinaOggetto : public Component {
 public:
  /// Milliseconds for each frame of movement.
  float vibrazione = 0;
  Asset<Clip> audioclip;
  Ref<Object> leftSideObj, rightSideObj;
  float minX = 0, xDis = 0;

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace calm
