/*
 * Turns contacts and presses into sound and vibration. The contact handlers measure the relative
 * speed, ignore what is not above their threshold, and share knock, which plays on GestoreSuoni.
 * SuonoSuCollisione first lets losesStoneGame decide whether the contact ends the stone game.
 * yinYou_IPoint starts no clip: it only sets the pitch and volume of its own player and fades it.
 */
#include "gameplay/bodies/ContactSounds.h"

#include "gameplay/bodies/StoneToy.h"
#include "gameplay/toy/Controller.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"

namespace calm {

CALM_COMPONENT(SuonoSuCollisione) { FIELDS(suoni, sogliaRumore, randomPitch, vibrazione, tanQiu_touchQiangBi); }
CALM_COMPONENT(Rumore3D) { FIELDS(suoni, sogliaRumore, noVibrazione); }
CALM_COMPONENT(Pallina) { FIELDS(sogliaRumore, suono); }
CALM_COMPONENT(yinYou_IPoint) { FIELDS(audioSource); }

namespace {

constexpr float kFullVolumeSpeed = 5, kPitchJitter = 0.28f, kFadePerFrame = 0.07f;
constexpr int kKnockVibrationMilliseconds = 7;

void knock(const Asset<Clip>& clip, float speed, float randomPitch = kPitchJitter) {
  // A speed of 5 gives full volume, and 2.8 gives 0.56.
  GestoreSuoni::Instance()->Play(clip, {.randomPitch = randomPitch, .volume = speed / kFullVolumeSpeed});
}

}  // namespace

void SuonoSuCollisione::onContactBegin(const Contact& contact) {
  // Comes before the speed test, so that even a gentle touch of the floor counts. The name is
  // compared first because losesStoneGame changes the toy's state. A contact that loses the game
  // makes no knock.
  if (contact.object && contact.object->name == "Pavimento" && losesStoneGame()) return;
  const float speed = glm::length(contact.relativeVelocity);
  if (speed <= sogliaRumore) return;
  if (!suoni.empty()) knock(rng().pick(suoni), speed, randomPitch);
  // Without vibration the extra clip of the container is left out too.
  if (vibrazione == 0) return;
  MyGameManager::Vibrate(vibrazione);
  if (object()->name == "tanQiu_Container") MyAudios::Instance()->PlaySound(tanQiu_touchQiangBi);
}

bool SuonoSuCollisione::losesStoneGame() const {
  const Ref<Object> root = Scene::find(StoneToy::kInstanceName);
  const Ref<StoneToy> toy = root ? root->get<StoneToy>() : nullptr;
  // The exchange lets the first floor contact pass and only notes it; from the second on the flag
  // is already set.
  if (!toy || !std::exchange(toy->stoneIsTouchDownDie, true)) return false;
  // While a restart is under way, further stones hitting the floor must not show the tip or
  // restart again.
  if (object() == toy->firstStone || Controller::GetControl()->restartTween.active()) return false;
  toy->ShowTip(MyGameManager::isChinese() ? "游戏失败" : "Game failed");
  Controller::RestartCurGame();
  return true;
}

void Rumore3D::onContactBegin(const Contact& contact) {
  const float speed = glm::length(contact.relativeVelocity);
  if (speed <= sogliaRumore) return;
  knock(rng().pick(suoni), speed);
  if (!noVibrazione) MyGameManager::Vibrate(kKnockVibrationMilliseconds);
}

void Pallina::onContactBegin(const Contact2D& contact) {
  const float speed = glm::length(contact.relativeVelocity);
  if (speed > sogliaRumore) knock(suono, speed);
}

void yinYou_IPoint::onPointerDown(const PointerEvent&) {
  // A pitch below 0 plays the clip backwards.
  audioSource->pitch = MyTool::GetRandomFloatNum(-0.5f, 1.2f);
  audioSource->volume = MyTool::GetRandomFloatNum(0.2f, 1);
}

// The step is taken per frame, not per second: from full volume it takes 15 frames to reach 0,
// where it is held.
void yinYou_IPoint::onUpdate() { audioSource->volume = std::max(audioSource->volume - kFadePerFrame, 0.f); }

}  // namespace calm
