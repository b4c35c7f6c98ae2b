/*
 * Moves the content by changing its anchored position, from drags, the wheel, inertia, scroll bars
 * or code. range() gives the positions at which the content still covers the window, and the other
 * methods clamp, spring or convert to fractions against it. While a finger drags, onLateUpdate
 * only measures the speed; after the release coast() uses that speed up. The bars are then set
 * silently, so following the content does not call back into setFraction().
 */
#include "engine/ui/ScrollView.h"

namespace calm {
namespace {

constexpr float kStretchPixels = 420;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kWheelCatchUpPerSecond = 16;
constexpr float kSpeedMemoryPerSecond = 20;
constexpr float kRestingPixelsPerSecond = 4;

/// The further the content is pulled past its end, the less it follows.
float stretched(float beyond) { return beyond / (1 + std::abs(beyond) / kStretchPixels) * 0.6f; }

}  // namespace

// The low end lines up the top-right corners, the high end the bottom-left ones. Content 2000 high
// in a window of 600, both anchored and pivoted at the top, ranges from 0 to 1400.
Rect ScrollView::range() const {
  const Ref<Object> space = content->parent(), window = viewport ? viewport : space;
  const auto inSpace = [&](Vec2 corner) {
    return window == space ? corner : Vec2(space->toLocal(window->toWorld({corner, 0})));
  };
  const Vec2 origin = Vec2(content->localPosition()) - content->anchoredPosition(), scale = content->localScale();
  Vec2 low = inSpace(window->rect().max()) - origin - content->rect().max() * scale;
  Vec2 high = inSpace(window->rect().min()) - origin - content->rect().min() * scale;
  for (const int axis : {0, 1}) {
    // Content that is smaller than the window rests on the side of its pivot.
    if (low[axis] > high[axis]) low[axis] = high[axis] = lerp(high[axis], low[axis], content->pivot()[axis]);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The position grows as the content moves up, so the fraction counts back from the far end: 1400
// of 1400 is 0, the bottom. With nothing to scroll it reports left and top.
Vec2 ScrollView::fraction() const {
  const Rect limits = range();
  const Vec2 travelled = limits.max() - content->anchoredPosition();
  return {limits.width > 0 ? travelled.x / limits.width : 0, limits.height > 0 ? travelled.y / limits.height : 1};
}

void ScrollView::setFraction(Vec2 fraction) {
  stop();
  // Mixing by axes() leaves the position on a locked axis as it was.
  content->setAnchoredPosition(mix(content->anchoredPosition(), range().max() - range().size() * fraction, axes()));
}

void ScrollView::stop() { velocity = wheelLeft_ = {}; }

void ScrollView::onWake() {
  if (horizontalBar) horizontalBar->changed.add(this, [this](float x) { setFraction({x, fraction().y}); });
  if (verticalBar) verticalBar->changed.add(this, [this](float y) { setFraction({fraction().x, y}); });
}

void ScrollView::onDisable() {
  dragging_ = false;
  stop();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
  // A second finger neither restarts nor steers a drag that is under way.
  if (std::exchange(dragging_, true)) return;
  stop();
  finger_ = event.id;
  // Taking off the delta gives the point before the move that began the drag, so that move counts
  // too.
  grabPoint_ = localPointAt(content->parent(), event.position - event.delta).value_or(Vec2());
  grabPosition_ = content->anchoredPosition();
}

void ScrollView::onDrag(const PointerEvent& event) {
  const auto point = localPointAt(content->parent(), event.position);
  if (!dragging_ || event.id != finger_ || !point) return;
  Vec2 position = grabPosition_ + *point - grabPoint_;
  const Vec2 inside = clamp(position, range().min(), range().max());
  if (edges == Edges::Clamped) position = inside;
  // Measured from the grab, not added up per event, so the resistance does not compound: 210
  // pixels past the end show as 210 / 1.5 * 0.6 = 84.
  if (edges == Edges::Elastic)
    position = inside + Vec2(stretched(position.x - inside.x), stretched(position.y - inside.y));
  content->setAnchoredPosition(mix(content->anchoredPosition(), position, axes()));
}

void ScrollView::onEndDrag(const PointerEvent& event) {
  if (event.id == finger_) dragging_ = false;
}

void ScrollView::onWheel(const PointerEvent& event) {
  const Vec2 push = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * pixelsPerNotch;
  const Vec2 here = content->anchoredPosition(), wanted = here + wheelLeft_ + push;
  velocity = {};
  // Holds the distance still to go, so quick notches add up, and clamping it here stops the wheel
  // at the end.
  wheelLeft_ = ((edges == Edges::Free ? wanted : clamp(wanted, range().min(), range().max())) - here) * axes();
}

void ScrollView::coast(float seconds) {
  // Below one pixel the rest is taken whole; otherwise the shrinking steps would never quite
  // arrive.
  const Vec2 wheelStep = length(wheelLeft_) < 1 ? wheelLeft_ : wheelLeft_ * clamp01(kWheelCatchUpPerSecond * seconds);
  wheelLeft_ -= wheelStep;
  Vec2 position = content->anchoredPosition() + wheelStep;
  const Rect limits = range();
  for (const int axis : {0, 1}) {
    if (axes()[axis] == 0) continue;
    float &at = position[axis], &speed = velocity[axis];
    const auto inside = [&] { return std::clamp(at, limits.min()[axis], limits.max()[axis]); };
    // Past an end the spring replaces inertia, starting from the speed the content already has.
    if (edges == Edges::Elastic && at != inside()) {
      const float end = inside();
      at = smoothDamp(at, end, speed, kSpringBackSeconds, seconds);
      if (std::abs(at - end) < 0.5f && std::abs(speed) * seconds < 0.5f) at = end, speed = 0;
      continue;
    }
    // The power makes the decay independent of the frame rate: 1000 pixels a second at a glide of
    // 0.135 is 135 after one second, in however many steps.
    speed = inertia && std::abs(speed) > kRestingPixelsPerSecond ? speed * std::pow(glide, seconds) : 0;
    at += speed * seconds;
    if (edges == Edges::Clamped && at != inside()) at = inside(), speed = 0;
  }
  content->setAnchoredPosition(position);
}

void ScrollView::onLateUpdate() {
  if (!content) return;
  const float seconds = Time::unscaledDelta();
  if (dragging_) {
    // At 60 frames a second each frame takes in a third of the newest speed, so one uneven frame
    // does not decide the throw.
    velocity = lerp(velocity, (content->anchoredPosition() - lastPosition_) / seconds, kSpeedMemoryPerSecond * seconds);
  } else {
    coast(seconds);
  }
  if (horizontalBar) horizontalBar->setValueSilently(fraction().x);
  if (verticalBar) verticalBar->setValueSilently(fraction().y);
  // Compares with the last frame, so movement from any source raises scrolled, once a frame at
  // most.
  if (std::exchange(lastPosition_, content->anchoredPosition()) != content->anchoredPosition()) scrolled(fraction());
}

CALM_COMPONENT(ScrollView) {
  FIELDS(content, viewport, horizontal, vertical, edges, inertia, glide, pixelsPerNotch, horizontalBar, verticalBar,
         velocity, scrolled);
  type.wakeOrder = -5;
}

}  // namespace calm
