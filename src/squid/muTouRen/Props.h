#pragma once

#include "engine/effects/Line.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace TQ {

/// A paint cannon. Its shot is the line on its child "line".
class BatteryController : public Component {
 public:
  int m_batteryID = 0;
  Color paint;
  /// Swings round to each shot and recoils.
  Ref<Object> barrel;
  bool drawSpring = false;
  float t_shootTotalTime = 0.5f;

  void onInitBatteryData(int id) { m_batteryID = id; }
  void onShootLine(Vec3 target);

 private:
  void onStart() override;
  void onPhysicsStep() override;

  Ref<Line> lineRenderer;
  Vec3 m_EndLineVec;
  float t_smalltime = 0;
};

}  // namespace TQ

/// Follows its target over the ground and keeps its own height.
class CameraMove : public Component {
 public:
  Ref<Object> target;
  float m_diffDistanceX = 0, m_diffDistanceZ = -80;
  bool IsMove = false;

  void InitCameraData() { IsMove = true; }
  void onStopCameraMove() { IsMove = false; }

 private:
  void onLateUpdate() override;
};

}  // namespace calm
