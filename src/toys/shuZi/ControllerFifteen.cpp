/*
 * Shuffles the numbers once when the board starts, then turns on, for each tile, the picture whose
 * name carries its number, and turns the others off. The shuffle has to come first, because the
 * pictures are chosen from the list as it stands at that moment. Both lists are read with at(), so
 * one shorter than the tiles throws.
 */
#include "toys/shuZi/ControllerFifteen.h"

namespace calm {

CALM_COMPONENT(ControllerFifteen) { FIELDS(cubetti, nums, distanza, start, numeri); }

namespace {

// Gives "7" for "num_7" and for "num_7_b". A name without an underscore comes back whole, because
// npos + 1 is 0 and nothing is cut off.
std::string_view secondField(std::string_view name) {
  name.remove_prefix(name.find('_') + 1);
  return name.substr(0, name.find('_'));
}

}  // namespace

void ControllerFifteen::onStart() {
  ShuffleArray(numeri);
  AssegnaNumeri();
}

void ControllerFifteen::AssegnaNumeri() {
  for (std::size_t i = 0; i < cubetti.size(); ++i) {
    const std::string number = std::to_string(numeri.at(i));
    for (const Ref<Object>& picture : nums.at(i)->children()) picture->setActive(secondField(picture->name) == number);
  }
}

int ControllerFifteen::GeneraNumero() {
  const auto draw = [] { return rng().between(1, kTiles - 1); };
  int number = draw();
  const auto slot = std::ranges::find_if(numeri, [number](int held) { return held == 0 || held == number; });
  if (slot == numeri.end()) return number;
  while (number == *slot) number = draw();
  return *slot = number;
}

bool ControllerFifteen::checkSolvable(const std::vector<int>& list) {
  std::ptrdiff_t risingPairs = 0;
  for (auto first = list.begin(); first != list.end(); ++first) {
    risingPairs += std::count_if(first + 1, list.end(), [first](int later) { return *first < later; });
  }
  const bool even = risingPairs % 2 == 0;
  Log::info("{}", even ? "It's Solvable" : "NOO");
  return even;
}

}  // namespace calm
