#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// A cloth sewn all over with sequins, one colour on the face and silver on the back. An unseen brush follows the
/// finger; every sequin under it turns its face up when the stroke climbs and its back up when the stroke drops. A
/// soft glare slides over the cloth as the phone tilts.
class Sequin : public Component, public TriggerHandler {
 public:
  /// Copied for each sequin, then hidden.
  Ref<Object> templateSequin;
  /// What lies under the brush now.
  std::vector<Ref<Object>> listaSequinToccati;
  Ref<Object> direzioneOrientatoInBasso;
  /// A new sequin is turned as it is: face up.
  Ref<Object> direzioneOrientatoInAlto;
  /// The brush, a trigger that the finger drags.
  Ref<Object> myTrans;
  /// The cloth's top-left and bottom-right corners; their depths are those of its top and bottom rows.
  Ref<Object> angoloAltoSx, angoloBassoDx;
  /// How many sequins the cloth has, and each of them.
  int numeroSequin = 0;
  std::vector<Ref<Object>> listaSequin;
  /// From one row to the next, and the gap beside each sequin in a row.
  float gapTraRighe = 0, distanzaTraFili = 0;
  /// The sequins' parent.
  Ref<Object> containerSequin;
  /// This cloth's colour, drawn from the list whenever a cloth is made.
  Color colore;
  std::vector<Color> coloriCausali;
  /// The least climb or drop of the brush in one physics step that turns what it covers.
  float sogliaY = 0.2f, dampingRotazione = 10;
  /// How fast the brush catches up after the finger lifts, and while it is down.
  float velocitaFinisciTratto = 10, velocitaLerp = 10;
  float raggioSequin = 0.15f;
  /// Every sequin's face shares it; each new cloth paints it.
  Asset<Material> materialeSequin;
  Ref<Object> riflesso;
  Ref<SpriteRenderer> riflessoSprite;
  float trasparenzaRiflesso = 0, altezzaRiflesso = 0;
  Vec3 accelerazione, wantedPos, oldTransPosition;
  bool isTouching = false;
  /// The brush never moves farther than this in a frame, so a quick stroke still sweeps all that it crosses.
  float diametroTrigger = 0.4f;
  bool vibra = false;
  float timerVibra = 0, sogliaVibra = 0;
  /// The rustle of the stroke, and the takes it is drawn from afresh each time.
  Asset<Clip> audioClip;
  std::vector<Asset<Clip>> fruscii;
  TweenList allTweens{this};
  /// A glint where the finger lands, so that even a tap is answered.
  Ref<Particles> scintilla;
  /// The advice, which stays until the first sequin turns.
  Ref<Object> suggerimento;
  bool isPlaying = false;
  float timer = 0;
  Vec2 lastMousePos;

  void Genera();
  void Cancella();
  void Rigenera() {
    Cancella();
    Genera();
  }
  float CoordinataZ(Ref<Object> sequin, bool invertita) const;
  /// Turns a sequin face up (true) or back up.
  void OrientaSequin(Ref<Object> sequin, bool direzione);
  void MuoviTrigger() { step(wantedPos, velocitaLerp); }
  Task FinisciTrattoTask(Vec3 pos);

  void OnPress(const Tocco& tocco);
  void Tocca(const Tocco& tocco);
  void FinisciTratto(const Tocco& tocco);

  /// Its x turn lies strictly between 80 and 100 degrees.
  static bool isTurnedUp(const Object& sequin);

  void onTriggerEnter(Ref<Collider> other) override;
  void onTriggerExit(Ref<Collider> other) override;

 private:
  void onStart() override { Genera(); }
  void onUpdate() override;
  void onPhysicsStep() override;
  void step(Vec3 to, float rate);

  RunningTask runOut_;
};

}  // namespace calm
