/*
 * Turns each frame's touches and the hovering mouse into pointer events on scene objects.
 * Registered sources list what lies under a point, hitsAt() sorts the hits, and a Tracker for each
 * touch id sends enter, down, drag, up, click and exit to the handlers it finds from the top hit
 * upwards. A Tracker keeps its handlers from press to release, so later events reach them wherever
 * the finger has gone.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace calm {
namespace {

/// A fast finger is sampled this often along its way, for enter and exit.
constexpr float kSweepPixels = 40;
// Limits the picking done for one jump: beyond 1960 pixels the samples lie more than kSweepPixels
// apart.
constexpr int kMostSweepSamples = 48;
constexpr int kHoveringMouse = -1;

Ref<Object> selectedObject;

// A function's static is built on first use, so Sources at file scope in other files can register
// whatever the order of static initialization.
auto& sources() {
  static std::vector<void (*)(Vec2, std::vector<PointerHit>&)> all;
  return all;
}

PointerHit topHit(Vec2 point) {
  const auto hits = Pointer::hitsAt(point);
  return hits.empty() ? PointerHit{} : hits.front();
}

/// The object, or its nearest ancestor, that has an active component of one of the interfaces.
template <class... Handlers>
Ref<Object> handlerAbove(Ref<Object> object) {
  // An object whose matching components are all inactive is passed over, and the search goes on to
  // its parent.
  for (; object; object = object->parent()) {
    for (const auto& component : object->ownComponents()) {
      if (component->isActive() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
    }
  }
  return {};
}

// An empty object is allowed and gets nothing, so callers need not check whether a handler was
// found. Activity is tested just before each call, since an earlier handler may have switched a
// later one off.
template <class Handler>
void deliver(Ref<Object> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  for (Ref<Handler> handler : object->getAll<Handler>()) {
    const Ref<Component> component = handler.template as<Component>();
    if (component && component->isActive())
      dispatch(component.get(), "a pointer event", [&] { (*handler.*method)(event); });
  }
}

/// Follows one finger, or the hovering mouse.
class Tracker {
 public:
  void follow(const Touch& touch) {
    event_.id = touch.id;
    event_.delta = touch.delta;
    const int samples = std::min(int(length(touch.delta) / kSweepPixels), kMostSweepSamples);
    // Visits the points between the old and new position, oldest first. A delta of 100 pixels
    // gives 2 samples, at one third and two thirds of the way.
    for (int i = samples; i > 0; --i) hover(touch.position - touch.delta * (float(i) / float(samples + 1)));
    // Must come after the sweep and before the phases below, which read the final position and hit
    // from event_.
    hover(touch.position);
    if (touch.phase == TouchPhase::Began) press();
    if (touch.delta != Vec2(0)) drag();
    if (touch.lifted()) release(touch.phase == TouchPhase::Ended);
  }

  void followMouse() {
    event_.id = kHoveringMouse;
    if (Input::pointer() == event_.position && Input::wheel() == 0) return;
    hover(Input::pointer());
    event_.wheel = Input::wheel();
    if (event_.wheel != 0) deliver(handlerAbove<WheelHandler>(event_.over.object), &WheelHandler::onWheel, event_);
  }

  void enter(Ref<Object> object) {
    std::vector<Ref<Object>> chain;
    for (; object; object = object->parent()) chain.push_back(object);
    // hovered_ is replaced before any handler runs. Objects in both chains hear nothing: going
    // from one button to another in the same panel, the buttons get exit and enter but the panel
    // neither.
    const auto before = std::exchange(hovered_, chain);
    for (Ref<Object> left : before) {
      if (!std::ranges::count(chain, left)) deliver(left, &HoverHandler::onPointerExit, event_);
    }
    for (Ref<Object> entered : chain) {
      if (!std::ranges::count(before, entered)) deliver(entered, &HoverHandler::onPointerEnter, event_);
    }
  }

 private:
  void hover(Vec2 point) {
    event_.position = point;
    event_.over = topHit(point);
    enter(event_.over.object);
  }

  void press() {
    event_.pressPosition = event_.position;
    event_.pressed = event_.over;
    event_.dragging = false;
    pressed_ = handlerAbove<PressHandler>(event_.over.object);
    clicked_ = handlerAbove<ClickHandler>(event_.over.object);
    dragged_ = handlerAbove<DragHandler>(event_.over.object);
    // Cleared before the down is delivered, so that a handler can select its own object in
    // onPointerDown().
    Pointer::select({});
    deliver(pressed_, &PressHandler::onPointerDown, event_);
  }

  void drag() {
    if (!dragged_) return;
    if (!event_.dragging) {
      // Measured from where the finger came down, not from the last frame, so slow movement adds
      // up to a drag too.
      if (distance(event_.position, event_.pressPosition) < float(Pointer::dragThreshold)) return;
      event_.dragging = true;
      deliver(dragged_, &DragHandler::onBeginDrag, event_);
      // A list that starts to scroll takes the finger from the button that it came down on.
      if (clicked_ != dragged_) clicked_ = {};
      // The exchange empties pressed_, so release() does not send a second up.
      if (pressed_ != dragged_) deliver(std::exchange(pressed_, {}), &PressHandler::onPointerUp, event_);
    }
    deliver(dragged_, &DragHandler::onDrag, event_);
  }

  void release(bool mayClick) {
    deliver(pressed_, &PressHandler::onPointerUp, event_);
    // A canceled touch still gets its up and end of drag, but no click.
    if (mayClick && clicked_ == handlerAbove<ClickHandler>(event_.over.object)) {
      deliver(clicked_, &ClickHandler::onClick, event_);
    }
    if (event_.dragging) deliver(dragged_, &DragHandler::onEndDrag, event_);
    enter({});
  }

  PointerEvent event_;
  std::vector<Ref<Object>> hovered_;
  Ref<Object> pressed_, clicked_, dragged_;
};

std::array<Tracker, Input::kMaxTouches> fingers;
Tracker mouse;

const FrameHook pointing(Phase::Pointer, [] {
  if (Input::mouseInUse() && Input::touches().empty()) {
    mouse.followMouse();
  } else {
    mouse.enter({});
  }
  // Ids index the array, so they must stay below kMaxTouches. The mouse has left its objects by
  // now, before a finger enters them.
  for (const Touch& touch : Input::touches()) fingers[touch.id].follow(touch);
});

}  // namespace

namespace Pointer {

Source::Source(void (*pick)(Vec2, std::vector<PointerHit>&)) { sources().push_back(pick); }

std::vector<PointerHit> hitsAt(Vec2 screenPoint) {
  std::vector<PointerHit> hits;
  for (auto* pick : sources()) pick(screenPoint, hits);
  // Sorts in descending order: overlay hits first, then higher camera order, layer and sorting
  // order. Distance is negated so that nearer wins, as -2 is greater than -5. Stability keeps ties
  // in the order their source gave.
  std::ranges::stable_sort(hits, std::greater(), [](const PointerHit& hit) {
    return std::tuple(!hit.camera, hit.camera ? hit.camera->order : 0, hit.sortingLayer, hit.sortingOrder,
                      -hit.distance);
  });
  return hits;
}

bool isOverUi(Vec2 screenPoint) { return std::ranges::any_of(hitsAt(screenPoint), &PointerHit::isUi); }
Ref<Object> selected() { return selectedObject; }
void select(Ref<Object> object) { selectedObject = object; }

}  // namespace Pointer

CALM_COMPONENT(PointerEvents) { FIELDS(down, up, click, enter, exit, beginDrag, drag, endDrag); }

}  // namespace calm
