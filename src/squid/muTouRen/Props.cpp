/*
 * Draws a paint cannon's shot as a line that lasts a set time, and moves the camera along with its
 * target.
 */
#include "squid/muTouRen/Props.h"

#include "engine/physics/Parts.h"

namespace calm {

CALM_COMPONENT(TQ::BatteryController) { FIELDS(m_batteryID, paint, barrel, drawSpring, t_shootTotalTime); }

void TQ::BatteryController::onStart() {
  lineRenderer = object()->find("line")->get<Line>();
  lineRenderer->points.clear();
}

void TQ::BatteryController::onShootLine(Vec3 target) {
  m_EndLineVec = target;
  drawSpring = true;
  if (!barrel) return;
  barrel->lookAt(target);
  // A new shot may come while the barrel is still springing back, and the old tween would fight
  // the new scale.
  tweens.cancel(barrel);
  barrel->setLocalScale({1.35f, 1.35f, 0.6f});
  tweens.scale(barrel, 1, t_shootTotalTime).ease(Ease::OutElastic);
}

void TQ::BatteryController::onPhysicsStep() {
  if (!lineRenderer) return;
  lineRenderer->points.clear();
  // The points are set afresh in each physics step, so the line vanishes in the step after
  // drawSpring goes off.
  if (!drawSpring) return;
  lineRenderer->points = {object()->position(), m_EndLineVec};
  if ((t_smalltime += Time::delta()) < t_shootTotalTime) return;
  drawSpring = false;
  m_EndLineVec = {};
  t_smalltime = 0;
}

CALM_COMPONENT(CameraMove) { FIELDS(target, m_diffDistanceX, m_diffDistanceZ, IsMove); }

void CameraMove::onLateUpdate() {
  if (!IsMove) return;
  const Vec3 followed = smoothPosition(target);
  object()->setPosition({followed.x + m_diffDistanceX, object()->position().y, followed.z + m_diffDistanceZ});
}

}  // namespace calm
