#pragma once

#include "engine/physics3d/Body.h"

namespace calm {

/// Flings bodies about in the xy plane; a ShakeTrigger usually calls Scuoti.
class Shake : public Component {
 public:
  float potenzaShake = 10;
  std::vector<Ref<Body>> rigid;

  void SetRigidbody(const std::vector<Ref<Object>>& objects);
  void SetRigidbody(std::vector<Ref<Body>> bodies) { rigid = std::move(bodies); }
  void Scuoti();
};

/// Notices that the phone is shaken, or that X is pressed.
class ShakeTrigger : public Component {
 public:
  /// The first fires in every frame of a shake, the second once it is over.
  Event<> callbackShake, callbackFineShake;
  float tempoPrimaDiConsiderareConclusoLoShake = 0.7f;
  bool hasShaken = false;
  float accelerometerUpdateInterval = 1.f / 60, lowPassKernelWidthInSeconds = 1;
  /// In g, from the smoothed reading.
  float shakeDetectionThreshold = 2;

  void Shake();
  void FineShake();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  bool feelsJolt();

  float timerShake = 0;
  Vec3 lowPassValue;
};

/// Jitters its object about the place where it started.
class Shaker : public Component {
 public:
  Vec3 raggio;
  /// Seconds between two jumps.
  float tempo = 0.1f;

 protected:
  void onStart() override { posizioneIniziale = object()->position(); }
  void onUpdate() override;

 private:
  float timer = 0;
  Vec3 posizioneIniziale;
};

}  // namespace calm
