#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/math/Random.h"

namespace calm {

/// Chooses among the takes of one sound so that no take follows itself: a sound that is heard often then never
/// stutters.
class Takes {
 public:
  /// A take other than the last one, at random; the only one, if there is one; none, if there are none.
  Asset<Clip> next(const std::vector<Asset<Clip>>& takes) {
    if (takes.empty()) return {};
    if (takes.size() == 1 || last_ >= takes.size()) {
      last_ = std::size_t(rng().below(int(takes.size())));
    } else {
      const std::size_t other = std::size_t(rng().below(int(takes.size()) - 1));
      last_ = other < last_ ? other : other + 1;
    }
    return takes[last_];
  }

 private:
  std::size_t last_ = std::size_t(-1);
};

}  // namespace calm
