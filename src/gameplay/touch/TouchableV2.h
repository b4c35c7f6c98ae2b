#pragma once

#include "gameplay/touch/Gesture.h"

namespace calm {

class Camera;

/// A tap that a second one may still turn into a double tap.
struct IstanzaTap {
  Vec2 posizioneScreen;
  float tempoVita = 0;

  bool operator==(const IstanzaTap&) const = default;
};

/// Follows several fingers over the object's 2D or 3D collider, and the gesture of the first two:
///   TouchableV2: {eventiTocco: {onPress: [{call: 'Toy.Press'}]}, eventiGestures: {onPinchChanged: [...]}}
/// A handler takes nothing, a `const ToccoV2&` or a `const Gesture&`. The mouse's second button is finger 2.
class TouchableV2 : public Component {
 public:
  LayerMask layerMask = ~LayerMask::only(Layers::kNoRays);
  float lunghezzaRaycast = 100;
  int tocchiMassimiConsentiti = 2;
  bool canPassThroughUI = false;
  float sogliaDistanzaDrag = 0.01f, sogliaTempoTap = 0.26f, sogliaTempoLongPress = 0.5f;
  float sogliaTempoSwipe = 0.3f, sogliaDistanzaSwipe = 0.03f, sogliaVelocitaSwipe = 0.2f;
  float sogliaTempoDoubleTap = 0.5f, sogliaDistanzaDoubleTap = 0.03f;
  /// The first of pinch, pan and rotate to begin shuts the others out.
  bool permettiSoloUnGestureAllaVolta = false;
  float sogliaDistanzaPinch = 0.03f, sogliaDistanzaPan = 0.02f, sogliaDistanzaTocchiPan = 1, sogliaRotazione = 4;
  bool debug_log = false;
  /// The fingers that are down, in order of arrival.
  std::vector<std::shared_ptr<ToccoV2>> listaTocchi;
  std::vector<IstanzaTap> listaIstanzeTap;
  /// Null with fewer than two fingers.
  std::shared_ptr<Gesture> gestureAttiva;
  EventiTocco eventiTocco;
  EventiGesture eventiGestures;
  Ref<Camera> telecamera;
  bool is2dCollider = false;

  void CreaTocco(int fingerId);
  void DistruggiTocco(int fingerId);
  std::shared_ptr<ToccoV2> GetToccoByFingerId(int fingerId) const;
  void CreaGesture(std::shared_ptr<ToccoV2> tocco_1, std::shared_ptr<ToccoV2> tocco_2);
  void DistruggiGesture();
  void CreaIstanzaTap(IstanzaTap tap) { listaIstanzeTap.push_back(tap); }
  void DistruggiIstanzaTap(IstanzaTap tap);
  bool CheckMouseInput() const;
  void DebugPrint(std::string_view message) const;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void readFingers();
  void forgetLostFingers();
};

}  // namespace calm
