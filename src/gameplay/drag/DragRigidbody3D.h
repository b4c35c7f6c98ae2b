#pragma once

#include "engine/physics3d/Body.h"

namespace calm {

class Camera;

/// Lets a single finger carry any body of the scene over the plane z = 0, and throw it.
class DragRigidbody3D : public Component {
 public:
  /// The share of the way to the finger that the body covers in each physics step.
  float velocitaLerp = 0;
  /// The throw's speed for each unit that the body lags behind the finger, and its limit.
  float potenzaThrow = 0, maxThrowSpeed = 0;
  /// The layers that can be grabbed: none until the template names them.
  LayerMask layerMask{0};
  /// With `canCancel`, a finger over these layers grabs nothing and drops what it holds.
  LayerMask layerMaskCancel{0};
  bool canCancel = false;
  Ref<Camera> teleCamera;
  Vec3 posizioneDragger;
  /// The held body.
  Ref<Body> myRigid;

  /// Throws the held body.
  void Cancella();

 protected:
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  void onDisable() override { Cancella(); }

 private:
  void readFinger();
  void grab();
  bool isCancelled() const;
  Vec3 fingerOnPlane() const;

  bool inputGiu = false, inputSu = false, inputOn = false;
  Vec2 inputPosition;
};

}  // namespace calm
