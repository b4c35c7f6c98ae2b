#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Body.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/MiniGame.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// The room's side walls, set to the screen's width.
class enterGame_tanQiu : public MiniGame {
 public:
  Ref<Object> leftSideObj, rightSideObj;
  /// The floor and the ceiling, which a taller screen moves apart.
  Ref<Object> floorObj, ceilingObj;

 private:
  void onStart() override;
};

/// A soft ball with a face: one finger pulls it out towards itself, two stretch it between them, and letting go
/// slings it away. Held hard it wakes scared, and screams for as long as it is stretched or flying.
class StretchBall : public Component {
 public:
  Ref<Object> pallaContainer;
  Ref<Body> pallaContainerRigid;
  Ref<Object> centro;
  /// Shape 0 reaches towards one finger, shape 1 stretches between two.
  Ref<MeshRenderer> meshPalla;
  /// The face, the ball's own copy of its material; it is drawn from its matcap.
  Asset<Material> materiale;
  Asset<Texture> textureSpaventata, textureDorme;
  Ref<AudioPlayer> myAudio;
  float potenzaFrizione = 2, maxVelocita = 20;
  float distanzaRitorno = 2.5f, maxTimerRitorno = 1.2f, timerRitorno = 0;
  bool isFliyng = false;
  float allungamento = 0;
  bool isDeforming = false, toccoOn_0 = false, toccoOn_1 = false;
  Vec3 posizioneTocco1, posizioneTocco2;
  TweenList allTweens{this};
  Tween soundStopTween;
  bool hasStop = true, isStoping = false;

  void EntraTocco(const Tocco& tocco);
  void Deforma(const Tocco& tocco);
  void EsciTocco(const Tocco& tocco);
  void StopAudio();

 private:
  void onStart() override;
  void onUpdate() override;

  void fling(Vec3 from);
  void showFace(bool scared);
  void ease(int shape, float to, float factor);
};

}  // namespace calm
