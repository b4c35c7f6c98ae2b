#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Parts.h"

namespace calm {

class Camera;

/// Lets each finger pull any dynamic body of the scene on a spring. One of the three kinds below goes on any object.
class MultiDragRigidbody : public Component {
 public:
  /// Fingers with this id or a higher one are ignored.
  int maxTouch = 2;
  /// The layers that can be grabbed: none until the template names them.
  LayerMask layerMask{0};
  /// The spring. In 3D `dampingRatio` is its damper and `frequency` its stiffness.
  float distance = 0.2f, dampingRatio = 1, frequency = 1.8f;
  /// The body's drags while it is held.
  float linearDrag = 1, angularDrag = 5;
  /// Pulls at the centre of mass in place of the touched point.
  bool centerOfMass = false;
  /// By finger id, each on a kinematic child "Dragger1", "Dragger2"...
  std::vector<Ref<JointBase>> springJoints;
  Ref<Camera> teleCamera;

  /// Empty while the finger holds nothing.
  Ref<BodyBase> heldBy(int fingerId) const;

 protected:
  struct Grip {
    Ref<BodyBase> body;
    Vec3 point;
  };

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

  virtual Ref<JointBase> addSpring(Object& dragger) const = 0;
  virtual Grip gripAlong(const Ray& ray) const = 0;
  /// An empty body unties the spring.
  virtual void tie(JointBase& spring, Ref<BodyBase> body) const = 0;
  /// Where along a finger's ray the spring is held; `length` is how far the body was from the camera when grabbed.
  virtual Vec3 pullPoint(const Ray& ray, float length, const BodyBase&) const { return ray.at(length); }
  virtual bool paused() const { return false; }
  virtual bool canNextCode(const Touch&) { return true; }
  /// Once a frame for every finger that holds a body.
  virtual void pulled() const {}

 private:
  class Damping;
  struct Hold {
    std::shared_ptr<Damping> damping;
    RunningTask task;
  };

  void grab(const Touch& touch);
  Task DragObject(int Id, float length);
  void release(int id);

  std::vector<Hold> holds_;
};

class MultiDragRigidbody2DNuovo : public MultiDragRigidbody {
 protected:
  Ref<JointBase> addSpring(Object& dragger) const override;
  Grip gripAlong(const Ray& ray) const override { return gripOn(ray, layerMask); }
  void tie(JointBase& spring, Ref<BodyBase> body) const override;
  Vec3 pullPoint(const Ray& ray, float length, const BodyBase& body) const override;
  static Grip gripOn(const Ray& ray, LayerMask layers);
};

/// Grabs on every layer whatever `layerMask` says, lets go while the ranking popup is up, and in the pendulum, pond,
/// snow, iron-ball and coin toys feeds the bar.
class MultiDragRigidbody2D : public MultiDragRigidbody2DNuovo {
 public:
  bool isIgnoreLayer = false;

 protected:
  Grip gripAlong(const Ray& ray) const override { return gripOn(ray, kQueriedLayers); }
  bool paused() const override;
  bool canNextCode(const Touch& touch) override;
  void pulled() const override;

 private:
  /// The id and the frame of each finger's latest grab.
  std::map<int, std::int64_t> hasTouchs;
};

/// Reaches 20 units from the camera.
class MultiDragRigidbody3D : public MultiDragRigidbody {
 protected:
  Ref<JointBase> addSpring(Object& dragger) const override;
  Grip gripAlong(const Ray& ray) const override;
  void tie(JointBase& spring, Ref<BodyBase> body) const override;
};

}  // namespace calm
