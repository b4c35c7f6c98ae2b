#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace calm {

/// Shared by all loops, so that nested ones use no more threads than there are cores.
inline std::atomic<int> spareThreads = int(std::thread::hardware_concurrency()) - 1;

/// Calls `work(index)`, which must not throw, for every index below `count`.
template <class Work>
void inParallel(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  auto help = [&] {
    for (std::size_t index; (index = next++) < count;) work(index);
    ++spareThreads;
  };
  std::vector<std::jthread> helpers;
  for (std::size_t index; (index = next++) < count;) {
    for (int spare = spareThreads; spare > 0 && index + 1 + helpers.size() < count;) {
      if (spareThreads.compare_exchange_weak(spare, spare - 1)) helpers.emplace_back(help);
    }
    work(index);
  }
}

}  // namespace calm
