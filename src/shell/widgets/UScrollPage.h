#pragma once

#include "engine/ui/ScrollView.h"

namespace calm {

/// Turns the ScrollView on its object into a pager: the content's children, of equal width, stand side by side, and
/// after a drag the content glides until one of them is centred.
class UScrollPage : public Component, public DragHandler {
 public:
  enum class INDICATOR_POSITION { TOP, BOTTOM };
  using PageAction = std::function<void(int index, Ref<Object> page)>;

  int pageGap = 0;
  /// The share of the remaining way that the glide covers in a second.
  float transferSpeed = 10;
  /// A flick is faster than this many units a frame, and shorter than this many real seconds.
  float swipeMoveThreshold = 5, swipeTimeThreshold = 0.3f;

  /// A row of dots, one for each page, beside the view.
  bool useIndicator = false;
  float indicatorFromScroll = 10;
  INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
  Asset<Sprite> indicatorSelected, indicatorUnselected;

  PageAction onAppearPage, onDisappearPage;

  /// The page nearest to the centre; -1 when there is none.
  int CurrentIndex() const;
  /// Jumps there. An index out of range is ignored.
  void SetCurrentIndex(int index);
  int PageCount() const { return int(pages.size()); }
  void AddPage(Ref<Object> page);
  /// The page, now without a parent, is the caller's.
  Ref<Object> RemovePage(int index);
  /// Glides there.
  void MoveTo(int index);
  // These jump.
  void MoveNext() { SetCurrentIndex(CurrentIndex() + 1); }
  void MovePrev() { SetCurrentIndex(CurrentIndex() - 1); }

  void onBeginDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 protected:
  void onWake() override { Initialize(); }
  void onEnable() override;
  void onStart() override { InvalidatePages(); }
  void onUpdate() override;
  void onDisable() override;

 private:
  void Initialize();
  void adopt(Ref<Object> page);
  void ArrangePages();
  void InvalidateContentSize();
  int GetClosestIndex() const;
  void FastSwipe(float movementSec);
  std::vector<int> GetVisiblePageIndices() const;
  void InvalidatePages();
  void announce(const PageAction& action, const std::vector<int>& indices, const std::vector<int>& except) const;
  void BuildIndicator();
  void UpdateIndicator();
  Ref<Object> CreateIndicatorToggleGroup() const;
  Ref<Toggle> CreateIndicatorToggle() const;

  bool dragging = false;
  float downValue = 0;
  double pressTime = 0;
  int beginDragIndex = 0;
  Vec3 destination;
  Vec2 indicatorSize;
  Ref<ScrollView> scrollRect;
  Ref<Object> content, indicatorRoot;
  std::vector<int> visiblePages;
  std::vector<Ref<Object>> pages;
  std::vector<Ref<Toggle>> indicators;
};
CALM_ENUM(UScrollPage::INDICATOR_POSITION, TOP, BOTTOM);

}  // namespace calm
