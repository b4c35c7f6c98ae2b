/*
 * Turns the pages of an open book by folding a page image along a line worked out from one moving
 * corner, which either a finger or a timed path leads. A turn starts in DragRightPageToPoint or
 * DragLeftPageToPoint, goes on through UpdateBookToPoint and ends in ReleasePage, which lets the
 * page run on to Flip or back to where it lay. The stages share f, the point followed, c, that
 * point held within the paper's reach, mode, the direction, and pageDragging and isAnimating,
 * which tell whether a page is held or running out.
 */
#include "toys/book/Book.h"

#include "engine/input/Input.h"

namespace calm {
namespace {

constexpr float kDegrees = 57.29578f;
/// The run-out after a release: its length, the length of one of its steps, and the pause after each.
constexpr float kRunOutSeconds = 0.15f, kRunOutStep = 0.025f, kRunOutPause = 0.016f;
/// How fast the corner catches up with the finger, a fraction a second.
constexpr float kFollow = 10;
/// On release the corner catches up with the finger and goes on as far as the finger would in this time, so that a
/// flick turns the page however early it lifts.
constexpr float kFlickSeconds = 0.15f;

float planar(Vec3 a, Vec3 b) { return length(Vec2(a) - Vec2(b)); }

Vec3 flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

float Book::Height() const { return panel()->size().y; }

Vec3 Book::toLocal(Vec3 world) const { return flat(panel()->toLocal(world)); }

Vec3 Book::toWorld(Vec3 local) const { return panel()->toWorld(local); }

// Where the pointer has no point on the panel the corner's present target f is returned, so the
// page stays where it is.
Vec3 Book::pointerPoint() const {
  const std::optional<Vec2> point = localPointAt(panel(), Input::pointer());
  return point ? Vec3(*point, 0) : f;
}

// The degrees are added to the panel's own rotation and set in the world, so the result does not
// depend on which clip the image is a child of at the moment.
void Book::place(const Ref<Image>& image, Vec3 local, float degrees) const {
  image->object()->setPosition(toWorld(local));
  image->object()->setRotation(panel()->rotation() * fromEuler({0, 0, degrees}));
}

void Book::layCast(const Ref<Image>& beneath, Vec3 fold, float degrees) const {
  if (!CastShadow) return;
  CastShadow->setParent(beneath->object());
  CastShadow->setPosition(toWorld(fold));
  CastShadow->setRotation(panel()->rotation() * fromEuler({0, 0, degrees}));
}

// A page number outside the book gives the background, which is why callers pass -1 for a side
// without a page.
void Book::show(const Ref<Image>& image, int page) const {
  image->sprite = page >= 0 && page < TotalPageCount() ? bookPages.at(std::size_t(page)) : background;
}

void Book::onStart() {
  LeftTrans = Left->object();
  RightTrans = Right->object();
  ShadowTrans = Shadow->object();
  LeftTrans->setActive(false);
  RightTrans->setActive(false);
  UpdateSprites();

  // The panel's size is in its own units; the corners are found in the world and brought back. A canvas unit is a
  // screen pixel, and the outer corners stand half a pixel inside the panel's edges, at any scale of the canvas.
  const float scale = canvas ? canvas->object()->worldScale().x : 1;
  const Vec3 centre = panel()->position();
  const float W = panel()->size().x * scale, H = panel()->size().y * scale;
  // A panel of 800 by 600 at scale 2 gives W = 1600, pw = 799 and p = 399.5, half a unit short of
  // the edge at 400. With h = 600, radius1 is then 399.5, the page's width, and radius2 about
  // 720.8, its diagonal.
  const float pw = (W - scale) / 2;
  sb = toLocal(centre + Vec3(0, -H / 2, 0));
  ebr = toLocal(centre + Vec3(pw, -H / 2, 0));
  ebl = toLocal(centre + Vec3(-pw, -H / 2, 0));
  st = toLocal(centre + Vec3(0, H / 2, 0));
  radius1 = planar(sb, ebr);
  const float p = pw / scale, h = Height();
  radius2 = std::sqrt(p * p + h * h);
  ClippingPlane->object()->setSize({2 * p, 2 * p + h});
  for (const Ref<Image>& strip : {Shadow, ShadowLTR, NextPageClip}) strip->object()->setSize({p, 0.6f * p + h});
  f = c = ebr;
  if (CastShadow) CastShadow->setActive(false);
}

// currentPage is the index of the right-hand page. In a book of 10, currentPage 4 shows 3 and 4, 0
// has the background on the left, and 10 shows 9 with the background on the right.
void Book::UpdateSprites() {
  const int count = TotalPageCount();
  show(LeftNext, currentPage > 0 && currentPage <= count ? currentPage - 1 : -1);
  show(RightNext, currentPage >= 0 && currentPage < count ? currentPage : -1);
}

// Acts once per change of pageDragging. The drag methods call it at once, after the first fold is
// laid; onUpdate calls it ahead of its early return, so that the end of a drag is noted too and
// the next one counts as a change.
void Book::takeTurningFace() {
  if (pageDragging == oldPageDragging) return;
  oldPageDragging = pageDragging;
  if (!pageDragging) return;
  const Ref<Object> face = mode == FlipMode::RightToLeft ? RightTrans : LeftTrans;
  face->setParent(ClippingPlane->object());
}

void Book::onUpdate() {
  takeTurningFace();
  // Only a finger that holds the page leads the corner: a page that turns by itself keeps to its own path.
  if (!pageDragging || !interactable || !(isDraggingLeft || isDraggingRight) || isAnimating) return;
  const Vec3 finger = pointerPoint();
  // Half old and half new evens out a jerky finger. The speed must be taken before finger_ is
  // overwritten, and a frame of no length would divide by zero.
  if (Time::delta() > 0) fingerVelocity_ = mix(fingerVelocity_, (finger - finger_) / Time::delta(), 0.5f);
  finger_ = finger;
  // A frame of 0.02 s closes a fifth of the gap; from 0.1 s on the clamp puts the corner right on
  // the finger instead of past it.
  f = mix(f, finger, std::clamp(Time::delta() * kFollow, 0.f, 1.f));
  UpdateBookToPoint(f);
}

void Book::UpdateBookToPoint(Vec3 point) {
  if (mode == FlipMode::RightToLeft)
    UpdateBookRTLToPoint(point);
  else
    UpdateBookLTRToPoint(point);
}

// Keeps the corner where paper bound at the spine can reach: no farther than a page's width from
// the spine's foot, then no farther than its diagonal from the spine's top. With sb at (0, -300)
// and radius1 399.5, a finger at (600, -300) gives (399.5, -300). The unclamped point is stored in
// f, from which later steps go on.
Vec3 Book::Calc_C_Position(Vec3 follow) {
  f = follow;
  Vec3 corner = f;
  if (planar(f, sb) >= radius1) {
    const float a = std::atan2(f.y - sb.y, f.x - sb.x);
    corner = sb + radius1 * Vec3(std::cos(a), std::sin(a), 0);
  }
  if (planar(corner, st) > radius2) {
    const float b = std::atan2(corner.y - st.y, corner.x - st.x);
    corner = st + radius2 * Vec3(std::cos(b), std::sin(b), 0);
  }
  return corner;
}

// Stops the foot of the fold at the spine, for either side, since a fold beyond it would bend the
// facing page as well.
float Book::normalizeT1X(float t1x, Vec3 corner, Vec3 spineBottom) const {
  if (corner.x > spineBottom.x && t1x < spineBottom.x) return spineBottom.x;
  if (corner.x < spineBottom.x && t1x > spineBottom.x) return spineBottom.x;
  return t1x;
}

// The fold is the perpendicular through t0, the midpoint between the moved corner and its resting
// place; t1 is where it meets the bottom edge. With the resting corner at (400, -300) and the
// moved one at (200, -100), t0 is (300, -200), dx is 100 and dy -100, so t1 is (200, -300), 200
// from both corners. The angle returned, from t0 to t1, is -135 degrees.
float Book::Calc_T0_T1_Angle(Vec3 corner_c, Vec3 corner, Vec3& t1) const {
  const Vec3 t0 = (corner_c + corner) / 2.f;
  const float dx = corner.x - t0.x, dy = corner.y - t0.y;
  const float t1x = t0.x - dy * std::tan(std::atan2(dy, dx));
  t1 = {normalizeT1X(t1x, corner, sb), sb.y, 0};
  return std::atan2(t1.y - t0.y, t1.x - t0.x) * kDegrees;
}

// Both clips move at each step, so LeftTrans and RightNext leave them first and return afterwards;
// otherwise the clips would carry along pages that should lie still. The turning face is placed
// after its clip for the same reason. A fold at -135 degrees tilts the clips by -45.
void Book::UpdateBookRTLToPoint(Vec3 point) {
  mode = FlipMode::RightToLeft;
  f = point;
  const Ref<Object> clip = ClippingPlane->object(), nextClip = NextPageClip->object();
  ShadowTrans->setParent(clip, false);
  ShadowTrans->setLocalPosition({});
  ShadowTrans->setLocalRotation({});
  LeftTrans->setParent(panel());
  RightNext->object()->setParent(panel());
  c = Calc_C_Position(f);
  Vec3 t1;
  float angle = Calc_T0_T1_Angle(c, ebr, t1);
  if (angle >= -90) angle -= 180;
  clip->setPivot({1, 0.35f});
  place(ClippingPlane, t1, angle + 90);
  place(Right, c, std::atan2(t1.y - c.y, t1.x - c.x) * kDegrees);
  place(NextPageClip, t1, angle + 90);
  RightNext->object()->setParent(nextClip);
  layCast(RightNext, t1, angle + 90);
  LeftTrans->setParent(clip);
  LeftTrans->setSiblingIndex(0);
  // The shadow was centred on the clip before the clip moved, so it came along to the fold; only
  // now is it handed to the turning face.
  ShadowTrans->setParent(RightTrans);
}

// Mirrors the other direction: a fold at -45 degrees becomes 135 and tilts the clips by 45. The
// clip's pivot is not set here, so DragLeftPageToPoint must have run first.
void Book::UpdateBookLTRToPoint(Vec3 point) {
  mode = FlipMode::LeftToRight;
  f = point;
  const Ref<Object> clip = ClippingPlane->object(), nextClip = NextPageClip->object();
  const Ref<Object> shadow = ShadowLTR->object();
  shadow->setParent(clip, false);
  shadow->setLocalPosition({});
  shadow->setLocalRotation({});
  RightTrans->setParent(panel());
  LeftNext->object()->setParent(panel());
  c = Calc_C_Position(f);
  Vec3 t1;
  float angle = Calc_T0_T1_Angle(c, ebl, t1);
  if (angle < 0) angle += 180;
  angle -= 90;
  place(ClippingPlane, t1, angle);
  place(Left, c, std::atan2(t1.y - c.y, t1.x - c.x) * kDegrees - 180);
  place(NextPageClip, t1, angle);
  LeftNext->object()->setParent(nextClip);
  layCast(LeftNext, t1, angle);
  RightTrans->setParent(clip);
  RightTrans->setSiblingIndex(0);
  shadow->setParent(LeftTrans);
}

// Does nothing past the last page, and pageDragging then stays as it was. With currentPage 4 of
// 10, Left takes over page 4 where it lies, Right becomes its back with page 5, and RightNext
// uncovers page 6. At 8 the page uncovered is the background.
void Book::DragRightPageToPoint(Vec3 point) {
  if (currentPage >= TotalPageCount()) return;
  pageDragging = true;
  mode = FlipMode::RightToLeft;
  f = point;
  NextPageClip->object()->setPivot({0, 0.12f});
  ClippingPlane->object()->setPivot({1, 0.35f});
  const int count = TotalPageCount();
  const Vec3 rest = RightNext->object()->position();
  const Quat upright = panel()->rotation();
  LeftTrans->setActive(true);
  LeftTrans->setPivot({0, 0});
  LeftTrans->setPosition(rest);
  LeftTrans->setRotation(upright);
  show(Left, currentPage);
  LeftTrans->setSiblingIndex(0);
  RightTrans->setActive(true);
  RightTrans->setPosition(rest);
  RightTrans->setRotation(upright);
  show(Right, currentPage < count - 1 ? currentPage + 1 : -1);
  show(RightNext, currentPage < count - 2 ? currentPage + 2 : -1);
  LeftNext->object()->setSiblingIndex(0);
  ShadowTrans->setActive(enableShadowEffect);
  if (CastShadow) CastShadow->setActive(enableShadowEffect);
  UpdateBookRTLToPoint(f);
  takeTurningFace();
}

// With currentPage 4, Right takes over page 3, Left becomes its other face with page 2, and
// LeftNext uncovers page 1. At 2 the background is uncovered, and below 1 there is nothing to
// turn.
void Book::DragLeftPageToPoint(Vec3 point) {
  if (currentPage < 1) return;
  pageDragging = true;
  mode = FlipMode::LeftToRight;
  f = point;
  NextPageClip->object()->setPivot({1, 0.12f});
  ClippingPlane->object()->setPivot({0, 0.35f});
  const Vec3 rest = LeftNext->object()->position();
  const Quat upright = panel()->rotation();
  RightTrans->setActive(true);
  RightTrans->setPosition(rest);
  RightTrans->setRotation(upright);
  show(Right, currentPage - 1);
  RightTrans->setSiblingIndex(0);
  LeftTrans->setActive(true);
  LeftTrans->setPivot({1, 0});
  LeftTrans->setPosition(rest);
  LeftTrans->setRotation(upright);
  show(Left, currentPage >= 2 ? currentPage - 2 : -1);
  show(LeftNext, currentPage >= 3 ? currentPage - 3 : -1);
  RightNext->object()->setSiblingIndex(0);
  ShadowLTR->object()->setActive(enableShadowEffect);
  if (CastShadow) CastShadow->setActive(enableShadowEffect);
  UpdateBookLTRToPoint(f);
  takeTurningFace();
}

// The flag goes up before the checks, so OnMouseRelease sees a drag even if no page could be
// taken. A page already held, turning or running out is not started afresh.
void Book::OnMouseDragRightPage() {
  isDraggingRight = true;
  if (isAnimating || isDraggingLeft || !interactable || pageDragging) return;
  followFrom(pointerPoint());
  DragRightPageToPoint(finger_);
}

void Book::OnMouseDragLeftPage() {
  isDraggingLeft = true;
  if (isAnimating || isDraggingRight || !interactable || pageDragging) return;
  followFrom(pointerPoint());
  DragLeftPageToPoint(finger_);
}

void Book::OnMouseRelease() {
  // A lift that ends no drag, a tap for instance, leaves a page that turns by itself to finish its turn.
  const bool dragged = isDraggingLeft || isDraggingRight;
  // Lowered before the check on interactable, so a book switched off in mid-drag does not keep a
  // stale flag.
  isDraggingLeft = isDraggingRight = false;
  if (!interactable || !dragged) return;
  // At 2000 units a second the corner lands 300 beyond the finger. This must come before
  // ReleasePage, which judges by the c it leaves.
  if (pageDragging && !isAnimating) UpdateBookToPoint(pointerPoint() + fingerVelocity_ * kFlickSeconds);
  ReleasePage();
}

// The page goes to whichever bottom corner c is nearer, and a tie completes the turn. Lowering
// pageDragging first makes a second release harmless and stops onUpdate from leading the corner
// during the run-out.
void Book::ReleasePage() {
  if (!pageDragging) return;
  pageDragging = false;
  const float dL = planar(c, ebl), dR = planar(c, ebr);
  const bool fallsBack = mode == FlipMode::RightToLeft ? dR < dL : dR > dL;
  if (fallsBack)
    TweenBack();
  else
    TweenForward();
}

void Book::TweenForward() {
  TweenTo(mode == FlipMode::RightToLeft ? ebl : ebr, kRunOutSeconds, [this] { Flip(); });
}

void Book::TweenBack() {
  const bool forward = mode == FlipMode::RightToLeft;
  TweenTo(forward ? ebr : ebl, kRunOutSeconds, [this, forward] {
    // The drag had put another page on the image beneath, so a turn given up must restore both
    // resting pages before the turning ones are hidden.
    UpdateSprites();
    (forward ? RightNext : LeftNext)->object()->setParent(panel());
    (forward ? RightTrans : LeftTrans)->setParent(panel());
    LeftTrans->setActive(false);
    RightTrans->setActive(false);
    if (CastShadow) CastShadow->setActive(false);
    pageDragging = false;
  });
}

void Book::TweenTo(Vec3 to, float duration, Action onFinish) { run(runOut(to, duration, std::move(onFinish))); }

// Moves f in equal steps towards the target: 0.15 s gives 6 steps, of which 5 are made, and
// onFinish settles the page in place of the last. The duration must be at least kRunOutStep,
// because the step count is a divisor.
Task Book::runOut(Vec3 to, float duration, Action onFinish) {
  isAnimating = true;
  const int steps = int(duration / kRunOutStep);
  const Vec3 step = (to - f) / float(steps);
  for (int i = 0; i < steps - 1; ++i) {
    UpdateBookToPoint(f + step);
    co_await waitSeconds(kRunOutPause);
  }
  // Lowered before onFinish, so that whoever hears OnFlip finds the book free for another turn.
  isAnimating = false;
  if (onFinish) onFinish();
}

// One sheet has two faces, hence the step of 2. OnFlip comes last, when currentPage, the sprites
// and the parents are already those of the resting book.
void Book::Flip() {
  currentPage += mode == FlipMode::RightToLeft ? 2 : -2;
  for (const Ref<Image>& page : {LeftNext, Left, Right, RightNext}) page->object()->setParent(panel());
  LeftTrans->setActive(false);
  RightTrans->setActive(false);
  UpdateSprites();
  ShadowTrans->setActive(false);
  ShadowLTR->object()->setActive(false);
  if (CastShadow) CastShadow->setActive(false);
  OnFlip();
}

void AutoFlip::onStart() {
  if (!ControledBook) ControledBook = object()->get<Book>();
  if (!ControledBook) return;
  ControledBook->OnFlip.add(this, [this] { PageFlipped(); });
  if (AutoStartFlip) StartFlipping();
}

// With corners at x = -400 and 400 and y = -300, 40 frames and a flip time of 1 s, a frame lasts
// 0.025 s, xl is 360, h 270 and dx 18. AnimationFramesCount must be above zero.
AutoFlip::Path AutoFlip::path() const {
  const Vec3 ebr = ControledBook->EndBottomRight(), ebl = ControledBook->EndBottomLeft();
  Path path{};
  path.frameTime = PageFlipTime / float(AnimationFramesCount);
  path.xc = (ebr.x + ebl.x) / 2;
  path.xl = (ebr.x - ebl.x) / 2 * 0.9f;
  path.h = std::abs(ebr.y) * 0.9f;
  path.dx = 2 * path.xl / float(AnimationFramesCount);
  return path;
}

void AutoFlip::StartFlipping() { run(flipAll()); }

Task AutoFlip::flipAll() {
  co_await waitSeconds(DelayBeforeStarting);
  // The path needs the corners that Book's onStart finds, and is read once for all the turns.
  const Path once = path();
  if (Mode == FlipMode::RightToLeft) {
    while (ControledBook->currentPage < ControledBook->TotalPageCount()) {
      if (!isFlipping) {
        isFlipping = true;
        run(turn(true, once));
      }
      // Counted from the start of a turn, not its end; if the turn is still under way, isFlipping
      // makes this round pass without starting another.
      co_await waitSeconds(TimeBetweenPages);
    }
  } else {
    while (ControledBook->currentPage >= 1) {
      if (!isFlipping) {
        isFlipping = true;
        run(turn(false, once));
      }
      co_await waitSeconds(TimeBetweenPages);
    }
  }
}

void AutoFlip::FlipRightPage() {
  if (isFlipping || !ControledBook || ControledBook->currentPage >= ControledBook->TotalPageCount()) return;
  if (ControledBook->pageDragging || ControledBook->isAnimating) return;
  // Raised before the task runs, so a second call in the meantime is turned away.
  isFlipping = true;
  run(turn(true, path()));
}

void AutoFlip::FlipLeftPage() {
  if (isFlipping || !ControledBook || ControledBook->currentPage < 1) return;
  if (ControledBook->pageDragging || ControledBook->isAnimating) return;
  isFlipping = true;
  run(turn(false, path()));
}

// Leads the corner across by hand-set points instead of a finger. In the example of path(), x runs
// from 360 to -342 at the last update, well past the spine, so ReleasePage completes the turn.
Task AutoFlip::turn(bool forward, Path path) {
  const Ref<Book> book = ControledBook;
  float x = forward ? path.xc + path.xl : path.xc - path.xl;
  if (forward)
    book->DragRightPageToPoint({x, path.y(x), 0});
  else
    book->DragLeftPageToPoint({x, path.y(x), 0});
  for (int i = 0; i < AnimationFramesCount; ++i) {
    book->UpdateBookToPoint({x, path.y(x), 0});
    co_await waitSeconds(path.frameTime);
    x += forward ? -path.dx : path.dx;
  }
  book->ReleasePage();
}

CALM_COMPONENT(Book) {
  FIELDS(isAnimating, isDraggingLeft, isDraggingRight, canvas, BookPanel, background, bookPages, interactable,
         enableShadowEffect, currentPage, ClippingPlane, NextPageClip, Shadow, ShadowLTR, Left, Right, LeftNext,
         RightNext, CastShadow, OnFlip, radius1, radius2, sb, st, c, ebr, ebl, f, pageDragging, mode, oldPageDragging);
  HANDLERS(OnMouseDragRightPage, OnMouseDragLeftPage, OnMouseRelease, UpdateSprites);
}

CALM_COMPONENT(AutoFlip) {
  FIELDS(Mode, PageFlipTime, TimeBetweenPages, DelayBeforeStarting, AutoStartFlip, ControledBook, AnimationFramesCount,
         isFlipping);
  HANDLERS(StartFlipping, FlipRightPage, FlipLeftPage, PageFlipped);
}

}  // namespace calm
