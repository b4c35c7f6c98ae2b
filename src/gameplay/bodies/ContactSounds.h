#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"

// A contact faster than `sogliaRumore` sounds on channel 0, the louder the faster it is.
namespace calm {

/// Also applies the stone toy's losing rule to contacts with an object named "Pavimento".
class SuonoSuCollisione : public Component, public ContactHandler {
 public:
  std::vector<Asset<Clip>> suoni;
  float sogliaRumore = 0, randomPitch = 0.28f;
  /// Milliseconds; 0 for none.
  std::int64_t vibrazione = 3;
  /// Played besides, by an object named "tanQiu_Container".
  Asset<Clip> tanQiu_touchQiangBi;

  void onContactBegin(const Contact& contact) override;

 private:
  bool losesStoneGame() const;
};

class Rumore3D : public Component, public ContactHandler {
 public:
  std::vector<Asset<Clip>> suoni;
  float sogliaRumore = 0;
  bool noVibrazione = false;

  void onContactBegin(const Contact& contact) override;
};

class Pallina : public Component, public ContactHandler2D {
 public:
  float sogliaRumore = 0;
  Asset<Clip> suono;

  void onContactBegin(const Contact2D& contact) override;
};

/// A press gives a player that is already looping a random pitch and volume, which then fades.
class yinYou_IPoint : public Component, public PressHandler {
 public:
  Ref<AudioPlayer> audioSource;

  void onPointerDown(const PointerEvent&) override;

 protected:
  void onUpdate() override;
};

}  // namespace calm
