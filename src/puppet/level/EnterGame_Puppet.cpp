/*
 * Runs what the puppet levels share: start-up, the choice in each frame between a grab and the
 * level's own check, the lift that keeps puppets upright, the win and some timed effects. Waking
 * publishes the level in the static Instence, which the static colouring method reads; starting
 * then hands over to InitLevel and InitLevelSound. Delays and tweens made here go into allTweens,
 * and the result screen is reached through such a delay. puppetPlayerMode_Sums and headRbs are
 * parallel lists, so entry i of both must belong to the same puppet.
 */
#include "puppet/level/EnterGame_Puppet.h"

#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/campaign/PuppetSumControl.h"
#include "puppet/level/NumberInName.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool_animation.h"
#include "shell/ProjectLoadingUI.h"
#include "shell/ProjectStart.h"

namespace calm {

CALM_COMPONENT(EnterGame_Puppet) {
  FIELDS(currentLevel, needBreakModelNum, hasBreakModelNum, isGameing, isOver, puppetSumControl, gameScene, gameTools);
  FIELDS(sides, leftSide, rightSide, leftSideX1, leftSideX2, rightSideX1, rightSideX2);
  FIELDS(puppetPlayerMode_Sums, headRbs, standHeights, standHeight, standDirection, unGravateForceBei);
  FIELDS(touchColliderBreakForceUseObjVal, pushesBrokenBones, shakesCamera, breakMaterial, breakEffects, winEffect);
  FIELDS(rayLayers, dragObj, SpringRenderer, Spring, Damper, Drag, AngularDrag, Distance, ScrollWheelSensitivity,
         grabClips, canDrag, checkMousePosDis);
}

namespace {

constexpr float kSecondsToResult = 6;
constexpr float kUsualBreakNewtons = 10000;
// A twentieth of the screen's width: 1080 pixels give a spacing of 54.
constexpr float kProbeSpacingOfWidth = 0.05f;
constexpr int kBreakVibrationMilliseconds = 20, kParticlesPerBreak = 4;
/// What the lift at the head carries, by whether the head is above, at or below its height.
constexpr float kHighKilograms = 40, kLevelKilograms = 50, kLowKilograms = 70, kNewtonsPerKilogram = 9.81f;

}  // namespace

int EnterGame_Puppet::GetCurrLevelBundleStage() { return MyGameManager::currentPuppetStage(); }
std::string EnterGame_Puppet::GetCurrLevelTemplateName() { return MyGameManager::currentPuppetTemplateName(); }
std::string EnterGame_Puppet::GetCurrLevelBundelName() {
  return format("puppet_assetbundle_{}", GetCurrLevelBundleStage());
}

void EnterGame_Puppet::onWake() {
  Instence = this;
  // A level is a template of its own, which the running stage creates.
  if (!puppetSumControl) puppetSumControl = PuppetSumControl::Instance;
  // Field 3, counted from 0, is the fourth one: "a_b_c_12(Clone)" gives 12. A name without a
  // number there counts as level 1.
  currentLevel = int(numberInName(object()->name, 3).value_or(1));
  // Only direct children count, and the path must exist below the level's object.
  needBreakModelNum = object()->find("GameScene/needBreakModels")->childCount();
}

void EnterGame_Puppet::onEnable() { ProjectStart::Instance->projectLoadingUI->get<ProjectLoadingUI>()->hide(); }

void EnterGame_Puppet::onStart() {
  if (!headRbs.empty()) Log::info("head rb pos y: {}", headRbs[0]->object()->position().y);
  checkMousePosDis = Screen::size().x * kProbeSpacingOfWidth;
  if (leftSide && rightSide) {
    MyTool::Init_Camera_LeftRightSides_LocalPos(leftSide, rightSide, leftSideX1, leftSideX2, rightSideX1, rightSideX2);
  }
  // The derived level comes last, so its set-up can rely on the probe spacing and on walls that
  // are already in place.
  InitLevel();
  InitLevelSound();
}

void EnterGame_Puppet::onUpdate() {
  if (!isGameing) return;
  UpdatePinnedSprings();
  // A frame that grabs something skips checkLevel. A press that finds nothing, or that comes
  // during a hold, goes on to it.
  if (Input::pressed() && grab()) return;
  checkLevel();
}

void EnterGame_Puppet::onPhysicsStep() {
  // The lift comes first, so a level's own forces can read the unGravateForceBei chosen in this
  // step.
  PlayerModeAutoStandUp();
  applyLevelForces();
}

// The level's own players and timers go with its objects.
void EnterGame_Puppet::onDestroy() {
  if (const Ref<MyAudios> audios = MyAudios::Instance()) audios->Reset();
}

// Standing

void EnterGame_Puppet::PlayerModeAutoStandUp() {
  if (isOver) return;
  for (std::size_t i = 0; i < puppetPlayerMode_Sums.size(); ++i) {
    const Ref<PuppetPlayerMode_Sum> puppet = puppetPlayerMode_Sums[i];
    // A puppet in the hand, broken or off the ground gets no lift. A null entry is skipped too,
    // but still takes up its index.
    if (!puppet || puppet->isDraging || puppet->hasBreak || !puppet->needAutoStand || !puppet->isOnGround) continue;
    const float above = headRbs.at(i)->object()->position().y - standHeightOn(puppet->onGroundName);
    // The lift switches between fixed loads instead of growing with the distance. With a stand
    // height of 1, a head at 1.2 gets 40 * 9.81 = 392.4 newtons and a head at 0.9 gets 686.7, so
    // it hovers about the height.
    unGravateForceBei = above > 0 ? kHighKilograms : above < 0 ? kLowKilograms : kLevelKilograms;
    // Only the direction of standDirection matters, not its length, but it must not be zero.
    headRbs[i]->addForce(glm::normalize(standDirection) * kNewtonsPerKilogram * unGravateForceBei);
  }
}

float EnterGame_Puppet::standHeightOn(const std::string& groundName) const {
  // The map is walked in key order and the first key found in the name wins, even if a longer one
  // fits as well: with "Box" and "BoxTall", ground "BoxTall_1" gets the height of "Box".
  for (const auto& [name, height] : standHeights) {
    if (groundName.find(name) != std::string::npos) return height;
  }
  return standHeight;
}

// Breaking and winning

float EnterGame_Puppet::breakThreshold(float toolNumber) const {
  return touchColliderBreakForceUseObjVal ? toolNumber : kUsualBreakNewtons;
}

void EnterGame_Puppet::GameOver() {
  // The first call sets the flag and goes on; later ones return here, so the result is scheduled
  // once however many causes of a win coincide.
  if (std::exchange(isOver, true)) return;
  if (winEffect) winEffect->setActive(true);
  after(kSecondsToResult, [this] { puppetSumControl->ToJieSuanJieMian(); });
}

void EnterGame_Puppet::PlayerDie_Common(float breakExplsionForce, int cameraShakelevel, float volume,
                                        bool useSecendForce, float minForce, float maxFroce) {
  // Needs at least one puppet in the list, since at(0) throws on an empty one.
  PlayerDie_Common_TargetPlayer(puppetPlayerMode_Sums.at(0), breakExplsionForce, cameraShakelevel, volume,
                                useSecendForce, minForce, maxFroce);
}

void EnterGame_Puppet::PlayerDie_Common_TargetPlayer(Ref<PuppetPlayerMode_Sum> puppet, float breakExplsionForce,
                                                     int cameraShakelevel, float volume, bool useSecendForce,
                                                     float minForce, float maxFroce) {
  puppet->BodyAllSanZhaKai(breakExplsionForce, volume, useSecendForce, minForce, maxFroce);
  ChangePlayerBodyColor(puppet->object()->find("render"), Camera::main(), cameraShakelevel, {}, &allTweens);
  // Only the win is guarded against repeats: the scatter and the colouring above run on each call.
  GameOver();
}

void EnterGame_Puppet::ChangePlayerBodyColor(Ref<Object> render, Ref<Camera> camera, int cameraShakeLevel,
                                             Action shakeCameraOverCb, TweenList* tweenList) {
  // Each direct child of render must carry a MeshRenderer; deeper objects keep their material.
  for (const Ref<Object>& limb : render->children()) limb->get<MeshRenderer>()->material = Instence->breakMaterial;
  MyGameManager::Vibrate(kBreakVibrationMilliseconds);
  if (Instence->shakesCamera) MyTool::ShakeCamera(camera, cameraShakeLevel, std::move(shakeCameraOverCb), tweenList);
}

// For the levels

Tween EnterGame_Puppet::after(float seconds, Action action) {
  return MyTool::DelayToDo(std::move(action), seconds, &allTweens);
}

void EnterGame_Puppet::showBreakAt(Vec3 point) {
  for (const Ref<Particles>& effect : breakEffects) effect->emitAt(point, kParticlesPerBreak);
}

bool EnterGame_Puppet::flash(Ref<Object> effect, Vec3 position, float seconds) {
  // The active flag doubles as the busy mark: an effect that is still showing is neither moved nor
  // prolonged, and false tells flashFirstFree to try the next.
  if (effect->activeSelf()) return false;
  effect->setPosition(position);
  effect->setActive(true);
  after(seconds, [effect] { effect->setActive(false); });
  return true;
}

bool EnterGame_Puppet::flashFirstFree(const std::vector<Ref<Object>>& pool, Vec3 position, float seconds) {
  // any_of stops at the first effect that starts, so one call shows at most one. With an empty
  // pool, or when all are busy, nothing shows and the result is false.
  return std::ranges::any_of(pool, [&](Ref<Object> effect) { return flash(effect, position, seconds); });
}

void EnterGame_Puppet::startSound(Ref<AudioPlayer> source, float delay) {
  if (delay > 0) {
    // The inner call uses the default delay of 0 and so takes the other branch, which plays at
    // once.
    after(delay, [this, source] { startSound(source); });
  } else {
    MyAudios::Instance()->AudioSouecePlay(source, audioSourcesList);
  }
}

void EnterGame_Puppet::keepTurning(Ref<Object> part, Vec3 axis, float seconds) {
  // Linear easing keeps the speed even where one turn meets the next; 2 seconds a turn is a steady
  // 180 degrees a second.
  tweens.spin(part, axis, 360, seconds).ease(Ease::Linear).loops(kForever).in(allTweens);
}

}  // namespace calm
