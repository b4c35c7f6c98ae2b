#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A control is reached through a hittable graphic on its object or below it.
namespace calm {

class Control : public Component, public PressHandler {
 public:
  bool interactable = true;

  /// Interactable itself and in every group above.
  bool usable() const;
  void onPointerDown(const PointerEvent&) override;
};

class Button : public Control, public ClickHandler {
 public:
  Event<> clicked;
  /// While held, `face` (the button's own object when empty) shrinks to this fraction; it springs back after.
  float pressedScale = 0.93f;
  Ref<Object> face;

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onClick(const PointerEvent& event) override;

 protected:
  void onLateUpdate() override;
  void onDisable() override;

 private:
  void showSquash(float squash);

  bool held_ = false;
  float squash_ = 1, squashSpeed_ = 0;
  Vec3 restScale_, shownScale_;
};

class Toggle : public Button {
 public:
  /// Shown while the toggle is on.
  Ref<Object> mark;
  /// Toggles that name the same object here exclude each other, and must lie below it.
  Ref<Object> group;
  Event<bool> changed;

  bool isOn() const { return isOn_; }
  void setOn(bool on);
  void onClick(const PointerEvent& event) override;

 protected:
  void onLoaded() override;

 private:
  friend Declaration<Toggle>;
  bool isOn_ = false;
};

/// A value from `min` to `max`, chosen along the object's rectangle. The handle and the fill are placed by their
/// anchors in their parents.
class Slider : public Control, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float min = 0, max = 1;
  bool wholeNumbers = false;
  Ref<Object> handle, fill;
  Event<float> changed;

  float value() const { return value_; }
  void setValue(float value);
  void setValueSilently(float value);
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 protected:
  void onLoaded() override { setValueSilently(value_); }

 private:
  friend Declaration<Slider>;
  float value_ = 0;
  Vec2 grabOffset_;
};
CALM_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// Takes what is typed while it is the selected object.
class TextField : public Control {
 public:
  Ref<Text> label;
  /// Shown while the field is empty.
  Ref<Object> placeholder;
  /// In characters; 0 for no limit.
  int maxLength = 0;
  bool multiLine = false;
  Event<std::string> changed, editingEnded;

  const std::string& text() const { return text_; }
  void setText(std::string text);

 protected:
  void onLoaded() override { show(); }
  void onUpdate() override;

 private:
  friend Declaration<TextField>;
  void show();

  std::string text_;
  bool editing_ = false;
};

}  // namespace calm
