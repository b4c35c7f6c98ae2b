/*
 * Starts one of two older games in a scene and turns its win or lose callback into panels and
 * gold; separately, it runs a card-throwing round. In that round hold puts the blue card in hand,
 * a downward swipe seen by onUpdate releases it to physics, and the callbacks given to the two
 * cards lead to flipped or missed. Those, or a timer when neither fires, bring the round back to
 * hold. isHeld tells whether the card is in hand or thrown.
 */
#include "squid/oldRun/OldRunStand.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/RunningMan.h"

namespace calm {

CALM_COMPONENT(OldRunStand) {
  FIELDS(stage, winPanel, failPanel, hideOnResult, goldText, scene, reportedGold, won, isSetUp);
  HANDLERS(Replay);
}

// LevelFour is looked for first, so a RunningMan beside it would not be set up. With neither
// below, isSetUp keeps its value of false.
void OldRunStand::onStart() {
  auto win = [this](int gold) { report(true, gold); };
  auto lose = [this](int gold) { report(false, gold); };
  if (const Ref<LevelFour> marbles = object()->getBelow<LevelFour>())
    isSetUp = marbles->StartGame(stage, win, lose);
  else if (const Ref<RunningMan> runner = object()->getBelow<RunningMan>())
    isSetUp = runner->initGameData(stage, win, lose);
}

void OldRunStand::report(bool win, int gold) {
  won = win;
  reportedGold = gold;
  for (const Ref<Object>& covered : hideOnResult)
    if (covered) covered->setActive(false);
  if (goldText) goldText->text = "+" + std::to_string(gold);
  if (const Ref<Object> panel = win ? winPanel : failPanel) panel->setActive(true);
}

void OldRunStand::Replay() {
  if (!scene) return;
  // The parent is read before the object is destroyed, since the new scene has to hang in the same
  // place.
  const Ref<Object> parent = object()->parent();
  object()->destroy();
  instantiate(scene, {.parent = parent});
}

}  // namespace calm

#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "squid/oldRun/SquidGameController.h"

namespace calm {

CALM_COMPONENT(CardTable) {
  FIELDS(blueCard, redCard, redAt, rewardPanel, hint, run, holdAt, holdTilt, aimPerPixel, reward, isHeld, isSettled,
         throws, flips);
}

namespace {

constexpr float kLift = 0.5f, kLiftSeconds = 0.12f, kWeakestSwipe = 300, kBackAfter = 1.2f;
/// Units a second: the card comes down no faster than this, and drifts forwards over the red one as it falls.
constexpr float kFastestDrop = 8, kDrift = 3.5f;
constexpr float kPanelAfter = 0.6f, kUndecidedAfter = 4;

}  // namespace

void CardTable::onStart() {
  if (redCard)
    if (const Ref<RedCardController> red = redCard->get<RedCardController>())
      red->onInitRedCardData([this] { flipped(); });
  if (blueCard)
    if (const Ref<RedCardController> blue = blueCard->get<RedCardController>())
      blue->onInitRedCardData([this] { missed(); });
  hold();
}

void CardTable::hold() {
  if (!blueCard) return;
  isHeld = true;
  const Ref<Body> body = blueCard->get<Body>();
  // Momentum is cleared and physics switched off before the card is placed, so that it stays at
  // holdAt instead of falling on.
  if (body) {
    body->stop();
    body->setKinematic(true);
  }
  blueCard->setLocalPosition(holdAt);
  blueCard->setLocalEuler(holdTilt);
  if (const Ref<RedCardController> blue = blueCard->get<RedCardController>()) blue->isblueplay = false;
  if (hint) hint->setActive(true);
}

void CardTable::onUpdate() {
  if (!isHeld || !blueCard) {
    aiming_ = false;
    return;
  }
  const Vec2 pointer = Input::pointer();
  if (Input::pressed()) {
    aiming_ = true;
    pressAt_ = pointer;
    flick_.start(pointer);
    // The card rises at once under the finger, ready to be slammed down.
    tweens.moveLocal(blueCard, holdAt + Vec3(0, kLift, 0), kLiftSeconds).in(allTweens);
  }
  if (!aiming_) return;
  if (Input::held()) flick_.follow(pointer);
  if (!Input::released()) return;
  aiming_ = false;
  flick_.follow(pointer);
  const Vec2 swipe = pointer - pressAt_;
  // Downwards is negative y. Either the flick's speed or four times its length counts, so a slow
  // swipe still throws if it is long: 75 down gives 300, just enough, while a slow 50 gives 200
  // and the card goes back.
  const float speed = std::max(-flick_.perSecond().y, -swipe.y * 4);
  if (speed < kWeakestSwipe) {
    tweens.moveLocal(blueCard, holdAt, kLiftSeconds).in(allTweens);
    return;
  }
  isHeld = false;
  ++throws;
  if (hint) hint->setActive(false);
  const Ref<Body> body = blueCard->get<Body>();
  if (!body) return;
  body->setKinematic(false);
  body->wakeUp();
  // Across the screen moves where it lands; the faster the swipe, the harder it comes down.
  const float aside = swipe.x * aimPerPixel;
  // A swipe speed of 1000 gives a drop of 4, and speeds from 5000 up give the full 8. A swipe of
  // 50 along x at 0.02 adds 1 sideways.
  body->setVelocity({aside, -std::min(kFastestDrop, 3 + speed / 1000), kDrift});
  // The spin has a floor and a ceiling: 300 would give 15 and is raised to 60, while 4800 reaches
  // 240.
  body->setAngularVelocity({std::clamp(speed / 20, 60.f, 240.f), 0, aside * 4});
  // A card that comes to rest without deciding anything, such as one lying across the red card, is picked up again.
  watchdog_ = tweens
                  .after(this, kUndecidedAfter,
                         [this] {
                           if (!isHeld) again();
                         })
                  .in(allTweens);
}

void CardTable::flipped() {
  // Left running, the timer could lay the cards out again while the reward is still open, since
  // isHeld stays false until then.
  watchdog_.kill();
  ++flips;
  if (hint) hint->setActive(false);
  if (run) {
    run->onCurrentGameOverFunc();
    run->m_CurrentTotalGoldCount += reward;
    run->m_CurrentRoundGoldCount += reward;
    run->onUpdateGoldCount(true);
    run->onSaveData();
  }
  tweens
      .after(this, kPanelAfter,
             [this] {
               if (!rewardPanel) return;
               const Ref<Object> panel = instantiate(rewardPanel, {.parent = object()});
               panel->setActive(true);
               if (const Ref<ResultAccountController> account = panel->get<ResultAccountController>())
                 account->onInitResultAccountData(run ? run->m_CurrentGameProessIndex : 0, reward, [this] { again(); });
             })
      .in(allTweens);
}

void CardTable::again() {
  if (redCard) {
    if (const Ref<Body> body = redCard->get<Body>()) body->stop();
    redCard->setLocalPosition(redAt);
    redCard->setLocalEuler({0, 0, 0});
    if (const Ref<RedCardController> red = redCard->get<RedCardController>()) {
      red->isblueplay = red->islistergrond = red->IslisterOver = false;
      red->m_smalltime = 0;
    }
  }
  hold();
}

void CardTable::missed() {
  watchdog_.kill();
  // A blue card that touched the floor first may still knock the red one over on its way.
  tweens
      .after(this, kBackAfter,
             [this, flipsBefore = flips] {
               // A flip within the wait changes the count, say from 2 to 3, and the return is then
               // left to the reward panel.
               if (flips == flipsBefore) hold();
             })
      .in(allTweens);
}

}  // namespace calm
