#pragma once

#include "engine/scene/Component.h"

namespace calm::TQ {

enum class ObstacleType { None, Stone, Box, Windmill, UpperAndLowerGates, LeftAndRightGates };
CALM_ENUM(ObstacleType, None, Stone, Box, Windmill, UpperAndLowerGates, LeftAndRightGates);

struct ObstacleData {
  int type = 0, count = 0;
};

/// An obstacle that stands still, turns like a windmill, or is a gate that waits and moves by turns.
class ObstacleController : public Component {
 public:
  ObstacleType m_ObstacleType = ObstacleType::Box;
  Vec2 m_Size;
  /// Degrees a second.
  float m_RotationSpeed = 60;

  /// The moving part, and the seconds of one move, serve both kinds of gate.
  Ref<Object> m_UpperAndLowerGates_Plane;
  float m_UpperAndLowerGates_uptime = 2, m_UpperAndLowerGates_downtime = 2, m_UpperAndLowerGates_animationtime = 0.5f;
  bool m_UpperAndLowerGates_isUp = true;
  float m_UpperAndLowerGates_Curenttime = 2;
  /// The wait stands still while the gate moves.
  bool m_IsStopTime = false;

  Ref<Object> m_LeftAndRightGates_Plane;
  float m_LeftAndRightGates_lefttime = 2, m_LeftAndRightGates_righttime = 2, m_LeftAndRightGates_animationtime = 0.5f;
  bool m_LeftAndRightGates_isRight = true;
  float m_LeftAndRightGates_Curenttime = 2;
  float m_smalltime = 0;

  void onPlayUpperAndLowerGatesAnaimation(bool up, Action done);
  void onPlayLeftAndRightGatesAnaimation(bool right, Action done);

 private:
  void onStart() override;
  void onUpdate() override;
  /// True in the frame in which the wait ends; the clock then stands until the move is over.
  bool hasWaited(float seconds);
};

}  // namespace calm::TQ
