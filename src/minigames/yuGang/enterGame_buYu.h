#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {

/// An aquarium: fish swim across it on five lanes, a tap drops the net, and bubbles rise from the sand now and then.
class enterGame_buYu : public MiniGame {
 public:
  Ref<Object> paoPaoPar, paoPaoTemplate, paoPaoStartPoint;
  /// Since the last group of bubbles; it starts full, so that the first group rises at once.
  float timer = 30;
  std::vector<Ref<Object>> templates;
  Ref<Object> fishs;
  Ref<Object> startPoint_1, startPoint_2, startPoint_3, startPoint_4, startPoint_5;
  /// The net's sound, in several takes.
  std::vector<Asset<Clip>> buYuClip;
  /// No net is on its way: a tap is taken only then.
  bool canBuYu = true;
  /// Hides the caption on show; a newer caption cancels it.
  Tween captionHiding;

  void BirthNewFish(int road);
  void BirthAPaoPao();
  void PlaySaWangSound();

 private:
  void onStart() override;
  void onPhysicsStep() override;
  void riseOne();

  Takes netTakes_;
};

/// One fish. It swims a fixed distance every physics step, and is replaced once it has left the tank.
class buYu_yu : public Component {
 public:
  bool isWalkForRight = true;
  /// Canvas units a physics step.
  float walkSpeed = 1;
  int road = 1;
  Ref<enterGame_buYu> enterGame_BuYu_1;
  /// The parts that wave as it swims, and what holds them, which bobs; any may be missing.
  Ref<Object> look, tail, fin;

  /// A fish in the net thrashes its tail.
  void struggle() { struggling_ = true; }

 private:
  void onStart() override;
  void onPhysicsStep() override;
  void onUpdate() override;
  void wave();

  /// Where the physics steps have taken it; it is drawn a little ahead, by how far the next step is due.
  float x_ = 0;
  float beat_ = 0;
  bool struggling_ = false;
};

/// A place that takes the net: the water, named "bgClick", and every fish.
class buYu_IPoint : public Component, public PressHandler {
 public:
  Ref<Object> wangPar;
  Ref<Image> wang;
  Ref<Object> title;
  Ref<enterGame_buYu> enterGame_buYu_1;

 private:
  void onPointerDown(const PointerEvent& event) override;
  void dropNet(Vec2 screenPoint);
  void catchFish(Ref<buYu_yu> fish);
  void miss();
  void showCaption(const std::string& name);
  TweenList& allTweens() const { return enterGame_buYu_1->allTweens; }
};

/// A bubble that rises by itself, wobbling, and bursts at the surface.
class buYu_paoPao : public Component {
 public:
  /// Pixels a second; a small bubble rises more slowly.
  float speed = 220;
  float wobble = 14;
  /// It bursts when it reaches this object's height.
  Ref<Object> surface;

 private:
  void onStart() override;
  void onUpdate() override;

  float startX_ = 0, phase_ = 0;
  bool burst_ = false;
};

/// Sways about its pivot, as water plants do.
class buYu_sway : public Component {
 public:
  float degrees = 6, seconds = 4;

 private:
  void onStart() override;
  void onUpdate() override;

  float phase_ = 0;
};

}  // namespace calm
