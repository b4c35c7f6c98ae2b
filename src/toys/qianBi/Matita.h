#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

namespace sharpener {

/// A new pencil's length and a sharpened one's.
inline constexpr float kFullLength = 4, kSharpenedLength = 0.6f;
/// A finger that turns this far or more between two frames has jumped, and its turn does not count.
inline constexpr float kLongestStep = 30;
/// Turning past this on one pencil puts the instructions away.
inline constexpr float kLearnedDegrees = 1000;
inline constexpr float kInstructionsSeconds = 0.3f;
inline constexpr std::int64_t kShavingsMilliseconds = 9;
inline constexpr float kShavingsPitchJitter = 0.1f;

}  // namespace sharpener

/// A pencil in a sharpener. Circle a finger round the sharpener and the pencil turns with it; turned the sharpening
/// way it grows shorter, the camera leans in and every few degrees shavings fly. Turned its full amount, it slides
/// out, the count goes up and a new pencil slides in.
class Matita : public Component {
 public:
  /// The body's z scale is the pencil's length; the shadow's is a quarter of it.
  Ref<Object> manico, ombraMatita, containerMatita;
  float lunghezza = sharpener::kFullLength;
  Ref<Particles> particelle;
  std::vector<Asset<Clip>> suoniTempera;
  /// Its up is the angle 0 and its forward the axis that the finger's angle is taken about.
  Ref<Object> centroAngolo;
  float modificatoreRotazione = 1;
  float deltaTocco = 0;
  /// The touch of the last event, once there has been one.
  std::optional<Tocco> oldTocco;
  float oldDeltaTocco = 0, angolo = 0;
  float maxGirata = 1800, girataAttuale = 0;
  bool matitaInserita = false;
  float angoloTempera = 0, sogliaTempera = 10;
  Ref<Object> telecamera, posCameraInizio, posCameraFine;
  Ref<Text> scrittaPunti;
  int matiteAppuntite = 0;
  bool istruzioniAttive = true;
  float lunghezzaNormalizzata = 1;
  Ref<Object> matitaNelTemperino, matitaFuoriDalTemperino;
  float velocitaInserimento = 0.8f, velocitaUscita = 0.5f;
  Ease curvaInserimento = Ease::OutQuad, curvaUscita = Ease::InOutQuad;
  Ref<Object> istruzioni;

  void Tocca(const Tocco& tocco) { oldTocco = tocco; }
  void Gira(const Tocco& tocco);
  /// Slides a pencil in. The template calls it for the first one.
  void MettiMatita();
  void Tempera(float angle);
  void TogliMatita();
  void MatitaTolta();

 private:
  void onUpdate() override;
};

/// Keeps the pencil's end, with its ferrule and rubber, at the end of a body that grows shorter, without stretching it.
class PencilEnd : public Component {
 public:
  Ref<Object> body;

 private:
  void onLateUpdate() override;
};

}  // namespace calm
