/*
 * Reduces the mouse or one finger to a press, keep or release each frame and turns that into touch
 * events. onUpdate reads the pointer, aims it at the object, then runs the handler for each state,
 * all of which share `tocco`. Aiming comes first because a press counts only on the object. The
 * data of the last contact stays in `tocco` until the next one replaces it, which is what double
 * taps are judged by.
 */
#include "gameplay/touch/Touchable.h"

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"

namespace calm {

CALM_COMPONENT(Touchable) {
  FIELDS(tipoInput, sorgenteInput, passaAttraversoUI, indiceTocco, mousePulsante, layerMask, sogliaDrag,
         sogliaSwipeDistanza, sogliaSwipeVelocita, sogliaSwipeTempo, sogliaTapTempo, sogliaTempoDoppioTap,
         sogliaDistanzaDoppioTap, doppioTapEscludeSingleTap, lunghezzaRaycast, DEBUG_ON);
  FIELDS(onPress, onKeep, onRelease, onBeginDrag, onDrag, onExit, onEnter, onTap, onDoubleTap, onFirstEnter, onSwipe);
}

void Touchable::onStart() {
  // The index is copied here; readPointer goes on using the field itself.
  tocco = Tocco(indiceTocco, object());
  teleCamera = Camera::main();
}

std::optional<Touchable::Reading> Touchable::readPointer() const {
  // The touch that the mouse's first button makes is not a finger to one that listens to the mouse.
  const bool onlyMouseTouches = Input::mouseInUse() && Input::touchCount() == 1 && indiceTocco == 0;
  if (sorgenteInput != SorgenteInput::TouchOnly && (Input::touchCount() == 0 || onlyMouseTouches)) {
    const Reading mouse{Input::pointer(), Input::buttonPressed(mousePulsante), Input::buttonHeld(mousePulsante),
                        Input::buttonReleased(mousePulsante)};
    // A mouse with its button up counts as no pointer, so hovering raises nothing.
    if (mouse.press || mouse.keep || mouse.release) return mouse;
    return {};
  }
  const Touch* touch = Fingers::find(indiceTocco);
  if (!touch || sorgenteInput == SorgenteInput::MouseOnly) return {};
  // Phases other than began and ended, a cancelled touch included, count as keep.
  const bool began = touch->phase == TouchPhase::Began, ended = touch->phase == TouchPhase::Ended;
  return Reading{touch->position, began, !began && !ended, ended};
}

void Touchable::onUpdate() {
  const std::optional<Reading> pointer = readPointer();
  inputPress = pointer && pointer->press;
  inputKeep = pointer && pointer->keep;
  inputRelease = pointer && pointer->release;
  if (!pointer) {
    // The next contact must enter anew. No exit is raised for this.
    tocco.isOnObject = false;
    return;
  }
  aim(pointer->pixels);
  const Vec3 coordinate = Fingers::toViewport(pointer->pixels);
  if (inputPress && tocco.isOnObject) OnPress(coordinate);
  if (inputKeep) {
    OnKeep(coordinate);
    // OnKeep has just stored this frame's position, so the distance is up to date even though
    // `delta` lags.
    if (premuto && glm::distance(tocco.posizione, tocco.posizioneIniziale) > sogliaDrag) OnDrag();
  }
  if (inputRelease) OnRelease(coordinate);
}

void Touchable::aim(Vec2 pixels) {
  // In World mode, UI over the pointer leaves isOnObject and the last world point as they were, so
  // sliding from the object onto UI raises no exit.
  const auto behindUi = [&] { return !passaAttraversoUI && Pointer::isOverUi(pixels); };
  if (tipoInput == TipoInput::Screen) {
    // In Screen mode a contact that is once on stays on until the pointer is gone, even over UI,
    // and neither enter nor exit is raised.
    if (!tocco.isOnObject) tocco.isOnObject = !behindUi();
    return;
  }
  const std::optional<Vec3> hit = Fingers::hitOn(object(), *teleCamera, pixels, lunghezzaRaycast, layerMask);
  // A toy may have hundreds of these, so the UI is asked only when its answer matters.
  if ((!hit && !tocco.isOnObject) || behindUi()) return;
  if (!hit) {
    // Handlers of exit and enter run before isOnObject changes below.
    raise(onExit, "Exit");
  } else if (!tocco.isOnObject) {
    // Enter tells where the finger came onto the object, not where it last was. Keep reckons the movement from
    // the last frame's position, so that is put back.
    tocco.posizioneWorld = *hit;
    const Vec3 last = std::exchange(tocco.posizione, Fingers::toViewport(pixels));
    OnEnter();
    tocco.posizione = last;
  }
  tocco.isOnObject = hit.has_value();
  if (hit) tocco.posizioneWorld = *hit;
}

void Touchable::raise(const EventoTocco& event, std::string_view name) {
  DebugPrint(name);
  event(tocco);
}

void Touchable::OnEnter() {
  // The flag lasts until the release: a finger that leaves and comes back raises enter twice but
  // first enter once.
  if (!std::exchange(isFirstEnter, true)) raise(onFirstEnter, "FirstEnter");
  raise(onEnter, "Enter");
}

void Touchable::OnPress(Vec3 pos) {
  // Current, first and old position start equal, so the first keep finds a zero delta instead of a
  // jump from the last contact.
  tocco.posizione = tocco.posizioneIniziale = tocco.oldPosizione = pos;
  tocco.posizioneInizialeWorld = tocco.oldPosizioneWorld = tocco.posizioneWorld;
  tocco.tempoInizioTocco = Time::unscaledNow();
  tocco.tempoTocco = tocco.distanzaPercorsa = tocco.distanzaPercorsaWorld = 0;
  premuto = true;
  // The contact before may have been cancelled in mid-drag.
  hasDragged = false;
  raise(onPress, "Press");
}

void Touchable::OnKeep(Vec3 pos) {
  // This runs before the new position is stored, so it is the step of the frame before. Pressed at
  // x = 0.2 and kept at 0.3 and then 0.5, the deltas are 0 and 0.1; the step of 0.2 is counted by
  // the next keep, or not at all if the finger lifts.
  tocco.delta = tocco.posizione - std::exchange(tocco.oldPosizione, tocco.posizione);
  tocco.distanzaPercorsa += glm::length(tocco.delta);
  if (tipoInput == TipoInput::World) {
    // aim() has already stored this frame's point, so the world step has no such lag.
    tocco.deltaWorld = tocco.posizioneWorld - std::exchange(tocco.oldPosizioneWorld, tocco.posizioneWorld);
    tocco.distanzaPercorsaWorld += glm::length(tocco.deltaWorld);
  }
  tocco.posizione = pos;
  tocco.tempoTocco += Time::unscaledDelta();
  raise(onKeep, "Keep");
}

void Touchable::OnDrag() {
  // When the very first move passes the threshold, delta is still zero and begin drag comes alone.
  // After a slower start both come in one frame.
  if (!std::exchange(hasDragged, true)) raise(onBeginDrag, "BeginDrag");
  if (Fingers::isMovement(tocco.delta)) raise(onDrag, "Drag");
}

void Touchable::OnRelease(Vec3 pos) {
  isFirstEnter = inputKeep = false;
  tocco.posizioneFinale = pos;
  tocco.posizioneFinaleWorld = tocco.posizioneWorld;
  // OnTap compares with the end time and place of the contact before, so it must run before both
  // are overwritten below.
  if (premuto && !hasDragged && tocco.tempoTocco < sogliaTapTempo) OnTap();
  // Path and time are reset together and grow in OnKeep. Without a keep the path is 0, which fails
  // the distance test, given a threshold of at least 0, before VelocitaMedia divides by zero.
  if (premuto && tocco.tempoTocco < sogliaSwipeTempo && tocco.distanzaPercorsa > sogliaSwipeDistanza &&
      tocco.VelocitaMedia() > sogliaSwipeVelocita) {
    // The swipe is in world units for World and in fractions of the screen for Screen, while its
    // thresholds use screen fractions in both.
    OnSwipe(tipoInput == TipoInput::World ? tocco.posizioneFinaleWorld - tocco.posizioneInizialeWorld
                                          : tocco.posizioneFinale - tocco.posizioneIniziale);
  }
  tocco.tempoFineTocco = Time::unscaledNow();
  tocco.tempoTocco = 0;
  tocco.posizioneFinalePreviousTocco = tocco.posizioneFinale;
  // Cleared before the event, so a release handler sees no press in progress.
  premuto = hasDragged = false;
  raise(onRelease, "Release");
}

void Touchable::OnTap() {
  // The pause runs from the last release to this press. With the default 0.26, a release at 10.0
  // and a press at 10.2 make a pair. Any release sets that end time and place, also one that was
  // no tap.
  const bool isSecond = doubleTapEligible &&
                        glm::distance(tocco.posizione, tocco.posizioneFinalePreviousTocco) < sogliaDistanzaDoppioTap &&
                        tocco.tempoInizioTocco - tocco.tempoFineTocco < sogliaTempoDoppioTap;
  // A second tap cannot be the first of another pair; a tap that is not second can.
  doubleTapEligible = !isSecond;
  // The first tap of a pair has raised its event long before, so the option drops only the tap
  // event of the second.
  if (!isSecond || !doppioTapEscludeSingleTap) raise(onTap, "Tap");
  if (isSecond) raise(onDoubleTap, "DoubleTap");
}

void Touchable::OnSwipe(Vec3 direction) {
  DebugPrint(format("Swipe({:.2f}, {:.2f}, {:.2f})", direction.x, direction.y, direction.z));
  onSwipe(direction);
}

Vec3 Touchable::GetPointerScreenPosition() const {
  const std::optional<Reading> pointer = readPointer();
  // Zero stands for no pointer, so it cannot be told from a pointer at pixel (0, 0).
  return pointer ? Vec3(pointer->pixels, 0) : Vec3(0);
}

Vec3 Touchable::GetPointerNormalizedPosition() const { return Fingers::toViewport(GetPointerScreenPosition()); }
Vec3 Touchable::GetPointerWorldPosition() const { return Camera::main()->screenToWorld(GetPointerScreenPosition()); }

bool Touchable::IsPointerOnUI() const {
  const std::optional<Reading> pointer = readPointer();
  return pointer && Pointer::isOverUi(pointer->pixels);
}

bool Touchable::CheckMouseInput() const { return Input::mouseInUse(); }

void Touchable::DebugPrint(std::string_view message) const {
  if (DEBUG_ON) Log::info("{}", message);
}

}  // namespace calm
