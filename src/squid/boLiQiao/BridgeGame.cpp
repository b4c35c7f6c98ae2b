/*
 * Runs the glass bridge, where each row has one pane that bears the player and one that breaks.
 * initGameData draws the holding panes and lays out the bridge, showResult flashes them as a hint,
 * and beginPlay then starts the clock and lets taps in. A tap goes from onUpdate through
 * checkResult to a holding or a breaking jump, whose landing either moves curRow on or leads to
 * the fall; past the last row, finalJump plays the winning scene. FuHuo resumes after a death by
 * counting the lost row as passed. Rows count from 0 and panes from 1, so row r has panes 2r + 1
 * and 2r + 2.
 */
#include "squid/boLiQiao/BridgeGame.h"

#include "engine/anim/Animator.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/MyTool_animation.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidSwitches.h"

namespace calm {

CALM_COMPONENT(Explodable) { FIELDS(fragments, force, lifetime, exploded); }

CALM_COMPONENT(BridgeGame) {
  BASE(TQ::BaseGameComponent);
  FIELDS(light_gameing, light_win, npcs, endPoint, tipBg, timeObj, dangerousObj, glassArr, rowFrames, endPlane, endPos,
         camera_GameingAndGameFail, camera_playerDie, camera_GameWin, curPlayer, isCanPlay, glassLine, stageTime,
         showResultAniTime, resultList, isShowingResult, curRow, curFailIndex, jumpPower, bridgeCrackingSound,
         boLiSuiKaiSound, landingSounds, isStartJump, game05GameUI, curWayIndex, game05Player, timeCount,
         qiMaWuAudioSource, bgmAudioSource, qiaoKuangs, hasBreakBoLis, npcAnimators, isFalling, isWin, isShineDanger,
         finishAni, watchTip, tapTip, curBaoZaIndex);
}

namespace {

const Color kGreen = Color::rgb(0x14e547), kBase = Color::rgb(0xff1e1e, 150.f / 255);
const Color kDangerOn = Color::rgb(0xffffff), kDangerOff = Color::rgb(0xffffff, 120.f / 255);
const Vec3 kCameraAngles{20, -90, 0};
const Vec3 kStartView{363.2f, 30.9f, -1.2f};
constexpr float kHintCameraSeconds = 0.8f, kJumpSeconds = 1, kTapsBackAfter = 0.65f, kStandAbove = 1.86f;
constexpr int kHintFlashes = 7;
constexpr float kPulseHalf = 0.5f, kStepAniSeconds = 1.7f;
constexpr int kLandingBuzz = 150;
constexpr float kCrackToShatter = 0.7f, kShatterToFall = 0.5f, kFallImpulse = 50;
constexpr float kLossDelay = 1;
constexpr int kFewestSecondsForRevive = 3;
constexpr float kRowShatterGap = 0.3f, kWinWaitOne = 4.46f, kWinWaitTwo = 2.3f, kWinShatterVolume = 0.4f;
constexpr float kNpcSmallest = 1.7f, kNpcShrinkPerBridge = 0.3f;
const Vec3 kDyingCameraAt{0.098f, 2.54827f, -4.027f}, kDyingCameraAngles{10, 0, 0};
// The camera places of the panes, a tenth of the world's.
constexpr std::array<float, BridgeGame::kPanes> kPaneCameraX{31.63f, 31.13f, 26.46f, 26.11f, 21.6f, 21.23f,
                                                             16.71f, 16.03f, 11.63f, 11.14f, 6.32f, 5.9f,
                                                             1.18f,  0.56f,  -4.42f, -5.17f};

/// What the bridge looks like for each number of rows.
struct Layout {
  Vec3 endPlane;
  float frameZ;
  Vec3 finalView;
};
// Only four to eight rows have a layout. The frame grows by 0.22 a row, from 4 * 0.22 = 0.88 to 8
// * 0.22 = 1.76, and the end platform moves on by a little over 5. For other counts the callers
// leave the platform and the final camera alone.
std::optional<Layout> layoutFor(int rows) {
  switch (rows) {
    case 4:
      return Layout{{1.56f, -0.6f, 0}, 0.88f, {109.4f, 24.8f, -2.6f}};
    case 5:
      return Layout{{-3.59f, -0.6f, 0}, 1.1f, {56.9f, 24.8f, -2.6f}};
    case 6:
      return Layout{{-8.87f, -0.6f, 0}, 1.32f, {4.4f, 24.8f, -2.6f}};
    case 7:
      return Layout{{-14.14f, -0.6f, 0}, 1.54f, {-47.5f, 24.8f, -2.6f}};
    case 8:
      return Layout{{-19.29f, -0.6f, 0}, 1.76f, {-98.6f, 24.8f, -2.6f}};
    default:
      return {};
  }
}

/// The glass glows in its own colour, the more the less it lets through, so that a lit pane shows from far off.
constexpr float kGlow = 0.8f;
void tint(Material& glass, Color color) {
  glass.color = color;
  // The alpha is squared: at 150 / 255, about 0.59, the factor is 0.8 * 0.35 = 0.28, against 0.8
  // for an opaque colour.
  const float glow = kGlow * color.a * color.a;
  glass.emission = {color.r * glow, color.g * glow, color.b * glow, 1};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Takes null, so callers can pass objects that a template does without.
void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// The shards

void Explodable::explode(std::function<void(float, int)> done) {
  // A pane breaks once; a second call returns without running `done`.
  if (exploded) return;
  exploded = true;
  // The pane's parts are switched off rather than the pane itself, because an inactive parent
  // would hide the shards under it too.
  if (const Ref<MeshRenderer> whole = get<MeshRenderer>()) whole->setEnabled(false);
  if (const Ref<BoxCollider> solid = get<BoxCollider>()) solid->setEnabled(false);
  // What is drawn on the whole pane goes with it.
  for (const Ref<Object>& child : object()->children()) {
    if (child != fragments) child->setActive(false);
  }
  if (fragments) {
    fragments->setActive(true);
    const Vec3 middle = object()->position();
    for (const Ref<Object>& shard : fragments->children()) {
      const Ref<Body> body = shard->get<Body>();
      if (!body) continue;
      Vec3 away = shard->position() - middle;
      // Shards fly outwards on the level, with the vertical speed drawn separately. A shard at (3,
      // 1, 4) from the middle has a reach of 5 and a direction of (0.6, 0, 0.8).
      away.y = 0;
      const float reach = glm::length(away);
      // A shard right in the middle has no direction, and dividing by its reach would spoil the
      // velocity.
      if (reach > 1e-3f) away /= reach;
      body->setVelocity(away * force * rng().range(0.5f, 1.2f) + Vec3(0, rng().range(-4.f, 6.f), 0));
      body->setAngularVelocity({rng().range(-360.f, 360.f), rng().range(-180.f, 180.f), rng().range(-360.f, 360.f)});
    }
    const Ref<Object> pieces = fragments;
    // The shards are hidden, not destroyed, when their time is up.
    toyTweens.after(this, lifetime, [pieces] { show(pieces, false); }).in(allTweens);
  }
  // Reports at once, while the shards are still flying.
  if (done) done(0, 0);
}

// Setting up

void BridgeGame::onWake() {
  Instance = this;
  show(camera_GameingAndGameFail, true);
  show(camera_GameWin, false);
  if (const auto panel = squicGame_fuHuoUI::instance()) panel->bridgeGame = get<Revivable>();
  boLiCamPosList.clear();
  for (float x : kPaneCameraX) boLiCamPosList.push_back({x, 2.92f, -0.12f});
  show(endPos, false);
  if (dangerousObj) show(dangerousObj->object(), false);
  if (finishAni) show(finishAni, false);
  // A clock that already has its game keeps it.
  if (timeCount && !timeCount->bridgeGame) timeCount->bridgeGame = this;
}

void BridgeGame::initGameData(int difficulty, ResultCallback onWin, ResultCallback onLose) {
  // The difficulty counts from 0 and the stage from 1.
  curStageIndex = difficulty + 1;
  onInitAction(std::move(onWin), std::move(onLose));
  m_level5List = VQFramework::LoadConfigData::_Map_level5Manager.loaded();
  isCanPlay = false;
  const int index = curStageIndex - 1;
  if (index < 0 || index >= int(m_level5List.size())) {
    // Without its row the stage cannot be laid out: the tip stays up and Home leaves.
    Log::error("Map_level5 has no row for stage {}", curStageIndex);
    return;
  }
  row_ = m_level5List[index];
  // The first two stages have a fixed number of rows whatever the table says; from the third on,
  // the table decides.
  glassLine = curStageIndex == 1 ? 4 : curStageIndex == 2 ? 5 : row_->level_glass;
  if (glassLine < 1 || glassLine > kMostRows) {
    Log::error("Map_level5 gives stage {} {} rows; the bridge holds 1 to {}", curStageIndex, glassLine, kMostRows);
    glassLine = std::clamp(glassLine, 1, kMostRows);
  }
  stageTime = float(row_->level_time);
  if (SquidSwitches::isSetYouYuGameTime) stageTime = 40000;
  // Half of one flash, so the row count has to be final by now. With level_out_time at 6 and 4
  // rows it is 6 / 6 * 0.5 = 0.5 seconds to green, and as long back.
  showResultAniTime = float(row_->level_out_time) / float(glassLine + 2) * 0.5f;
  layOut();
  resultList.clear();
  // Row r holds on its odd or its even pane: for r = 2 that is 5 or 6.
  for (int r = 0; r < glassLine; ++r) resultList.push_back(2 * r + 1 + rng().between(0, 1));
  // All panes go first, so that just the stage's own come back: 1 to 8 for four rows.
  for (const Ref<Object>& glass : glassArr) show(glass, false);
  for (int n = 1; n <= 2 * glassLine; ++n) show(pane(n), true);
  if (game05GameUI) game05GameUI->setTime(stageTime);
}

void BridgeGame::layOut() {
  const std::optional<Layout> layout = layoutFor(glassLine);
  if (layout && endPlane) endPlane->setLocalPosition(layout->endPlane);
  // Only the length follows the number of rows; a count without a layout gets the same scale on
  // each axis.
  if (qiaoKuangs) qiaoKuangs->setLocalScale({1.85f, 1.85f, layout ? layout->frameZ : 1.85f});
  for (size_t r = 0; r < rowFrames.size(); ++r) show(rowFrames[r], int(r) < glassLine);
}

void BridgeGame::onStart() {
  if (tipBg) {
    const auto line = MyTool::GetFun_kxb(1.77f, 84, 2.22f, 68);
    const Vec2 screen = Screen::size();
    // The tip's height is a linear function of the screen's height over its width.
    tipBg->setLocalPosition({-11, screen.y / screen.x * line[0] + line[1], 0});
  }
  source = get<AudioPlayer>();
  // Kept from before any fall, so that a revive can stand the player upright again.
  if (curPlayer) standingRotation_ = curPlayer->rotation();
  static const std::array<const char*, 3> kCheers{"happy_cheering", "happy_rallying", "idle_happy"};
  for (size_t i = 0; i < npcAnimators.size() && i < kCheers.size(); ++i) {
    if (npcAnimators[i]) npcAnimators[i]->play(kCheers[i]);
  }
  if (npcAnimators.size() >= 3) {
    const Ref<Animator> third = npcAnimators[2];
    MyTool::DelayToDo(
        [third] {
          if (third) third->crossFade("happy_cheering", 0.3f);
        },
        1, &allTweens);
  }
  if (!MyGameManager::IsOpenSound()) {
    if (const Ref<Object> bgm = object()->find("bgm"))
      if (const Ref<AudioPlayer> music = bgm->get<AudioPlayer>()) music->stop();
  }
}

// Numbers outside the array give null.
Ref<Object> BridgeGame::pane(int number) const {
  return number >= 1 && number <= int(glassArr.size()) ? glassArr[number - 1] : nullptr;
}

// Unlike pane, this throws for a number outside the list. Pane 1 gives 31.63 * 10 = 316.3 for x.
Vec3 BridgeGame::camPlace(int number) const { return boLiCamPosList.at(number - 1) * 10.f; }

// Both tweens of the move are returned, so that a caller can wait for one or cancel the two
// together.
std::array<Tween, 2> BridgeGame::moveCamera(Vec3 to, float seconds) {
  return MyTool::TweenWalkMove_World(camera_GameingAndGameFail, to, kCameraAngles, seconds, &allTweens, {}, 1,
                                     Loop::Restart, Ease::Linear);
}

void BridgeGame::setPaneColor(int number, Color color) {
  if (const Ref<Object> glass = pane(number))
    if (const Ref<MeshRenderer> renderer = glass->get<MeshRenderer>()) tint(renderer->ownMaterial(0), color);
}

Tween BridgeGame::paneColor(int number, Color to, float seconds) {
  const Ref<Object> glass = pane(number);
  const Ref<MeshRenderer> renderer = glass ? glass->get<MeshRenderer>() : nullptr;
  // The starting colour is read when the tween first runs, not when it is built. In a sequence of
  // green and then base, both are built while the pane still has its old colour, yet the second
  // has to start from green.
  auto from = std::make_shared<std::optional<Color>>();
  return toyTweens.value(this, 0.f, 1.f, seconds, [renderer, from, to](float t) {
    if (!renderer) return;
    Material& material = renderer->ownMaterial(0);
    if (!*from || t <= 0) *from = material.color;
    tint(material, mix(**from, to, t));
    // Forgotten at the end, so that the next loop reads the pane's colour afresh.
    if (t >= 1) from->reset();
  });
}

// The hint

void BridgeGame::showResult() {
  // One hint at a time, and none for a stage whose table row was not found.
  if (isShowingResult || !row_) return;
  isShowingResult = true;
  show(watchTip, true);
  resKuais.clear();
  Tween oneByOne = toyTweens.sequence().ownedBy(this);
  for (int r = 0; r < glassLine; ++r) {
    const int holding = resultList.at(r);
    oneByOne.append(paneColor(holding, kGreen, showResultAniTime)).append(paneColor(holding, kBase, showResultAniTime));
    // Filled in row order, so the index is the row. FuHuo looks up the pane to stand on here, and
    // so depends on the hint having run.
    resKuais.push_back(pane(holding));
  }
  oneByOne.in(allTweens).onComplete([this] {
    // The rows now flash together, and this shared count lets only the last one to finish go on:
    // with four rows it falls to 3, 2 and 1, which return, and then to 0.
    auto left = std::make_shared<int>(glassLine);
    for (int r = 0; r < glassLine; ++r) {
      const int holding = resultList.at(r);
      toyTweens.sequence()
          .ownedBy(this)
          .append(paneColor(holding, kGreen, showResultAniTime))
          .append(paneColor(holding, kBase, showResultAniTime))
          .loops(kHintFlashes)
          .in(allTweens)
          .onComplete([this, left] {
            if (--*left > 0) return;
            // Wipes the hint from the panes before the player may choose.
            for (int n = 1; n <= 2 * glassLine; ++n) setPaneColor(n, kBase);
            // Play begins when the camera has arrived, not when it sets out.
            moveCamera(kStartView, kHintCameraSeconds)[0].onComplete([this] { beginPlay(); });
          });
    }
  });
}

void BridgeGame::beginPlay() {
  if (SquidSwitches::isWuDi) {
    // With this switch on, each holding pane shows its "cube" child, which gives the answer away.
    for (int holding : resultList)
      if (const Ref<Object> glass = pane(holding)) show(glass->find("cube"), true);
  }
  if (const auto manager = Game05UIManage::Instance) {
    manager->ShowGameTip(false);
    manager->ShowGameUI(true);
  }
  isShowingResult = false;
  show(watchTip, false);
  show(tapTip, true);
  showNextStep(true);
  if (game05GameUI) {
    game05GameUI->showTime(true);
    game05GameUI->setTime(stageTime);
    game05GameUI->startCountTime();
  }
  // Comes last, so no tap is taken before the hint is gone and the clock runs.
  isCanPlay = true;
}

void BridgeGame::showNextStep(bool shown) {
  // After the eighth row there are no further panes to pulse.
  if (curRow > kMostRows - 1) return;
  if (shown) {
    for (Tween* pulse : {&nextStep1, &nextStep2}) {
      // A pulse that is already running is left alone, so asking twice does not stack two on one
      // pane.
      if (pulse->active()) continue;
      const int number = 2 * curRow + (pulse == &nextStep1 ? 1 : 2);
      // On a shorter bridge the row after the last still exists but is hidden, and so it does not
      // pulse.
      if (!pane(number) || !pane(number)->activeSelf()) continue;
      *pulse = toyTweens.sequence()
                   .ownedBy(this)
                   .append(paneColor(number, kGreen, kPulseHalf))
                   .append(paneColor(number, kBase, kPulseHalf))
                   .loops(kForever)
                   .in(allTweens);
    }
    return;
  }
  for (Tween* pulse : {&nextStep1, &nextStep2}) {
    if (!pulse->active()) continue;
    pulse->pause();
    pulse->kill();
    *pulse = {};
    // The pane is worked out from curRow, so the pulses must be stopped before curRow moves on;
    // otherwise the fade would go to the next row's panes.
    const int number = 2 * curRow + (pulse == &nextStep1 ? 1 : 2);
    lastJumpTweens.add(paneColor(number, kBase, kPulseHalf).in(allTweens));
  }
}

// Each frame

void BridgeGame::onUpdate() {
  // The quick-clear key goes straight to the result, without the final jump or the shattering.
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space")) return showGameWin();
  if (!Input::pressed() || !isCanPlay) return;
  const Ref<Camera> eye = Camera::main();
  if (!eye) return;
  // The ray collects what lies along it, and checkResult picks the pane that counts, so an object
  // in front does not swallow the tap.
  for (const RayHit& hit : Physics::raycastAll(eye->screenRay(Input::pointer()), 200)) {
    if (!hit.object) continue;
    if (hit.object->name == "endPos") return finalJump();
    if (hit.object->name.find("glass_") != std::string::npos) checkResult(hit.object->name);
  }
}

void BridgeGame::checkResult(const std::string& name) {
  // Once every row is passed only the end platform counts; until a jump lands, the row it left does not.
  if (allRowsPassed() || isStartJump || curRow > kMostRows - 1) return;
  const int holding = resultList.at(curRow);
  // The partner of an odd pane is the next one and of an even pane the one before: 5 gives 6, and
  // 6 gives 5.
  const int breaking = holding % 2 == 1 ? holding + 1 : holding - 1;
  // Whole names are compared, so "glass_1" is not taken for "glass_12". Panes of other rows match
  // neither name and are ignored.
  if (name == "glass_" + std::to_string(holding)) return holdingTap(holding);
  if (name == "glass_" + std::to_string(breaking)) breakingTap(breaking);
}

void BridgeGame::shrinkNpcs() {
  if (npcs.empty() || !npcs.front()) return;
  // The first figure's size stands for them all. Each jump takes off 0.3 / rows, 0.075 with four
  // rows, so a whole bridge costs about the same whatever its length, until the smallest size is
  // reached.
  const float s = npcs.front()->localScale().x;
  if (s <= kNpcSmallest) return;
  for (const Ref<Object>& npc : npcs) {
    if (npc) npc->setLocalScale(Vec3(s - kNpcShrinkPerBridge / float(glassLine)));
  }
}

void BridgeGame::holdingTap(int number) {
  show(tapTip, false);
  // Clears what the previous jump left running, such as its camera move, before this jump adds its
  // own.
  lastJumpTweens.killAll();
  shrinkNpcs();
  for (const Tween& move : moveCamera(camPlace(number), kJumpSeconds)) lastJumpTweens.add(move);
  // curRow still names the row being jumped to. With four rows the end platform appears on the
  // jump to row 3, though finalJump refuses it until the landing.
  if (curRow + 1 == glassLine) show(endPos, true);
  // This index moves on at the tap, curRow only at the landing.
  ++curWayIndex;
  showNextStep(false);
  isCanPlay = false;
  if (isStartJump) return;
  isStartJump = true;
  if (game05Player) game05Player->playJumpAni(2);
  const Vec3 to = pane(number)->position() + Vec3(0, kStandAbove, 0);
  // Taps return after 0.65 seconds of a jump that lasts 1; for the rest of it isStartJump still
  // turns them away.
  MyTool::DelayToDo([this] { isCanPlay = true; }, kTapsBackAfter, &allTweens);
  lastJumpTweens.add(
      toyTweens.jump(curPlayer, to, jumpPower, 1, kJumpSeconds).ownedBy(this).in(allTweens).onComplete([this] {
        holdingLanding();
      }));
}

void BridgeGame::holdingLanding() {
  if (finishAni) {
    // A jump lasts 1 second and the effect 1.7, so the previous timer may still be pending and
    // would hide the new showing too early.
    finishAniTween.kill();
    show(finishAni, false);
    show(finishAni, true);
    const Ref<Object> shown = finishAni;
    finishAniTween = MyTool::DelayToDo([shown] { show(shown, false); }, kStepAniSeconds, &allTweens);
  }
  isStartJump = false;
  // Must come before showNextStep below, which pulses the panes of curRow.
  ++curRow;
  if (const Asset<Clip> step = landingTakes_.next(landingSounds)) MyAudios::Instance()->PlaySound(step);
  if (game05Player) game05Player->playIdle();
  CommonTQ::onPlayIphoneShakeByTime(kLandingBuzz);
  showNextStep(true);
}

void BridgeGame::breakingTap(int number) {
  show(tapTip, false);
  shrinkNpcs();
  for (const Tween& move : moveCamera(camPlace(number), kJumpSeconds)) lastJumpTweens.add(move);
  // Remembered by name so that the winning scene passes over this pane.
  hasBreakBoLis.push_back("glass_" + std::to_string(number));
  // The landing and the fall find the pane through this number.
  curFailIndex = number;
  showNextStep(false);
  // No timer gives the taps back here, unlike in holdingTap: they stay off until FuHuo.
  isCanPlay = false;
  if (isStartJump) return;
  isStartJump = true;
  if (game05Player) game05Player->playJumpAni(2);
  const Vec3 to = pane(number)->position() + Vec3(0, kStandAbove, 0);
  lastJumpTweens.add(
      toyTweens.jump(curPlayer, to, jumpPower, 1, kJumpSeconds).ownedBy(this).in(allTweens).onComplete([this] {
        breakingLanding();
      }));
}

void BridgeGame::breakingLanding() {
  isStartJump = false;
  if (const Ref<Object> glass = pane(curFailIndex)) show(glass->find("Cracks"), true);
  if (source && bridgeCrackingSound && MyGameManager::IsOpenSound()) {
    source->volume = 1;
    source->clip = bridgeCrackingSound;
    source->play();
  }
  if (game05Player) game05Player->playIdle();
  // The cracks show on landing, the shatter sounds 0.7 seconds later and the fall starts 0.5 after
  // that, 1.2 seconds in all.
  MyTool::DelayToDo(
      [this] {
        if (source) source->stop();
        if (boLiSuiKaiSound) MyAudios::Instance()->PlaySound(boLiSuiKaiSound);
        toyTweens.after(this, kShatterToFall, [this] { fall(); }).in(allTweens);
      },
      kCrackToShatter, &allTweens);
}

void BridgeGame::fall() {
  // Breaking the pane also switches off its collider, which clears the way down.
  if (const Ref<Object> broken = pane(curFailIndex); broken && IsExplodable(broken)) ExplodeObject(broken);
  isFalling = true;
  // The blinking has to stop first, or its next step would dim the warning that now stays lit.
  stopShineDanger();
  if (dangerousObj) {
    show(dangerousObj->object(), true);
    dangerousObj->color = kDangerOn;
  }
  if (game05Player && game05Player->rigidbody) {
    // The jumps move a kinematic body; it has to become a dynamic one before an impulse can push
    // it.
    game05Player->rigidbody->setKinematic(false);
    game05Player->rigidbody->useGravity = true;
    game05Player->rigidbody->addImpulse({0, -kFallImpulse, 0});
  }
  show(camera_playerDie, true);
  show(camera_GameingAndGameFail, false);
  show(camera_GameWin, false);
}

void BridgeGame::showGameFail() {
  // One decision for each death: a bounce on the ground is no second loss.
  if (deathDecided_) return;
  // Only FuHuo clears this, so each life can be lost once.
  deathDecided_ = true;
  if (game05GameUI) game05GameUI->stopCountTime();
  run(DetimeFunc(
      [this] {
        // With `second` above 2 the loss goes through onResultCB; at 2 or less, or without a
        // clock, it goes straight to the main screen's failure.
        if (timeCount && timeCount->second > kFewestSecondsForRevive - 1) return onResultCB(false, 0);
        ProjectStart::Instance->mainUI->ToGameFailCB();
      },
      kLossDelay));
}

// The danger

void BridgeGame::ShineDanger() {
  if (!dangerousObj) return;
  show(dangerousObj->object(), true);
  dangerousObj->color = kDangerOn;
  // Half a second lit, half a second dim, and then the method calls itself again. Each pending
  // timer is in shingDangerTweens, so killing that list breaks the chain.
  shingDangerTweens.add(MyTool::DelayToDo(
      [this] {
        if (dangerousObj) dangerousObj->color = kDangerOff;
        shingDangerTweens.add(MyTool::DelayToDo([this] { ShineDanger(); }, 0.5f, &allTweens));
      },
      0.5f, &allTweens));
}

void BridgeGame::stopShineDanger() { shingDangerTweens.killAll(); }

// The end

void BridgeGame::finalJump() {
  // The end platform is already showing during the last jump, so a tap on it has to wait for the
  // landing; isWin keeps a second tap from starting the scene again.
  if (isStartJump || isWin) return;
  isWin = true;
  stopShineDanger();
  if (dangerousObj) show(dangerousObj->object(), false);
  show(timeObj, false);
  isCanPlay = false;
  showNextStep(false);
  show(endPos, false);
  if (const std::optional<Layout> layout = layoutFor(glassLine)) moveCamera(layout->finalView, 1);
  if (game05Player) game05Player->playJumpAni(2);
  // The jump takes 1 second, the cameras and lights change 0.5 later, and winShow follows after
  // another 0.5: 2 seconds from the tap.
  toyTweens.sequence()
      .ownedBy(this)
      .append(toyTweens.jump(curPlayer, endPoint ? endPoint->position() : curPlayer->position(), jumpPower, 1, 1))
      .appendCallback([this] {
        if (game05Player) game05Player->playIdle();
      })
      .appendInterval(0.5f)
      .appendCallback([this] {
        if (game05GameUI) game05GameUI->stopCountTime();
        show(camera_GameingAndGameFail, false);
        show(light_gameing, false);
        show(camera_GameWin, true);
        show(light_win, true);
      })
      .appendInterval(0.5f)
      .in(allTweens)
      .onComplete([this] { winShow(); });
}

void BridgeGame::winShow() {
  if (bgmAudioSource) bgmAudioSource->stop();
  if (qiMaWuAudioSource && MyGameManager::IsOpenSound()) qiMaWuAudioSource->play();
  if (game05Player) game05Player->playDance();
  // Each callback reads curBaoZaIndex when it runs, and shatterRow then advances it, so the rows
  // go in order, 0.3 seconds apart.
  Tween shattering = toyTweens.sequence().ownedBy(this);
  for (int r = 0; r < glassLine; ++r)
    shattering.appendCallback([this] { shatterRow(curBaoZaIndex); }).appendInterval(kRowShatterGap);
  // The result comes 4.46 + 2.3 = 6.76 seconds after the shattering ends; with four rows that is 4
  // * 0.3 + 6.76 = 7.96 seconds after the dance begins.
  shattering.in(allTweens).onComplete(
      [this] { run(DetimeFunc([this] { run(DetimeFunc([this] { showGameWin(); }, kWinWaitTwo)); }, kWinWaitOne)); });
}

void BridgeGame::shatterRow(int r) {
  // Row 3, for example, has panes 7 and 8.
  for (int number : {2 * r + 1, 2 * r + 2}) {
    const Ref<Object> glass = pane(number);
    if (!glass || !IsExplodable(glass)) continue;
    if (std::ranges::find(hasBreakBoLis, glass->name) != hasBreakBoLis.end()) continue;
    ExplodeObject(glass);
  }
  ++curBaoZaIndex;
}

void BridgeGame::showGameWin() {
  if (game05GameUI) game05GameUI->stopCountTime();
  // Without a table row the win still counts, with no gold.
  const int gold = row_ ? CommonTQ::onGetRandomNumber(row_->level_gold_min, row_->level_gold_max) : 0;
  onResultCB(true, gold);
}

// False for null, for a pane without the marker and for one already broken.
bool BridgeGame::IsExplodable(Ref<Object> glass) const {
  const Ref<Explodable> marker = glass ? glass->get<Explodable>() : nullptr;
  return marker && !marker->exploded;
}

void BridgeGame::ExplodeObject(Ref<Object> glass) {
  // Only the winning scene sounds here, and more quietly, since a row can break two panes at once;
  // on a loss breakingLanding has already played the sound.
  if (isWin && boLiSuiKaiSound) MyAudios::Instance()->PlaySound(boLiSuiKaiSound, false, kWinShatterVolume);
  if (const Ref<Explodable> marker = glass->get<Explodable>())
    marker->explode([this](float time, int state) { OnExplosion(time, state); });
}

// The revive

void BridgeGame::FuHuo() {
  isCanPlay = true;
  if (timeCount) timeCount->startCount();
  show(camera_GameingAndGameFail, true);
  show(camera_GameWin, false);
  // A breaking tap does not advance curWayIndex, so it still names the lost row, whose holding
  // pane is the place to stand. It has to be read before the increments below.
  const Ref<Object> standOn = curWayIndex < int(resKuais.size()) ? resKuais[curWayIndex] : nullptr;
  if (standOn && curPlayer) curPlayer->setPosition(standOn->position() + Vec3(0, kStandAbove, 0));
  if (game05Player) {
    game05Player->playIdle();
    if (game05Player->boxCollider) {
      game05Player->boxCollider->setEnabled(true);
      game05Player->boxCollider->isTrigger = true;
    }
    if (const Ref<Body> body = game05Player->rigidbody) {
      // The fall left the body moving under gravity; stopped and kinematic again, it can be
      // carried by the jump tweens.
      body->stop();
      body->useGravity = true;
      body->setKinematic(true);
      body->freezeRotation = Axes::all();
    }
    if (curPlayer) curPlayer->setRotation(standingRotation_);
    game05Player->stopShoke();
    if (game05Player->animator) game05Player->animator->setEnabled(true);
    show(game05Player->blood, false);
  }
  if (standOn) {
    const std::string& name = standOn->name;
    // The number follows the underscore: "glass_6" gives 6. A name without a number gives 0, which
    // the range check rejects before camPlace could throw.
    const int number = std::atoi(name.substr(name.find('_') + 1).c_str());
    if (number >= 1 && number <= kPanes && camera_GameingAndGameFail) {
      camera_GameingAndGameFail->setPosition(camPlace(number));
      camera_GameingAndGameFail->setEuler(kCameraAngles);
    }
  }
  // The lost row counts as passed, so a revive on the last row opens the end platform at once.
  if (curRow + 1 == glassLine) show(endPos, true);
  // Both indices move on together, and before showNextStep, so that the row ahead pulses and not
  // the one just lost.
  ++curRow;
  ++curWayIndex;
  IsGameOver = false;
  // Lets showGameFail decide the next death.
  deathDecided_ = false;
  showNextStep(true);
  isFalling = false;
  stopShineDanger();
  isShineDanger = false;
  if (dangerousObj) show(dangerousObj->object(), false);
  show(camera_playerDie, false);
  show(camera_GameingAndGameFail, true);
  show(camera_GameWin, false);
  if (camera_playerDie && curPlayer) {
    // Hung on the player again at its fixed local place, ready to follow another fall.
    camera_playerDie->setParent(curPlayer, false);
    camera_playerDie->setLocalPosition(kDyingCameraAt);
    camera_playerDie->setLocalEuler(kDyingCameraAngles);
  }
}

}  // namespace calm
