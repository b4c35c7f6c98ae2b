#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// A small maze put together from one upper piece and one lower piece, each drawn at random, with the ball back at
/// the start whenever a new layout is drawn.
class Labirinto : public Component {
 public:
  std::vector<Ref<Object>> pezziSopra, pezziSotto;
  Ref<Object> pallina, partenzaPallina;

  void GeneraPuzzle();
  void TogliPezzi();

 private:
  void onStart() override { GeneraPuzzle(); }
};

}  // namespace calm
