/*
 * Arranges the active children of an object in rows and can resize the object to fit them. Enabled
 * groups register in a shared list that the layout phase walks backwards, and arrange() also runs
 * at once on enabling. It first measures the rows, then sizes the object, then places the children
 * from the top down, because the placing needs the final rectangle.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"

namespace calm {
namespace {

std::vector<Ref<LayoutGroup>> groups;

const FrameHook arranging(Phase::Layout, [] {
  // Inner groups wake after outer ones, and their size must be known first.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) (*group)->arrange();
});

}  // namespace

void LayoutGroup::onEnable() {
  groups.emplace_back(this);
  arrange();
}

void LayoutGroup::onDisable() { std::erase(groups, this); }

void LayoutGroup::arrange() {
  auto items = object()->children();
  std::erase_if(items, [](Ref<Object> child) { return !child->activeSelf(); });
  const Vec2 margins(padding[0] + padding[2], padding[1] + padding[3]);
  const int count = int(items.size());
  // n cells have n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3. The small term keeps rounding from turning that into 2.
  const int fitting = int((object()->size().x - margins.x + spacing.x) / (cellSize.x + spacing.x) + 1e-3f);
  const int perRow = std::max(1, flow == Flow::Row      ? count
                                 : flow == Flow::Column ? 1
                                 : columns > 0          ? columns
                                                        : fitting);

  // Widths start one gap below zero to cancel the gap added before the first item. The count is
  // rounded up for a part-filled last row.
  std::vector<Vec2> rows((count + perRow - 1) / perRow, {-spacing.x, 0});
  for (int i = 0; i < count; ++i) {
    if (flow == Flow::Grid) items[i]->setSize(cellSize);
    Vec2& row = rows[i / perRow];
    row = {row.x + spacing.x + items[i]->size().x, std::max(row.y, items[i]->size().y)};
  }
  Vec2 block(0, rows.empty() ? 0 : -spacing.y);
  for (const Vec2& row : rows) block = {std::max(block.x, row.x), block.y + spacing.y + row.y};
  if (fitWidth || fitHeight) object()->setSize(mix(object()->size(), block + margins, glm::bvec2(fitWidth, fitHeight)));

  const Vec2 corner = object()->rect().min() + Vec2(padding) + (object()->size() - margins - block) * align;
  // Starts one gap above the block, which the first row's step down takes off again.
  Vec2 cursor(0, corner.y + block.y + spacing.y);
  for (int i = 0; i < count; ++i) {
    const Vec2 row = rows[i / perRow], size = items[i]->size();
    // A grid's last row stays in its columns.
    if (i % perRow == 0)
      cursor = {corner.x + (flow == Flow::Grid ? 0 : (block.x - row.x) * align.x), cursor.y - spacing.y - row.y};
    const Vec2 pivot = cursor + Vec2(0, (row.y - size.y) * align.y) + size * items[i]->pivot();
    items[i]->setLocalPosition({pivot, items[i]->localPosition().z});
    cursor.x += size.x + spacing.x;
  }
}

void SizeFitter::onLateUpdate() {
  object()->setSize(mix(object()->size(), get<Graphic>()->naturalSize(), glm::bvec2(width, height)));
}

CALM_COMPONENT(LayoutGroup) {
  FIELDS(flow, padding, spacing, align, cellSize, columns, fitWidth, fitHeight);
  type.wakeOrder = -5;
}

CALM_COMPONENT(SizeFitter) { FIELDS(width, height); }

}  // namespace calm
