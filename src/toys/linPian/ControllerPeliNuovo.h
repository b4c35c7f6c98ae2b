#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/MiniGame.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// A board of sequins. An unseen round trigger chases the finger, never more than its own width in a frame, and
/// every sequin that it passes over turns its face along the stroke, showing the colour of its underside.
class ControllerPeliNuovo : public MiniGame, public TriggerHandler {
 public:
  /// Copied for each sequin; its child "sprite" carries the face that takes the board's colour.
  Ref<Object> templateSequin;
  std::vector<Ref<Object>> listaSequinToccati;
  /// Every new sequin is turned like it.
  Ref<Object> direzioneIniziale;
  /// The stroke's trigger.
  Ref<Object> myTrans;
  Ref<Object> angoloAltoSx, angoloBassoDx;
  int numeroSequin = 0;
  std::vector<Ref<Object>> listaSequin;
  float gapTraRighe = 0, distanzaTraFili = 0;
  Ref<Object> containerSequin;
  Color colore;
  std::vector<Color> coloriCausali;
  /// By the same index as the board's colours: that of the sequins' undersides.
  std::vector<Color> coloriSotto;
  /// The cloth behind the sequins, tinted with the board's colour.
  Ref<MeshRenderer> stoffa;
  float sogliaY = 0.2f, dampingRotazione = 10;
  /// The trigger's follow rates after the finger lifts and while it is down.
  float velocitaFinisciTratto = 10, velocitaLerp = 10;
  float raggioSequin = 0.15f;
  Vec3 oldPosizioneTocco;
  Ref<AudioPlayer> suonoSequin;
  /// Takes of the rustle; one is put in the player for each stroke.
  std::vector<Asset<Clip>> fruscii;
  Vec3 accelerazione, wantedPos, oldTransPosition;
  bool isTouching = false;
  float diametroTrigger = 0.4f;
  bool vibra = false;
  float timerVibra = 0, sogliaVibra = 0;
  Ref<Object> toutail;
  bool canPlaySound = true;
  Vec2 lastMousePos;
  float timer = 0;
  /// Seconds that a sequin takes to turn over to the pose that it was given.
  float tempoGiro = 0.14f;

  void Genera();
  void Rigenera();
  void Cancella();
  void OnPress(const Tocco& tocco);
  void Tocca(const Tocco& tocco);
  void FinisciTratto(const Tocco& tocco);
  void OrientaSequin(Ref<Object> sequin, Vec3 direzione);
  float CoordinataZ(Ref<Object> trans, bool invertita) const;
  void Suono() {}

  void onTriggerEnter(Ref<Collider> other) override;
  void onTriggerExit(Ref<Collider> other) override;

 private:
  void onStart() override { Genera(); }
  void onUpdate() override;
  void onPhysicsStep() override;

  /// One frame's step of the trigger towards a point, at a follow rate.
  void step(Vec3 to, float rate);
  void sampleSound();
  void turnFaces();

  /// A finishing run towards the lift point is under way.
  std::optional<Vec3> finishing;
  struct Turn {
    Ref<Object> face;
    Quat from;
    float seconds = 0;
  };
  /// The faces that are still turning towards their sequin's new pose.
  std::vector<Turn> turning;
};

}  // namespace calm
