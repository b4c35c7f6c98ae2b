/*
 * Turns presses, drags and typed keys into clicks, toggle states, slider values and edited text,
 * and shows them by scaling, activating or re-anchoring other objects. Clicks and drags change a
 * control only while usable() holds, so a group above can mute it. The setters store the new
 * state, compare it with the old and raise changed only on a difference. The squash of a button
 * and the caret of a text field are renewed frame by frame, apart from these events.
 */
#include "engine/ui/Controls.h"

#include "engine/input/Input.h"

namespace calm {
namespace {

// The spring that brings a released button back, with one small overshoot.
constexpr float kSquashStiffness = 900, kSquashDamping = 26;
constexpr float kSquashAtRest = 0.001f;

bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Drops the UTF-8 continuation bytes (10xxxxxx) and then their lead byte: C3 A9 goes as one
// character, not as half of one.
void dropLastCharacter(std::string& text) {
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

int characterCount(const std::string& text) {
  return int(text.size() - std::ranges::count_if(text, continuesCharacter));
}

}  // namespace

// A group vetoes only while it is itself enabled; the walk starts at the control's own object.
bool Control::usable() const {
  for (Ref<Object> above = object(); above; above = above->parent()) {
    const Ref<UiGroup> group = above->get<UiGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::onPointerDown(const PointerEvent&) {
  if (usable()) Pointer::select(object());
}

void Button::onPointerDown(const PointerEvent& event) {
  Control::onPointerDown(event);
  held_ = usable();
}

// Does not ask usable(), so a button that is disabled in mid-press still springs back.
void Button::onPointerUp(const PointerEvent&) { held_ = false; }

void Button::onClick(const PointerEvent&) {
  if (usable()) clicked();
}

void Button::onLateUpdate() {
  const float target = held_ ? pressedScale : 1;
  // The exact comparison works because settling stores the target itself and a speed of 0. From
  // then on the scale is left alone for others to animate.
  if (squash_ == target && squashSpeed_ == 0) return;
  const float seconds = std::min(Time::unscaledDelta(), Time::kFrame);
  // The new speed moves the squash in this same step. Damping of 26 is below the critical 2 *
  // sqrt(900) = 60, hence the overshoot; the capped step keeps the spring stable in a slow frame.
  squashSpeed_ += ((target - squash_) * kSquashStiffness - squashSpeed_ * kSquashDamping) * seconds;
  const bool settled = std::abs(target - squash_) + std::abs(squashSpeed_) * seconds < kSquashAtRest;
  if (settled) squashSpeed_ = 0;
  showSquash(settled ? target : squash_ + squashSpeed_ * seconds);
}

void Button::onDisable() {
  held_ = false;
  squashSpeed_ = 0;
  if (squash_ != 1) showSquash(1);
}

// With a rest scale of 2 and a squash of 0.93 it writes 1.86. If something else then writes 3,
// that differs from shownScale_ and becomes the new rest scale.
void Button::showSquash(float squash) {
  const Ref<Object> shown = face ? face : object();
  // Someone else may be animating the scale too; what they wrote last is the size at rest.
  if (squash_ == 1 || shown->localScale() != shownScale_) restScale_ = shown->localScale();
  squash_ = squash;
  shown->setLocalScale(shownScale_ = restScale_ * squash);
}

void Toggle::onLoaded() {
  if (mark) mark->setActive(isOn_);
}

void Toggle::setOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  onLoaded();
  // Only switching on visits the group, so the nested setOn(false) calls go no deeper. Their
  // events come before this toggle's own.
  if (on && group) {
    for (Ref<Toggle> other : group->getAllBelow<Toggle>(true)) {
      if (other && other != this && other->group == group) other->setOn(false);
    }
  }
  changed(on);
}

void Toggle::onClick(const PointerEvent& event) {
  // In a group a click on the lit toggle keeps it on, so clicking cannot leave the group empty.
  // Without a group it flips.
  if (usable()) setOn(group || !isOn_);
  Button::onClick(event);
}

void Slider::setValueSilently(float value) {
  // The bounds are sorted because std::clamp is undefined when low exceeds high; min may be
  // greater than max.
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, std::min(min, max), std::max(min, max));
  // Relies on the order of the enum: both horizontal directions come before BottomToTop.
  const int axis = direction >= Direction::BottomToTop;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // Measured from the left or bottom: 2 of 0 to 8, right to left, lies at 0.75, and the fill then
  // spans 0.75 to 1.
  const float at = reversed ? inverseLerp(max, min, value_) : inverseLerp(min, max, value_);
  const auto span = [axis](Ref<Object> part, float from, float to) {
    Vec2 low = part->anchorMin(), high = part->anchorMax();
    low[axis] = from;
    high[axis] = to;
    part->setAnchors(low, high);
  };
  if (handle) span(handle, at, at);
  if (fill) span(fill, reversed ? at : 0, reversed ? 1 : at);
}

void Slider::setValue(float value) {
  const float before = value_;
  setValueSilently(value);
  if (value_ != before) changed(value_);
}

void Slider::onPointerDown(const PointerEvent& event) {
  Control::onPointerDown(event);
  const int axis = direction >= Direction::BottomToTop;
  // A handle that is taken off-centre does not jump under the finger.
  const auto onHandle = handle ? localPointAt(handle, event.position) : std::nullopt;
  const bool taken =
      onHandle && (*onHandle)[axis] >= handle->rect().min()[axis] && (*onHandle)[axis] <= handle->rect().max()[axis];
  // Taken 10 pixels off its centre, the handle stays 10 pixels off during the drag. A press
  // elsewhere has no offset and brings the handle to the finger.
  grabOffset_ = taken ? event.position - screenPointOf(handle) : Vec2(0);
  onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
  const Ref<Object> track = handle ? handle->parent() : object();
  const auto point = localPointAt(track, event.position - grabOffset_);
  if (!usable() || !point) return;
  const int axis = direction >= Direction::BottomToTop;
  const float at = inverseLerp(track->rect().min()[axis], track->rect().max()[axis], (*point)[axis]);
  setValue(direction == Direction::RightToLeft || direction == Direction::TopToBottom ? lerp(max, min, at)
                                                                                      : lerp(min, max, at));
}

void TextField::setText(std::string text) {
  while (maxLength > 0 && characterCount(text) > maxLength) dropLastCharacter(text);
  // Compared after trimming, so typing into a full field raises no event.
  if (std::exchange(text_, text) == text) return;
  show();
  changed(text_);
}

void TextField::show() {
  const bool caret = editing_ && std::fmod(Time::unscaledNow(), 1) < 0.5;
  if (label) label->text = text_ + (caret ? "|" : "");
  if (placeholder) placeholder->setActive(text_.empty() && !editing_);
}

void TextField::onUpdate() {
  // Deselecting comes first, so the next line already sees the end of editing and no line break is
  // added.
  if (editing_ && Input::keyPressed("Return") && !multiLine) Pointer::select({});
  const bool wasEditing = std::exchange(editing_, Pointer::selected() == object());
  if (editing_) {
    std::string text = text_ + Input::typed() + (Input::keyPressed("Return") ? "\n" : "");
    if (Input::keyPressed("Backspace")) dropLastCharacter(text);
    setText(text);
  }
  show();
  if (wasEditing && !editing_) editingEnded(text_);
}

CALM_COMPONENT(Control) {
  FIELDS(interactable);
  type.wakeOrder = -5;
}

CALM_COMPONENT(Button) {
  BASE(Control);
  FIELDS(clicked, pressedScale, face);
}

CALM_COMPONENT(Toggle) {
  BASE(Button);
  FIELDS(mark, group, changed, isOn_);
  HANDLERS(setOn);
}

CALM_COMPONENT(Slider) {
  BASE(Control);
  FIELDS(direction, min, max, wholeNumbers, handle, fill, changed, value_);
  HANDLERS(setValue);
}

CALM_COMPONENT(TextField) {
  BASE(Control);
  FIELDS(label, placeholder, maxLength, multiLine, changed, editingEnded, text_);
  HANDLERS(setText);
}

}  // namespace calm
