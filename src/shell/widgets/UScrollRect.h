#pragma once

#include "engine/ui/ScrollView.h"

namespace calm {

/// A scroll view for use inside another: a drag along an axis that it does not scroll goes to its ancestors.
class UScrollRect : public ScrollView {
 public:
  /// Calls `action` with every active component of the kind T above this object, nearest first.
  template <class T>
  void DoForParents(const std::function<void(T&)>& action) const {
    for (Ref<Object> above = object()->parent(); above; above = above->parent()) {
      for (const Ref<Component>& component : above->getAll<Component>()) {
        if (const Ref<T> handler = component.as<T>(); handler && component->isActive()) action(*handler);
      }
    }
  }

  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 private:
  bool routeToParent = false;
};

}  // namespace calm
