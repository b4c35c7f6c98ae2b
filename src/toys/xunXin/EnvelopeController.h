#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Component.h"
#include "gameplay/bodies/Shake.h"

namespace calm {

/// A heap of envelopes on a desk hides one with a heart; a copy of it waits at a spot of its own. Shake the heap or
/// push the envelopes aside, and touch the one that matches: a second later a new one is hidden in the heap.
class EnvelopeController : public Component {
 public:
  std::vector<Ref<Object>> bustePrefab, busteSpecialiPrefab;
  int busteDaCreare = 30;
  /// The last entry is the special one.
  std::vector<Ref<Object>> listaBusteObj;
  int bustaScelta = 0;
  Ref<Object> limiteSu, limiteGiu, limiteDx, limiteSx;
  /// The depth of the latest envelope; each one lies a little deeper than the one before.
  float z = 0;
  Ref<Object> postoLetteraDaCercare, letteraDaCercare;
  Ref<Shake> shakeScript;
  Asset<Clip> suonoTrovato, suonoShake;
  Ref<Object> container, bloccoIsResetting;
  /// A finger on any other envelope: a short slide of paper, so that no touch goes unanswered.
  std::vector<Asset<Clip>> suoniSfiora;
  /// Bursts where the letter is found.
  Ref<Particles> scintille;

  void Crea();
  void Trovato();
  void Reset();
  void RumoreShake();
  void Sfiora();

  static constexpr float kDepthStep = 0.005f;

 protected:
  void onStart() override { Crea(); }

 private:
  Task ResetSequence();
  Vec3 randomPlace() const;
  static Quat randomTurn();
  void makeSpecial(Vec3 at);
  void liftFound();
  bool resetting_ = false;
};

}  // namespace calm
