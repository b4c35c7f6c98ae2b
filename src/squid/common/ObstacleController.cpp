/*
 * Spins windmills and drives gates through a cycle of waits and moves, while other kinds stay as
 * they are. For a gate, onUpdate asks hasWaited whether the wait is over, flips the state, picks
 * the length of the next wait and starts a tween. The tween's completion callback restarts the
 * clock, so waiting and moving do not overlap. With waits of 2 s and moves of 0.5 s a full cycle
 * takes 5 s.
 */
#include "squid/common/ObstacleController.h"

#include "engine/tween/Tween.h"

namespace calm {

CALM_COMPONENT(TQ::ObstacleController) {
  FIELDS(m_ObstacleType, m_Size, m_RotationSpeed, m_UpperAndLowerGates_Plane, m_UpperAndLowerGates_uptime,
         m_UpperAndLowerGates_downtime, m_UpperAndLowerGates_animationtime, m_UpperAndLowerGates_isUp,
         m_LeftAndRightGates_Plane, m_LeftAndRightGates_lefttime, m_LeftAndRightGates_righttime,
         m_LeftAndRightGates_animationtime, m_LeftAndRightGates_isRight);
}

namespace TQ {

constexpr float kGateRightX = 7.24f, kGateLeftX = -24.73f;

void ObstacleController::onStart() {
  using enum ObstacleType;
  if (m_ObstacleType != UpperAndLowerGates && m_ObstacleType != LeftAndRightGates) return;
  m_UpperAndLowerGates_Plane = object()->find("updown02");
  // The first wait takes the up or the right time, matching the state flags' defaults of true.
  m_UpperAndLowerGates_Curenttime = m_UpperAndLowerGates_uptime;
  m_LeftAndRightGates_Curenttime = m_LeftAndRightGates_righttime;
}

void ObstacleController::onUpdate() {
  using enum ObstacleType;
  const auto restartClock = [this] { m_IsStopTime = false; };
  if (m_ObstacleType == Windmill) {
    object()->rotateLocal(kUp * m_RotationSpeed * Time::delta());
  } else if (m_ObstacleType == UpperAndLowerGates && hasWaited(m_UpperAndLowerGates_Curenttime)) {
    const bool up = m_UpperAndLowerGates_isUp = !m_UpperAndLowerGates_isUp;
    // The new wait belongs to the state being entered: a gate on its way down will stay down for
    // the downtime.
    m_UpperAndLowerGates_Curenttime = up ? m_UpperAndLowerGates_uptime : m_UpperAndLowerGates_downtime;
    onPlayUpperAndLowerGatesAnaimation(up, restartClock);
  } else if (m_ObstacleType == LeftAndRightGates && hasWaited(m_LeftAndRightGates_Curenttime)) {
    const bool right = m_LeftAndRightGates_isRight = !m_LeftAndRightGates_isRight;
    m_LeftAndRightGates_Curenttime = right ? m_LeftAndRightGates_righttime : m_LeftAndRightGates_lefttime;
    onPlayLeftAndRightGatesAnaimation(right, restartClock);
  }
}

bool ObstacleController::hasWaited(float seconds) {
  // While the gate moves, the first test cuts the sum short, so m_smalltime stays at 0 until the
  // callback clears m_IsStopTime.
  if (m_IsStopTime || (m_smalltime += Time::delta()) < seconds) return false;
  m_smalltime = 0;
  return m_IsStopTime = true;
}

void ObstacleController::onPlayUpperAndLowerGatesAnaimation(bool up, Action done) {
  if (!m_UpperAndLowerGates_Plane) return;
  tweens.scale(m_UpperAndLowerGates_Plane, Axis::Y, up ? 1 : 0, m_UpperAndLowerGates_animationtime)
      .ease(Ease::Linear)
      .ownedBy(this)
      .onComplete(std::move(done));
}

void ObstacleController::onPlayLeftAndRightGatesAnaimation(bool right, Action done) {
  if (!m_UpperAndLowerGates_Plane) return;
  tweens
      .moveLocal(m_UpperAndLowerGates_Plane, Axis::X, right ? kGateRightX : kGateLeftX,
                 m_UpperAndLowerGates_animationtime)
      .ease(Ease::Linear)
      .ownedBy(this)
      .onComplete(std::move(done));
}

}  // namespace TQ
}  // namespace calm
