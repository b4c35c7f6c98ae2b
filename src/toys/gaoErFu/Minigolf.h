#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/effects/Particles.h"
#include "engine/physics3d/Body.h"
#include "engine/ui/Text.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// A putting green. Press on it and the ball waits on the tee; pull back from the tee to aim, with a band that
/// stretches with the strength and a row of dots that shows the way, and let go to putt. A ball that drops into the
/// hole is cheered, scores, and waits on the tee again while the hole moves to its next place.
class Minigolf : public Component {
 public:
  Ref<Body> pallina;
  /// The tee.
  Ref<Object> spawer;
  Ref<Trail> sciaPallina;
  /// Stretched along its forward axis, towards the finger.
  Ref<Object> freccia;
  /// Points the way the ball will go.
  Ref<Object> traiettoria;
  Ref<Particles> particelleVittoria;
  Ref<Text> scrittaPunti;
  int punti = 0;
  Vec3 direzioneLancio;
  float potenza = 5;
  Asset<Clip> applauso;
  /// The click of the putter on the ball.
  Asset<Clip> colpo;
  Ref<Object> buca;
  std::vector<Ref<Object>> posizioniBuche;
  int indiceBuca = 0;
  bool isOnObject = false;
  /// The green's touch area, enlarged while the player aims.
  Ref<Object> trigger;

  void OnPress(const Tocco& tocco);
  void OnKeep(const Tocco& tocco);
  void Lancia(const Tocco& tocco);
  void TriggerBuca(const std::string& tag);
  void ResetPalla();
  Task ResetScia();
  void Buca();

 private:
  void onPhysicsStep() override;
};

}  // namespace calm
