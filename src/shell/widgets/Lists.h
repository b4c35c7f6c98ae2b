#pragma once

#include <any>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace calm {

/// A list whose Add drops the oldest entry once it is full.
template <class T>
class CircularQuene : public std::deque<T> {
 public:
  explicit CircularQuene(int maxCount) : MaxCount(maxCount) {}

  /// Lowering it drops nothing, and Add never drops more than one entry.
  int MaxCount;

  void Add(T variable) {
    this->push_back(std::move(variable));
    if (std::ssize(*this) > MaxCount) this->pop_front();
  }

  /// Takes the newest entry.
  T Pop() {
    if (this->empty()) throw std::out_of_range("the list is empty");
    T newest = std::move(this->back());
    this->pop_back();
    return newest;
  }
};

namespace ArrayListExtensions {

/// An empty element stays empty; one of another type throws std::bad_any_cast.
template <class T>
std::vector<std::optional<T>> ToList(const std::vector<std::any>& arrayList) {
  std::vector<std::optional<T>> list;
  list.reserve(arrayList.size());
  for (const std::any& element : arrayList) {
    list.push_back(element.has_value() ? std::optional<T>(std::any_cast<T>(element)) : std::nullopt);
  }
  return list;
}

}  // namespace ArrayListExtensions
}  // namespace calm
