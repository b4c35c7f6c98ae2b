/*
 * Runs a tug-of-war round from setup to result. onWake binds the scene and the teams, OnInitData
 * loads the stage's row, and two calls of OnClickAddPower lead to the start. From then on onUpdate
 * adds power for taps, drains it and moves the rope by whether the bar, as shown, lies in the
 * band. The distance pulled or the clock ends the round through onGameResultCB, which plays an
 * ending and then reports. _IsStartGame gates the work of each frame, and m_isGoinResult lets a
 * single result through.
 */
#include "squid/baHe/BHManController.h"

#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_gameUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidAssets.h"
#include "squid/common/SquidSwitches.h"

namespace calm {

CALM_COMPONENT(BHManController) {
  BASE(TQ::BaseGameComponent);
  FIELDS(_TotalTime, _SmallTotalTime, _MaxPower, _ClickPower, _CurPower, _SafeAreaPower, _SafeAreaUpdateTime,
         _SafeAreaUpdateCount, m_CurrentRopeMoveSpeed, m_CurrentRopeMoveSpeedDirection, m_InitRopeX,
         m_CurrentProessValue, m_IsProessAniamtion, m_targeVlaue, m_samlltime, m_ProessWidth, _CurrentDifficultyIndex,
         _IsStartGame, isStartGame, m_isGoinResult, isDoingLastThirdSecond, hasBirthWaterWave, sreamingClip,
         waterJumpClip, playerTextUI, tipUI, enemyOne, baHeAudio, kuang, remainText, pointLine, allAnimators,
         waterJumpTexiao, goodTips, badTips);
}

namespace {

/// The band's width at each stage.
constexpr std::array kBandWidths{50, 46, 42, 38, 34, 33};
// Edges are in hundredths of a full bar. The widest band, 50, on the highest lower edge, 50, ends
// at 100, so no band reaches past the bar.
constexpr int kLowestBandLower = 1, kHighestBandLower = 50;
// The frame grows with the band: a width of 50 gives 380, and 42 gives 42 / 50 * 380 = 319.2.
constexpr float kFrameWidthPerFifty = 380, kFrameHeight = 92;
// Measured along x from where the rope stood in onWake. Plus is the player's side, which wins at 4
// and loses at -5.
constexpr float kWinDistance = 4, kLoseDistance = -5;
constexpr float kCatchUpStart = 0.05f, kDrainFrames = 90;
constexpr float kWarningSeconds = 3, kBlinkSeconds = 0.25f, kCountdownVolume = 0.4f;
constexpr float kReportDelay = 1;
constexpr int kTapBuzzMilliseconds = 250, kTapTakes = 4;
constexpr float kTipRise = 170, kTipSeconds = 1, kTipStartScale = 0.3f, kTipStartAlpha = 100.f / 255;
constexpr float kTapRingSeconds = 1, kTapRingScale = 1.5f;
const Color kGoodTip = Color::rgb(0x00ff55, kTipStartAlpha), kBadTip = Color::rgb(0xc92514, kTipStartAlpha);
const Color kInBand = Color::rgb(0x4fd873), kOutOfBand = Color::rgb(0xff5a4a);
const Color kClockWhite = Color::rgb(0xffffff), kClockYellow = Color::rgb(0xffd100);
constexpr float kStainScale = 0.13f;
const Color kStainPaint = Color::rgb(0xd42f3c);
const Vec3 kEnemyOneFrozen{3.779f, 1.8f, 0.53f};
// Where the camera goes to watch each ending.
const Vec3 kWinView{-84.48f, 8.8f, -17.11f}, kWinAngles{21.4f, -7.9f, 0.941f};
constexpr float kLoseViewX = -84.9f, kLoseViewY = 10.11f;
const Vec3 kLoseAngles{90, -90, 0};

void showTip(Ref<Object> tip, bool shown) {
  if (tip) tip->setActive(shown);
}

}  // namespace

// Setting up

void BHManController::onWake() {
  VQFramework::LoadConfigData::_Map_level3Manager.loaded();
  bindObjects();
  _Progressbar->fillAmount = 0;
  // The width has to be known before the next two calls, which place the band and the bar's node
  // as shares of it.
  m_ProessWidth = _Progressbar->object()->size().x;
  SetSafeAreaLocalPostion();
  onSetProgressBarPositon();
  // Kept before anything moves the rope, because ropeDistance measures both the win and the loss
  // from here.
  m_InitRopeX = _RopeModel->localPosition().x;
  // The teams come before the idle animation, which walks m_AllPlayerController and would find it
  // empty.
  bindTeams();
  onPlayRoleAnimation(BHEOLESTATE::IDLE, TeamStateEnum::ALL);
  _UINode->setActive(false);
  _BtnAddPower->setActive(false);
  _WarningUIObj->setActive(false);
  // The template stays hidden as a pattern; onCreateClickItem switches on each copy it makes.
  _ClickItemTemplate->setActive(false);
  if (tipUI) tipUI->setActive(false);
  if (baHeAudio) baHeAudio->setActive(false);
  for (const auto& pool : {goodTips, badTips})
    std::ranges::for_each(pool, [](Ref<Object> tip) { showTip(tip, false); });
  _BtnStartGame->setActive(true);
  _BtnStartGame->get<Button>()->clicked.add(this, [this] { Btn_StartGame(); });
  _BtnAddPower->get<Button>()->clicked.add(this, [this] { OnClickAddPower(); });
  _UIRemainTime->text = format("{}:00", int(_TotalTime));
  for (const Ref<Object>& manController : {object()->find("bgAudioSource"), object()->find("baHeAudioSource")}) {
    const Ref<AudioPlayer> source = manController ? manController->get<AudioPlayer>() : Ref<AudioPlayer>();
    // With the sound off, stop ends what plays now, and the cleared playOnEnable covers a source
    // that is enabled later.
    if (source && !MyGameManager::IsOpenSound()) source->playOnEnable = false, source->stop();
  }
  for (const Ref<BHPlayerController>& puller : m_AllPlayerController) {
    // A puller that already has a manController keeps it.
    if (!puller->manController) puller->manController = this;
  }
}

// Finds the parts by their paths in the scene, so renaming or moving one of these objects means a
// change here too. The other methods rely on these handles, which is why onWake calls this before
// it touches them.
void BHManController::bindObjects() {
  const Ref<Object> canvas = object()->find("GameCanvas");
  _UINode = canvas->find("UI");
  _BtnStartGame = canvas->find("Bt_StartGame");
  _WarningUIObj = canvas->find("UI/WarningUI");
  _UIRemainTime = canvas->find("UI/time/remaintime")->get<Text>();
  _UIProess = canvas->find("UI/UIProess");
  _Progressbar = canvas->find("UI/UIProess/progressbar_1")->get<Image>();
  _ProessBarNode = canvas->find("UI/UIProess/progressbar_1/bar");
  _SafeArea = canvas->find("UI/UIProess/SafeArea");
  _BtnAddPower = canvas->find("BtnAddPower");
  _ClickItemTemplate = canvas->find("UI/clickprefab");
  _RopeModel = object()->find("RopeModel");
  _RopeModelObj = object()->find("RopeModel/shengZi");
  _RoleParent = object()->find("RopeModel/Hero");
  _SelfDragPoint = object()->find("selfdragpoint");
  _EnemyDragPoint = object()->find("enemydragpoint");
  _MainCamera = object()->find("Main Camera");
}

void BHManController::bindTeams() {
  int id = 0;
  for (const Ref<Object>& group : _RoleParent->children()) {
    for (const Ref<Object>& member : group->children()) {
      // The number is taken before the test for a controller, so RoleID follows the place in the
      // scene: with groups of three, the second member of the second group is 4 even when an
      // earlier member has no controller.
      const int number = id++;
      const Ref<BHPlayerController> puller = member->get<BHPlayerController>();
      if (!puller) continue;
      puller->m_BHController = this;
      puller->RoleID = number;
      m_AllPlayerController.push_back(puller);
      if (puller->IsPlayer) m_PlayerSelfObj = puller;
    }
  }
  // A team without the player's own member still plays; the camera then watches the first of the player's side.
  if (!m_PlayerSelfObj) {
    const auto own = std::ranges::find(m_AllPlayerController, TeamStateEnum::SELF, &BHPlayerController::m_RoleEnum);
    if (own != m_AllPlayerController.end()) m_PlayerSelfObj = *own;
  }
}

// Needs onWake to have run, as it uses the button and the clock bound there. The row sets the
// time, the speed of the rope and how the band behaves.
void BHManController::OnInitData(int difficult, ResultCallback onWin, ResultCallback onLose) {
  onInitAction(std::move(onWin), std::move(onLose));
  _CurrentMap_level3Data = VQFramework::LoadConfigData::_Map_level3Manager.rowOfStage(difficult);
  // Without a row there is nothing to play: the start stays hidden and Home leaves.
  if (!_CurrentMap_level3Data) return _BtnStartGame->setActive(false);
  _CurrentDifficultyIndex =
      std::clamp(difficult, 0, int(VQFramework::LoadConfigData::_Map_level3Manager.list.size()) - 1);
  const Map_level3& stage = *_CurrentMap_level3Data;
  _TotalTime = float(stage.level_time);
  if (SquidSwitches::isSetYouYuGameTime) _TotalTime = 40000;
  _UIRemainTime->text = format("{}:00", int(_TotalTime));
  m_CurrentProessValue = 0;
  // With a level_distance of 2 the rope moves 1 unit a second, so under an unscaled parent 4
  // seconds in the band win from the starting point and 5 seconds outside it lose.
  m_CurrentRopeMoveSpeed = 0.5f * stage.level_distance;
  splat_ = SquidAssets::load<Template>("TQ", "BloodstainPrefab");
  // Places the first band, which already counts as one of the row's level_range placements.
  UpdateSafeArea();
}

// The band

void BHManController::UpdateSafeArea() {
  // level_range caps the placements: counted from 0 with a cap of 3, the one from OnInitData is
  // followed by at most two more, and then the band stays where it is.
  if (!_CurrentMap_level3Data || _SafeAreaUpdateCount >= _CurrentMap_level3Data->level_range) return;
  ++_SafeAreaUpdateCount;
  const int lower = rng().between(kLowestBandLower, kHighestBandLower);
  _SafeAreaPower[0] = lower;
  // A hard level of -1 means that none is forced, and the stored difficulty picks the width. Stage
  // 2 with a lower edge of 20 gives a band from 20 to 20 + 42 = 62.
  const int stage = MyGameManager::youYuGame_hardLevel != -1 ? MyGameManager::youYuGame_hardLevel
                                                             : StagedGameInfo::find("baHe")->storedDifficulty();
  if (stage >= 0 && stage < int(kBandWidths.size())) _SafeAreaPower[1] = lower + kBandWidths.at(stage);
  if (kuang) kuang->setSize({float(_SafeAreaPower[1] - _SafeAreaPower[0]) / 50 * kFrameWidthPerFifty, kFrameHeight});
  SetSafeAreaLocalPostion();
}

void BHManController::SetSafeAreaLocalPostion() {
  // Turns the lower edge into an offset from the middle: 20 gives 0.2 - 0.5 = -0.3 of the width,
  // and 50 gives 0.
  const float x = m_ProessWidth * std::max(float(_SafeAreaPower[0]) / 100 - 0.5f, -0.5f);
  _SafeArea->setLocalPosition({x, 0, 0});
}

// Judges the bar as shown, not _CurPower, and counts both edges as inside. The bar's colour, the
// tip and the rope's direction all ask here, so they follow one rule.
bool BHManController::CheckIsInSafeArea() const {
  const float shown = _Progressbar->fillAmount * 100;
  return shown >= float(_SafeAreaPower[0]) && shown <= float(_SafeAreaPower[1]);
}

float BHManController::ropeDistance() const { return _RopeModel->localPosition().x - m_InitRopeX; }

// Starting

void BHManController::Btn_StartGame() {
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  _BtnStartGame->setActive(false);
  _BtnAddPower->setActive(true);
  ProjectStart::Instance->gameUI->HideSquicGameUI();
  // Stages are stored from 0 and reported from 1.
  QxGameAnalytics::GameStart(StagedGameInfo::find("baHe")->storedDifficulty() + 1, "拔河");
  OnClickAddPower();
}

// Takes two calls to start a round. The first, from Btn_StartGame, shows the scene with its
// animators stopped and the tip up. The second, from a press on _BtnAddPower, lets the animators
// run and sets _IsStartGame, after which onUpdate reads the taps itself. Later calls return early.
void BHManController::OnClickAddPower() {
  if (m_isGoinResult) return;
  if (!isStartGame) {
    _BtnAddPower->setActive(false);
    _UINode->setActive(true);
    onPlayRoleAnimation(BHEOLESTATE::MOVE, TeamStateEnum::ALL);
    isStartGame = true;
    _IsStartGame = false;
    for (const Ref<Animator>& animator : allAnimators) {
      if (animator) animator->setEnabled(false);
    }
    if (tipUI) tipUI->setActive(true);
    _BtnAddPower->setActive(true);
    if (_BtnAddPower->childCount() > 0) _BtnAddPower->child(0)->setActive(false);
    // Alpha 0 hides the image, while the object stays active to take the press that starts the
    // round.
    if (const Ref<Image> cover = _BtnAddPower->get<Image>()) cover->color = Color::rgb(0xffffff, 0);
    if (enemyOne) enemyOne->setLocalPosition(kEnemyOneFrozen);
    return;
  }
  if (_IsStartGame) return;
  if (tipUI) tipUI->setActive(false);
  for (const Ref<Animator>& animator : allAnimators) {
    if (animator) animator->setEnabled(true);
  }
  _BtnAddPower->setActive(false);
  _UINode->setActive(true);
  _IsStartGame = true;
  onPlayRoleAnimation(BHEOLESTATE::MOVE, TeamStateEnum::ALL);
  if (baHeAudio) baHeAudio->setActive(true);
}

// Each frame

void BHManController::onUpdate() {
  // Stands above the test for a running round, so with OpenQuickClearance the key also works
  // before the start.
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space")) onGameResultCB(true, true);
  if (!_IsStartGame) return;
  if (Input::pressed()) onClickScreenCB(Input::pointer());
  updateBar();
  updateClock();
  // updateClock may just have ended the round; this second test keeps the drain and the rope from
  // running on after the result.
  if (!_IsStartGame) return;
  // The drain goes by frames, not seconds: with a level_speed of 1 a full bar is empty after 90
  // frames without a tap, with 2 after 45.
  OnChangePower(-(_MaxPower * _CurrentMap_level3Data->level_speed / kDrainFrames), false);
  // A level_frequency of 0 or less leaves the band where OnInitData put it; above that, it is the
  // number of seconds between placements.
  if (_CurrentMap_level3Data->level_frequency > 0) {
    _SafeAreaUpdateTime += Time::delta();
    if (_SafeAreaUpdateTime >= float(_CurrentMap_level3Data->level_frequency)) {
      _SafeAreaUpdateTime = 0;
      UpdateSafeArea();
    }
  }
  onUpdateRopeMove();
}

void BHManController::resetCatchUp(float target) {
  m_targeVlaue = target;
  m_IsProessAniamtion = true;
  m_samlltime = 0;
  catchUpFrom_ = _Progressbar->fillAmount;
  m_ProessAddSpeed = (target - catchUpFrom_) / m_ProessAddTime;
}

void BHManController::updateBar() {
  if (m_CurrentProessValue == _Progressbar->fillAmount) return;
  if (!m_IsProessAniamtion) {
    if (std::abs(m_CurrentProessValue - _Progressbar->fillAmount) >= kCatchUpStart) resetCatchUp(m_CurrentProessValue);
    return;
  }
  _Progressbar->fillAmount = std::clamp(_Progressbar->fillAmount + Time::delta() * m_ProessAddSpeed, 0.f, 1.f);
  if (m_samlltime >= m_ProessAddTime) {
    _Progressbar->fillAmount = m_targeVlaue;
    m_IsProessAniamtion = false;
  }
  onSetProgressBarPositon();
  m_samlltime += Time::delta();
  SetProgressbarColor();
}

void BHManController::updateClock() {
  _SmallTotalTime += Time::delta();
  const float left = _TotalTime - _SmallTotalTime;
  // The exchange lets this happen once, in the first frame with 3 seconds or less on the clock.
  if (left <= kWarningSeconds && !std::exchange(isDoingLastThirdSecond, true)) DoLastThirdSecondStage();
  if (left <= 0) {
    _UIRemainTime->text = "00:00";
    // Running out of time is a loss without the animated fall, hence the second false.
    return onGameResultCB(false, false);
  }
  // The part after the colon is hundredths of a second: 2.5 seconds left read 02:50.
  const int whole = int(left);
  _UIRemainTime->text = format("{:02}:{:02}", whole, int((left - float(whole)) * 100));
}

// Changes the power within 0 and _MaxPower. An animated change, from a tap, moves just the target
// and picks the tip by the bar as it still stands: with a band from 30 and the bar at 28, a tap
// worth 5 gets the bad tip. A change that is not animated sets bar and target together.
void BHManController::OnChangePower(float amount, bool animated) {
  _CurPower = std::clamp(_CurPower + amount, 0.f, _MaxPower);
  const float v = _CurPower / 100;
  if (animated) {
    if (v >= 0 && v <= 1) m_CurrentProessValue = v;
    ShowClickTip(CheckIsInSafeArea());
    return;
  }
  m_CurrentProessValue = _Progressbar->fillAmount = std::clamp(v, 0.f, 1.f);
  // Bar and target are equal now, so a catch-up under way has nothing left to close.
  m_IsProessAniamtion = false;
  onSetProgressBarPositon();
  SetProgressbarColor();
}

void BHManController::SetProgressbarColor() { _Progressbar->color = CheckIsInSafeArea() ? kInBand : kOutOfBand; }

void BHManController::onSetProgressBarPositon() {
  const float fill = _Progressbar->fillAmount;
  if (fill < 0 || fill > 1) return;
  const Vec3 at = _ProessBarNode->localPosition();
  // The node slides with the fill: a full width to the left when empty, three quarters of it at a
  // fill of 0.25, and at 0 when full.
  _ProessBarNode->setLocalPosition({m_ProessWidth * fill - m_ProessWidth, at.y, at.z});
}

void BHManController::onSetProgressbar(float value) {
  if (value >= 0 && value <= 1) m_CurrentProessValue = value;
}

void BHManController::UpdateProgressbar() { _Progressbar->fillAmount = _CurPower / 100; }

// Taps

void BHManController::onClickScreenCB(Vec2 position) {
  onCreateClickItem(position);
  OnChangePower(_ClickPower, true);
  CommonTQ::onPlayIphoneShakeByTime(kTapBuzzMilliseconds);
  // The first take, and three more like it, so that quick taps do not repeat one sound.
  tapTake_ = (tapTake_ + rng().between(1, kTapTakes - 1)) % kTapTakes;
  // tapTake_ runs from 0 to 3 and the sound names from 1 to 4: from take 3 a step of 2 gives 5 % 4
  // = 1, played as rope_tap2.
  onPlayAudio(format("rope_tap{}", tapTake_ + 1));
}

void BHManController::onCreateClickItem(Vec2 position) {
  const Ref<Object> ring = instantiate(_ClickItemTemplate, {.parent = _UINode});
  ring->setActive(true);
  // A point that cannot be mapped into the node leaves the copy where it was made.
  if (const auto local = localPointAt(_UINode, position)) ring->setLocalPosition({*local, 0});
  const Ref<Image> image = ring->get<Image>();
  Tween sequence = tweens.sequence().append(tweens.scale(ring, kTapRingScale, kTapRingSeconds).ease(Ease::OutQuint));
  if (image) sequence.join(tweens.color(image, Color::rgb(0xffffff, 0), kTapRingSeconds).ease(Ease::OutQuint));
  // Growth and fade run side by side for a second, and then the copy is destroyed; the test is
  // there because it may be gone by then.
  sequence.in(allTweens).onComplete([ring] {
    if (ring) ring->destroy();
  });
}

void BHManController::ShowClickTip(bool good) {
  // One word at a time, the newest: quick taps of one kind would otherwise stack their words over each other.
  for (TweenList* list : {&goodTipTweens, &badTipsTweens}) list->killAll();
  for (const auto& each : {goodTips, badTips})
    std::ranges::for_each(each, [](Ref<Object> tip) { showTip(tip, false); });
  const auto& pool = good ? goodTips : badTips;
  if (pool.empty()) return;
  // Each kind has its own counter, indexed by the bool, and takes its words in turn: a pool of
  // three shows 0, 1, 2, 0. An empty place in the pool shows nothing but still moves the counter
  // on.
  const Ref<Object> tip = pool[tipsShown[good]++ % pool.size()];
  if (!tip) return;
  tip->setSiblingIndex(int(tip->parent()->childCount()) - 1);
  tip->setActive(true);
  if (pointLine) tip->setPosition(pointLine->position());
  const Ref<Text> text = tip->get<Text>();
  if (text) text->color = good ? kGoodTip : kBadTip;
  tip->setLocalScale(kTipStartScale);
  // Refers to a member, not to a local list, so the delayed function below can hold it by
  // reference after this method has returned.
  TweenList& list = good ? goodTipTweens : badTipsTweens;
  MyTool::DelayToDo(
      [this, tip, text, good, &list] {
        // The word may have been destroyed between this call and the delayed start.
        if (!tip) return;
        // The rise ends at the controller's own local y plus 170, whatever height pointLine gave
        // the word at the start.
        list.add(tweens.moveLocal(tip, Axis::Y, object()->localPosition().y + kTipRise, kTipSeconds).onComplete([tip] {
          if (tip) tip->setActive(false);
        }));
        if (text) {
          Color faded = text->color;
          faded.a = 1.f / 255;
          list.add(tweens.color(text, faded, kTipSeconds));
        }
        // Good words grow from 0.3 to 1 while they rise; bad ones keep their 0.3.
        if (good) list.add(tweens.scale(tip, 1, kTipSeconds));
      },
      0, &list);
}

// The rope

void BHManController::onUpdateRopeMove() {
  // One reading serves both the direction and the warning, so the two cannot disagree within a
  // frame.
  const bool inside = CheckIsInSafeArea();
  m_CurrentRopeMoveSpeedDirection = inside ? 1 : -1;
  _RopeModel->translateWorld(
      Vec3(Time::delta() * m_CurrentRopeMoveSpeed * float(m_CurrentRopeMoveSpeedDirection), 0, 0));
  const float d = ropeDistance();
  if (d >= kWinDistance) return onGameResultCB(true, true);
  if (d <= kLoseDistance) return onGameResultCB(false, true);
  _WarningUIObj->setActive(!inside);
}

void BHManController::DoLastThirdSecondStage() {
  // The count starts full, so that the first second sounds at once.
  countdownTime_ = 1;
  MyTool::TweenUpdate(
      [this] {
        countdownTime_ += Time::delta();
        if (countdownTime_ < 1) return;
        // Subtracting 1 instead of setting 0 carries the rest over: 1.02 leaves 0.02, so the later
        // sounds do not drift back by a part of a frame each time.
        countdownTime_ -= 1;
        MyAudios::Instance()->PlayCommonDaoJiShi(kCountdownVolume);
      },
      kWarningSeconds, {}, &allTweens);
  blink(false);
}

// Each call sets one colour and books the next call with the other a quarter of a second later, so
// a full cycle takes half a second. The chain ends once the clock has passed its total, or when
// the pending call is dropped from allTweens.
void BHManController::blink(bool yellow) {
  if (!remainText || _SmallTotalTime > _TotalTime) return;
  if (const Ref<Text> text = remainText->get<Text>()) text->color = yellow ? kClockYellow : kClockWhite;
  MyTool::DelayToDo([this, yellow] { blink(!yellow); }, kBlinkSeconds, &allTweens);
}

// The result

void BHManController::onGameResultCB(bool win, bool withAnimation) {
  // The rope, the clock and the quick-clear key can all ask for a result; just the first gets past
  // this line.
  if (std::exchange(m_isGoinResult, true)) return;
  _IsStartGame = false;
  if (baHeAudio) baHeAudio->setActive(false);
  // The ending is watched without the bar and the clock.
  _UINode->setActive(false);
  _BtnAddPower->setActive(false);
  if (tipUI) tipUI->setActive(false);
  const auto report = [this, win] {
    // The quick-clear key can end a round for which no row was loaded, so a default row stands in.
    const Map_level3 stage = _CurrentMap_level3Data.value_or(Map_level3{});
    // Gold is drawn for a win alone; a loss reports 0.
    const int gold = win ? CommonTQ::onGetRandomNumber(stage.level_gold_min, stage.level_gold_max) : 0;
    MyTool::DelayToDo([this, win, gold] { onResultCB(win, gold); }, kReportDelay, &allTweens);
  };
  // The report runs when the ending is over and then waits its own second: a win reports about 4 +
  // 1 = 5 seconds after the result, an animated loss about 3.5 + 1 = 4.5.
  if (win)
    onPlayGameWinAnimation(report);
  else
    onPlayGameLoseAnimation(withAnimation, report);
}

void BHManController::OnSetGameResult(bool isWin) {
  _IsStartGame = false;
  Log::info("{}", isWin ? "游戏胜利" : "游戏失败");
}

// The camera takes the first second; from 1.2 to 2 the rope is hauled off while the enemy side is
// dragged to its point. The empty callback at 4 does no work itself but keeps the sequence open
// until then, so that done does not cut the scene short.
void BHManController::onPlayGameWinAnimation(Action done) {
  // The sequence lives in the game's list, so that Home ends it before it can report.
  tweens.sequence()
      .append(toyTweens.move(_MainCamera, kWinView, 1))
      .join(toyTweens.rotateLocal(_MainCamera, kWinAngles, 1))
      .insertCallback(1.2f,
                      [this] {
                        onPlayLineAnimaiton(TeamStateEnum::ENEMY, _EnemyDragPoint->position().x, 0.5f, true);
                        MyAudios::Instance()->PlaySound(sreamingClip);
                      })
      .insert(1.2f, tweens.moveLocal(_RopeModelObj, Axis::Z, 30, 0.8f).ease(Ease::OutQuart))
      .insertCallback(4, [] {})
      .in(allTweens)
      .onComplete(std::move(done));
}

void BHManController::onPlayGameLoseAnimation(bool withAnimation, Action done) {
  if (playerTextUI) playerTextUI->setActive(false);
  if (!withAnimation) {
    // With no ending to watch, done goes through DetimeFunc instead of the end of a sequence.
    run(DetimeFunc(std::move(done), 1));
    return;
  }
  const Ref<Object> player = m_PlayerSelfObj ? m_PlayerSelfObj->object() : Ref<Object>();
  // The flight aims at the player's z as it is now; a CameraFollow on the camera takes over at 1
  // second, when the flight has ended.
  const float playerZ = player ? player->position().z : 0;
  tweens.sequence()
      .append(toyTweens.move(_MainCamera, {kLoseViewX, kLoseViewY, playerZ}, 1))
      .join(toyTweens.rotateLocal(_MainCamera, kLoseAngles, 1))
      .insertCallback(1,
                      [this, player] {
                        const Ref<TQ::CameraFollow> follow = _MainCamera->get<TQ::CameraFollow>();
                        if (follow && player) follow->onStartCameraFollow(player);
                        if (m_PlayerSelfObj) m_PlayerSelfObj->onPlayMainRoleDropAniamtion();
                        MyAudios::Instance()->PlaySound(sreamingClip);
                      })
      // The winners haul the rope away, out of the way of the camera that follows the fall.
      .insert(1, tweens.moveLocal(_RopeModelObj, Axis::Z, 30, 0.8f).ease(Ease::OutQuart))
      .insertCallback(1.5f,
                      [this] { onPlayLineAnimaiton(TeamStateEnum::SELF, _SelfDragPoint->position().x, 0.3f, false); })
      .insertCallback(3.5f, [] {})
      .in(allTweens)
      .onComplete(std::move(done));
}

// The teams

void BHManController::onPlayRoleAnimation(BHEOLESTATE state, TeamStateEnum team, Action done) {
  // The action is handed to each matching puller, not kept for the team as a whole, so it may run
  // once per member.
  for (const Ref<BHPlayerController>& puller : m_AllPlayerController) {
    if (puller && (team == TeamStateEnum::ALL || puller->m_RoleEnum == team))
      puller->onPlayAniamtionByEnum(state, done);
  }
}

void BHManController::onPlayLineAnimaiton(TeamStateEnum team, float endX, float seconds, bool withPlayer) {
  for (const Ref<BHPlayerController>& puller : m_AllPlayerController) {
    // The player can be left out because in a lost round m_PlayerSelfObj is told to drop at 1
    // second, and the drag of the team at 1.5 would pull on the same figure.
    if (!puller || puller->m_RoleEnum != team || (puller->IsPlayer && !withPlayer)) continue;
    puller->onPlayDragAniamtion(endX, seconds);
  }
}

void BHManController::onAddBloodstainTemplate(float x, float y, float z) {
  // OnInitData fills splat_; before that, or when the load gave nothing, no stain is made.
  if (!splat_) return;
  const Ref<Object> splat = instantiate(splat_, {.parent = object()});
  if (splat->childCount() > 0) {
    // The child's 2 and the 0.13 set on the whole below come to 0.26, and the child's height of
    // 0.08 shrinks to about 0.01 above the given point, as long as the controller itself is
    // unscaled.
    splat->child(0)->setLocalScale(2);
    const Vec3 first = splat->child(0)->localPosition();
    splat->child(0)->setLocalPosition({first.x, 0.08f, first.z});
  }
  // The stain is made for the larger figures of red light, and white, so that its cannons can paint it: here it is
  // red paint, each turned its own way.
  splat->setLocalScale(kStainScale);
  splat->setPosition({x, y, z});
  splat->setRotation(rotationAround(kUp, rng().range(0, 360)));
  for (const Ref<Tintable>& part : splat->getAllBelow<Tintable>()) part->setTint(kStainPaint);
}

}  // namespace calm
