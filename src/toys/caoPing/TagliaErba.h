#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/toy/Controller.h"

namespace calm {

namespace lawn {

/// The counter grows by this much for every blade cut.
inline constexpr float kMetresPerBlade = 0.001f;
/// Closer than this the mower waits where it is, and closer than `kLeastTurnDistance` it stops turning.
inline constexpr float kLeastDriveDistance = 0.8f, kLeastTurnDistance = 0.2f;
/// Degrees a wheel turns for a unit that the finger moves, per second of frame.
inline constexpr float kWheelTurn = 20000;
/// A cut keeps the mower working this long; while it works the phone buzzes every `kBuzzSeconds`.
inline constexpr float kCuttingSeconds = 0.5f, kBuzzSeconds = 0.25f;
inline constexpr std::int64_t kBuzzMilliseconds = 3;
/// The engine's note on a cut, falling back by one a second.
inline constexpr float kCuttingPitch = 1.4f;
inline constexpr int kBladesAFrame = 50;
inline constexpr float kCameraSeconds = 0.5f;
/// The blades start this far below the ground when they grow back, and take `kRegrowSeconds` to come up.
inline constexpr float kRegrowDepth = -1.25f, kRegrowSeconds = 1, kRegrowPause = 0.5f;

}  // namespace lawn

/// A lawn and a mower. The lawn grows row by row while the camera waits high above; then one finger drives: the
/// cutter sits under it, the mower trundles after the cutter and turns to face it, and every blade the cutter
/// meets is gone with a spray of grass and a higher engine note. Once every blade is down the lawn grows back.
class TagliaErba : public Component {
 public:
  Ref<Object> cesoie, mesh;
  float damping = 2;
  Ref<Object> templateFilo, containerFili, angoloAltoSx, angoloBassoDx;
  float gapTraRighe = 0.3f, distanzaTraFili = 0.3f;
  std::vector<Ref<Object>> fili;
  int filiTagliati = 0;
  std::vector<Ref<Object>> ruote;
  Ref<Particles> particelleErba;
  Ref<AudioPlayer> altoparlante;
  float volumeMinimo = 0.2f, volumeMassimo = 0.7f;
  Ref<Text> scrittaPunti;
  float metriTagliati = 0;
  float timerUpdateScritta = 0, intervalloUpdateScritta = 1;
  bool inizializzato = false;
  Ref<Object> posizioneCameraFinale, posizioneCameraIniziale, telecamera;
  Ref<Controller> controller;
  bool isCutting = false;
  float timerIsCutting = 0, timerVibrazione = 0, deltaTime = 0;
  int numeroFili = 0;

  /// The finger held on the lawn drives the cutter and, behind it, the mower.
  void Muovi(const Tocco& tocco);
  /// Every blade grows back from below.
  void ResetPrato();
  /// Sows a new lawn over the old one's corners.
  void GeneraPrato();
  /// One blade cut.
  void Emetti(int val);

 private:
  void onStart() override;
  void onUpdate() override;

  Task sow();
  Task regrow();
  void tickCutting(float dt);
  void settleEngine(float dt);
  void faceCutter(float dt);
};

/// The mower's blade: it cuts whatever blade of grass its trigger meets.
class Cesoie : public Component, public TriggerHandler {
 public:
  Ref<TagliaErba> scriptTagliaErba;

 private:
  void onTriggerEnter(Ref<Collider> other) override;
};

/// Gives each blade of the lawn a shade and a height of its own, so that a lawn sown from one blade does not look
/// combed.
class GrassTuft : public Component {
 public:
  std::vector<Color> shades;
  float shortest = 1, tallest = 1;

 private:
  void onWake() override;
};

}  // namespace calm
