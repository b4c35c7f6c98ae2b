/*
 * Turns the stored positions of two fingers into a midpoint, a distance and an angle, and raises
 * pinch, pan and rotate events from their changes. The constructor keeps the first measurement as
 * the start; each update measures again, takes the differences and lets each kind begin once its
 * threshold is passed. The two ToccoV2 must have been updated earlier in the frame, since nothing
 * here reads the input.
 */
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"
#include "gameplay/touch/TouchableV2.h"

namespace calm {

Gesture::Gesture(TouchableV2& owner, std::shared_ptr<ToccoV2> tocco1, std::shared_ptr<ToccoV2> tocco2)
    : manager(&owner), tocco_1(std::move(tocco1)), tocco_2(std::move(tocco2)), tempoInizioGesture(Time::unscaledNow()) {
  measure();
  distanzaTocchiInizialeScreen = distanzaTocchiScreen;
  distanzaTocchiInizialeWorld = distanzaTocchiWorld;
  posizioneMediaInizialeScreen = posizioneMediaScreen;
  posizioneMediaInizialeWorld = posizioneMediaWorld;
  rotazioneIniziale = rotazione;
  // The owner assigns gestureAttiva only after this constructor returns, so a begin handler must
  // use the gesture it is given.
  raise(manager->eventiGestures.onGestureBegin, "OnGestureBegin");
}

float Gesture::GetRotation() const {
  const Object& eye = *manager->telecamera->object();
  // The line runs from the second finger to the first. With the first at x = -1 and the second at
  // x = 1 it points left, and the angle from the camera's up is 90.
  return signedAngle(normalized(tocco_1->posizioneWorld - tocco_2->posizioneWorld), eye.up(), -eye.forward());
}

void Gesture::measure() {
  distanzaTocchiScreen = glm::distance(tocco_1->posizioneScreen, tocco_2->posizioneScreen);
  distanzaTocchiWorld = glm::distance(tocco_1->posizioneWorld, tocco_2->posizioneWorld);
  posizioneMediaScreen = (tocco_1->posizioneScreen + tocco_2->posizioneScreen) / 2.f;
  posizioneMediaWorld = (tocco_1->posizioneWorld + tocco_2->posizioneWorld) / 2.f;
  rotazione = GetRotation();
}

void Gesture::update() {
  // The copy holds the last frame's values, which measure() overwrites.
  const Gesture before = *this;
  measure();
  deltaDistanzaTocchiScreen = distanzaTocchiScreen - before.distanzaTocchiScreen;
  deltaDistanzaTocchiWorld = distanzaTocchiWorld - before.distanzaTocchiWorld;
  deltaPosizioneScreen = posizioneMediaScreen - before.posizioneMediaScreen;
  deltaPosizioneWorld = posizioneMediaWorld - before.posizioneMediaWorld;
  deltaRotazione = rotazione - before.rotazione;
  tempoGesture += Time::unscaledDelta();
  raise(manager->eventiGestures.onGestureKeep, "OnGestureKeep");
  // The check is repeated before each kind, so a pinch that begins in this frame already blocks
  // pan and rotate when only one is permitted.
  if (allows(hasPinched)) pinch();
  if (allows(hasPanned)) pan();
  if (allows(hasRotated)) rotate();
}

bool Gesture::allows(bool kindHasBegun) const {
  // The flags add up as 0 or 1 and the kind's own is taken off. With only a pinch begun, pinch
  // gets 1 - 1 = 0 and goes on, while pan gets 1 - 0 = 1 and is refused.
  const int othersBegun = hasPinched + hasPanned + hasRotated - kindHasBegun;
  return !manager->permettiSoloUnGestureAllaVolta || othersBegun == 0;
}

void Gesture::pinch() {
  if (hasPinched) {
    // The frame that begins the pinch raises begin alone; changes follow from the next frame, and
    // only when the distance differs.
    if (deltaDistanzaTocchiScreen != 0) raise(manager->eventiGestures.onPinchChanged, "OnPinchChanged");
  } else if (std::abs(distanzaTocchiScreen - distanzaTocchiInizialeScreen) >= manager->sogliaDistanzaPinch) {
    hasPinched = true;
    raise(manager->eventiGestures.onPinchBegin, "OnPinchBegin");
  }
}

void Gesture::pan() {
  if (hasPanned) {
    // A pan begins only while the fingers are still about as far apart as at the start, but once
    // begun it goes on whatever their distance.
    if (Fingers::isMovement(deltaPosizioneScreen)) raise(manager->eventiGestures.onPanChanged, "OnPanChanged");
  } else if (glm::distance(posizioneMediaInizialeScreen, posizioneMediaScreen) >= manager->sogliaDistanzaPan &&
             std::abs(distanzaTocchiInizialeScreen - distanzaTocchiScreen) < manager->sogliaDistanzaTocchiPan) {
    hasPanned = true;
    raise(manager->eventiGestures.onPanBegin, "OnPanBegin");
  }
}

void Gesture::rotate() {
  if (hasRotated) {
    if (deltaRotazione != 0) raise(manager->eventiGestures.onRotateChanged, "OnRotateChanged");
  } else if (std::abs(rotazione - rotazioneIniziale) > manager->sogliaRotazione) {
    hasRotated = true;
    raise(manager->eventiGestures.onRotateBegin, "OnRotateBegin");
  }
}

void Gesture::Distruggi() {
  // Set before the event, so that an end handler can read the duration.
  tempoFineGesture = Time::unscaledNow();
  raise(manager->eventiGestures.onGestureEnd, "OnGestureEnd");
}

void Gesture::raise(const EventoGesture& event, std::string_view name) const {
  if (event.boundCount() == 0) return;
  manager->DebugPrint(name);
  event(*this);
}

}  // namespace calm
