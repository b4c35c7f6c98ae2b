/*
 * Drags a row of items with the pointer and settles it with one of them at the row's starting
 * place. onUpdate() turns the pointer's state into press(), drag() and release(); press() records
 * where the pointer and the row stood, and drag() measures from there. follow() moves the row and
 * keeps the neighbour being pulled in as targetIndex, which release() settles on if the drag went
 * far enough. SetScrollIndex() ends each settle with both indices equal.
 */
#include "shell/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"

namespace calm {

CALM_COMPONENT(widgets::ScrollView) {
  FIELDS(viewCamera, haveExpendSlot, itemRoot, items, margin, marginLock, scrollSensitivity);
  FIELDS(bounceBackSpeed, bounceBackRate, defaultDirection, currentIndex);
  FIELDS(targetObject, messageScrollBegin, messageScroll, messageScrollEnd);
}

namespace widgets {
namespace {

/// The cosine of the widest angle to the row at which a drag still moves it.
constexpr float kLeastAlignment = 0.5f;
/// How well the row follows a drag that leads away from every item.
constexpr float kResistedRate = 0.5f;
constexpr float kExpendSlotDrop = 2, kHighRow = 10, kRowLift = 1;

}  // namespace

void ScrollView::onWake() {
  if (itemRoot->parent() != object()) Log::warning("Item Root's Parent must be ScrollView!!!");
  if (itemRoot->localScale() != Vec3(1)) Log::warning("Item Root's LocalScale must be Vector3.one!!!");
  for (const Ref<Object>& item : items) {
    if (item->parent() != itemRoot) Log::warning("Scroll Items Root's Parent must be ItemRoot!!!");
  }
  if (!viewCamera) viewCamera = Camera::main();
  initPosition = itemRoot->localPosition();
}

void ScrollView::onUpdate() {
  if (Time::scale() == 0 || Time::delta() == 0 || !viewCamera->isActive() || !get<Collider>()->enabled()) return;
  if (Input::pressed() && !std::exchange(buttonDown, true)) press();
  if (Input::held() && !Input::released() && buttonDown) drag();
  if (Input::released() && std::exchange(buttonDown, false)) release();
}

std::optional<Vec3> ScrollView::pointerOnScroller() const {
  const std::optional<RayHit> hit = Physics::raycast(viewCamera->screenRay(Input::pointer()));
  if (!hit || hit->object != object()) return {};
  return hit->point;
}

void ScrollView::press() {
  const std::optional<Vec3> point = pointerOnScroller();
  if (!point) return;
  // Completing a running settle sends its end message before the new begin, and lets rootPosition
  // below be read from a row at rest.
  settling.complete();
  marginLock = true;
  downPosition = *point;
  rootPosition = itemRoot->localPosition();
  notify(messageScrollBegin, onScrollBegin);
}

void ScrollView::drag() {
  const std::optional<Vec3> point = pointerOnScroller();
  if (!point) return;
  currentPosition = *point;
  const Vec3 pull(Vec2(currentPosition - downPosition) * scrollSensitivity, 0);
  if (pull == Vec3()) return;
  if (marginLock) {
    // The margin delays the start but is not subtracted: past a margin of 0.1, a pull of 0.2 moves
    // the row by the whole 0.2.
    if (glm::length(pull) <= margin) return;
    notify(messageScroll, onScroll);
    marginLock = false;
  }
  if (!items.empty()) follow(pull);
}

int ScrollView::neighbourPulledIn(Vec3 pull) const {
  const int last = int(items.size()) - 1;
  // Tested first so that a single item yields 0, its own index, which follow() takes as having no
  // neighbour.
  if (currentIndex == 0) return std::min(1, last);
  if (currentIndex == last) return last - 1;
  auto agreement = [&](int index) {
    // With items at x 0, 1 and 2, the middle one current and a pull to the left, the next item
    // scores 0 and the previous one 2, so the next is chosen.
    return glm::length(normalized(itemAt(index) - itemAt(currentIndex)) + normalized(pull));
  };
  // Dragging towards the next item's side brings the previous one in.
  return agreement(currentIndex + 1) > agreement(currentIndex - 1) ? currentIndex - 1 : currentIndex + 1;
}

void ScrollView::follow(Vec3 pull) {
  // Without items SetScrollIndex() leaves the index at -1, on which itemAt() would throw once
  // items are added.
  currentIndex = std::clamp(currentIndex, 0, int(items.size()) - 1);
  targetIndex = neighbourPulledIn(pull);
  Vec3 axis = itemAt(currentIndex) - itemAt(targetIndex);
  if (targetIndex == currentIndex) {
    axis = Vec3(defaultDirection, 0);
    if (glm::dot(axis, pull) > 0) axis = -axis;
  }
  const float alignment = glm::dot(normalized(axis), normalized(pull));
  if (std::abs(alignment) < kLeastAlignment) return;

  // At the first item of a row that runs to the right, a pull of 0.6 to the right has an alignment
  // of -1 and moves the row by 0.3.
  const float rate = alignment >= 0 ? alignment : alignment * kResistedRate;
  itemRoot->setLocalPosition(rootPosition + normalized(axis) * rate * glm::length(pull));
  if (rate <= 0 || glm::length(pull) <= glm::length(axis)) return;
  SetScrollIndex(targetIndex, 0);
  // The neighbour is now current, so the drag is counted anew from here and can go on to the item
  // after it.
  downPosition = currentPosition;
  rootPosition = itemRoot->localPosition();
}

void ScrollView::release() {
  if (items.empty()) return;
  const Vec3 axis = itemAt(currentIndex) - itemAt(targetIndex);
  const Vec3 pull = (currentPosition - downPosition) * scrollSensitivity;
  const bool farEnough = glm::dot(axis, pull) > 0 && glm::length(pull) > glm::length(axis) * bounceBackRate;
  const int index = farEnough ? targetIndex : currentIndex;
  // The settling time grows with the square root of the way left: 0.7 units at a speed of 1 take
  // about 0.84 seconds.
  const float distance = glm::length(itemRoot->localPosition() - initPosition + itemAt(index));
  SetScrollIndex(index, bounceBackSpeed > 0 ? std::sqrt(distance) / bounceBackSpeed : 0);
}

void ScrollView::SetScrollIndex(int index, float time) {
  settling.complete();
  index = std::min(int(items.size()) - 1, index);
  if (index != currentIndex) notify(messageScroll, onScroll);
  currentIndex = targetIndex = index;
  if (items.empty()) return;
  if (time > 0) {
    settling = widgetTweens.moveLocal(itemRoot, settledPosition(), time).ease(Ease::InOutCubic).ownedBy(this);
    settling.onComplete([this] { ScrollEnd(); });
  } else {
    itemRoot->setLocalPosition(settledPosition());
    ScrollEnd();
  }
}

Vec3 ScrollView::settledPosition() const {
  // The row and its items move together, so this difference is the same wherever a drag has left
  // the row.
  Vec3 position = initPosition + itemRoot->position() - items.at(currentIndex)->position();
  if (haveExpendSlot) position.y -= kExpendSlotDrop;
  if (position.x >= 0 && (position.y > kHighRow || currentIndex >= 1)) position.y += kRowLift;
  return position;
}

void ScrollView::notify(const std::string& message, const Callback& callback) {
  const Ref<Object> sender = object();
  if (targetObject && !message.empty()) targetObject->send(message, Argument::of(sender));
  if (callback) callback(*this);
}

}  // namespace widgets
}  // namespace calm
