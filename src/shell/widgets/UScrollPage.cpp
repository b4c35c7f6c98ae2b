/*
 * Keeps a row of pages in a ScrollView's content and brings one of them to the centre.
 * Initialize() takes over the content's children, and from then on a page's index is its place in
 * `pages`. MoveTo() and the end of a drag only choose `destination`, towards which onUpdate()
 * glides while no drag is under way; SetCurrentIndex() jumps there. Each scrolled event runs
 * InvalidatePages(), which compares the pages in view with those seen before, calls the page
 * callbacks and lights the nearest page's dot.
 */
#include "shell/widgets/UScrollPage.h"

namespace calm {
namespace {

/// Closer than this, in units, the glide has arrived and two edges only touch.
constexpr float kNegligible = 0.01f;

/// The content's position at which the page is centred.
Vec3 standingAt(Ref<Object> page) { return page->localPosition() * Vec3(-1, 1, 1); }

Rect GetWorldRect(Ref<Object> element) {
  const Rect local = element->rect();
  const Vec3 lowerLeft = element->toWorld({local.min(), 0}), upperLeft = element->toWorld({local.x, local.max().y, 0});
  return {lowerLeft.x, lowerLeft.y, glm::distance(upperLeft, element->toWorld({local.max(), 0})),
          glm::distance(lowerLeft, upperLeft)};
}

Ref<Object> createChild(const char* name, Ref<Object> parent, Vec2 size) {
  const Ref<Object> child = Object::create(name, parent);
  if (parent) child->layer = parent->layer;
  child->setSize(size);
  return child;
}

Ref<Object> CreateToggleImage(const char* name, const Asset<Sprite>& sprite, Ref<Object> parent) {
  const Ref<Object> picture = createChild(name, parent, sprite ? sprite->size : Vec2());
  picture->add<Image>([&](Image& image) {
    image.sprite = sprite;
    image.keepAspect = true;
  });
  return picture;
}

}  // namespace

CALM_COMPONENT(UScrollPage) {
  FIELDS(pageGap, transferSpeed, swipeMoveThreshold, swipeTimeThreshold);
  FIELDS(useIndicator, indicatorFromScroll, indicatorPosition, indicatorSelected, indicatorUnselected);
  HANDLERS(MoveTo, MoveNext, MovePrev);
}

void UScrollPage::Initialize() {
  scrollRect = get<ScrollView>();
  if (indicatorSelected) indicatorSize = indicatorSelected->size;
  if (!scrollRect->content) return Log::error("UScrollPage.Start : Content is null.");
  // The ScrollView's own glide and its pull at the edges would work against onUpdate().
  scrollRect->inertia = false;
  scrollRect->edges = ScrollView::Edges::Free;
  content = scrollRect->content;
  // Positions now count from the content's left edge and the view's centre, so a page at x 1200 is
  // centred when the content is at x -1200.
  content->setPivot({0, 0.5f});
  content->setAnchors(Vec2(0.5f), Vec2(0.5f));
  for (const Ref<Object>& page : content->children()) adopt(page);
  ArrangePages();
  BuildIndicator();
}

void UScrollPage::onEnable() {
  InvalidatePages();
  scrollRect->scrolled.add(this, [this](Vec2) { InvalidatePages(); });
}

void UScrollPage::onDisable() {
  // An onEndDrag() may not follow any more, and the flag left set would hold back the glide.
  dragging = false;
  if (scrollRect) scrollRect->scrolled.remove(this);
}

void UScrollPage::adopt(Ref<Object> page) {
  page->setPivot(Vec2(0.5f));
  page->setAnchors({0, 0.5f}, {0, 0.5f});
  pages.push_back(page);
}

void UScrollPage::ArrangePages() {
  // With a view and pages 800 wide and no gap, the pages stand at 400, 1200 and 2000.
  float x = object()->size().x / 2;
  for (const Ref<Object>& page : pages) {
    page->setAnchoredPosition({x, 0});
    x += page->size().x + pageGap;
  }
  InvalidateContentSize();
  SetCurrentIndex(GetClosestIndex());
}

void UScrollPage::InvalidateContentSize() {
  const Vec2 view = object()->size();
  if (!pages.empty()) return content->setSize({view.x / 2 + pages.back()->anchoredPosition().x, view.y});
  content->setAnchoredPosition({});
  content->setSize(view);
  // Otherwise onUpdate() would glide the empty content towards a page that is gone.
  destination = content->localPosition();
}

void UScrollPage::AddPage(Ref<Object> page) {
  // Worked out before adopt(), which makes the new page itself pages.back().
  const float x =
      pages.empty() ? object()->size().x / 2 : pages.back()->anchoredPosition().x + pages.back()->size().x + pageGap;
  page->setParent(content, false);
  adopt(page);
  page->setAnchoredPosition({x, 0});
  InvalidateContentSize();
  if (PageCount() == 1) SetCurrentIndex(0);
  BuildIndicator();
}

Ref<Object> UScrollPage::RemovePage(int index) {
  if (index < 0 || index >= PageCount()) {
    Log::error("UScrollPage.RemovePage : Out of index");
    return {};
  }
  const Ref<Object> page = pages[index];
  pages.erase(pages.begin() + index);
  page->setParent({}, false);
  ArrangePages();
  BuildIndicator();
  return page;
}

int UScrollPage::CurrentIndex() const {
  if (!content) Log::error("UScrollPage.CurrentIndex : Content is null.");
  return GetClosestIndex();
}

int UScrollPage::GetClosestIndex() const {
  auto distance = [this](Ref<Object> page) { return glm::distance(standingAt(page), content->localPosition()); };
  return pages.empty() ? -1 : int(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void UScrollPage::SetCurrentIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  MoveTo(index);
  content->setLocalPosition(destination);
}

// Throws std::out_of_range for a bad index, where SetCurrentIndex() ignores it; without pages it
// does nothing.
void UScrollPage::MoveTo(int index) {
  if (!pages.empty()) destination = standingAt(pages.at(index));
}

void UScrollPage::onUpdate() {
  if (dragging || !content || content->localPosition() == destination) return;
  // At a speed of 10 and 60 frames a second, each step covers a sixth of the way left, so 800
  // units become about 667. Such steps only come ever closer, so the last 0.01 is skipped, which
  // lets the equality test above end the glide.
  const Vec3 next = lerp(content->localPosition(), destination, transferSpeed * Time::delta());
  content->setLocalPosition(glm::distance(next, destination) < kNegligible ? destination : next);
}

void UScrollPage::onBeginDrag(const PointerEvent&) {
  dragging = true;
  beginDragIndex = CurrentIndex();
  downValue = content->localPosition().x;
  pressTime = Time::real();
}

void UScrollPage::onEndDrag(const PointerEvent&) {
  dragging = false;
  const auto seconds = float(Time::real() - pressTime);
  // A drag that has already brought another page nearest stops at that one, as a flick on top
  // would skip a page: 500 of 800 units in 0.2 s moves on by one page, not two.
  if (beginDragIndex == CurrentIndex() && seconds < swipeTimeThreshold) {
    FastSwipe(seconds);
  } else {
    MoveTo(CurrentIndex());
  }
}

void UScrollPage::FastSwipe(float movementSec) {
  // At 60 frames a second, 200 units to the left in 0.2 s make about -16.7 a frame, well past a
  // threshold of 5. A slower drag leaves `destination` as it was, and the content glides back to
  // it.
  const float unitsPerFrame = (content->localPosition().x - downValue) / movementSec * Time::delta();
  if (unitsPerFrame < -swipeMoveThreshold) MoveTo(std::min(PageCount() - 1, CurrentIndex() + 1));
  if (unitsPerFrame > swipeMoveThreshold) MoveTo(std::max(0, CurrentIndex() - 1));
}

std::vector<int> UScrollPage::GetVisiblePageIndices() const {
  const Rect view = GetWorldRect(object());
  // A neighbour whose edge lies on the view's edge overlaps it by 0 or a rounding error, and must
  // not count as visible.
  const Vec2 touching = glm::abs(Vec2(object()->worldScale())) * kNegligible;
  std::vector<int> visible;
  // The indices come out in ascending order, which the binary search in announce() relies on.
  for (int i = 0; i < PageCount(); ++i) {
    const Rect page = GetWorldRect(pages[i]);
    const Vec2 overlap = glm::min(view.max(), page.max()) - glm::max(view.min(), page.min());
    if (overlap.x > touching.x && overlap.y > touching.y) visible.push_back(i);
  }
  return visible;
}

void UScrollPage::InvalidatePages() {
  // visiblePages is replaced before the callbacks run, so a callback that scrolls is compared with
  // the new state and repeats nothing.
  const std::vector<int> now = GetVisiblePageIndices(), before = std::exchange(visiblePages, now);
  announce(onAppearPage, now, before);
  announce(onDisappearPage, before, now);
  UpdateIndicator();
}

void UScrollPage::announce(const PageAction& action, const std::vector<int>& indices,
                           const std::vector<int>& except) const {
  for (const int index : indices) {
    // The last page may have been removed since it came into view.
    if (action && index < PageCount() && !std::ranges::binary_search(except, index)) action(index, pages[index]);
  }
}

void UScrollPage::UpdateIndicator() {
  const int current = GetClosestIndex();
  for (int i = 0; i < std::ssize(indicators); ++i) indicators[i]->setOn(i == current);
}

void UScrollPage::BuildIndicator() {
  if (!useIndicator) return;
  if (!indicatorRoot) indicatorRoot = CreateIndicatorToggleGroup();
  while (indicators.size() < pages.size()) indicators.push_back(CreateIndicatorToggle());
  for (; indicators.size() > pages.size(); indicators.pop_back()) indicators.back()->object()->destroy();
  for (int i = 0; i < PageCount(); ++i) {
    // Three dots stand at -1.5, -0.5 and 0.5 times a dot's width, two at -1 and 0.
    indicators[i]->object()->setAnchoredPosition({indicatorSize.x * (i - PageCount() / 2.f), 0});
  }
  UpdateIndicator();
}

Ref<Object> UScrollPage::CreateIndicatorToggleGroup() const {
  // The row hangs beside the view and not in the content, so it stays put while the pages scroll.
  const Ref<Object> row = createChild("Indicators", object()->parent(), {});
  const float offset = object()->size().y / 2 + indicatorFromScroll;
  row->setAnchoredPosition(
      {0, object()->anchoredPosition().y + (indicatorPosition == INDICATOR_POSITION::TOP ? offset : -offset)});
  return row;
}

Ref<Toggle> UScrollPage::CreateIndicatorToggle() const {
  const Ref<Object> indicator = createChild("Indicator", indicatorRoot, indicatorSize);
  const Ref<Object> mark =
      CreateToggleImage("Mark", indicatorSelected, CreateToggleImage("Background", indicatorUnselected, indicator));
  // Built unlit; the UpdateIndicator() at the end of BuildIndicator() switches on the nearest
  // page's dot.
  mark->setActive(false);
  return indicator->add<Toggle>([&](Toggle& toggle) {
    toggle.interactable = false;
    toggle.mark = mark;
    toggle.group = indicatorRoot;
  });
}

}  // namespace calm
