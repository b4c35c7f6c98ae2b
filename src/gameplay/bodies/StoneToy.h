#pragma once

#include "engine/scene/Object.h"

namespace calm {

/// What SuonoSuCollisione needs of the stone-stacking toy, whose root component implements it.
class StoneToy {
 public:
  static constexpr const char* kInstanceName = "enterGame_taShi(Clone)";

  /// A stone has touched the floor; from then on any but `firstStone` that does loses the game.
  bool stoneIsTouchDownDie = false;
  Ref<Object> firstStone;

  virtual void ShowTip(const std::string& text) = 0;

 protected:
  ~StoneToy() = default;
};

}  // namespace calm
