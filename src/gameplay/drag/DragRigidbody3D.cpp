/*
 * Carries a body with one finger and throws it on release. onUpdate reads the finger, grabs what
 * lies under it and moves the target posizioneDragger; onPhysicsStep brings the body towards that
 * target. Every release goes through Cancella, be it a lifted finger, the cancel layers, a new
 * grab or the component being disabled. myRigid is set exactly while a body is held.
 */
#include "gameplay/drag/DragRigidbody3D.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

namespace calm {

CALM_COMPONENT(DragRigidbody3D) {
  FIELDS(velocitaLerp, potenzaThrow, maxThrowSpeed, layerMask, layerMaskCancel, canCancel, myRigid);
  HANDLERS(Cancella);
}

namespace {

constexpr float kReach = 100;

}  // namespace

void DragRigidbody3D::onStart() { teleCamera = Camera::main(); }

void DragRigidbody3D::onUpdate() {
  readFinger();
  // The order matters: a body just grabbed gets its target in the same frame, and a lifted finger
  // still moves the target before Cancella measures the throw from it.
  if (inputGiu) grab();
  if (inputOn && myRigid) {
    // Dropped before the target moves, so the throw aims at the last place outside the cancel
    // layers.
    if (isCancelled()) Cancella();
    posizioneDragger = fingerOnPlane();
  }
  if (inputSu) Cancella();
}

// With several fingers down, the last single one's state stays in force.
void DragRigidbody3D::readFinger() {
  inputOn = Input::touchCount() == 1;
  if (inputOn) {
    const Touch& touch = Input::touches().front();
    inputGiu = touch.phase == TouchPhase::Began;
    inputSu = touch.lifted();
    inputPosition = touch.position;
  } else if (Input::touchCount() == 0) {
    inputGiu = false;
    // No touch at all counts as a release, for two fingers lifted together never pass through a
    // frame with a single lifted one. Cancella does nothing when no body is held.
    inputSu = true;
  }
}

bool DragRigidbody3D::isCancelled() const {
  return canCancel && Physics::raycast(teleCamera->screenRay(inputPosition), kReach, layerMaskCancel);
}

void DragRigidbody3D::grab() {
  if (isCancelled()) return;
  const std::optional<RayHit> hit = Physics::raycast(teleCamera->screenRay(inputPosition), kReach, layerMask);
  // inputGiu can stay true while a second finger is down, so the held body may be hit again;
  // without this test it would be thrown and grabbed anew in each frame.
  if (!hit || !hit->body || hit->body == myRigid) return;
  Cancella();
  myRigid = hit->body;
  myRigid->useGravity = false;
}

Vec3 DragRigidbody3D::fingerOnPlane() const {
  // At depth 0 a perspective camera would give its own position for every finger.
  if (teleCamera->orthographic) return {Vec2(teleCamera->screenToWorld({inputPosition, 0})), 0};
  // A ray that does not meet the plane leaves the target where it was.
  return teleCamera->screenRay(inputPosition).hitPlane({}, kForward).value_or(posizioneDragger);
}

void DragRigidbody3D::onPhysicsStep() {
  if (!myRigid) return;
  // With a velocitaLerp of 0.25, a body 1 unit away covers 0.25 in this step and 0.1875 in the
  // next.
  const Vec3 step = (posizioneDragger - myRigid->object()->position()) * clamp01(velocitaLerp);
  // Carried by its velocity, a body pushes what it meets and stops at walls.
  if (myRigid->isDynamic()) {
    // The speed that covers the step in exactly one physics step.
    myRigid->setVelocity(step / Time::kPhysicsStep);
  } else {
    myRigid->object()->translateWorld(step);
  }
}

void DragRigidbody3D::Cancella() {
  // Emptied first, so a repeated call finds nothing to throw.
  const Ref<Body> body = std::exchange(myRigid, {});
  if (!body) return;
  const Vec3 lag = posizioneDragger - body->object()->position();
  // A lag of 0.5 with a potenzaThrow of 20 asks for a speed of 10, which a limit of 6 cuts to 6 in
  // the same direction.
  body->setVelocity(clampLength(lag * potenzaThrow, std::abs(maxThrowSpeed)));
  body->useGravity = true;
}

}  // namespace calm
