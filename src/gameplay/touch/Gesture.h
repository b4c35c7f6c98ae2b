#pragma once

#include "gameplay/touch/ToccoV2.h"

namespace calm {

/// Two fingers of a TouchableV2, from the moment the second comes down: their midpoint, distance and angle.
class Gesture {
 public:
  /// Raises gesture begin.
  Gesture(TouchableV2& owner, std::shared_ptr<ToccoV2> tocco1, std::shared_ptr<ToccoV2> tocco2);

  TouchableV2* manager;
  std::shared_ptr<ToccoV2> tocco_1, tocco_2;
  float tempoGesture = 0;
  double tempoInizioGesture = 0, tempoFineGesture = 0;
  Vec3 posizioneMediaInizialeScreen, posizioneMediaInizialeWorld, posizioneMediaScreen, posizioneMediaWorld;
  Vec3 deltaPosizioneScreen, deltaPosizioneWorld;
  float distanzaTocchiInizialeScreen = 0, distanzaTocchiScreen = 0, deltaDistanzaTocchiScreen = 0;
  float distanzaTocchiInizialeWorld = 0, distanzaTocchiWorld = 0, deltaDistanzaTocchiWorld = 0;
  float rotazioneIniziale = 0, rotazione = 0, deltaRotazione = 0;
  bool hasPinched = false, hasPanned = false, hasRotated = false;

  /// Degrees in [-180, 180] between the line of the fingers' world positions and the camera's up.
  float GetRotation() const;
  void update();
  void Distruggi();

 private:
  void measure();
  /// Whether the kind with this flag may begin or go on, beside the others.
  bool allows(bool kindHasBegun) const;
  void pinch();
  void pan();
  void rotate();
  void raise(const Event<Gesture>& event, std::string_view name) const;
};

using EventoGesture = Event<Gesture>;

/// Each fires only when the template binds a handler to it.
struct EventiGesture {
  EventoGesture onGestureBegin, onGestureKeep, onPinchBegin, onPinchChanged, onPanBegin, onPanChanged, onRotateBegin,
      onRotateChanged, onGestureEnd;
  CALM_RECORD(onGestureBegin, onGestureKeep, onPinchBegin, onPinchChanged, onPanBegin, onPanChanged, onRotateBegin,
              onRotateChanged, onGestureEnd);
};

}  // namespace calm
