#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// Places the active children in rows from the top-left, at the end of every frame.
class LayoutGroup : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Column;
  /// Left, bottom, right, top.
  Vec4 padding;
  Vec2 spacing;
  /// Where the children sit in the room left over: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 align{0.5f, 1};
  /// A grid gives every child this size, in `columns` columns (0 for as many as fit).
  Vec2 cellSize{100};
  int columns = 0;
  /// Makes the object as wide, or as high, as its children need.
  bool fitWidth = false, fitHeight = false;

  /// Lays out at once, for code that needs the result before the frame ends.
  void arrange();

 protected:
  void onEnable() override;
  void onDisable() override;
};
CALM_ENUM(LayoutGroup::Flow, Row, Column, Grid);

/// Keeps the object as large as its graphic wants to be.
class SizeFitter : public Component {
 public:
  bool width = true, height = true;

 protected:
  void onLateUpdate() override;
};

}  // namespace calm
