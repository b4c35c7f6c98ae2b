/*
 * Lets the player draw on a sheet of paper while a mirrored copy of the stroke grows with it. The
 * game first traces a sample figure with a moving point, clears it and then sets canDraw. From
 * then on jingXiang_IPoint turns pointer events into the isDragEffect flag, and the game's
 * onUpdate reads that flag and the raw input to extend the current stroke. A stroke stays current
 * while curLineRenderCombin is set; OnMyMouseUp moves it to curUsrLines, from which undo takes the
 * newest.
 */
#include "engine/effects/Line.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {
namespace {

constexpr float kTeachDelaySeconds = 1, kTeachSegmentSeconds = 1, kClearAfterTeachSeconds = 1.5f;
/// Where a stroke may go, in world units: the sheet of paper.
constexpr float kPaperLeft = -3.8f, kPaperRight = 3.8f, kPaperBottom = -2.55f, kPaperTop = 5;
/// The drawing point lies left of and above the finger, as shares of the screen.
constexpr float kPenLeadX = 0.15f, kPenLeadY = 0.025f;
constexpr ProgressStep kDrawProgress{.step = 1};
constexpr Color kPressedTint = Color::rgb(0xffffff, 200 / 255.f);
constexpr float kNodScale = 1.08f, kNodSeconds = 0.12f;

}  // namespace

class jingXiang_IPoint;

/// Mirror drawing: every stroke is drawn a second time, mirrored about the middle of the paper.
class enterGame_jingXiang : public MiniGame {
 public:
  Ref<Object> templateLineRenderConbin;
  Ref<Object> btns, useLines, bi;
  std::vector<Vec3> curLineRenderPoints;
  Ref<Object> aniPoint, ani_p1, ani_p2, ani_p3, ani_p4, ani_p5, ani_p6;
  Ref<Object> curLineRenderCombin;
  Ref<WorldLine> curLineRender, curJingXiangLineRender;
  bool isPlayingTeach = false;
  bool canDraw = false;
  std::vector<Ref<Object>> curUsrLines;
  Ref<AudioPlayer> audioSource;
  Ref<jingXiang_IPoint> dragIPoint;
  bool isMouseDownInGameAera = false;
  /// Each new stroke takes the next of these colours, its mirror image too.
  std::vector<Color> inks;
  /// Takes of the pen's sound, which the player is given in turn.
  std::vector<Asset<Clip>> penClips;
  /// The advice to watch while the pencil shows the way, and the advice to draw once the paper takes the finger.
  Ref<Object> watchHint, drawHint;

  // Five legs of one second each. The tween moves aniPoint, and onUpdate draws the line behind it
  // while isPlayingTeach is set.
  void PlayStartAni() {
    aniPoint->setPosition(ani_p1->position());
    Tween figure = tweens.sequence();
    const std::array corners{ani_p2, ani_p3, ani_p4, ani_p5, ani_p6};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      figure.append(tweens.move(aniPoint, corners[i]->position(), kTeachSegmentSeconds));
      // The pen is heard again at each corner, not at the end.
      if (i + 1 < corners.size()) figure.appendCallback([this] { playPen(); });
    }
    figure.onComplete([this] {
      isPlayingTeach = false;
      aniPoint->setActive(false);
      after(kClearAfterTeachSeconds, [this] {
        // The sample stroke is cleared before canDraw is set, so the player's first stroke gets an
        // object of its own.
        Btn_Close();
        canDraw = true;
        btns->setActive(true);
        if (watchHint) watchHint->setActive(false);
        if (drawHint) drawHint->setActive(true);
      });
    });
    allTweens.add(figure);
    aniPoint->setActive(true);
    playPen();
    isPlayingTeach = true;
  }

  // Begins a stroke unless one is under way, so it can be called on every frame.
  void GetCurLineRender() {
    if (curLineRenderCombin) return;
    curLineRenderCombin = instantiate(templateLineRenderConbin, {.parent = useLines});
    curLineRenderCombin->setActive(true);
    curLineRender = curLineRenderCombin->find("lineRender")->get<WorldLine>();
    curJingXiangLineRender = curLineRenderCombin->find("lineRenderJingXiang")->get<WorldLine>();
    if (!inks.empty()) {
      // With three inks the strokes take 0, 1, 2, 0. The sample figure counts as the first, and
      // clearing the paper does not restart the count.
      const Color ink = inks[std::size_t(strokesBegun++) % inks.size()];
      curLineRender->color = curJingXiangLineRender->color = ink;
    }
    curLineRenderPoints.clear();
  }

  void DrawLine(Vec3 linePointWorldPos) {
    Vec3 point = linePointWorldPos;
    point.x = std::clamp(point.x, kPaperLeft, kPaperRight);
    point.y = std::clamp(point.y, kPaperBottom, kPaperTop);
    // A finger at rest adds nothing. The whole stroke is searched, so a return to an exact earlier
    // point is skipped too, and the pen stays where it was.
    if (std::ranges::find(curLineRenderPoints, point) != curLineRenderPoints.end()) return;
    curLineRender->points.push_back(point);
    bi->setActive(true);
    bi->setPosition(point);
    // The axis is x = 0: a point at 1.2 is copied to -1.2. The paper's side limits are equal and
    // opposite, so the copy stays on it as well.
    curJingXiangLineRender->points.push_back({-point.x, point.y, point.z});
    curLineRenderPoints.push_back(point);
  }

  static Vec2 HandInputPos(Vec2 screenPos) {
    return {screenPos.x - kPenLeadX * Screen::size().x, screenPos.y + kPenLeadY * Screen::size().y};
  }

  // Several handlers and onUpdate may report the same lift; the first call empties
  // curLineRenderCombin and the later ones return early.
  void OnMyMouseUp() {
    isMouseDownInGameAera = false;
    if (!curLineRenderCombin || std::ranges::find(curUsrLines, curLineRenderCombin) != curUsrLines.end()) return;
    curUsrLines.push_back(curLineRenderCombin);
    curLineRenderCombin = {};
    bi->setActive(false);
  }

  void Btn_Canle() {
    Log::info("{}", curUsrLines.size());
    if (!curUsrLines.empty()) {
      curUsrLines.back()->destroy();
      curUsrLines.pop_back();
    }
    curLineRenderCombin = {};
  }

  void Btn_Close() {
    curLineRenderPoints.clear();
    bi->setActive(false);
    // Goes by the children, not by curUsrLines, because the sample stroke is on the paper without
    // being in that list.
    for (Ref<Object> line : useLines->children()) line->destroy();
    curUsrLines.clear();
    curLineRenderCombin = {};
  }

  bool checkIsDrawInArea() const;

  void playPen() {
    if (!penClips.empty()) audioSource->clip = pens.next(penClips);
    audioSource->seek(0);
    audioSource->play();
  }

 private:
  void onStart() override {
    after(kTeachDelaySeconds, [this] { PlayStartAni(); });
  }

  void onUpdate() override {
    if (isPlayingTeach) {
      GetCurLineRender();
      DrawLine(aniPoint->position());
    }
    if (!canDraw) {
      // A finger that tries to draw too soon is pointed at the advice to watch.
      if (Input::pressed() && watchHint) nod(watchHint);
      return;
    }
    if (checkIsDrawInArea()) {
      if (Input::pressed()) {
        isMouseDownInGameAera = true;
        GetCurLineRender();
      }
      if (Input::held()) {
        // The press may come before isDragEffect is set, by onBeginDrag or on re-entry, so a
        // stroke can also begin here.
        GetCurLineRender();
        const Vec2 pen = HandInputPos(Input::pointer());
        // The depth is the camera's z negated: at z -10 it asks for 10 units ahead, the plane z =
        // 0. The factor then drops what depth is left.
        DrawLine(Camera::main()->screenToWorld({pen.x, pen.y, -Camera::main()->object()->position().z}) *
                 Vec3(1, 1, 0));
      }
    }
    if (Input::released() && isMouseDownInGameAera) OnMyMouseUp();
  }

  void nod(Ref<Object> advice) {
    // Stopped and reset first: a nod begun halfway through another would take the enlarged scale
    // as its resting size.
    nod_.kill();
    advice->setLocalScale(1);
    nod_ = tweens.scale(advice, kNodScale, kNodSeconds).ease(Ease::OutQuad).loops(2, Loop::Yoyo);
  }

  int strokesBegun = 0;
  Takes pens;
  Tween nod_;
};

/// The input of the paper and of the two buttons under it.
class jingXiang_IPoint : public Component, public PressHandler, public HoverHandler, public DragHandler {
 public:
  Ref<enterGame_jingXiang> enterGame_JingXiang_1;
  Ref<Image> spriteRenderer;
  bool isUseDrag = true;
  bool isNormalBtn = true;
  bool isDragEffect = false;
  bool canPlaySound = true;
  bool isClickDownOnAera = false;

  void onBeginDrag(const PointerEvent&) override {
    if (!isUseDrag || !root().canDraw) return;
    isClickDownOnAera = true;
    isDragEffect = true;
  }

  // One gate serves sound and progress: until the clip has run its length, further drags neither
  // play nor report.
  void onDrag(const PointerEvent&) override {
    if (!isUseDrag || !isDragEffect || !root().canDraw || !canPlaySound) return;
    canPlaySound = false;
    root().playPen();
    Progress::report(kDrawProgress);
    // Read after playPen, which may have changed the clip.
    const float length = root().audioSource->clip ? root().audioSource->clip->length() : 0;
    MyTool::DelayToDo([this] { canPlaySound = true; }, length, &root().allTweens);
  }

  void onEndDrag(const PointerEvent&) override {
    if (isUseDrag && root().canDraw) root().OnMyMouseUp();
  }

  // A finger that left the paper and came back still pressed goes on with a new stroke, since
  // leaving ended the old one.
  void onPointerEnter(const PointerEvent&) override {
    if (isUseDrag && root().canDraw && isClickDownOnAera) isDragEffect = true;
  }

  void onPointerExit(const PointerEvent&) override {
    if (!isUseDrag || !root().canDraw) return;
    isDragEffect = false;
    root().OnMyMouseUp();
  }

  void onPointerDown(const PointerEvent&) override {
    if (isNormalBtn) spriteRenderer->color = kPressedTint;
  }

  void onPointerUp(const PointerEvent&) override {
    if (isNormalBtn) {
      spriteRenderer->color = Color::rgb(0xffffff);
      MyAudios::Instance()->PlayGameBtnCommonSound_1();
      // The object's name picks the action, so these spellings must match the scene's.
      if (object()->name == "canel") root().Btn_Canle();
      if (object()->name == "close") root().Btn_Close();
    }
    if (isUseDrag && root().canDraw) {
      root().OnMyMouseUp();
      isClickDownOnAera = false;
    }
  }

 private:
  enterGame_jingXiang& root() const { return *enterGame_JingXiang_1; }
};

bool enterGame_jingXiang::checkIsDrawInArea() const { return dragIPoint->isDragEffect; }

CALM_COMPONENT(enterGame_jingXiang) {
  // The play test asks for isPlayingTeach, canDraw and curUsrLines by these very names, so a
  // rename has to be made there too.
  FIELDS(templateLineRenderConbin, btns, useLines, bi, curLineRenderPoints, aniPoint, ani_p1, ani_p2, ani_p3, ani_p4,
         ani_p5, ani_p6, curLineRenderCombin, curLineRender, curJingXiangLineRender, isPlayingTeach, canDraw,
         curUsrLines, audioSource, dragIPoint, isMouseDownInGameAera, inks, penClips, watchHint, drawHint);
}

CALM_COMPONENT(jingXiang_IPoint) {
  FIELDS(enterGame_JingXiang_1, spriteRenderer, isUseDrag, isNormalBtn, isDragEffect, canPlaySound, isClickDownOnAera);
}

}  // namespace calm
