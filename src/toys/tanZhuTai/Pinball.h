#pragma once

#include "engine/effects/Line.h"
#include "engine/effects/Particles.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Task.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {

/// A small pinball table. Each half of the screen holds up its own flipper; bumpers and a roving goal score, and a
/// ball that drains costs points and is shot in again. A shake of the phone rattles the view.
class Pinball : public Component {
 public:
  enum class Braccio { Sx = 0, Dx = 1 };

  /// Never below 0.
  int punteggio = 0;
  Ref<Text> scrittaPunti;
  Ref<HingeJoint2D> braccioSx, braccioDx;
  /// Motor speeds, in degrees a second, of the left flipper going up and coming down; the right one turns the other
  /// way.
  float potenzaAlzata = 0, potenzaRitorno = 0;
  Ref<Object> pallina;
  Ref<Body2D> pallinaRigid;
  Ref<Object> spawner;
  /// A ball below it is lost.
  Ref<Object> lineaMorte;
  Ref<Object> telecamera;
  float potenzaShake = 1;
  int frameShake = 20;
  Ref<Object> obiettivo;
  std::vector<Ref<Object>> posizioniObiettivo;
  int indiceObiettivo = 0;
  Ref<Particles> particelle;
  Vec3 posTelecameraIniziale;
  Asset<Clip> suonoBumper, suonoMorte, suonoLancio, suonoShake, suonoObiettivo, suonoBraccio;
  bool toccoSx = false, toccoDx = false;

  void AddPunti(int punti);
  void TogliPunti(int punti);
  void PrendiObiettivo();
  void Tilt();
  /// Puts the ball on the launch point and shoots it upwards, a little to one side.
  void SpawnaPallina();
  /// Moves the goal to one of its places, never the one it is in.
  void SpawnaObiettivo();
  void Perdi();

 private:
  void onStart() override;
  void onUpdate() override;

  void AnimazioneScritta();
  void Premi(Braccio braccio, bool alzato);
  Task Scuoti();
};

/// The goal's trigger: whatever rolls into it is a hit.
class Pinball_Obiettivo : public Component, public TriggerHandler2D {
 public:
  Ref<Pinball> scriptPinball;

  void onTriggerEnter(Ref<Collider2D> /*other*/) override {
    if (scriptPinball) scriptPinball->PrendiObiettivo();
  }
};

/// A bumper: it swells when the ball comes into its trigger, scores, and shrinks back.
class Pinball_Bumper : public Component, public TriggerHandler2D {
 public:
  Ref<Pinball> pinballScript;
  int punteggio = 5;
  float velocitaRitorno = 1;
  float scalaGigante = 1.5f;
  /// The bumper is drawn mirrored left to right.
  bool flipped = false;
  Ref<Object> trans;
  float scala = 1;

  void onTriggerEnter(Ref<Collider2D> other) override;

 private:
  void onWake() override { trans = object(); }
  void onUpdate() override;
  void applyScale();
};

/// The lamp in a bumper's cap: it flares as the bumper swells and dims as it shrinks back.
class LuceBumper : public Component {
 public:
  Ref<Pinball_Bumper> bumper;
  Ref<SpriteRenderer> luce;

 private:
  void onUpdate() override;
};

/// The launch point's ring of light: it flares each time the ball is set on it to be shot in.
class LuceLancio : public Component {
 public:
  Ref<Object> pallina;
  Ref<SpriteRenderer> luce;
  /// Seconds for the flare to die away.
  float durata = 0.5f;

 private:
  void onUpdate() override;

  float lontano_ = kUnlimited, accesa_ = 0;
};

}  // namespace calm
