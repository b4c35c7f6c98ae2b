#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {
namespace {

constexpr ProgressStep kNoteProgress{.step = 2, .smallStep = 0.1f, .above = 97};
constexpr float kNextEnvelopeSeconds = 2;

/// A pull is an upward swipe of a tenth of the screen's height at least, at half a screen's height a second or more.
constexpr float kShortestSwipe = 0.1f, kSlowestSwipe = 0.5f;

constexpr float kNoteRise = 920, kNoteRiseSeconds = 0.7f;
/// Pulled notes land a little askew and aside, so that they pile up as notes do.
constexpr float kNoteTiltDegrees = 9, kNoteStrayPixels = 40;
constexpr float kHandRise = 150, kHandSeconds = 1;
/// The envelope gives a little as a note is tugged out of it.
constexpr float kTugPixels = 22, kTugSeconds = 0.5f;

}  // namespace

/// A red envelope full of notes: each quick upward swipe pulls the top one out. When it is empty another comes.
class enterGame_chouHongBao : public MiniGame {
 public:
  std::vector<Ref<Object>> templates;
  Ref<Object> hongBaoPar, curHongBao;
  bool isFirst = true;
  Vec2 lastMousePosition;
  float lastMouseDownTime = 0;
  Asset<Clip> huaDongClip;
  /// Takes of the swipe, so that pulls in a row do not sound alike; the first is `huaDongClip`.
  std::vector<Asset<Clip>> huaDongClips;
  Asset<Clip> arrivalClip;
  float screenHeight = 0;
  Ref<Object> chouChu, qianPar, title;
  bool canChouChu = false;

  void startGame() {
    if (curHongBao) curHongBao->destroy();
    curHongBao = instantiate(templates.at(rng().between(0, int(templates.size()) - 1)), {.parent = hongBaoPar});
    curHongBao->setLocalPosition({});
    curHongBao->setLocalScale(1);
    curHongBao->setActive(true);
    MyAudios::Instance()->PlaySound(arrivalClip);

    title = curHongBao->find("title");
    title->setActive(isFirst);
    if (isFirst) {
      tweens.moveLocal(title->find("hand"), Axis::Y, kHandRise, kHandSeconds)
          .ease(Ease::OutQuad)
          .loops(-1, Loop::Restart)
          .in(allTweens);
    }
    qianPar = curHongBao->find("qian");
    chouChu = curHongBao->find("chouChu");
    canChouChu = true;
  }

  void ChouHongBao() {
    if (!canChouChu) return;
    MyAudios::Instance()->PlaySound(huaDongClips.empty() ? huaDongClip : slides_.next(huaDongClips));
    title->setActive(false);
    const Ref<Object> note = qianPar->child(qianPar->childCount() - 1);
    if (qianPar->childCount() == 1) {
      canChouChu = false;
      // The bar may still be filling from the note before: `endRound` keeps the restart all the same.
      endRound(
          [this] {
            isFirst = false;
            startGame();
          },
          kNextEnvelopeSeconds);
    } else {
      Progress::report(kNoteProgress);
    }
    note->setParent(chouChu);
    tweens.moveLocal(note, Axis::Y, note->localPosition().y + kNoteRise, kNoteRiseSeconds)
        .ease(Ease::OutQuad)
        .in(allTweens);
    tweens.moveLocal(note, Axis::X, rng().range(-kNoteStrayPixels, kNoteStrayPixels), kNoteRiseSeconds)
        .ease(Ease::OutQuad)
        .in(allTweens);
    tweens.rotateLocal(note, Axis::Z, rng().range(-kNoteTiltDegrees, kNoteTiltDegrees), kNoteRiseSeconds)
        .ease(Ease::OutQuad)
        .in(allTweens);
    tug();
  }

 private:
  void onStart() override {
    screenHeight = float(Screen::height());
    startGame();
  }

  void onUpdate() override {
    if (Progress::interrupted()) return;
    if (Input::pressed()) {
      lastMousePosition = Input::pointer();
      lastMouseDownTime = float(Time::now());
    }
    if (Input::released() && isPull(Input::pointer())) ChouHongBao();
  }

  bool isPull(Vec2 releasedAt) const {
    const float rise = (releasedAt.y - lastMousePosition.y) / screenHeight;
    const float seconds = float(Time::now()) - lastMouseDownTime;
    return rise > 0 && rise >= kShortestSwipe && rise >= kSlowestSwipe * seconds;
  }

  /// The envelope dips as the note leaves it and springs back.
  void tug() {
    tug_.kill();
    curHongBao->setLocalPosition({0, -kTugPixels, 0});
    tug_ = tweens.moveLocal(curHongBao, Axis::Y, 0, kTugSeconds).ease(Ease::OutElastic).in(allTweens);
  }

  Takes slides_;
  Tween tug_;
};

CALM_COMPONENT(enterGame_chouHongBao) {
  FIELDS(templates, hongBaoPar, curHongBao, isFirst, lastMousePosition, lastMouseDownTime, huaDongClip, huaDongClips,
         arrivalClip, screenHeight, chouChu, qianPar, title, canChouChu);
}

}  // namespace calm
