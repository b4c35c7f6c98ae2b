#pragma once

#include "engine/render/Renderer.h"

// Effects for the SpriteRenderer on the same object, and the ripples made of them.
namespace calm {

class Clip;

/// Smears the sprite over the way that it came in the last frame.
class MotionBlurSprite : public Component {
 public:
  /// How long Disattiva takes to fade a ghost.
  float tempoScia = 0;
  int samples = 5;
  std::vector<Ref<SpriteRenderer>> samplesSprite;

  Task Disattiva(int i);

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDisable() override { hideGhosts(); }
  void onDestroy() override;

 private:
  void showGhost(int i);
  void hideGhosts();
  void rememberPose();

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Object> spriteContainer;
  Vec3 posizioneVecchia, scalaVecchia;
  Quat rotazioneVecchia;
  std::vector<bool> isFading;
};

/// Plays its pictures each time it is shown and then, unless it loops, hides its object.
class Onda : public Component {
 public:
  /// Seconds for each picture.
  float velocita = 0;
  bool loop = false;
  std::vector<Asset<Sprite>> sprites;

  Task Animazione();

 protected:
  void onEnable() override;
};

/// Steps through its pictures for ever.
class SpriteSheet : public Component {
 public:
  std::vector<Asset<Sprite>> sprites;
  int index = 0;
  /// Seconds for each picture.
  float velocita = 0;

 protected:
  void onStart() override { run(flip()); }

 private:
  Task flip();
};

/// Leaves a ripple, with a sound, after every `distanzaOnde` that its object travels.
class CreatoreOnde : public Component {
 public:
  float distanzaOnde = 0;
  int numeroPool = 0;
  /// The ripple that is copied, which hides itself when it is done, as an Onda does; and where the copies hang.
  Ref<Object> onda, parent;
  std::vector<Asset<Clip>> suoniAcqua;
  std::vector<Ref<Object>> poolOnde;

  void CreaPool();
  /// Does nothing while every ripple is in use.
  void AttivaOnda();

 protected:
  void onWake() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  Vec3 oldPos;
  float distanza = 0;
};

/// Slides from where it started to `posFinale`, again and again.
class RiflessoAcqua : public Component {
 public:
  Vec3 posIniziale, posFinale;
  /// Seconds for each slide.
  float velocita = 0;

  void Anima();

 protected:
  void onStart() override;
};

}  // namespace calm
