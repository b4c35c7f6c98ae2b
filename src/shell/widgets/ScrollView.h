#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace calm::widgets {

/// A row of things in the world that is dragged over this object's collider and settles with one item at the row's
/// starting place. Templates call it "widgets::ScrollView", apart from the UI's scroll view.
class ScrollView : public Component {
 public:
  using Callback = std::function<void(ScrollView&)>;

  /// The main camera when empty.
  Ref<Camera> viewCamera;
  /// Lowers the settled row.
  bool haveExpendSlot = false;
  /// What moves: an unscaled child of this object, and the parent of the items.
  Ref<Object> itemRoot;
  std::vector<Ref<Object>> items;
  /// How far a drag goes before it scrolls.
  float margin = 0;
  float scrollSensitivity = 1;
  /// Not above 0, the row settles at once.
  float bounceBackSpeed = 1;
  /// The share of the way to the neighbour beyond which a released drag goes on to it.
  float bounceBackRate = 0.25f;
  /// The axis when there is no neighbour.
  Vec2 defaultDirection{1, 0};

  /// Gets the messages below, each with this object as its argument.
  Ref<Object> targetObject;
  std::string messageScrollBegin, messageScroll, messageScrollEnd;
  Callback onScrollBegin, onScroll, onScrollEnd;

  /// At once when `time` is not above 0.
  void SetScrollIndex(int index, float time);
  int GetScrollIndex() const { return currentIndex; }
  void ScrollEnd() { notify(messageScrollEnd, onScrollEnd); }

 protected:
  void onWake() override;
  void onStart() override { SetScrollIndex(currentIndex, 0); }
  void onUpdate() override;

 private:
  friend Declaration<ScrollView>;

  std::optional<Vec3> pointerOnScroller() const;
  void press();
  void drag();
  void follow(Vec3 pull);
  void release();
  int neighbourPulledIn(Vec3 pull) const;
  Vec3 itemAt(int index) const { return items.at(index)->localPosition(); }
  Vec3 settledPosition() const;
  void notify(const std::string& message, const Callback& callback);

  int currentIndex = 0, targetIndex = 0;
  bool buttonDown = false, marginLock = true;
  Vec3 initPosition, rootPosition, downPosition, currentPosition;
  Tween settling;
};

}  // namespace calm::widgets
