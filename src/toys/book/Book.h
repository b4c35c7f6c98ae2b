#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace calm {

enum class FlipMode {
  /// A right page turns to the left: forward.
  RightToLeft,
  /// A left page turns back to the right.
  LeftToRight,
};
CALM_ENUM(FlipMode, RightToLeft, LeftToRight);

/// An open book of pictures whose pages turn with a curl. The finger pulls a bottom corner across; the page folds
/// along the line halfway between that corner and where it lay, two masks laid along that line cut the turning
/// page's two faces from the page beneath, and on release the page either finishes its turn or falls back.
///
/// It sits on the panel of the open book, whose middle is the middle of the spine. Points are in the panel's space.
class Book : public Component {
 public:
  bool isAnimating = false;
  bool isDraggingLeft = false, isDraggingRight = false;
  /// Empty for one unit a pixel.
  Ref<Canvas> canvas;
  Ref<Object> BookPanel;
  Asset<Sprite> background;
  std::vector<Asset<Sprite>> bookPages;
  bool interactable = true;
  bool enableShadowEffect = true;
  /// The right page of the open spread; the left one is the page before it.
  int currentPage = 0;
  Ref<Image> ClippingPlane, NextPageClip, Shadow, ShadowLTR, Left, Right, LeftNext, RightNext;
  /// The shade over the page beneath, laid along the fold on the page beneath while a page turns; may be empty.
  Ref<Object> CastShadow;
  Event<> OnFlip;
  /// The reach of a corner around the spine's foot, and of a page's diagonal from the spine's head.
  float radius1 = 0, radius2 = 0;
  /// The spine's foot and head, the turning corner, the book's bottom corners, and the point the corner follows.
  Vec3 sb, st, c, ebr, ebl, f;
  bool pageDragging = false;
  FlipMode mode = FlipMode::RightToLeft;
  Ref<Object> LeftTrans, RightTrans, ShadowTrans;
  bool oldPageDragging = false;

  int TotalPageCount() const { return int(bookPages.size()); }
  Vec3 EndBottomLeft() const { return ebl; }
  Vec3 EndBottomRight() const { return ebr; }
  float Height() const;

  void OnMouseDragRightPage();
  void OnMouseDragLeftPage();
  void OnMouseRelease();

  void DragRightPageToPoint(Vec3 point);
  void DragLeftPageToPoint(Vec3 point);
  void UpdateBookRTLToPoint(Vec3 point);
  void UpdateBookLTRToPoint(Vec3 point);
  /// Lays the turn out toward a point by the turn's direction.
  void UpdateBookToPoint(Vec3 point);
  void ReleasePage();
  void TweenForward();
  void TweenBack();
  void TweenTo(Vec3 to, float duration, Action onFinish);
  void Flip();
  void UpdateSprites();

  Vec3 Calc_C_Position(Vec3 follow);
  float Calc_T0_T1_Angle(Vec3 corner_c, Vec3 corner, Vec3& t1) const;
  float normalizeT1X(float t1x, Vec3 corner, Vec3 spineBottom) const;

  /// The pointer in the panel's space, z 0.
  Vec3 pointerPoint() const;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  Task runOut(Vec3 to, float duration, Action onFinish);
  void followFrom(Vec3 point) {
    finger_ = point;
    fingerVelocity_ = {};
  }
  void takeTurningFace();
  Ref<Object> panel() const { return BookPanel ? BookPanel : object(); }
  Vec3 toLocal(Vec3 world) const;
  Vec3 toWorld(Vec3 local) const;
  void place(const Ref<Image>& image, Vec3 local, float degrees) const;
  void show(const Ref<Image>& image, int page) const;

  /// Where the finger that holds the page is, and how fast it goes, in the panel's units a second.
  Vec3 finger_, fingerVelocity_;
  /// Lays the cast shade along the fold on the page beneath, which keeps it inside its own edges.
  void layCast(const Ref<Image>& beneath, Vec3 fold, float degrees) const;
};

/// Turns the pages of a book by itself, its corner along an arch from one bottom corner to the other.
class AutoFlip : public Component {
 public:
  FlipMode Mode = FlipMode::RightToLeft;
  /// Seconds a turn.
  float PageFlipTime = 1;
  float TimeBetweenPages = 1;
  float DelayBeforeStarting = 0;
  bool AutoStartFlip = true;
  /// The book on the same object when empty.
  Ref<Book> ControledBook;
  /// Steps a turn.
  int AnimationFramesCount = 40;
  bool isFlipping = false;

  void StartFlipping();
  void FlipRightPage();
  void FlipLeftPage();
  void PageFlipped() { isFlipping = false; }

 protected:
  void onStart() override;

 private:
  struct Path {
    float frameTime, xc, xl, h, dx;
    float y(float x) const { return -h * (x - xc) * (x - xc) / (xl * xl); }
  };
  Path path() const;
  Task flipAll();
  Task turn(bool forward, Path path);
};

}  // namespace calm
