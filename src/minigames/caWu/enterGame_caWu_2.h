#pragma once

#include "gameplay/MiniGame.h"

namespace calm {

/// A fogged window over one of two pictures. A probe follows the finger through a grid of hidden colliders, and the
/// round ends when it has met them all.
class enterGame_caWu_2 : public MiniGame {
 public:
  Ref<Object> gameObjTemplate, curGameObj;
  /// The picture, 1 or 2.
  int index = 1;
  bool canUpdate = true;
  /// The probe.
  Ref<Object> checkCaCuObj;
  int touchColliders = 0;
  Ref<Object> leftSide, rightSide;
  /// The screen's left edge and its width, in the world.
  float minX = 0, addX = 0;
  bool isEnd = false;
  Ref<Object> colliderObjsPar;

  void StartGame();
  void EndGame();

 private:
  void onStart() override;
};

}  // namespace calm
