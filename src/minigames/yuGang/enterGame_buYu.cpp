/*
 * Runs an aquarium in which a tap drops a net on a fish or on the water. Fish move in physics
 * steps, are drawn between them, and call for a replacement on their lane when they leave or are
 * caught. A tap closes the canBuYu gate, and the tween sequence of the catch or the miss opens it
 * again at its end, so there is one net at a time. Bubbles come in groups from a timer, and each
 * then rises, wobbles and bursts by itself.
 */
#include "minigames/yuGang/enterGame_buYu.h"

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/scene/Scene.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kBubbleGroupSeconds = 30, kBubbleLifeSeconds = 30;
constexpr int kFewestBubbles = 4, kMostBubbles = 6;
constexpr float kBubbleGapLow = 1, kBubbleGapHigh = 2;
constexpr float kSmallestBubble = 0.5f, kLargestBubble = 1.5f, kBubbleSpread = 450;

constexpr float kSlowestFish = 1, kFastestFish = 4;
/// Beyond this the fish has left the tank.
constexpr float kTankEdge = 700;
/// How far a new fish may start above or below its lane, as a share of the screen's height.
constexpr float kLaneJitter = 0.04f;
constexpr float kEscapeSpeedUp = 5;

constexpr int kNetVibrationMs = 20;
constexpr float kNetClosed = 0.8f, kNetOpenSeconds = 0.2f, kNetPullSeconds = 0.2f, kNetFadeSeconds = 1;
constexpr float kCaptionSeconds = 0.7f;
constexpr ProgressStep kCatchProgress{.step = 5};
/// Of ten draws, this many and more are a catch.
constexpr int kCatchFrom = 4;

}  // namespace

CALM_COMPONENT(enterGame_buYu) {
  FIELDS(paoPaoPar, paoPaoTemplate, paoPaoStartPoint, timer, templates, fishs, startPoint_1, startPoint_2, startPoint_3,
         startPoint_4, startPoint_5, buYuClip, canBuYu);
}
CALM_COMPONENT(buYu_yu) { FIELDS(isWalkForRight, walkSpeed, road, enterGame_BuYu_1, look, tail, fin); }
CALM_COMPONENT(buYu_IPoint) { FIELDS(wangPar, wang, title, enterGame_buYu_1); }
CALM_COMPONENT(buYu_paoPao) { FIELDS(speed, wobble, surface); }
CALM_COMPONENT(buYu_sway) { FIELDS(degrees, seconds); }

// ---- The tank

void enterGame_buYu::onStart() {
  // Only the web player needs the water stopped here, and only with the sound turned off.
  if (!MyGameManager::IsOpenSound() && PlatUtils::isWebPlayer()) {
    if (const Ref<Object> water = object()->find("Audio Source")) water->get<AudioPlayer>()->stop();
  }
}

void enterGame_buYu::onPhysicsStep() {
  timer += Time::delta();
  if (timer < kBubbleGroupSeconds) return;
  timer = 0;
  BirthAPaoPao();
}

void enterGame_buYu::BirthAPaoPao() {
  const int count = MyTool::GetRandomIntNum(kFewestBubbles, kMostBubbles);
  riseOne();
  for (int i = 1; i < count; ++i) {
    // Each delay draws its own gap, so the spacing is uneven and the order may change: the third
    // bubble may wait 2 * 1.9 = 3.8 seconds and the fourth 3 * 1 = 3.
    after(float(i) * MyTool::GetRandomFloatNum(kBubbleGapLow, kBubbleGapHigh), [this] { riseOne(); });
  }
}

void enterGame_buYu::riseOne() {
  const Ref<Object> bubble = instantiate(paoPaoTemplate, {.parent = paoPaoPar});
  bubble->setLocalScale(Vec3(Vec2(MyTool::GetRandomFloatNum(kSmallestBubble, kLargestBubble)), 1));
  const Vec3 start = paoPaoStartPoint->localPosition();
  bubble->setLocalPosition({MyTool::GetRandomFloatNum(-kBubbleSpread, kBubbleSpread), start.y, start.z});
  // Switched on last, because the bubble reads its x and its scale when it starts.
  bubble->setActive(true);
  // A burst bubble has only been switched off; this is where it is destroyed. The check covers one
  // that is already gone.
  after(kBubbleLifeSeconds, [bubble] {
    if (bubble) bubble->destroy();
  });
}

void enterGame_buYu::BirthNewFish(int road) {
  const Ref<Object> fish = instantiate(templates.at(rng().between(0, int(templates.size()) - 1)), {.parent = fishs});
  const Ref<buYu_yu> swimmer = fish->get<buYu_yu>();
  swimmer->road = road;
  swimmer->walkSpeed = MyTool::GetRandomFloatNum(kSlowestFish, kFastestFish);
  // On a screen 1000 high, a fish starts at most 40 above or below its lane.
  const float jitter = kLaneJitter * Screen::size().y * MyTool::GetRandomFloatNum(-1, 1);
  const std::array<Ref<Object>, 5> lanes{startPoint_1, startPoint_2, startPoint_3, startPoint_4, startPoint_5};
  if (road >= 1 && road <= 5) {
    const Vec3 start = lanes.at(road - 1)->localPosition();
    // Lanes 1, 2 and 4 run to the right, 3 and 5 to the left, where the fish is mirrored by a
    // negative x scale.
    swimmer->isWalkForRight = road == 1 || road == 2 || road == 4;
    fish->setLocalScale({swimmer->isWalkForRight ? 1 : -1, 1, 1});
    fish->setLocalPosition({start.x, start.y + jitter, start.z});
  } else {
    // Any other lane number starts in the middle and keeps the template's own direction.
    fish->setLocalPosition({0, jitter, 0});
  }
  fish->setActive(true);
}

void enterGame_buYu::PlaySaWangSound() { MyAudios::Instance()->PlaySound(netTakes_.next(buYuClip)); }

// ---- A fish

void buYu_yu::onStart() { x_ = object()->localPosition().x; }

void buYu_yu::onPhysicsStep() { x_ += (isWalkForRight ? 1 : -1) * walkSpeed; }

void buYu_yu::onUpdate() {
  if (std::abs(x_) >= kTankEdge) {
    // The replacement takes the same lane, which keeps the number of fish steady. Nothing below
    // may run for the fish that is leaving.
    enterGame_BuYu_1->BirthNewFish(road);
    object()->destroy();
    return;
  }
  const Vec3 at = object()->localPosition();
  // Smooths the drawing between physics steps: at speed 4, halfway to the next step, the fish is
  // drawn 2 units ahead. x_ itself stays untouched, so nothing adds up.
  const float ahead = (isWalkForRight ? 1 : -1) * walkSpeed * Time::stepFraction();
  object()->setLocalPosition({x_ + ahead, at.y, at.z});
  wave();
}

void buYu_yu::wave() {
  // A fast fish beats its tail faster; one in the net thrashes.
  const float beatsPerSecond = struggling_ ? 6.5f : std::min(0.9f + 0.45f * walkSpeed, 5.f);
  // The phase is summed up instead of computed from the time, so a change of speed does not make
  // the tail jump. Speed 1 beats 1.35 times a second; an escaping fish at 20 would reach 9.9 and
  // is held at 5.
  beat_ += Time::delta() * beatsPerSecond * 2 * kPi;
  const float reach = struggling_ ? 30 : 14;
  if (tail) tail->setLocalEuler({0, 0, reach * std::sin(beat_)});
  if (fin) fin->setLocalEuler({0, 0, 10 + 12 * std::sin(beat_ * 0.7f + 1)});
  // It rises and sinks a little, once in several beats.
  if (look) look->setLocalPosition({0, 5 * std::sin(beat_ * 0.3f), 0});
}

// ---- The net

void buYu_IPoint::onPointerDown(const PointerEvent& event) {
  if (!enterGame_buYu_1->canBuYu) return;
  // Closed before anything else happens; the end of catchFish's or miss's sequence opens it again.
  // Every path below must lead to one of the two, or no further tap is taken.
  enterGame_buYu_1->canBuYu = false;
  MyGameManager::Vibrate(kNetVibrationMs);
  dropNet(event.position);
  const Ref<buYu_yu> fish = get<buYu_yu>();
  if (!fish || object()->name == "bgClick" || object()->name.find("fish_") == std::string::npos) {
    miss();
  } else if (MyTool::GetRandomIntNum(1, 10) >= kCatchFrom) {
    // Draws 4 to 10 catch, so seven taps in ten on a fish succeed.
    catchFish(fish);
  } else {
    // The factor stays with the fish: one that escapes twice swims 25 times as fast as at first.
    fish->walkSpeed *= kEscapeSpeedUp;
    miss();
  }
}

void buYu_IPoint::dropNet(Vec2 screenPoint) {
  wang->object()->setActive(true);
  wang->object()->setLocalScale(Vec3(Vec2(kNetClosed), 1));
  wangPar->setPosition({screenPoint, 0});
  if (const Ref<Object> stirred = wangPar->find("Puff")) stirred->get<Particles>()->play();
  enterGame_buYu_1->PlaySaWangSound();
  // A miss fades the net to nothing, so the colour has to be put back before each drop.
  wang->color = Color{};
}

void buYu_IPoint::catchFish(Ref<buYu_yu> fish) {
  MyAudios::Instance()->PlayPaiShouSussSoundShort();
  showCaption(format("good_{}", MyTool::GetRandomIntNum(1, 3)));
  // At speed 0 the fish stays under the net and cannot swim out of the tank while the sequence
  // runs.
  fish->walkSpeed = 0;
  fish->struggle();

  const Ref<Object> body = fish->object();
  // The shaking lasts 0.1 + 0.2 + 0.2 + 0.1 = 0.6 seconds, as long as the net's three moves of 0.2
  // below.
  tweens.sequence()
      .append(tweens.rotateLocal(body, Axis::Z, MyTool::GetRandomFloatNum(-30, -20), 0.1f))
      .append(tweens.rotateLocal(body, Axis::Z, MyTool::GetRandomFloatNum(20, 30), 0.2f))
      .append(tweens.rotateLocal(body, Axis::Z, MyTool::GetRandomFloatNum(-20, -15), 0.2f))
      .append(tweens.rotateLocal(body, Axis::Z, 0, 0.1f))
      .in(allTweens());

  // The callback gets copies and not this component, which sits on the fish that the callback
  // destroys.
  const Ref<Object> net = wang->object();
  Ref<enterGame_buYu> tank = enterGame_buYu_1;
  const Ref<Object> holder = wangPar;
  tweens.sequence()
      .append(tweens.scale(net, Vec3(1), kNetOpenSeconds))
      .append(tweens.scale(net, Vec3(Vec2(kNetClosed), 1), kNetPullSeconds))
      .append(tweens.scale(net, Vec3(1), kNetPullSeconds))
      .appendCallback([net, body, fish, tank, holder] {
        net->setActive(false);
        body->setActive(false);
        // A fish that was taken away is never seen again.
        body->destroy();
        if (const Ref<Object> sparkle = holder->find("Sparkle")) sparkle->get<Particles>()->play();
        tank->BirthNewFish(fish->road);
        tank->canBuYu = true;
        Progress::report(kCatchProgress);
      })
      .in(allTweens());
}

void buYu_IPoint::miss() {
  MyAudios::Instance()->PlayOhNoFail();
  showCaption("bad");
  // Copied for the callback, as the fish that was missed may have left the tank and been destroyed
  // before the net has faded.
  Ref<enterGame_buYu> tank = enterGame_buYu_1;
  const Ref<Object> net = wang->object();
  // The net opens for 0.2 seconds and fades for 1, so a miss blocks the next tap for 1.2 seconds,
  // twice as long as a catch.
  tweens.sequence()
      .append(tweens.scale(net, Vec3(1), kNetOpenSeconds))
      .append(tweens.fade(wang, 0, kNetFadeSeconds))
      .appendCallback([tank, net] {
        net->setActive(false);
        tank->canBuYu = true;
      })
      .in(allTweens());
}

void buYu_IPoint::showCaption(const std::string& name) {
  // Only the newest caption shows, and only its own timer hides it.
  for (const Ref<Object>& language : title->children()) {
    for (const Ref<Object>& caption : language->children()) caption->setActive(false);
  }
  const Ref<Object> caption = title->find((MyGameManager::isChinese() ? "cn/" : "en/") + name);
  // Without a caption of that name nothing is shown, and the older ones are already hidden.
  if (!caption) return;
  caption->setActive(true);
  // After a catch the next tap is taken at 0.6 seconds, but a caption's timer runs for 0.7. Left
  // alive, the old timer could hide the same caption 0.1 seconds after it was shown again.
  enterGame_buYu_1->captionHiding.kill();
  enterGame_buYu_1->captionHiding =
      MyTool::DelayToDo([caption] { caption->setActive(false); }, kCaptionSeconds, &allTweens());
}

// ---- Bubbles and plants

void buYu_paoPao::onStart() {
  startX_ = object()->localPosition().x;
  // A random start keeps the bubbles from wobbling in step.
  phase_ = rng().range(0, 2 * kPi);
  // Small bubbles rise more slowly than large ones.
  speed *= 0.6f + 0.4f * object()->localScale().x;
}

void buYu_paoPao::onUpdate() {
  // Once burst, the bubble stays in place and the tweens below are not started again every frame.
  if (burst_) return;
  const Vec3 at = object()->localPosition();
  phase_ += Time::delta() * 2.4f;
  object()->setLocalPosition({startX_ + wobble * std::sin(phase_), at.y + speed * Time::delta(), at.z});
  // Without a surface the bubble goes on rising until riseOne's timer destroys it.
  if (!surface || object()->position().y < surface->position().y) return;
  burst_ = true;
  tweens.scale(object(), object()->localScale() * 1.5f, 0.15f).ownedBy(this);
  if (const Ref<Image> skin = get<Image>()) {
    tweens.fade(skin, 0, 0.15f).ownedBy(this).onComplete([this] { object()->setActive(false); });
  }
}

void buYu_sway::onStart() { phase_ = rng().range(0, 2 * kPi); }

void buYu_sway::onUpdate() {
  // Taken from the clock, so nothing adds up over time; seconds must not be zero. With the
  // defaults and a phase of 0, the plant leans 6 degrees after one second and is upright again
  // after two.
  const float turn = phase_ + float(Time::now()) * 2 * kPi / seconds;
  object()->setLocalEuler({0, 0, degrees * std::sin(turn)});
}

}  // namespace calm
