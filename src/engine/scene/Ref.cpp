/*
 * Gives every Living a slot and a generation when it is built and raises the generation when its
 * life ends, which turns the older handles dead at once.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace calm {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations, free;
};

Slots& slots() {
  // Never destroyed: static handles are still asked during exit.
  static Slots& instance = *new Slots;
  return instance;
}

}  // namespace

Living::Living() {
  auto& [generations, free] = slots();
  if (free.empty()) {
    free.push_back(std::uint32_t(generations.size()));
    generations.push_back(1);
    // Growing the vector may move its numbers, and alive() reads them through this pointer.
    Life::generations = generations.data();
  }
  life_ = {free.back(), generations[free.back()]};
  free.pop_back();
}

Living::~Living() { endLife(); }

void Living::endLife() {
  // The destructor comes here again after an earlier end; a slot freed twice would serve two
  // objects.
  if (!alive()) return;
  ++slots().generations[life_.slot];
  slots().free.push_back(life_.slot);
}

void throwEmpty(const std::type_info& pointerType) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("used an empty or dead ") + (name ? name.get() : pointerType.name()));
}

}  // namespace calm
