/*
 * Paints strokes with a pen set off from the finger, each with a twin mirrored about x = 0. At
 * first MirrorDemo moves a point along a curve and MirrorPaint paints from it; setting `canDraw`
 * hands the painting over to touches. Either way a ray from the pen's screen point finds the spot,
 * beginPair() creates both strokes when `toccato` is set, and afterwards only the first is moved,
 * while MirrorScia copies it.
 */
#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {
namespace {

constexpr float kRayLength = 20;
/// The pen lies left of and above the finger, by these shares of the screen, so that the finger does not hide it.
constexpr float kPenLeftShare = 0.15f, kPenUpShare = 0.03f;
/// The world's height on every screen, and its lowest y.
constexpr float kWorldHeight = 18.78f, kWorldBottom = -9.39f;

}  // namespace

/// A stroke drawn a second time, mirrored about x = 0: it stands where its target's mirror image is.
class MirrorScia : public Component {
 public:
  /// While set, the stroke stays where it is.
  bool parent = false;
  Ref<Object> target;
  Ref<WorldTrail> trail;

 private:
  void onUpdate() override {
    if (parent || !target) return;
    const Vec3 at = target->position();
    // A target at (-2, 3, 0) puts this stroke at (2, 3, 0).
    object()->setPosition({-at.x, at.y, at.z});
  }
};

/// Painting whose every stroke is mirrored about the middle. Until `canDraw` is set, the demonstration draws along
/// `autoDrawPoint`, which the template moves.
class MirrorPaint : public Component {
 public:
  LayerMask layerMask;
  int tocchiMassimi = 1;
  Ref<Object> templateTocco, templateToccoMirror;
  // The newest pair. It stays set after the finger lifts, which is how Undo() knows what to
  // remove.
  Ref<Object> sciaAttuale, sciaAttualeMirror;
  Ref<Object> containerScie;
  Ref<Object> pulsanteUndo, pulsanteCancella;
  Ref<Camera> teleCamera;
  // True while the next movement has to open a new pair. onStart() and the beginning of a touch
  // set it; beginPair() clears it.
  bool toccato = false;
  Ref<Object> ani;
  bool canPlay = true;
  Ref<AudioPlayer> audioSource;
  TweenList allTweens{this};
  bool canDraw = false;
  Ref<Object> autoDrawPoint, leftSide, rightSide, bi;
  // World x of the left side and the distance from there to the right side.
  // worldPosTransToScreenPos() divides by XDis, so the sides must not coincide.
  float minX = 0, XDis = 0;
  Ref<Object> ani1, ani1_p1, ani1_p2, ani1_p3, ani1_p4, ani1_p5;

  // Reaches back one pair only, as no older one is remembered; the button therefore hides until
  // beginPair() shows it again.
  void Undo() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    if (sciaAttuale) sciaAttuale->destroy();
    if (sciaAttualeMirror) sciaAttualeMirror->destroy();
    pulsanteUndo->setActive(false);
  }

  void Cancella() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    // beginPair() puts both strokes of a pair in this container, so the demonstration's pair goes
    // as well.
    for (const Ref<Object>& stroke : containerScie->children()) stroke->destroy();
    pulsanteUndo->setActive(false);
  }

 private:
  void onStart() override {
    MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -5.28f, -4.24f, 5.28f, 4.24f);
    minX = leftSide->position().x;
    XDis = rightSide->position().x - leftSide->position().x;
    teleCamera = Camera::main();
    // Lets the demonstration open its pair at the first hit, with no touch to begin it.
    toccato = true;
  }

  // The delay started in tryToPlay() captures `this` and must not run after the component is gone.
  void onDestroy() override { allTweens.killAll(); }

  void onUpdate() override {
    if (!canDraw) {
      demonstrate();
      return;
    }
    const std::span<const Touch> touches = Input::touches();
    // max() keeps a negative limit from becoming a huge unsigned number. With a limit of 1 and
    // three touches, only the first is followed.
    for (std::size_t i = 0; i < std::min(std::size_t(std::max(tocchiMassimi, 0)), touches.size()); ++i) {
      follow(touches[i]);
    }
    if (Input::pressed() && ani && ani->activeSelf() && !MyTool::isTouchGameUIBtn(Input::pointer())) {
      ani->setActive(false);
    }
  }

  void follow(const Touch& touch) {
    const Vec2 pen = handTouchPos(touch.position);
    const std::optional<RayHit> hit = Physics::raycast(teleCamera->screenRay(pen), kRayLength, layerMask);
    // Off the paintable layer nothing changes, so a finger that comes back in the same touch
    // carries on the same stroke.
    if (!hit) return;
    if (touch.phase == TouchPhase::Moved) tryToPlay();
    if (touch.phase == TouchPhase::Began) {
      setWorldPos(pen);
      toccato = true;
    }
    // A finger that is down but has not moved yet stops here, so a plain tap leaves no stroke.
    // Once a pair is open, `toccato` is false and the other phases pass too.
    if (touch.phase != TouchPhase::Moved && toccato) return;
    if (toccato) {
      setWorldPos(pen);
      beginPair(hit->point);
    }
    if (sciaAttuale) {
      sciaAttuale->setPosition(hit->point);
      bi->setPosition(sciaAttuale->position());
    }
  }

  void demonstrate() {
    // The pen's offset applies here too: the painted line runs 0.15 of the screen's width to the
    // left of autoDrawPoint and 0.03 of its height above it.
    const Vec2 pen = handTouchPos(Vec2(worldPosTransToScreenPos(autoDrawPoint->position())));
    const std::optional<RayHit> hit = Physics::raycast(teleCamera->screenRay(pen), kRayLength, layerMask);
    if (!hit) return;
    tryToPlay();
    setWorldPos(pen);
    if (toccato) beginPair(hit->point);
    if (sciaAttuale) sciaAttuale->setPosition(hit->point);
  }

  void beginPair(Vec3 point) {
    pulsanteUndo->setActive(true);
    pulsanteCancella->setActive(true);
    sciaAttuale = instantiate(templateTocco, {.position = point, .rotation = Quat(1, 0, 0, 0)});
    sciaAttuale->setParent(containerScie, true);
    sciaAttuale->setActive(true);
    // Created at the mirrored point itself, so that its line does not start with a stretch from
    // somewhere else.
    sciaAttualeMirror =
        instantiate(templateToccoMirror, {.position = Vec3(-point.x, point.y, point.z), .rotation = Quat(1, 0, 0, 0)});
    sciaAttualeMirror->setParent(containerScie, true);
    sciaAttualeMirror->get<MirrorScia>()->target = sciaAttuale;
    sciaAttualeMirror->setActive(true);
    toccato = false;
  }

  // Called in each frame of movement, but the clip restarts only after its own length has passed.
  // Without a clip that length counts as 0.
  void tryToPlay() {
    if (!canPlay) return;
    canPlay = false;
    audioSource->seek(0);
    audioSource->play();
    const float length = audioSource->clip ? audioSource->clip->length() : 0;
    MyTool::DelayToDo([this] { canPlay = true; }, length, &allTweens);
  }

  // On a screen of 1000 by 2000, a finger at (500, 1000) puts the pen at (350, 1060).
  static Vec2 handTouchPos(Vec2 point) {
    return {point.x - kPenLeftShare * Screen::size().x, point.y + kPenUpShare * Screen::size().y};
  }

  void setWorldPos(Vec2 point) {
    bi->setPosition(
        {minX + point.x / Screen::size().x * XDis, point.y / Screen::size().y * kWorldHeight + kWorldBottom, 0});
  }

  // The inverse of setWorldPos(), with z dropped: world y = 0 is 9.39 above the bottom, half of
  // 18.78, and so half the screen's height.
  Vec3 worldPosTransToScreenPos(Vec3 point) const {
    return {(point.x - minX) / XDis * Screen::size().x, (point.y - kWorldBottom) / kWorldHeight * Screen::size().y, 0};
  }
};

/// The demonstration: the pen's point runs through the five points of `ani1` along a smooth curve, and then the
/// player's turn begins with the hand's invitation and the advice to draw.
class MirrorDemo : public Component {
 public:
  Ref<MirrorPaint> paint;
  float delay = 0.6f, secondsPerSegment = 0.7f;
  Ref<Object> watchHint, drawHint;

 private:
  void onStart() override {
    // MirrorPaint paints from this point even during the delay, so it has to stand on the first
    // corner beforehand.
    paint->autoDrawPoint->setPosition(paint->ani1_p1->position());
    run(demonstrate());
  }

  Task demonstrate() {
    const std::array<Vec3, 5> corners{paint->ani1_p1->position(), paint->ani1_p2->position(),
                                      paint->ani1_p3->position(), paint->ani1_p4->position(),
                                      paint->ani1_p5->position()};
    co_await waitSeconds(delay);
    // Five corners make four segments: 4 × 0.7 s = 2.8 s with the default value.
    const float total = secondsPerSegment * float(corners.size() - 1);
    for (float elapsed = 0; elapsed < total; elapsed += Time::delta()) {
      paint->autoDrawPoint->setPosition(along(corners, eased(Ease::InOutSine, elapsed / total)));
      co_await nextFrame();
    }
    // The loop ends without reaching the last corner exactly, so the point is set there. The extra
    // frame lets MirrorPaint paint up to it before `canDraw` ends the demonstration.
    paint->autoDrawPoint->setPosition(corners.back());
    co_await nextFrame();
    paint->canDraw = true;
    if (paint->ani) paint->ani->setActive(true);
    if (watchHint) watchHint->setActive(false);
    if (drawHint) drawHint->setActive(true);
  }

  /// A Catmull-Rom curve through the points, from the first at 0 to the last at 1.
  static Vec3 along(const std::array<Vec3, 5>& points, float t) {
    const float scaled = std::clamp(t, 0.f, 1.f) * float(points.size() - 1);
    // At t = 0.5, scaled is 2 and the result is the third point. At t = 1, scaled is 4 but i is
    // held at 3 with u = 1, which gives the last point and keeps points[i + 1] inside the array.
    const int i = std::min(int(scaled), int(points.size()) - 2);
    const float u = scaled - float(i);
    // The curve needs a neighbour on both sides of a segment; at the two ends the end point itself
    // stands in for the absent one.
    const Vec3 p0 = points[std::max(i - 1, 0)], p1 = points[i], p2 = points[i + 1];
    const Vec3 p3 = points[std::min(i + 2, int(points.size()) - 1)];
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u * u +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u * u * u);
  }
};

CALM_COMPONENT(MirrorDemo) { FIELDS(paint, delay, secondsPerSegment, watchHint, drawHint); }
CALM_COMPONENT(MirrorScia) { FIELDS(parent, target, trail); }
CALM_COMPONENT(MirrorPaint) {
  FIELDS(layerMask, tocchiMassimi, templateTocco, templateToccoMirror, sciaAttuale, sciaAttualeMirror, containerScie,
         pulsanteUndo, pulsanteCancella, teleCamera, toccato, ani, canPlay, audioSource, canDraw, autoDrawPoint,
         leftSide, rightSide, bi, minX, XDis, ani1, ani1_p1, ani1_p2, ani1_p3, ani1_p4, ani1_p5);
  HANDLERS(Undo, Cancella);
}

}  // namespace calm
