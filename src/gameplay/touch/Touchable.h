#pragma once

#include "engine/scene/Component.h"

namespace calm {

class Camera;

/// World tests the finger's ray against the object's 3D collider; Screen takes a press anywhere that is not UI.
enum class TipoInput { Screen, World };
CALM_ENUM(TipoInput, Screen, World);
/// The mouse's first button also makes a touch, so it works with all three.
enum class SorgenteInput { Both, MouseOnly, TouchOnly };
CALM_ENUM(SorgenteInput, Both, MouseOnly, TouchOnly);

/// One finger's contact. Positions are fractions of the screen or, with "World", points where the ray hit the
/// object; times are unscaled seconds.
struct Tocco {
  Tocco() = default;
  Tocco(int id, Ref<Object> go) : indiceTocco(id), oggettoTocco(go) {}

  /// `delta` is one frame behind the finger; `deltaWorld` is not.
  Vec3 posizione, delta, oldPosizione, posizioneIniziale, posizioneFinale;
  bool isOnObject = false;
  Vec3 posizioneWorld, deltaWorld, oldPosizioneWorld, posizioneInizialeWorld, posizioneFinaleWorld;
  float tempoTocco = 0;
  double tempoInizioTocco = 0, tempoFineTocco = 0;
  float distanzaPercorsa = 0, distanzaPercorsaWorld = 0;
  Vec3 posizioneFinalePreviousTocco;
  int indiceTocco = 0;
  Ref<Object> oggettoTocco;

  float VelocitaMedia() const { return distanzaPercorsa / tempoTocco; }
  float VelocitaMediaWorld() const { return distanzaPercorsaWorld / tempoTocco; }
};

using EventoTocco = Event<Tocco>;
using EventoSwipe = Event<Vec3>;

/// Follows one finger and turns it into events: `Touchable: {onTap: [{call: 'Toy.Tap'}]}`, where the handler takes
/// nothing or a `const Tocco&`. Keep and release come wherever the finger is, also when it never pressed the object.
class Touchable : public Component {
 public:
  TipoInput tipoInput = TipoInput::World;
  SorgenteInput sorgenteInput = SorgenteInput::Both;
  bool passaAttraversoUI = false;
  /// The finger and the mouse button that are followed.
  int indiceTocco = 0, mousePulsante = 0;
  LayerMask layerMask = ~LayerMask::only(Layers::kNoRays);
  float sogliaDrag = 0.01f;
  float sogliaSwipeDistanza = 0.03f, sogliaSwipeVelocita = 0.2f, sogliaSwipeTempo = 0.3f;
  float sogliaTapTempo = 0.26f, sogliaTempoDoppioTap = 0.26f, sogliaDistanzaDoppioTap = 0.1f;
  bool doppioTapEscludeSingleTap = false;
  float lunghezzaRaycast = 100;
  Tocco tocco;
  bool DEBUG_ON = false;
  /// The pointer's state in this frame.
  bool inputPress = false, inputKeep = false, inputRelease = false;
  EventoTocco onPress, onKeep, onRelease, onBeginDrag, onDrag, onExit, onEnter, onTap, onDoubleTap, onFirstEnter;
  /// With the way from the press to the release.
  EventoSwipe onSwipe;
  Ref<Camera> teleCamera;
  /// A press on the object is in progress, and has become a drag.
  bool premuto = false, hasDragged = false;

  /// Zero while the followed pointer is up.
  Vec3 GetPointerScreenPosition() const;
  Vec3 GetPointerNormalizedPosition() const;
  Vec3 GetPointerWorldPosition() const;
  bool IsPointerOnUI() const;
  bool CheckMouseInput() const;
  void DebugPrint(std::string_view message) const;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  struct Reading {
    Vec2 pixels;
    bool press, keep, release;
  };

  std::optional<Reading> readPointer() const;
  void aim(Vec2 pixels);
  void raise(const EventoTocco& event, std::string_view name);
  void OnPress(Vec3 pos);
  void OnKeep(Vec3 pos);
  void OnDrag();
  void OnRelease(Vec3 pos);
  void OnTap();
  void OnSwipe(Vec3 direction);
  void OnEnter();

  bool isFirstEnter = false, doubleTapEligible = false;
};

}  // namespace calm
