#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {
namespace {

constexpr float kPitchSpread = 0.15f, kVolume = 0.5f;
constexpr float kPressedScale = 0.93f, kRecoverySeconds = 0.35f;

}  // namespace

/// Answers a fingertip before the piece has moved: its picture gives a little, with a soft tap.
class PieceTouch : public Component, public PressHandler {
 public:
  Ref<Object> picture;
  Asset<Clip> clip;

 private:
  void onPointerDown(const PointerEvent&) override {
    GestoreSuoni::Instance()->Play(clip,
                                   {.channel = SoundChannel::Finger, .randomPitch = kPitchSpread, .volume = kVolume});
    tweens.cancel(picture);
    picture->setLocalScale(kPressedScale);
    tweens.scale(picture, 1, kRecoverySeconds).ease(Ease::OutBack);
  }
};

CALM_COMPONENT(PieceTouch) { FIELDS(picture, clip); }

}  // namespace calm
