#pragma once

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {
namespace toothpaste {

inline constexpr float kFull = 100, kLeftBeforeRefill = 10;
inline constexpr float kCameraAway = 13.97f, kSwingSeconds = 0.3f;
inline constexpr float kSqueezeVolume = 0.3f, kSqueezePitchJitter = 0.1f;

}  // namespace toothpaste

/// A toothpaste tube cut into sectors, from the sealed end (0) to the nozzle (the last). A finger held on a sector
/// flattens it; what it loses goes on towards the nozzle into the first sector that has room, and what finds no room
/// comes out as a ribbon of paste. When the tube is all but empty the camera swings away, the tube is filled again,
/// and the camera swings back in from the other side.
class Toothpaste : public Component {
 public:
  /// One blend shape a sector, in sector order: 0 is full, 100 flat, below 0 swollen.
  Ref<MeshRenderer> mesh;
  float velocitaSgonfio = 10;
  float pastaUscita = 0;
  std::vector<float> settori;
  /// The ribbon and its shadow. A cut-off of 1 hides them, 0 shows them whole.
  Asset<Material> materialeDentifricio, materialeOmbra;
  Ref<Object> gruppoDentifricio;
  Ref<Object> telecamera;
  std::vector<Asset<Clip>> suoni;
  float pastaDentro = 0;
  bool isRecharging = false;

  /// Every frame a finger holds the sector.
  void PremiTubo(int settorePremuto) {
    const std::size_t s = std::size_t(settorePremuto);
    const float before = settori.at(s);
    if (before > 0) settori[s] = std::max(0.0f, before - Time::delta() * velocitaSgonfio);
    const float amount = before - settori[s];
    if (s + 1 == settori.size()) {
      EsciPasta(amount);
    } else {
      GonfiaSettore(int(s) + 1, amount);
    }
  }

  void Suona() {
    if (suoni.empty()) return;
    GestoreSuoni::Instance()->Play(rng().pick(suoni), {.channel = SoundChannel::Tap,
                                                       .randomPitch = toothpaste::kSqueezePitchJitter,
                                                       .volume = toothpaste::kSqueezeVolume,
                                                       .waitForComplete = true});
  }

  void ResetTubo() {
    std::ranges::fill(settori, toothpaste::kFull);
    pastaUscita = 0;
    setCutOff(1);
  }

  /// The first sector from `from` on that is not full takes the whole amount; with none, it leaves by the nozzle.
  void GonfiaSettore(int from, float amount) {
    for (std::size_t i = std::size_t(from); i < settori.size(); ++i) {
      if (settori[i] < toothpaste::kFull) {
        settori[i] += amount;
        return;
      }
    }
    EsciPasta(amount);
  }

  void EsciPasta(float amount) {
    pastaUscita += amount;
    setCutOff(1 - pastaUscita / pastaDentro);
    if (pastaUscita > pastaDentro - toothpaste::kLeftBeforeRefill && !isRecharging) run(FineTubo());
  }

  Task FineTubo() {
    isRecharging = true;
    toyTweens.move(telecamera, Axis::X, toothpaste::kCameraAway, toothpaste::kSwingSeconds).ease(Ease::InOutSine);
    co_await waitRealSeconds(toothpaste::kSwingSeconds);
    ResetTubo();
    const Vec3 at = telecamera->position();
    telecamera->setPosition({-toothpaste::kCameraAway, at.y, at.z});
    toyTweens.move(telecamera, Axis::X, 0, toothpaste::kSwingSeconds).ease(Ease::OutSine);
    isRecharging = false;
  }

 private:
  void setCutOff(float value) {
    materialeDentifricio->setFloat("_CutOff", value);
    materialeOmbra->setFloat("_Cutoff", value);
  }

  void onStart() override {
    setCutOff(1);
    pastaDentro = settori.empty() ? 0 : settori.front() * float(settori.size());
  }

  void onUpdate() override {
    for (std::size_t i = 0; i < settori.size(); ++i) mesh->setBlendWeight(int(i), toothpaste::kFull - settori[i]);
  }
};

}  // namespace calm
