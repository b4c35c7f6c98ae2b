#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace calm {

/// A singing bowl and its mallet, under one finger. A short tap strikes the bowl. A finger held on the bowl and
/// circled about it draws the mallet round the rim after it, and the bowl's song swells with every degree it goes
/// round and dies away once it stops.
class SingingBowl : public Component {
 public:
  /// Where the finger meets the bowl; `collisore` is the middle of its rim.
  Ref<Object> puntatore, collisore;
  Ref<Object> mazza;
  bool toccato = false;
  /// Turned about the vertical to carry the mallet round the bowl.
  Ref<Object> pernoMazza, pernoCamera;
  float lerpSpeed = 10;
  /// Where the rim's middle lies seen from the finger, in degrees from straight ahead, clockwise from above.
  float angolo = 0;
  /// Kept in [0, 1].
  float volume = 0;
  float modificatoreVolume = 0.001f, velocitaFadeOutVolume = 0.25f, volumeLerpSpeed = 3;
  float oldAngolo = 0;
  Vec3 posizioneNormalizzataPuntatore, posizioneNormalizzataCollisore;
  /// Loops the song; its volume is the toy's to set.
  Ref<AudioPlayer> suono;
  Ref<AudioPlayer> suonoDong;
  Asset<Clip> suonoDongClip;
  float timerInputGiu = 0;
  /// The longest press that strikes.
  float sogliaTap = 0.2f;
  int numTocchi = 0;
  bool inputGiu = false, inputSu = false, inputOn = false;
  Vec3 inputPosition;
  Ref<Camera> teleCamera;
  /// The bowl, for the finger that comes down; the rim's wide surface, for the finger that circles.
  LayerMask layerMask, layerMask2;
  /// Strikes so far, for what shows them.
  int colpi = 0;

  /// The bearing of the rim's middle from the marker, both seen from above.
  void CalcolaAngolo();

 protected:
  void onUpdate() override;

 private:
  void press();
  void rub();
  void release();
  void fadeVolume();
  std::optional<RayHit> cast(LayerMask layers) const;
};

}  // namespace calm
