#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "toys/wood/CubettoLegno.h"

namespace calm {
namespace {

constexpr float kNotchDegrees = 45, kTrueWithinDegrees = 0.4f;
constexpr float kTopDegreesPerSecond = 480, kTurnRatePerSecond = 20;
constexpr int kPatienceSteps = 30;
constexpr float kHoldSeconds = 0.25f, kHoverSeconds = 0.55f;
constexpr float kLiftHeight = 0.42f, kLiftSpeed = 4;
/// Enough for the fingers to find a lifted piece before the one under it.
constexpr float kPickingLead = 0.01f;
constexpr float kLandingVolume = 0.5f, kLandingPitchSpread = 0.1f;

}  // namespace

/// A drag shoves a piece among the others, which alone would make it hard to lay a figure. So a finger that rests on
/// it lifts it over them, and a tap lifts it and turns it by 45 degrees, the angle at which all their edges fit.
class TangramPiece : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> picture;
  /// What still stops a lifted piece.
  LayerMask walls;

 private:
  enum class Finger { Off, Resting, Dragging };

  void onPointerDown(const PointerEvent&) override {
    finger_ = Finger::Resting;
    restedSeconds_ = 0;
  }
  void onBeginDrag(const PointerEvent&) override { finger_ = Finger::Dragging; }
  void onPointerUp(const PointerEvent&) override {
    const bool tapped = std::exchange(finger_, Finger::Off) == Finger::Resting && restedSeconds_ < kHoldSeconds;
    hoverSeconds_ = tapped ? kHoverSeconds : 0;
    if (tapped) turnOneNotch();
  }

  void onUpdate() override {
    if (finger_ == Finger::Resting) restedSeconds_ += Time::delta();
    if (finger_ == Finger::Off) hoverSeconds_ -= Time::delta();
    const bool heldUp = finger_ != Finger::Off && restedSeconds_ >= kHoldSeconds;
    setLifted(heldUp || hoverSeconds_ > 0);
    floatPicture();
  }

  void setLifted(bool lifted) {
    if (std::exchange(lifted_, lifted) == lifted) return;
    get<Collider2D>()->collidesWith = lifted ? walls : LayerMask();
    get<CubettoLegno>()->liesOnTable = !lifted;
    object()->translateWorld(kForward * (lifted ? -kPickingLead : kPickingLead));
  }

  /// Straight towards the eye, so that the piece lands where it was seen.
  void floatPicture() {
    if (!lifted_ && height_ == 0) return;
    height_ = moveTowards(height_, lifted_ ? kLiftHeight : 0, kLiftSpeed * Time::delta());
    const Vec3 place = object()->position();
    picture->setPosition(place + normalized(Camera::main()->object()->position() - place) * height_);
    if (height_ > 0) return;
    GestoreSuoni::Instance()->Play(get<CubettoLegno>()->suonoCubetto,
                                   {.randomPitch = kLandingPitchSpread, .volume = kLandingVolume});
  }

  void turnOneNotch() {
    if (turning_.done()) wantedDegrees_ = nearestNotch();
    wantedDegrees_ -= kNotchDegrees;
    turning_.stop();
    turning_ = run(turn());
  }

  Task turn() {
    const Ref<Body2D> body = get<Body2D>();
    body->freezeRotation = {};
    for (int step = 1; std::abs(degreesToGo()) > kTrueWithinDegrees; ++step) {
      // It is wedged in.
      if (step % kPatienceSteps == 0) wantedDegrees_ = nearestNotch();
      const float speed = degreesToGo() * kTurnRatePerSecond;
      body->setAngularVelocity(std::clamp(speed, -kTopDegreesPerSecond, kTopDegreesPerSecond));
      co_await nextPhysicsStep();
    }
    body->setAngularVelocity(0);
    object()->setEuler({0, 0, wantedDegrees_});
    body->freezeRotation = {.z = true};
  }

  float degreesToGo() const { return deltaAngle(object()->euler().z, wantedDegrees_); }
  float nearestNotch() const { return std::round(object()->euler().z / kNotchDegrees) * kNotchDegrees; }

  Finger finger_ = Finger::Off;
  bool lifted_ = false;
  float restedSeconds_ = 0, hoverSeconds_ = 0, height_ = 0, wantedDegrees_ = 0;
  RunningTask turning_;
};

CALM_COMPONENT(TangramPiece) { FIELDS(picture, walls); }

}  // namespace calm
