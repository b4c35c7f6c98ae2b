/*
 * Decides once, when a drag begins, whether it runs along an axis this view scrolls, and keeps the
 * answer in routeToParent until the drag ends, so that a whole drag goes either to ScrollView or
 * to the handlers above.
 */
#include "shell/widgets/UScrollRect.h"

namespace calm {

CALM_COMPONENT(UScrollRect) { BASE(ScrollView); }

void UScrollRect::onBeginDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.delta);
  // Both comparisons are strict, so an exact diagonal stays here.
  routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
  if (!routeToParent) return ScrollView::onBeginDrag(event);
  DoForParents<DragHandler>([&](DragHandler& handler) { handler.onBeginDrag(event); });
}

void UScrollRect::onDrag(const PointerEvent& event) {
  if (!routeToParent) return ScrollView::onDrag(event);
  DoForParents<DragHandler>([&](DragHandler& handler) { handler.onDrag(event); });
}

void UScrollRect::onEndDrag(const PointerEvent& event) {
  if (!std::exchange(routeToParent, false)) return ScrollView::onEndDrag(event);
  DoForParents<DragHandler>([&](DragHandler& handler) { handler.onEndDrag(event); });
}

}  // namespace calm
