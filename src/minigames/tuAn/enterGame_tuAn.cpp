/*
 * Runs a colouring picture: a template is instantiated under a zoomable parent, taps recolour its
 * parts, and each fill first stores an inactive copy so that undo can bring the earlier picture
 * back. Choosing a main colour opens its family of shades, and both kinds of choice end in
 * `curColor`, which the next fill reads. The update loop turns touches into dragging and pinch
 * zoom, and its touch count also decides whether a fill is accepted. The slider and the pinch
 * share `slideVal`, and the parent's scale is one plus that value.
 */
#include <charconv>

#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "gameplay/MiniGame.h"
#include "platform/PlatUtils.h"

namespace calm {
namespace {

constexpr ProgressStep kFillProgress{.step = 2};
// The zoom step is added per frame of pinching, however far the fingers moved, so going from 0 to
// 1 takes 34 frames.
constexpr float kDragStepSeconds = 0.01f, kZoomStep = 0.03f;
/// The share of the screen's height, from the bottom, above which a pinch zooms.
constexpr float kZoomAreaFrom = 0.386f;
constexpr float kPartHitAlpha = 0.5f;
const Vec3 kPictureStart{0, 400, 0};
/// How far a dragged picture may go, in its parent's units.
constexpr float kLeftmost = -400, kRightmost = 300, kLowest = -280, kHighest = 900;
/// The screen that the drag's units are measured against.
const Vec2 kReferenceScreen{1080, 1920};
/// Colours flying from a filled part.
constexpr int kSplashCount = 7;

/// Each main colour's own code: red, green, blue, alpha, its family and its place there.
constexpr std::array<const char*, 7> kMainColours{
    "255_77_77_255_1_1", "254_255_77_255_2_1", "77_255_78_255_3_1",   "77_253_255_255_4_1",
    "79_77_255_255_5_1", "255_77_252_255_6_1", "233_233_233_255_7_1",
};

// Reads six numbers split by underscores: "255_77_77_255_1_1" gives 255, 77, 77, 255, 1, 1. When
// the fields run out, the empty remainder fails to parse, so a short code yields nothing; whatever
// follows the sixth field is ignored.
std::optional<std::array<int, 6>> parseCode(std::string_view code) {
  std::array<int, 6> fields{};
  for (int& field : fields) {
    const auto end = code.find('_');
    const std::string_view text = code.substr(0, end);
    if (std::from_chars(text.data(), text.data() + text.size(), field).ec != std::errc()) return {};
    code = end == std::string_view::npos ? std::string_view() : code.substr(end + 1);
  }
  return fields;
}

}  // namespace

/// Colouring: a line picture whose parts a tap fills with the chosen colour, with undo, drag and zoom.
class enterGame_tuAn : public Component {
 public:
  Color curColor{1, 0.3f, 0.3f, 1};
  std::vector<Ref<Object>> sonColors;
  Ref<Object> paint, templatePaintsPar;
  std::vector<Ref<Object>> templatePaints;
  // The picture that the next StartGame opens, not the one on show, since StartGame moves it on
  // after use.
  int curPaintIndex = 0;
  /// A blank copy of the current picture, and the picture as it was before each fill.
  Ref<Object> originPaint;
  std::vector<Ref<Object>> stack;
  /// Scaled for zoom.
  Ref<Object> paintPar;
  // `lastButton` is the shade button now lit, or null when the chosen code had no matching button.
  Ref<Object> lastButton, nextPaintBtn;
  bool isFirst = true;
  std::vector<Ref<Object>> firstColors;
  float slideVal = 0;
  Ref<Slider> slider;
  Vec2 touch_0_startPos;
  bool touchDoubleSuoFang_0_isInArea = false, touchDoubleSuoFang_1_isInArea = false;
  bool canDragPaint = false;
  float checkDragTime = 0;
  Vec2 lastDragPaintMousePos;
  /// Under `paintPar`, to turn a world offset into a position there.
  Ref<Object> testPoint;
  // Refreshed at each update and true for no touch as well as for several, so a fill needs exactly
  // one.
  bool isDoubleHandSliding = false;
  /// Where the copies wait, out of sight.
  Ref<Object> kept;
  Ref<Particles> splash;

  // Counts from 1, so 3 takes the third main colour and shows the third panel of shades. An index
  // outside 1 to 7 keeps the current colour and selects no main button.
  void Btn_Select_ParColor(int colorIndex) {
    if (!isFirst) MyAudios::Instance()->PlayGameBtnCommonSound_1();
    if (colorIndex >= 1 && colorIndex <= int(kMainColours.size())) {
      Btn_Select_Color(kMainColours.at(colorIndex - 1));
      // The main buttons are cleared before the chosen one is lit, so one stays selected even when
      // it is chosen twice running.
      for (Ref<Object> main : firstColors) {
        showLook(main, false);
        moveClick(main, "notSelect");
      }
      if (const Ref<Object> main = firstColors.at(colorIndex - 1)) {
        showLook(main, true);
        Btn_SelectColor2(main);
      }
    }
    for (int i = 0; i < std::ssize(sonColors); ++i) {
      if (sonColors[i]) sonColors[i]->setActive(i + 1 == colorIndex);
    }
  }

  void Btn_Select_Color(const std::string& str) {
    if (!isFirst) MyAudios::Instance()->PlayGameBtnCommonSound_1();
    const std::optional<std::array<int, 6>> code = parseCode(str);
    // A bad code stops here, before the colour or the lit button has changed.
    if (!code) return Log::error("颜色编码有误: {}", str);
    const auto [r, g, b, a, family, index] = *code;
    // The old button goes dark before the new one lights; the other way round, choosing the same
    // shade twice would leave it dark.
    if (lastButton) {
      showLook(lastButton, false);
      moveClick(lastButton, "notSelect");
    }
    // The last two fields lead to the button: family 3, place 2 is "sonColors_1 (3)/color_1 (2)".
    const Ref<Object> button =
        object()->find(format("GameCanvas/GameUI/sonColors/sonColors_1 ({})/color_1 ({})", family, index));
    if (button) showLook(button, true);
    lastButton = button;
    const auto byte = [](int value) { return float(std::clamp(value, 0, 255)) / 255; };
    curColor = {byte(r), byte(g), byte(b), byte(a)};
  }

  void Btn_SelectColor2(Ref<Object> btnObj) { moveClick(btnObj, "select"); }

  void ClickPartOfPaint(Ref<Object> obj) {
    if (isDoubleHandSliding || !obj || !paint) return;
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    // The copy is taken before the colour changes, so the top of the stack is the picture without
    // this fill. Filling a part again, even in the same colour, adds another undo step and more
    // progress.
    stack.push_back(keep(paint));
    if (const Ref<Image> image = obj->get<Image>()) image->color = curColor;
    if (splash) {
      splash->startColor = curColor;
      splash->emitAt(Vec3(obj->toWorld(Vec3(pressedAt(obj), 0))), kSplashCount);
    }
    Progress::report(kFillProgress);
  }

  // Swaps the whole picture instead of recolouring one part. A stacked copy is used up when it
  // goes back on show, while the blank one is copied, so undo still works with an empty stack.
  // Progress already reported is not taken back.
  void BtnCanel() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    // The place is read before the old picture goes, because a stored copy does not know where the
    // picture has been dragged since.
    const Vec3 at = paint ? paint->localPosition() : kPictureStart;
    if (paint) paint->destroy();
    if (!stack.empty()) {
      paint = stack.back();
      stack.pop_back();
    } else {
      paint = keep(originPaint);
    }
    initPaintImg();
    paint->setParent(paintPar, false);
    paint->setLocalPosition(at);
    paint->setLocalScale(1);
    paint->setActive(true);
  }

  void Btn_NextPaint() {
    MyAudios::Instance()->PlayGameBtnCommonSound_1();
    StartGame();
  }

  void OnSlide(float val) {
    slideVal = val;
    paintPar->setLocalScale(1 + val);
  }

  void StartGame() {
    ClearPaint();
    if (templatePaints.empty()) return Log::error("没有可涂的画");
    curPaintIndex = std::clamp(curPaintIndex, 0, int(templatePaints.size()) - 1);
    paint = instantiate(templatePaints.at(curPaintIndex), {.parent = paintPar});
    paint->setLocalPosition(kPictureStart);
    paint->setLocalScale(1);
    paint->setActive(true);
    paintPar->setLocalScale(1);
    if (slider) slider->setValueSilently(0);
    slideVal = 0;
    initPaintImg();
    // Taken before a part can be filled, so this is the blank picture that undo falls back on.
    originPaint = keep(paint);
    // With four templates, index 3 is followed by 0, so the pictures come round again.
    curPaintIndex = (curPaintIndex + 1) % int(templatePaints.size());
  }

  // The copies hang under `kept`, not under the picture on show, so they have to be destroyed one
  // by one.
  void ClearPaint() {
    for (Ref<Object> copy : std::exchange(stack, {})) {
      if (copy) copy->destroy();
    }
    if (originPaint) originPaint->destroy();
    if (paint) paint->destroy();
  }

  // The rectangles of parts may overlap. The alpha threshold lets a touch on a clear area of one
  // part reach the part behind it. It is set on each picture put on show, new or restored.
  void initPaintImg() {
    for (Ref<Object> part : paint->children()) {
      if (const Ref<Image> image = part->get<Image>()) image->hitAlpha = kPartHitAlpha;
    }
  }

 private:
  // `isFirst` stays true until the end, which keeps the opening selections silent. The templates
  // must be gathered before StartGame, which gives up when there are none.
  void onStart() override {
    Btn_Select_ParColor(1);
    Btn_Select_Color(kMainColours.at(0));
    if (templatePaintsPar) templatePaints = templatePaintsPar->children();
    StartGame();
    isFirst = false;
  }

  void onDestroy() override { ClearPaint(); }

  void onUpdate() override {
    const std::span<const Touch> touches = Input::touches();
    isDoubleHandSliding = touches.size() != 1;
    // Grabbing comes before the drag step, so a press and its first step share a starting point. A
    // release then clears the drag state, and the next press must hit the picture again to move
    // it.
    grab();
    dragStep(touches);
    if (Input::released()) {
      canDragPaint = false;
      lastDragPaintMousePos = Vec2();
      checkDragTime = 0;
    }
    pinch(touches);
  }

  void grab() {
    if (!Input::pressed()) return;
    const std::vector<PointerHit> hits = Pointer::hitsAt(Input::pointer());
    // Parts are children of the picture, which is a child of `paintPar`, so a hit on a part is
    // recognised by its grandparent's name.
    const auto onPicture = [](const PointerHit& hit) {
      const Ref<Object> parent = hit.object ? hit.object->parent() : Ref<Object>();
      const Ref<Object> grandparent = parent ? parent->parent() : Ref<Object>();
      return grandparent && grandparent->name == "paintPar";
    };
    if (std::ranges::any_of(hits, onPicture)) {
      canDragPaint = true;
      lastDragPaintMousePos = Input::pointer();
    }
    // The slider's handle wins even when the picture lies beneath it, so zooming by slider does
    // not drag the picture too.
    if (std::ranges::any_of(hits, [](const PointerHit& hit) { return hit.object && hit.object->name == "Handle"; })) {
      canDragPaint = false;
    }
  }

  void dragStep(std::span<const Touch> touches) {
    if (!Input::held() || !canDragPaint || touches.size() != 1 || !paint) return;
    checkDragTime += Time::delta();
    // The last position is left alone until a step is due, so movement in the skipped frames is
    // carried into the next step.
    if (checkDragTime < kDragStepSeconds) return;
    checkDragTime = 0;
    // Pixels become reference units: 10 pixels across a screen 540 wide count as 20.
    const Vec2 moved = (Input::pointer() - lastDragPaintMousePos) / Screen::size() * kReferenceScreen;
    testPoint->setPosition(paint->position() + Vec3(moved, 0));
    const Vec3 to = testPoint->localPosition();
    paint->setLocalPosition({std::clamp(to.x, kLeftmost, kRightmost), std::clamp(to.y, kLowest, kHighest), to.z});
    lastDragPaintMousePos = Input::pointer();
  }

  void pinch(std::span<const Touch> touches) {
    const float height = float(Screen::height());
    const auto inArea = [&](const Touch& touch) { return touch.position.y / height >= kZoomAreaFrom; };
    if (touches.empty()) {
      touchDoubleSuoFang_0_isInArea = touchDoubleSuoFang_1_isInArea = false;
      touch_0_startPos = Vec2();
      return;
    }
    // A zero start position means that no first finger is recorded yet; it returns to zero once no
    // touch remains.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began && touch_0_startPos == Vec2()) {
      touch_0_startPos = touches[0].position;
      touchDoubleSuoFang_0_isInArea = inArea(touches[0]);
    }
    if (touches.size() != 2) return;
    for (int i = 0; i < 2; ++i) {
      if (touches[i].phase == TouchPhase::Began)
        (i == 0 ? touchDoubleSuoFang_0_isInArea : touchDoubleSuoFang_1_isInArea) = inArea(touches[i]);
      // Lifting either finger clears the second flag, so zooming resumes only after a finger has
      // come down in the area again.
      if (touches[i].lifted()) touchDoubleSuoFang_1_isInArea = false;
    }
    if (!touchDoubleSuoFang_0_isInArea || !touchDoubleSuoFang_1_isInArea) return;
    // Taking away each delta gives the previous gap. Growing from 80 to 120 adds one step, and so
    // does growing from 80 to 81; an unchanged gap adds none.
    const float before =
        glm::length((touches[0].position - touches[0].delta) - (touches[1].position - touches[1].delta));
    const float now = glm::length(touches[0].position - touches[1].position);
    // On the web player the sign is turned round, so a growing gap lowers `slideVal` there.
    const float step = PlatUtils::isWebPlayer() ? -kZoomStep : kZoomStep;
    if (now > before) slideVal += step;
    if (now < before) slideVal -= step;
    slideVal = std::clamp(slideVal, 0.f, 1.f);
    if (slider) slider->setValueSilently(slideVal);
    paintPar->setLocalScale(1 + slideVal);
  }

  /// An inactive copy, out of sight.
  Ref<Object> keep(Ref<Object> picture) {
    const Ref<Object> copy = instantiate(picture, {.parent = kept});
    // The name is carried over, so a picture restored by undo is still found under the name it
    // had.
    copy->name = picture->name;
    copy->setActive(false);
    return copy;
  }

  /// Where the finger came down on a part, in the part's own space; its middle without one.
  Vec2 pressedAt(Ref<Object> part) const { return localPointAt(part, Input::pointer()).value_or(Vec2()); }

  static void showLook(Ref<Object> button, bool selected) {
    if (!button) return;
    if (const Ref<Object> look = button->find("select")) look->setActive(selected);
    if (const Ref<Object> look = button->find("notSelect")) look->setActive(!selected);
  }

  /// The tick stands on the look that is shown, and is seen only on the chosen one.
  static void moveClick(Ref<Object> button, std::string_view look) {
    if (!button) return;
    const Ref<Object> click = button->find("click"), to = button->find(look);
    if (!click || !to) return;
    click->setLocalPosition(to->localPosition());
    click->setActive(look == "select");
  }
};

CALM_COMPONENT(enterGame_tuAn) {
  // Fields are reached by these names from outside: the tests read `slideVal` as text, so renaming
  // one breaks such lookups.
  FIELDS(curColor, sonColors, paint, templatePaintsPar, templatePaints, curPaintIndex, originPaint, stack, paintPar,
         lastButton, nextPaintBtn, isFirst, firstColors, slideVal, slider, touch_0_startPos);
  FIELDS(touchDoubleSuoFang_0_isInArea, touchDoubleSuoFang_1_isInArea, canDragPaint, checkDragTime,
         lastDragPaintMousePos, testPoint, isDoubleHandSliding, kept, splash);
  HANDLERS(Btn_Select_ParColor, Btn_Select_Color, Btn_SelectColor2, ClickPartOfPaint, BtnCanel, Btn_NextPaint, OnSlide);
}

/// Takes the drags that begin on the picture, so that moving it does not also fill the part it began on.
class tuAn_DragSink : public Component, public DragHandler {};

CALM_COMPONENT(tuAn_DragSink) {}

}  // namespace calm
