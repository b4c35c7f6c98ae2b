/*
 * Keeps the list of fingers on one object and the gesture of two of them. Each frame it adds and
 * ends fingers from the input, drops those that are no longer down, updates the rest, then the
 * gesture, and last ages the remembered taps. Fingers and gestures raise their events through this
 * object's fields and read their thresholds from it.
 */
#include "gameplay/touch/TouchableV2.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"

namespace calm {

CALM_COMPONENT(TouchableV2) {
  FIELDS(layerMask, lunghezzaRaycast, tocchiMassimiConsentiti, canPassThroughUI, sogliaDistanzaDrag, sogliaTempoTap,
         sogliaTempoLongPress, sogliaTempoSwipe, sogliaDistanzaSwipe, sogliaVelocitaSwipe, sogliaTempoDoubleTap,
         sogliaDistanzaDoubleTap, permettiSoloUnGestureAllaVolta, sogliaDistanzaPinch, sogliaDistanzaPan,
         sogliaDistanzaTocchiPan, sogliaRotazione, debug_log, eventiTocco, eventiGestures);
}

namespace {

// The mouse's second button plays a finger with this id, so two-finger gestures can be made with a
// mouse.
constexpr int kSecondButton = 1, kSecondButtonFinger = 2;

bool isDown(int fingerId) {
  return Fingers::find(fingerId) || (fingerId == kSecondButtonFinger && Input::buttonHeld(kSecondButton));
}

}  // namespace

void TouchableV2::onStart() {
  telecamera = Camera::main();
  // Decided once here: a 2D collider added later does not change how fingers aim.
  is2dCollider = bool(get<Collider2D>());
}

void TouchableV2::onUpdate() {
  // New fingers join before the updates, so their first keep comes in the frame of their press.
  readFingers();
  forgetLostFingers();
  // Copies, since a handler may end a finger or the gesture.
  for (const auto& finger : std::vector(listaTocchi)) finger->update();
  // The gesture measures the positions that the fingers have just stored, so it must come after
  // them.
  if (const std::shared_ptr<Gesture> gesture = gestureAttiva) gesture->update();

  for (IstanzaTap& tap : listaIstanzeTap) tap.tempoVita += Time::unscaledDelta();
  std::erase_if(listaIstanzeTap, [this](const IstanzaTap& tap) { return tap.tempoVita > sogliaTempoDoubleTap; });
}

void TouchableV2::readFingers() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) CreaTocco(touch.id);
    if (touch.lifted()) DistruggiTocco(touch.id);
  }
  if (Input::buttonPressed(kSecondButton)) CreaTocco(kSecondButtonFinger);
}

// Besides the mouse's second button, this catches fingers that lifted while the object was hidden.
void TouchableV2::forgetLostFingers() {
  // A copy, because DistruggiTocco erases from the list.
  for (const auto& finger : std::vector(listaTocchi)) {
    if (!isDown(finger->fingerId)) DistruggiTocco(finger->fingerId);
  }
}

void TouchableV2::CreaTocco(int fingerId) {
  // An id that is still listed is ended first, so no id appears twice and its place is free before
  // the limit is checked.
  DistruggiTocco(fingerId);
  if (int(listaTocchi.size()) >= tocchiMassimiConsentiti) return;
  // Enter and press are raised while the finger is being built, before it is in the list.
  listaTocchi.push_back(std::make_shared<ToccoV2>(*this, fingerId));
  if (listaTocchi.size() == 2) CreaGesture(listaTocchi[0], listaTocchi[1]);
}

void TouchableV2::DistruggiTocco(int fingerId) {
  // Holds the finger alive through its last events and the erase. An id that was refused for the
  // limit is not found, and nothing happens.
  const std::shared_ptr<ToccoV2> finger = GetToccoByFingerId(fingerId);
  if (!finger) return;
  // The release is raised while the finger is still listed, and before the gesture ends.
  finger->Distruggi();
  std::erase(listaTocchi, finger);
  if (listaTocchi.size() <= 1) DistruggiGesture();
}

std::shared_ptr<ToccoV2> TouchableV2::GetToccoByFingerId(int fingerId) const {
  const auto found = std::ranges::find(listaTocchi, fingerId, &ToccoV2::fingerId);
  return found == listaTocchi.end() ? nullptr : *found;
}

void TouchableV2::CreaGesture(std::shared_ptr<ToccoV2> tocco_1, std::shared_ptr<ToccoV2> tocco_2) {
  gestureAttiva = std::make_shared<Gesture>(*this, std::move(tocco_1), std::move(tocco_2));
  DebugPrint("Gesture creata!");
}

void TouchableV2::DistruggiGesture() {
  // The field is emptied first, so an end handler finds no active gesture and cannot end this one
  // twice.
  if (const std::shared_ptr<Gesture> gesture = std::exchange(gestureAttiva, {})) gesture->Distruggi();
}

// Taken by value, since the caller passes an element of the very list that is erased from.
void TouchableV2::DistruggiIstanzaTap(IstanzaTap tap) {
  const auto found = std::ranges::find(listaIstanzeTap, tap);
  if (found != listaIstanzeTap.end()) listaIstanzeTap.erase(found);
}

bool TouchableV2::CheckMouseInput() const { return Input::mouseInUse(); }

void TouchableV2::DebugPrint(std::string_view message) const {
  if (debug_log) Log::info("{}", message);
}

}  // namespace calm
