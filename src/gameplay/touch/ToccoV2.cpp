/*
 * Follows one finger from landing to lift and raises its touch events. The constructor and
 * update() aim a ray at the object, which may raise enter or exit, then store positions; update()
 * also gathers time and path for long press and drag. Distruggi() judges swipe and tap from those
 * totals without aiming again.
 */
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"
#include "gameplay/touch/TouchableV2.h"

namespace calm {

ToccoV2::ToccoV2(TouchableV2& owner, int id)
    : fingerId(id), manager(&owner), transformOggetto(owner.object()), tempoInizioTocco(Time::unscaledNow()) {
  posizioneInizialeWorld = posizioneWorld = aim();
  posizioneInizialeScreen = posizioneScreen = Fingers::toViewport(pixels());
  if (isOnObject) raise(manager->eventiTocco.onPress, "onPress");
}

Vec2 ToccoV2::pixels() const {
  const Touch* touch = Fingers::find(fingerId);
  // An id without a touch follows the pointer, which is how the finger made by the mouse's second
  // button gets its position.
  return touch ? touch->position : Input::pointer();
}

Vec3 ToccoV2::aim() {
  const auto cast = manager->is2dCollider ? Fingers::hitOn2D : Fingers::hitOn;
  std::optional<Vec3> hit =
      cast(transformOggetto, *manager->telecamera, pixels(), manager->lunghezzaRaycast, manager->layerMask);
  // UI in front turns a 3D hit into a miss, so it can raise exit. 2D colliders are not tested
  // against the UI.
  if (hit && !manager->is2dCollider && !manager->canPassThroughUI && Pointer::isOverUi(pixels())) hit.reset();
  setOnObject(hit.has_value());
  // Off the object the last world point stays, so world movement is zero until the ray hits again.
  return hit.value_or(posizioneWorld);
}

void ToccoV2::setOnObject(bool on) {
  if (on == isOnObject) return;
  if (on) {
    // The handler runs before isOnObject flips and before aim's caller stores the new positions.
    raise(manager->eventiTocco.onEnter, "onEnter");
    oggettoPremuto = true;
  } else {
    raise(manager->eventiTocco.onExit, "onExit");
  }
  isOnObject = on;
}

void ToccoV2::update() {
  const EventiTocco& events = manager->eventiTocco;
  const Vec3 world = aim(), screen = Fingers::toViewport(pixels());
  // The exchange stores the new point and gives back the old one, so this is new minus old.
  deltaPosizioneWorld = world - std::exchange(posizioneWorld, world);
  deltaPosizioneScreen = screen - std::exchange(posizioneScreen, screen);
  distanzaPercorsaWorld += glm::length(deltaPosizioneWorld);
  distanzaPercorsaScreen += glm::length(deltaPosizioneScreen);
  tempoTocco += Time::unscaledDelta();
  raise(events.onKeep, "onKeep");
  if (!oggettoPremuto) return;

  // The time is a sum of frame times, so the slack keeps rounding from delaying the event by a
  // frame.
  if (!hasLongPressed && !hasDragged && tempoTocco + Time::kSlack >= manager->sogliaTempoLongPress) {
    raiseIfBound(events.onLongPress, "onLongPress");
    hasLongPressed = true;
  }
  // A finger resting far from its start raises no drag. The frame that first passes the threshold
  // raises begin and drag together.
  if (Fingers::isMovement(deltaPosizioneScreen) &&
      glm::distance(posizioneScreen, posizioneInizialeScreen) > manager->sogliaDistanzaDrag) {
    if (!std::exchange(hasDragged, true)) raiseIfBound(events.onBeginDrag, "onBeginDrag");
    raiseIfBound(events.onDrag, "onDrag");
  }
}

void ToccoV2::Distruggi() {
  tempoFineTocco = Time::unscaledNow();
  if (!oggettoPremuto) return;
  // Time and path grow only in update(). A finger lifted before its first update has path 0 and
  // fails the distance test, given a threshold of at least 0, before the speed divides by zero.
  if (tempoTocco < manager->sogliaTempoSwipe && distanzaPercorsaScreen > manager->sogliaDistanzaSwipe &&
      VelocitaMediaScreen() > manager->sogliaVelocitaSwipe) {
    // The path adds up every step but the direction is end to end: 0.2 out and 0.2 back is a path
    // of 0.4 with direction zero.
    direzioneSwipeScreen = posizioneScreen - posizioneInizialeScreen;
    direzioneSwipeWorld = posizioneWorld - posizioneInizialeWorld;
    raiseIfBound(manager->eventiTocco.onSwipe, "onSwipe");
  }
  raiseIfBound(manager->eventiTocco.onRelease, "onRelease");
  if (!hasDragged && tempoTocco < manager->sogliaTempoTap) tap();
}

void ToccoV2::tap() {
  if (const std::optional<int> first = nearTap()) {
    // The remembered tap is used up, so of three quick taps the second is double and the third
    // single again.
    manager->DistruggiIstanzaTap(manager->listaIstanzeTap[*first]);
    raiseIfBound(manager->eventiTocco.onDoubleTap, "onDoubleTap");
  } else {
    raiseIfBound(manager->eventiTocco.onTap, "onTap");
    manager->CreaIstanzaTap({.posizioneScreen = posizioneScreen});
  }
}

std::optional<int> ToccoV2::nearTap() const {
  // Without a double-tap handler no tap may count as second, or its single tap would be lost.
  if (manager->eventiTocco.onDoubleTap.boundCount() == 0) return {};
  const std::vector<IstanzaTap>& taps = manager->listaIstanzeTap;
  for (int i = 0; i < int(taps.size()); ++i) {
    if (glm::distance(taps[i].posizioneScreen, Vec2(posizioneScreen)) < manager->sogliaDistanzaDoubleTap) return i;
  }
  return {};
}

void ToccoV2::raise(const EventoToccoV2& event, std::string_view name) const {
  if (manager->debug_log) manager->DebugPrint(format("{} {}", fingerId, name));
  event(*this);
}

void ToccoV2::raiseIfBound(const EventoToccoV2& event, std::string_view name) const {
  if (event.boundCount() > 0) raise(event, name);
}

}  // namespace calm
