#pragma once

#include "engine/scene/Component.h"

namespace calm {

class TouchableV2;

/// One of the fingers that a TouchableV2 follows. "Screen" values are fractions of the screen, "World" values come
/// from where the ray last hit the object, and times are unscaled seconds.
class ToccoV2 {
 public:
  /// The finger has come down: this raises enter and press when it is on the object.
  ToccoV2(TouchableV2& owner, int id);

  int fingerId;
  TouchableV2* manager;
  Vec3 posizioneInizialeWorld, posizioneWorld, deltaPosizioneWorld;
  Vec3 posizioneInizialeScreen, posizioneScreen, deltaPosizioneScreen;
  bool isOnObject = false;
  /// It came down on the object or has slid onto it. Only such a finger drags, long-presses, releases and taps.
  bool oggettoPremuto = false;
  bool hasDragged = false, hasLongPressed = false;
  Ref<Object> transformOggetto;
  float tempoTocco = 0;
  double tempoInizioTocco = 0, tempoFineTocco = 0;
  float distanzaPercorsaWorld = 0, distanzaPercorsaScreen = 0;
  Vec3 direzioneSwipeScreen, direzioneSwipeWorld;

  float VelocitaMediaScreen() const { return distanzaPercorsaScreen / tempoTocco; }
  float VelocitaMediaWorld() const { return distanzaPercorsaWorld / tempoTocco; }
  /// Raises enter or exit on a change.
  void setOnObject(bool on);
  /// Whether a remembered tap lies near the finger.
  bool CheckDoubleTap() const { return nearTap().has_value(); }

  void update();
  /// The finger has lifted.
  void Distruggi();

 private:
  Vec2 pixels() const;
  Vec3 aim();
  void tap();
  std::optional<int> nearTap() const;
  void raise(const Event<ToccoV2>& event, std::string_view name) const;
  void raiseIfBound(const Event<ToccoV2>& event, std::string_view name) const;
};

using EventoToccoV2 = Event<ToccoV2>;

/// Press, enter, keep and exit always fire; the others only when the template binds a handler to them.
struct EventiTocco {
  EventoToccoV2 onPress, onEnter, onKeep, onExit, onRelease, onBeginDrag, onDrag, onTap, onLongPress, onSwipe,
      onDoubleTap;
  CALM_RECORD(onPress, onEnter, onKeep, onExit, onRelease, onBeginDrag, onDrag, onTap, onLongPress, onSwipe,
              onDoubleTap);
};

}  // namespace calm
