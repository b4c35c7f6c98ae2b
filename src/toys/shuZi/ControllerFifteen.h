#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace calm {

/// Deals the numbers of the sliding-tile board.
class ControllerFifteen : public Component {
 public:
  static constexpr int kTiles = 15;

  std::vector<Ref<Object>> cubetti;
  /// For each tile, the parent of its number pictures, which are named like "num_7".
  std::vector<Ref<Object>> nums;
  float distanza = 0;
  Ref<Object> start;
  /// For each tile, its number.
  std::vector<int> numeri = std::vector<int>(kTiles);

  /// Always makes one cycle through all places. A cycle of fifteen is an even permutation, so the board can be solved,
  /// which after an ordinary shuffle it could only half of the time.
  template <class T>
  static void ShuffleArray(std::vector<T>& array) {
    for (int i = int(array.size()) - 1; i > 0; --i) std::swap(array[i], array[rng().below(i)]);
  }
  void AssegnaNumeri();
  /// Draws from 1 to 14 into the first slot that is 0, or replaces the first slot that already holds the draw.
  int GeneraNumero();
  /// Whether an even number of pairs stand in rising order.
  static bool checkSolvable(const std::vector<int>& list);

 protected:
  void onStart() override;
};

}  // namespace calm
