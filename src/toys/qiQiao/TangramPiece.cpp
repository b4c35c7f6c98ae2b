#include "engine/input/Pointer.h"
#include "engine/physics2d/Physics2D.h"

namespace calm {
namespace {

constexpr float kTurnDegrees = 45, kTrueWithinDegrees = 0.4f;
constexpr float kTopDegreesPerSecond = 420, kTurnRatePerSecond = 18;
constexpr int kPatienceSteps = 30;

}  // namespace

/// Keeps a piece at a multiple of 45 degrees, at which the edges of all seven fit together. A tap turns it one notch.
class TangramPiece : public Component, public ClickHandler {
 private:
  void onClick(const PointerEvent& event) override {
    if (glm::distance(event.position, event.pressPosition) > float(Pointer::dragThreshold)) return;
    if (turning_.done()) wantedDegrees_ = nearestNotch();
    wantedDegrees_ -= kTurnDegrees;
    turning_.stop();
    turning_ = run(turn());
  }

  Task turn() {
    Body2D& body = *get<Body2D>();
    body.freezeRotation = {};
    for (int step = 1; std::abs(degreesToGo()) > kTrueWithinDegrees; ++step) {
      // Its neighbours have nowhere to go.
      if (step % kPatienceSteps == 0) wantedDegrees_ = nearestNotch();
      const float speed = degreesToGo() * kTurnRatePerSecond;
      body.setAngularVelocity(std::clamp(speed, -kTopDegreesPerSecond, kTopDegreesPerSecond));
      co_await nextPhysicsStep();
    }
    body.setAngularVelocity(0);
    object()->setEuler({0, 0, wantedDegrees_});
    body.freezeRotation = {.z = true};
  }

  float degreesToGo() const { return deltaAngle(object()->euler().z, wantedDegrees_); }
  float nearestNotch() const { return std::round(object()->euler().z / kTurnDegrees) * kTurnDegrees; }

  float wantedDegrees_ = 0;
  RunningTask turning_;
};

CALM_COMPONENT(TangramPiece) {}

}  // namespace calm
