/*
 * Runs the glass bridge's screens, its countdown and the player's body, and adds a few small
 * pieces for breaking things. Control passes from the start panel to the tip, whose tap brings up
 * the reminder; once that has faded, the game panel appears and BridgeGame::showResult takes over.
 * The clock sets off BridgeGame's danger signal near the end and reports a loss through the shell,
 * while a fallen body reports its own through BridgeGame::showGameFail. BridgeGame::isFalling
 * keeps the first from adding to the second. The panels find each other through Instance pointers
 * set in onWake.
 */
#include "squid/boLiQiao/Game05Parts.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/boLiQiao/BridgeGame.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidSwitches.h"

namespace calm {

CALM_COMPONENT(Game05UIManage) { FIELDS(StartUI, GameUI, GameTip); }
CALM_COMPONENT(Game05StartUI) { FIELDS(touchText); }
CALM_COMPONENT(Game05GameTip) { FIELDS(gameTip, rememberTip, curUI); }
CALM_COMPONENT(Game05GameUI) { FIELDS(time); }
CALM_COMPONENT(TimeCount) {
  FIELDS(hour, minute, second, millisecond, a, timeSpend, daoJiShiTimer, daoJiShiTimeCount, bridgeGame);
}
CALM_COMPONENT(Game05Player) {
  FIELDS(animator, stickMan, blood, playerScreemSound, fallPaDiShang, boxCollider, rigidbody, isShock, shockTime);
}
CALM_COMPONENT(BrokeBall) {}
CALM_COMPONENT(BrokeGlass) { FIELDS(ball); }
CALM_COMPONENT(TweenFragment) { FIELDS(TargetPos, LerpTime, initPos, time); }
CALM_COMPONENT(QuickStart) {}

namespace {

constexpr float kReminderHold = 1, kReminderFade = 0.3f;
// The limit is compared with whole seconds, so with hour and minute at 0 the danger stretch begins
// just under 6 seconds, not at 5.
constexpr int kDangerSeconds = 5, kMostBeeps = 5;
constexpr float kBeepVolume = 0.25f, kTimeOutDelay = 0.5f;
constexpr float kShockEvery = 0.3f;
constexpr int kShockMilliseconds = 250;
// Only x and z are offsets from the body; y is used as it stands, as the height of the blood.
const Vec3 kBloodOffset{-2, -24.1f, 0};
constexpr float kBreakRadius = 5, kBreakForce = 10;
/// Degrees a second about the body's own x axis, forwards.
constexpr float kToppleDegrees = 160;

void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// The panels

void Game05UIManage::onWake() {
  Instance = this;
  ShowStartUI(true);
  ShowGameUI(false);
  ShowGameTip(false);
}

void Game05UIManage::ShowStartUI(bool shown) { show(StartUI, shown); }
void Game05UIManage::ShowGameTip(bool shown) { show(GameTip, shown); }
void Game05UIManage::ShowGameUI(bool shown) { show(GameUI, shown); }

void Game05StartUI::onWake() {
  Instance = this;
  if (touchText)
    if (const Ref<Animator> pulse = touchText->get<Animator>(); pulse && pulse->hasState("textAni"))
      pulse->play("textAni");
  Btn_StartGame();
}

// Runs from onWake, without a press. The manager has to be awake by then, because its own onWake
// hides the tip panel. The panel is shown before the card inside it, since Game05GameTip::onWake
// hides both cards and would undo an earlier showGameTip.
void Game05StartUI::Btn_StartGame() {
  if (const auto manager = Game05UIManage::Instance) {
    manager->ShowStartUI(false);
    manager->ShowGameTip(true);
  }
  if (const auto tip = Game05GameTip::Instance) tip->showGameTip(true);
  if (ProjectStart::Instance && ProjectStart::Instance->gameUI) ProjectStart::Instance->gameUI->HideSquicGameUI();
  if (const Ref<Image> face = get<Image>()) face->hittable = false;
  if (const Ref<Button> button = get<Button>()) button->setEnabled(false);
  // The start panel comes back with its button off and stays up until the tap in
  // Game05GameTip::onUpdate hides it.
  if (const auto manager = Game05UIManage::Instance) manager->ShowStartUI(true);
}

void Game05GameTip::onWake() {
  Instance = this;
  show(gameTip, false);
  show(rememberTip, false);
}

void Game05GameTip::onUpdate() {
  if (!Input::pressed() || curUI != 0) return;
  show(gameTip, false);
  showRememberTip(true);
  // The difficulty is reported one higher than it is stored, so a stored 0 goes out as 1.
  QxGameAnalytics::GameStart(StagedGameInfo::find("boLiQiao")->storedDifficulty() + 1, "玻璃桥");
  // The shell shows its stage header after the game has woken, so it goes at the first tap.
  if (ProjectStart::Instance && ProjectStart::Instance->gameUI) ProjectStart::Instance->gameUI->HideSquicGameUI();
  if (const auto manager = Game05UIManage::Instance) manager->ShowStartUI(false);
}

void Game05GameTip::showGameTip(bool shown) { show(gameTip, shown); }

// Holds the reminder for 1 second and fades it over 0.3, then calls hideEnd. Without a UiGroup a
// plain wait fills the fade's place, so play still begins after 1.3 seconds. The rememberTip
// object itself is required: without it hideEnd is not reached from here.
void Game05GameTip::showRememberTip(bool shown) {
  show(rememberTip, shown);
  if (!shown || !rememberTip) return;
  const Ref<UiGroup> fade = rememberTip->get<UiGroup>();
  // An earlier run leaves the alpha at 0, so it has to be put back before the hold.
  if (fade) fade->alpha = 1;
  Tween sequence = toyTweens.sequence().ownedBy(this).appendInterval(kReminderHold);
  if (fade)
    sequence.append(toyTweens.value(this, 1.f, 0.f, kReminderFade, [fade](float alpha) {
      if (fade) fade->alpha = alpha;
    }));
  else
    sequence.appendInterval(kReminderFade);
  sequence.in(allTweens).onComplete([this] { hideEnd(); });
}

void Game05GameTip::hideEnd() {
  if (const auto manager = Game05UIManage::Instance) {
    manager->ShowGameTip(false);
    manager->ShowGameUI(true);
  }
  if (const auto game = BridgeGame::Instance) game->showResult();
}

void Game05GameUI::onWake() {
  Instance = this;
  showTime(false);
}

void Game05GameUI::showTime(bool shown) { show(time, shown); }

void Game05GameUI::setTime(float seconds) {
  if (const Ref<TimeCount> clock = time ? time->get<TimeCount>() : nullptr) clock->setTime(seconds);
}
void Game05GameUI::startCountTime() {
  if (const Ref<TimeCount> clock = time ? time->get<TimeCount>() : nullptr) clock->startCount();
}
void Game05GameUI::stopCountTime() {
  if (const Ref<TimeCount> clock = time ? time->get<TimeCount>() : nullptr) clock->stopCount();
}

// The clock

void TimeCount::split() {
  // Hour and minute are read here but not worked out, so with both at 0 the seconds may pass 59. A
  // timeSpend of 39.25 gives second 39 and millisecond 250, which show() writes as 39:25.
  second = int(timeSpend) - 3600 * hour - 60 * minute;
  millisecond = int((timeSpend - float(int(timeSpend))) * 1000);
}

Ref<Text> TimeCount::digits() const {
  if (const Ref<Text> own = get<Text>()) return own;
  const Ref<Object> below = object()->find("Digits");
  return below ? below->get<Text>() : nullptr;
}

void TimeCount::show() {
  if (const Ref<Text> text = digits()) text->text = format("{:02}:{:02}", second, millisecond / 10);
}

void TimeCount::setTime(float seconds) {
  timeSpend = seconds;
  split();
  show();
}

void TimeCount::onUpdate() {
  if (a != 1) return;
  timeSpend -= Time::delta();
  if (timeSpend <= 0) {
    // Stopping the count before timeOut keeps the next frame from running out a second time.
    a = 0;
    timeSpend = 0;
    split();
    show();
    return timeOut();
  }
  split();
  if (second <= kDangerSeconds) {
    if (bridgeGame && !bridgeGame->isShineDanger && !bridgeGame->isFalling && !bridgeGame->isWin) {
      // The flag is raised before the call so that later frames do not start the signal again.
      bridgeGame->isShineDanger = true;
      bridgeGame->ShineDanger();
    }
    daoJiShiTimer += Time::delta();
    // Starting from 0, the timer needs a full second inside the danger stretch, so the first beep
    // comes with about 5 seconds left and the rest follow a second or slightly more apart.
    if (daoJiShiTimer >= 1 && daoJiShiTimeCount < kMostBeeps) {
      daoJiShiTimer = 0;
      ++daoJiShiTimeCount;
      MyAudios::Instance()->PlayCommonDaoJiShi(kBeepVolume);
    }
  }
  show();
}

void TimeCount::timeOut() {
  // With this switch on, running out brings no loss: the clock just stands at zero.
  if (SquidSwitches::isYouYuGameLongTime) return;
  if (const Ref<Text> text = digits()) text->text = "00:00";
  MyTool::DelayToDo(
      [this] {
        // Tested after the delay, not before, so a fall that begins within that half second also
        // counts. Such a body reports its loss when it meets the ground.
        if (bridgeGame && bridgeGame->isFalling) return;
        ProjectStart::Instance->mainUI->ToGameFailCB();
      },
      kTimeOutDelay, &allTweens);
}

// The body

void Game05Player::onWake() {
  Instance = this;
  show(blood, false);
  if (boxCollider) boxCollider->isTrigger = true;
  play("Idle");
}

void Game05Player::onStart() { source = get<AudioPlayer>(); }

// A state the animator lacks is ignored. With fromStart the clip begins again even if it is
// already playing; otherwise it blends in over 0.12 seconds.
void Game05Player::play(const std::string& state, bool fromStart) {
  if (!animator || !animator->hasState(state)) return;
  if (fromStart) return animator->restart(state);
  animator->crossFade(state, 0.12f);
}

void Game05Player::playJumpAni(int kind) {
  static const std::array<const char*, 3> kJumps{"Jump", "Jump_1", "Jumping"};
  if (kind >= 0 && kind < int(kJumps.size())) play(kJumps[kind], true);
}

void Game05Player::playIdle() { play("Idle"); }
void Game05Player::playDance() { play("Gangnam Style", true); }

void Game05Player::playFalling() {
  play("Falling", true);
  if (source && playerScreemSound && MyGameManager::IsOpenSound()) {
    source->volume = 1;
    source->playOneShot(playerScreemSound);
  }
  startShoke();
}

void Game05Player::startShoke() {
  shockTime = 0;
  isShock = true;
}

// Sends a 250 millisecond shake about every 0.3 seconds, the first one 0.3 seconds into the fall,
// until ground contact clears isShock.
void Game05Player::onUpdate() {
  if (!isShock) return;
  shockTime += Time::delta();
  if (shockTime < kShockEvery) return;
  shockTime = 0;
  CommonTQ::onPlayIphoneShakeByTime(kShockMilliseconds);
}

// The collider starts as a trigger and so passes through things. The changeState volume makes it
// solid, which onContactBegin needs to meet the ground; changeState2 starts the falling clip,
// scream and shaking.
void Game05Player::onTriggerEnter(Ref<Collider> other) {
  if (!other) return;
  const std::string& name = other->object()->name;
  if (name == "changeState" && boxCollider) boxCollider->isTrigger = false;
  if (name == "changeState2") playFalling();
}

void Game05Player::onContactBegin(const Contact& contact) {
  if (!contact.colliderObject || contact.colliderObject->name != "ground") return;
  const Ref<BridgeGame> game = BridgeGame::Instance;
  // The camera leaves the body before the rotation is freed, or it would tumble along with it.
  if (game && game->camera_playerDie) game->camera_playerDie->setParent(object()->parent());
  isShock = false;
  // A running animator would go on posing the body while physics turns it.
  if (animator) animator->setEnabled(false);
  // Free to turn now that no camera rides on it, the body topples over where it landed.
  if (rigidbody && rigidbody->isDynamic()) {
    rigidbody->freezeRotation = {};
    rigidbody->setAngularVelocity(object()->rotation() * Vec3(kToppleDegrees, 0, 0));
  }
  if (blood) {
    const Vec3 at = object()->localPosition();
    // For a body at local (3, -20, 8) the blood goes to (1, -24.1, 8). This lines up only while
    // both share the same parent space.
    blood->setLocalPosition({at.x + kBloodOffset.x, kBloodOffset.y, at.z + kBloodOffset.z});
    blood->setActive(true);
  }
  if (fallPaDiShang) MyAudios::Instance()->PlaySound(fallPaDiShang);
  if (game) game->showGameFail();
}

// Pieces that a template may carry

void BrokeBall::onContactBegin(const Contact& contact) {
  for (const Ref<Collider>& near : Physics::overlapSphere(contact.point, kBreakRadius)) {
    if (!near || near->object()->tag != "BrokeGlass") continue;
    if (const Ref<Body> body = near->body()) {
      // A kinematic body ignores forces, so it is released before the blast.
      body->setKinematic(false);
      body->addExplosion(kBreakForce, contact.point, kBreakRadius);
    }
  }
}

void BrokeGlass::playEffect() {
  if (const Ref<Body> body = ball ? ball->get<Body>() : nullptr) body->setKinematic(false);
}

void TweenFragment::onStart() {
  initPos = object()->position();
  time = 0;
}

// Each frame adds between 0 and 2 times the frame's length, so the piece moves unevenly but takes
// about LerpTime seconds on average. With LerpTime 2 and time 0.5 it is a quarter of the way. The
// target is read every frame, so a moving one is followed, and a LerpTime of 0 or less leaves the
// piece where it is.
void TweenFragment::onUpdate() {
  if (!TargetPos || LerpTime <= 0) return;
  time += Time::delta() * 2 * rng().range(0.f, 1.f);
  const float t = std::clamp(time / LerpTime, 0.f, 1.f);
  object()->setPosition(initPos + (TargetPos->position() - initPos) * t);
}

// Breaks the pane on the same object as soon as it starts; without an Explodable there, nothing
// happens.
void QuickStart::onStart() {
  if (const Ref<Explodable> glass = get<Explodable>()) glass->explode();
}

}  // namespace calm
