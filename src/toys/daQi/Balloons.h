#pragma once

#include "engine/effects/Particles.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace balloons {

inline constexpr std::int64_t kStrokeMilliseconds = 4, kBurstMilliseconds = 15;
inline constexpr float kFull = 100, kEasing = 10, kStrokePitchJitter = 0.1f;

}  // namespace balloons

/// A hand pump and a balloon. Hold the pump and its plunger sinks; after a moment air flows, faster the longer it is
/// held. Let go and the plunger rises while the balloon slowly goes limp. A full balloon bursts in its colour and a
/// new one, of another shape, takes its place.
class Balloons : public Component {
 public:
  /// Blend shape 0 is the plunger's depth.
  Ref<MeshRenderer> meshPompa;
  /// Each blend shape is one balloon; its weight is how full it is.
  Ref<MeshRenderer> meshPalloncino;
  int numPalloncino = 0;
  float velocitaPressionePompa = 10, velocitaSalitaPompa = 2, velocitaGonfio = 10, velocitaSgonfio = 2;
  float sogliaTempoPompa = 0.1f, durataPompaggio = 0.5f;
  Ref<Particles> particelle;
  std::vector<Color> colori;
  Asset<Clip> suonoPompa, suonoEsplosione;
  Ref<Text> scrittaPunti;
  int pallonciniScoppiati = 0;
  float valorePompa = 0, valorePalloncino = 0;
  bool isPumping = false, pompaGiu = false;
  float timerPompaGiu = 0;
  Color colore, vecchioColore;

  void ToccaPompa() {
    if (!pompaGiu) {
      GestoreSuoni::Instance()->Play(suonoPompa,
                                     {.channel = SoundChannel::Tap, .randomPitch = balloons::kStrokePitchJitter});
      MyGameManager::Vibrate(balloons::kStrokeMilliseconds);
    }
    pompaGiu = true;
  }

  void LasciaPompa() { pompaGiu = false; }

  /// One puff of air, the deeper the plunger the smaller.
  void GonfiaPalloncino() {
    const float step = std::max(0.0f, (balloons::kFull - meshPompa->blendWeight(0)) * velocitaGonfio);
    Log::info("puff of {}", step);
    valorePalloncino += step;
    // The burst leaves the next balloon empty.
    if (valorePalloncino >= balloons::kFull) StaccaPalloncino();
  }

  void StaccaPalloncino() {
    Log::info("Gonfiato!");
    GestoreSuoni::Instance()->Play(suonoEsplosione, {.channel = SoundChannel::Stroke});
    meshPalloncino->setBlendWeight(numPalloncino, 0);
    valorePalloncino = 0;
    particelle->play();
    MyGameManager::Vibrate(balloons::kBurstMilliseconds);
    pickShape();
    Colora();
    scrittaPunti->text = std::to_string(++pallonciniScoppiati);
  }

  /// The last colour of the list is never drawn. The burst that is under way keeps the colour of the balloon that
  /// burst.
  void Colora() {
    colore = colori.at(std::size_t(rng().below(std::max(1, int(colori.size()) - 1))));
    meshPalloncino->material->color = colore;
    particelle->startColor = vecchioColore;
    vecchioColore = colore;
  }

  /// Air flows for `durataPompaggio` seconds; the toy itself does not start it.
  Task Pompaggio() {
    isPumping = true;
    co_await waitSeconds(durataPompaggio);
    isPumping = false;
  }

 private:
  void pickShape() { numPalloncino = rng().below(std::max(1, int(meshPalloncino->mesh->blendShapes.size()))); }

  void onStart() override {
    Colora();
    pickShape();
  }

  void onUpdate() override {
    const float dt = Time::delta();
    const float weight = meshPalloncino->blendWeight(numPalloncino);
    meshPalloncino->setBlendWeight(numPalloncino, std::lerp(weight, valorePalloncino, balloons::kEasing * dt));
    valorePompa = std::clamp(valorePompa + (pompaGiu ? velocitaPressionePompa : -velocitaSalitaPompa) * dt, 0.0f,
                             balloons::kFull);
    timerPompaGiu = pompaGiu ? timerPompaGiu + dt : 0;
    isPumping = timerPompaGiu > sogliaTempoPompa && pompaGiu && valorePompa != balloons::kFull;
    valorePalloncino += isPumping ? dt * velocitaGonfio * timerPompaGiu : -dt * velocitaSgonfio;
    valorePalloncino = std::clamp(valorePalloncino, 0.0f, balloons::kFull);
    if (valorePalloncino >= balloons::kFull) StaccaPalloncino();
    meshPompa->setBlendWeight(0, valorePompa);
  }
};

}  // namespace calm
