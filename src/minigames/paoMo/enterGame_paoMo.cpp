/*
 * Runs the bubble wrap round by round: `StartGame` puts a copy of the current template on the
 * table, the bubbles raise `curNum` as they pop, and `CheckNum` ends the round once it reaches
 * `targetNum`. The end of a round stores the number of the next sheet and then leads back to
 * `StartGame`. Each bubble calls the game for its sound and burst, but keeps its own popped state.
 */
#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr const char* kSheetKey = "paoMo_curPaint";
constexpr ProgressStep kPopProgress{.step = 1, .smallStep = 0.01f, .above = 98};
constexpr float kApplauseSeconds = 0.5f;
constexpr float kBurstSeconds = 2;

}  // namespace

/// Bubble wrap: the sheets are played in turn, and a later visit goes on with the next one.
class enterGame_paoMo : public MiniGame {
 public:
  Ref<Object> curPaitnPar, curPaint;
  /// A pool of burst animations.
  std::vector<Ref<Object>> anis;
  std::vector<Asset<Clip>> clickClips;
  Takes clicks;
  // Sheets count from 1. `onWake` replaces the maximum with the number of templates found.
  int curPaintNum = 1, maxPaintNum = 14;
  int curNum = 0, targetNum = 0;
  bool isEnding = false;

  void StartGame() {
    if (curPaint) curPaint->destroy();
    curNum = 0;
    isEnding = false;
    QxGameAnalytics::GameStart(curPaintNum, "泡膜");
    curPaint = instantiate(templates.at(curPaintNum - 1), {.parent = curPaitnPar});
    targetNum = curPaint->childCount() - 1;  // one child is the backing
    curPaint->setActive(true);
    showInterstitialWhenDue();
  }

  void PlaySound() { MyAudios::Instance()->PlaySound(clicks.next(clickClips)); }

  void PlayAni(Vec3 targetWorldPos) {
    const auto idle = std::ranges::find_if(anis, [](Ref<Object> ani) { return !ani->activeInHierarchy(); });
    // When all bursts are busy the first one is taken over. The pool must hold at least one, since
    // `at` throws on an empty vector.
    const Ref<Object> burst = idle != anis.end() ? *idle : anis.at(0);
    burst->setPosition(targetWorldPos);
    burst->setActive(true);
    burst->get<Skeleton>()->reset();
    after(kBurstSeconds, [burst] { burst->setActive(false); });
  }

  void CheckNum() {
    // This runs every frame, so `isEnding` keeps the finish from starting again during the
    // applause.
    if (curNum < targetNum || isEnding) return;
    isEnding = true;
    MyAudios::Instance()->PlayPaiShouSussSound();
    curPaintNum = curPaintNum < maxPaintNum ? curPaintNum + 1 : 1;
    // Stored before the applause, so a player who leaves now still resumes with the next sheet;
    // after 14 of 14 that is 1.
    QXLocalStorage::setIntItem(kSheetKey, curPaintNum);
    ++MyGameManager::paoMoFinishNum;
    after(kApplauseSeconds, [this] { endRound([this] { StartGame(); }); });
  }

 private:
  void onWake() override {
    templates = object()->find("GameCanvas/Templates")->children();
    maxPaintNum = int(templates.size());
    curPaintNum = QXLocalStorage::getIntItem(kSheetKey, 1);
    // With 14 templates a stored 14 is kept, while 0 or 15 becomes 1. `StartGame` relies on this
    // range when it indexes by the number less one.
    if (curPaintNum < 1 || curPaintNum > maxPaintNum) curPaintNum = 1;
    StartGame();
  }
  void onUpdate() override { CheckNum(); }
  // The counter is static and outlives this object, so it is cleared here for the next visit.
  void onDestroy() override { MyGameManager::paoMoFinishNum = 0; }

  // Called as a sheet starts, so the request comes with the new sheet and not over the applause.
  // Asking sets the count back to 0.
  static void showInterstitialWhenDue() {
    if (!QxUtils::openAd || MyGameManager::paoMoFinishNum < MyGameManager::showIntersiti_paoMoFinishNum) return;
    QxUtils::adManager->showIntersititialAd(0);
    MyGameManager::paoMoFinishNum = 0;
  }

  std::vector<Ref<Object>> templates;
};

CALM_COMPONENT(enterGame_paoMo) {
  FIELDS(curPaitnPar, curPaint, anis, clickClips, curPaintNum, maxPaintNum, curNum, targetNum, isEnding);
}

/// One bubble. It pops when it is pressed, and when a finger slides onto it.
class paoMo_iPointButton : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<enterGame_paoMo> enterGame_paoMo_1;
  /// Not played: the game picks one of its own pops.
  Asset<Clip> pressClip;

  void AnPaoPao() {
    // The active `on` child marks a full bubble. It is switched off before anything else, so a
    // second press or slide returns here and the bubble counts once.
    if (!on->activeInHierarchy()) return;
    on->setActive(false);
    ++enterGame_paoMo_1->curNum;
    enterGame_paoMo_1->PlaySound();
    enterGame_paoMo_1->PlayAni(object()->position());
    Progress::report(kPopProgress);
    crumple();
  }

 private:
  void onWake() override { on = object()->find("on"); }
  void onPointerDown(const PointerEvent&) override { AnPaoPao(); }
  void onPointerEnter(const PointerEvent&) override {
    if (Input::held()) AnPaoPao();
  }

  /// The empty skin is pushed in and wobbles back, each one with its creases turned another way.
  void crumple() {
    object()->setLocalEuler({0, 0, rng().range(0, 360)});
    object()->setLocalScale(0.7f);
    tweens.scale(object(), 1, 0.5f).ease(Ease::OutElastic);
  }

  Ref<Object> on;
};

CALM_COMPONENT(paoMo_iPointButton) { FIELDS(enterGame_paoMo_1, pressClip); }

}  // namespace calm
