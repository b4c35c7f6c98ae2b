#pragma once

#include "gameplay/SmoothCurve.h"
#include "gameplay/toy/VintaroFramework.h"

// Components that move, scale, turn, follow or aim without code. Those that swing take their phase from the start of
// the run, so equal ones move together.
namespace calm {

/// Moves between two points along a curve of time.
class MuoviNuovo : public Component {
 public:
  /// What the curve does beyond its keys.
  enum class Wrap { PingPong, Loop, Clamp };

  /// The way from the start, when there is no `posizioneFinale`.
  Vec3 vettoreMovimento;
  /// The curve's input for each second.
  float velocita = 0;
  bool timeIndipendent = true;
  Curve curva = smoothCurve();
  Wrap wrap = Wrap::PingPong;
  /// Follows the two objects as they move.
  bool aggiornaPosizioni = false;
  Ref<Object> posizioneFinale, posizioneInizialeTrans;
  /// Whenever the input passes a whole number.
  Event<> callbackAnimazione;
  /// The share of the way in this frame.
  float t = 0;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float curveAt(float input) const;
  void announceCycle(float currentKeyframe);
  void readEnds();

  Vec3 posizioneIniziale, posizioneFinaleVettore;
  float oldKeyframe = 0;
};
CALM_ENUM(MuoviNuovo::Wrap, PingPong, Loop, Clamp);

/// Swings `velocita` to either side of where it started, once in 2π seconds.
class Muovi : public Component {
 public:
  Vec3 velocita;

 protected:
  void onStart() override { _startPosition = object()->position(); }
  void onUpdate() override;
  virtual Vec3 reach() const { return velocita; }

 private:
  Vec3 _startPosition;
};

class MuoviVelocita : public Muovi {
 public:
  /// Multiplies the reach, not the speed.
  float tempo = 1;

 protected:
  Vec3 reach() const override { return velocita * tempo; }
};

/// Swells to `scalaFinale` times its size and back, then rests for as long; by unscaled time.
class Scala : public Component {
 public:
  float scalaFinale = 1, velocita = 0;

 protected:
  void onStart() override { scalaIniziale = object()->localScale(); }
  void onUpdate() override;

 private:
  Vec3 scalaIniziale;
};

/// Keeps the offset from `target` that it started with: exactly, when `velocitaFollow` is 0.
class Segui : public Component {
 public:
  Ref<Object> target;
  float velocitaFollow = 0;
  Vec3 offset;

 protected:
  void onStart() override { offset = object()->position() - target->position(); }
  void onLateUpdate() override;
};

/// Draws `figlio` towards itself.
class SeguiDistanza : public Component {
 public:
  Ref<Object> figlio;
  float velocita = 0;

 protected:
  void onUpdate() override;
};

/// Points one of its axes away from `target` or, with `invertiAsse`, at it.
class LookAt : public Component {
 public:
  Ref<Object> target;
  Asse asseLocalUp = Asse::z;
  bool invertiAsse = false;
  /// The world axes along which the target's offset is ignored.
  bool x = false, y = false, z = false;

 protected:
  void onLateUpdate() override;
};

/// Degrees a second about its own axes.
class ShineRotate : public Component {
 public:
  float xSpeed = 0, ySpeed = 0, zSpeed = 0;

 protected:
  void onUpdate() override { object()->rotateLocal(Vec3(xSpeed, ySpeed, zSpeed) * Time::delta()); }
};

class RestPos : public Component {
 protected:
  void onWake() override { object()->setPosition({}); }
};

}  // namespace calm
