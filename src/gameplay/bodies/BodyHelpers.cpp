/*
 * Small components that steer the 3D physics or pass on its events, and one that shapes a 2D edge.
 * Gravity is a single global value: AccelerometroGravita writes it in every update and so
 * overrides what GravitySetter wrote once at its start. CircleEdgeCollider2D builds its ring on
 * loading and again whenever its fields no longer match it.
 */
#include "gameplay/bodies/BodyHelpers.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Physics.h"

namespace calm {

CALM_COMPONENT(AccelerometroGravita) { FIELDS(modificatoreGravita, gravita, accelerazioneTelefono); }
CALM_COMPONENT(GravitySetter) { FIELDS(vettoreGravita); }
CALM_COMPONENT(MyDevLocker) {
  FIELDS(rb_head, rb_xiong, rb_yao, rb_daTui_left, rb_daTui_right, upForceBei, upForceDir);
}
CALM_COMPONENT(TriggerCallback) { FIELDS(callbackEnter, callbackStay, callbackExit); }
CALM_COMPONENT(CircleEdgeCollider2D) { FIELDS(Radius, NumPoints); }

void AccelerometroGravita::onUpdate() {
  // Vec2 drops the z of the reading. With a factor of 10, a reading of (0.5, 0, -0.8) gives a
  // gravity of (5, 0, 0).
  gravita = accelerazioneTelefono = Vec3(Vec2(Input::acceleration()) * modificatoreGravita, 0);
  Physics::setGravity(gravita);
}

void GravitySetter::onStart() { Physics::setGravity(vettoreGravita); }

void MyDevLocker::onPhysicsStep() {
  // Worked out anew in each step, so a value set in the template does not last. An upForceBei of 2
  // gives 19.62 upwards.
  upForceDir = -Physics::kDefaultGravity * upForceBei;
  for (const Ref<Body>& body : {rb_head, rb_xiong, rb_yao, rb_daTui_left, rb_daTui_right}) {
    if (body) body->addForce(upForceDir);
  }
}

void TriggerCallback::relay(const EventoStringa& event, Ref<Collider> other) {
  if (other) event(other->object()->tag);
}

void CircleEdgeCollider2D::CreateCircle() {
  const Ref<EdgeCollider2D> edge = get<EdgeCollider2D>();
  // Checked before the old points are cleared, so a failure leaves the collider as it was.
  if (!edge || NumPoints < 3) throw DataError("needs an EdgeCollider2D and three points or more");
  edge->points.clear();
  for (int i = 0; i <= NumPoints; ++i) {
    // The remainder makes the last angle exactly 0 again, so the ring closes without a rounding
    // gap. Points start at the top and run clockwise: of 32, number 8 lies at (Radius, 0).
    const float angle = 2 * kPi / float(NumPoints) * float(i % NumPoints);
    edge->points.push_back(Vec2(std::sin(angle), std::cos(angle)) * Radius);
  }
  CurrentRadius = Radius;
}

void CircleEdgeCollider2D::onUpdate() {
  if (int(get<EdgeCollider2D>()->points.size()) != NumPoints + 1 || CurrentRadius != Radius) CreateCircle();
}

}  // namespace calm
