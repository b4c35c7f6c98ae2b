#pragma once

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/physics2d/Collider2D.h"
#include "gameplay/Takes.h"

namespace calm {

/// What the toys that read the accelerometer share: a low-pass filter that tells the slow tilt from the fast shake,
/// a tilt push with a dead zone around lying flat, and the random kick of a shake.
class TiltShake : public Component {
 public:
  float accelerometerUpdateInterval = 1.f / 60, lowPassKernelWidthInSeconds = 1;
  /// In g; squared when the toy starts.
  float shakeDetectionThreshold = 2;
  float lowPassFilterFactor = 0;
  /// The slow tilt, the latest reading, and the fast part of it.
  Vec3 lowPassValue, acceleration, deltaAcceleration;
  /// The latest tilt force, and the force for one g of tilt.
  Vec3 inclinazione;
  float potenzaInclinazione = 0, potenzaInclinazioneIniziale = 0;
  /// The strength of a shake's kick.
  float potenzaShake = 0;

  /// A reading shorter than this sideways is lying flat, and pushes nothing.
  static constexpr float kDeadZone = 0.2f;
  static constexpr int kKickMilliseconds = 3;

  /// A direction in the plane, at random; never zero.
  static Vec2 randomDirection();

 protected:
  /// Sets the filter up from the present reading, or from nothing.
  void startFilter(bool fromRest = false);
  /// Reads the accelerometer through the filter; true in a frame of shaking.
  bool filterStep();
  /// The tilt force for this physics step, or none while the phone lies flat or has no sensor.
  std::optional<Vec2> tiltForce(bool sidewaysOnly = false);
};

/// The filter's step for a toy that keeps its own fields: moves `lowPass` towards the reading and tells whether this
/// frame shakes.
bool lowPassStep(float factor, float squaredThreshold, Vec3& lowPass, Vec3& acceleration, Vec3& delta);
/// The tilt force of the present reading, or none inside the dead zone or without a sensor.
std::optional<Vec2> tiltOf(float power, bool sidewaysOnly, Vec3& inclinazione);

/// Wakes those of the bodies that sleep, so that a push also moves what had come to rest.
void wakeAll(const std::vector<Ref<Body2D>>& bodies);
/// Gives every body a kick of `strength` in a direction of its own.
void kickAll(const std::vector<Ref<Body2D>>& bodies, float strength);

/// A 2D body that knocks on what it meets, as loud as it meets it.
class Rintocco2D : public Component, public ContactHandler2D {
 public:
  std::vector<Asset<Clip>> suoni;
  /// The least speed that knocks, and the speed of the loudest knock.
  float sogliaRumore = 1, pienoVolume = 5;
  float randomPitch = 0.28f;
  /// Milliseconds; 0 for none.
  int vibrazione = 0;

  void onContactBegin(const Contact2D& contact) override;

 private:
  Takes takes_;
};

}  // namespace calm
