#pragma once

#include "gameplay/MiniGame.h"

namespace calm {

/// A box of building blocks, as wide as the screen.
class enterGame_muKuai : public MiniGame {
 public:
  Ref<Object> leftSide, rightSide;
  /// The screen's height over its width.
  float screenBiLi = 0;
  /// False while the blocks settle, which is not the player's doing.
  bool canCheckAddJieYaZhi = false;

 protected:
  void onStart() override;
};

}  // namespace calm
