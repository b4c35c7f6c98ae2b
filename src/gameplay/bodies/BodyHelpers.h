#pragma once

#include "engine/physics3d/Collider.h"

namespace calm {

/// Points the 3D gravity the way the phone is tilted. Held flat, there is none.
class AccelerometroGravita : public Component {
 public:
  float modificatoreGravita = 0;
  Vec3 gravita, accelerazioneTelefono;

 protected:
  void onUpdate() override;
};

/// Sets the 3D gravity when it starts.
class GravitySetter : public Component {
 public:
  Vec3 vettoreGravita;

 protected:
  void onStart() override;
};

/// Keeps a jointed figure on its feet by pulling its head, chest, waist and thighs upwards.
class MyDevLocker : public Component {
 public:
  Ref<Body> rb_head, rb_xiong, rb_yao, rb_daTui_left, rb_daTui_right;
  /// Each is pulled with the weight of this many kilograms.
  float upForceBei = 1;
  Vec3 upForceDir{0, 9.81f, 0};

 protected:
  void onPhysicsStep() override;
};

using EventoStringa = Event<std::string>;

/// Offers a 3D trigger to the template's bindings, with the other collider's tag.
class TriggerCallback : public Component, public TriggerHandler {
 public:
  EventoStringa callbackEnter, callbackStay, callbackExit;

  void onTriggerEnter(Ref<Collider> other) override { relay(callbackEnter, other); }
  void onTriggerStay(Ref<Collider> other) override { relay(callbackStay, other); }
  void onTriggerExit(Ref<Collider> other) override { relay(callbackExit, other); }

 private:
  static void relay(const EventoStringa& event, Ref<Collider> other);
};

/// Bends the EdgeCollider2D beside it into a ring that holds bodies in.
class CircleEdgeCollider2D : public Component {
 public:
  float Radius = 1;
  int NumPoints = 32;

  void CreateCircle();

 protected:
  void onLoaded() override { CreateCircle(); }
  void onUpdate() override;

 private:
  float CurrentRadius = 0;
};

}  // namespace calm
