#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// The components that a system visits once a frame, in the order in which they joined. One joins when it is
/// enabled and drops out by itself once it is hidden, disabled or destroyed.
template <class T>
class Roster {
 public:
  void join(Component& owner, T& member) {
    const Ref<Component> handle = &owner;
    if (std::ranges::find(entries_, handle, &Entry::owner) == entries_.end()) entries_.push_back({handle, &member});
  }

  /// `visit` may run game code; whoever joins meanwhile is visited too.
  template <class Visit>
  void each(std::string_view during, Visit visit) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry entry = entries_[i];
      if (entry.active()) dispatch(entry.owner.get(), during, [&] { visit(*entry.member); });
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.active(); });
  }

 private:
  struct Entry {
    Ref<Component> owner;
    T* member;

    bool active() const { return owner && owner->isActive(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace calm
