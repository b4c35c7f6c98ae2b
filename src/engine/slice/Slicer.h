#pragma once

#include "engine/render/Renderer.h"

// Cutting sprites in the world along straight strokes. A thing that can be cut has a Sliceable, a convex
// PolygonCollider2D, a SlicedSprite and usually a Body2D; a SpriteSlicer anywhere lets the finger do the cutting.
namespace calm {

/// A straight cut from one edge of an outline to the other. The piece lies to its left.
struct Cut {
  Vec2 from, to;
  CALM_RECORD(from, to);

  Vec2 inward() const { return normalized(Vec2(from.y - to.y, to.x - from.x)); }
  /// Negative on the side that is cut away.
  float depthOf(Vec2 point) const { return glm::dot(point - from, inward()); }
};

/// A sprite less what its cuts have taken away. Borders and flipping are not used.
class SlicedSprite : public Renderer, public Tintable {
 public:
  Asset<Sprite> sprite;
  /// A round cross-section that fills its picture. Every cut shows it, as if turned a little towards the viewer.
  Asset<Sprite> cutFace;
  /// A face's width for its length.
  float faceOpening = 0.48f;
  Color color;
  float pixelsPerUnit = 100;
  /// Thrown on what lies behind, along the world's axes.
  Color shadow{0, 0, 0, 0};
  Vec2 shadowOffset;
  /// In the object's space, oldest first.
  std::vector<Cut> cuts;

  Bounds bounds() const override;
  void paint(Painter& painter) override;
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }

 private:
  Rect area() const;
  void paintSkin(Painter& painter, Color tint) const;
  void paintFace(Painter& painter, const Cut& cut, Color tint, bool onlyBeyondSkin) const;
};

struct Slice {
  /// Where the blade went in and came out, in the world.
  Vec2 entry, exit;
  /// To the left and to the right of the stroke.
  std::array<Ref<Object>, 2> pieces;
};

/// The nearest one at or above a cut object is told.
struct SliceHandler {
  virtual void onSliced(const Slice& slice) = 0;
};

class Sliceable : public Component {
 public:
  /// Cuts along a stroke in the world that covers at least half of its line's way through.
  /// The two pieces are copies of the object beside it, with its motion and with 1 and 2 after its name; the object
  /// itself is destroyed at once.
  std::optional<Slice> slice(Vec2 from, Vec2 to);

 private:
  friend Declaration<Sliceable>;

  Ref<Object> makePiece(const Cut& cut, int number) const;

  /// The outline before the first cut.
  std::vector<Vec2> uncut_;
};

/// When the finger lifts, cuts every Sliceable between the press and the release; until then it shows that line.
/// Of several, only the current one acts.
class SpriteSlicer : public Renderer {
 public:
  enum class Type { Linear, Off };

  /// Of the active ones, the one enabled last.
  static Ref<SpriteSlicer> current();

  Type sliceType = Type::Linear;
  /// Whether the pieces are pushed away from the cut, and by what impulse.
  bool addForce = true;
  float force = 1;
  Color lineColor;
  float lineWidth = 0.22f;

  SpriteSlicer() { sortingOrder = 50; }
  Bounds bounds() const override;
  void paint(Painter& painter) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  /// From the press to the pointer, on this object's plane; nothing when this slicer is not the one to act.
  std::optional<Cut> stroke() const;
};
CALM_ENUM(SpriteSlicer::Type, Linear, Off);

}  // namespace calm
