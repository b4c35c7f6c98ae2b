/*
 * Runs the sugar cake game from the table to the result: the player picks a covered cake, then
 * holds a finger down to drive a needle along the cake's path. A few flags carry the phases:
 * m_IsStartGame opens the frame loop, IsSelectSugarCake allows choosing, IsEngraveCake allows
 * carving, and m_CurrentEngraveCakeState follows the finger. Two clocks can lose the game, the
 * total time and the time of one unbroken hold. Camera sequences link the phases and set the next
 * flags when they finish. After a loss, FuHuo can put the flags and the camera back to carving.
 */
#include "squid/tangBing/Level_02_Controller.h"

#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlatUtils.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyTool.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/Spline.h"
#include "squid/common/SquidAssets.h"
#include "squid/tangBing/SugarCake.h"

namespace calm {

CALM_COMPONENT(Level_02_Controller) {
  BASE(TQ::BaseGameComponent);
  FIELDS(m_allSugarCakeTemplateList, keFinishAudioSources, breakClip, IsSelectSugarCake, IsEngraveCake,
         m_CurrentEngraveCakeState, m_IsFirstOpen, m_CurrentSelectIndex, m_TotalTime, m_SmallTotalTime, m_IsStartGame,
         m_WarningTime, m_LoseTime, m_TotalEngraveTime, m_smallEngraveTime, t_CurrentDifficultyIndex,
         m_CurrentSugerProessValue, IsStartTime, IsTest, m_TestIndex, daoJiShiTimer, daoJiShiCount);
}

namespace {

constexpr int kPlayers = 7;
constexpr float kModelScale = 0.08f;
const Vec3 kWakeCamera{-0.08f, 7.29f, -8.8f}, kWakeCameraAngles{17.16f, 0, 0};
const Vec3 kIntroFrom{0, 8.5f, -45.1f}, kAboveTable{-0.04f, 14.8f, 0};
/// Straight down on the chosen cake.
const Vec3 kLookingDown{90, 0, 0};
constexpr float kChoosingHeight = 18, kCloseFieldOfView = 14, kResultFieldOfView = 66;
/// Where the needle lies beside its cake, from the slot; the needle's tip is its origin.
const Vec3 kNeedleBeside{0.85f, 0.05f, -0.75f}, kNeedleLying{0, 0, 104.3f}, kNeedleUpright{0, -91.342f, 0};
constexpr float kNeedleSpeed = 0.15f;
// Over the last six seconds a tick sounds about once a second, the first with some five seconds
// left. A loss with two seconds or less left is final.
constexpr float kFinalSeconds = 6, kTickVolume = 0.25f, kRedBelow = 20, kLeastSecondsForRevive = 2;
constexpr int kMostTicks = 5;
const Color kRedClock = Color::rgb(0xff3b30);
constexpr float kResultDelay = 0.5f, kLossBloodDelay = 0.8f, kAfterAttack = 0.5f;

/// A cake under its cover cannot be seen from anywhere, so it draws nothing until its cover is lifted.
void showCake(const Ref<Object>& cake, bool shown) {
  for (const Ref<MeshRenderer>& part : cake->getAllBelow<MeshRenderer>(true)) part->setEnabled(shown);
}

// Cuts off the fraction and stops at zero: 9.7 gives "00:09" and -0.2 gives "00:00".
std::string clockText(float secondsLeft) {
  const int whole = std::max(0, int(secondsLeft));
  return format("00:{}{}", whole < 10 ? "0" : "", whole);
}

}  // namespace

// Setting up

void Level_02_Controller::onWake() {
  VQFramework::LoadConfigData::_Map_level2Manager.loaded();
  // Has to come before the lines below, which use the objects it looks up.
  bindObjects();
  m_ModelCamera->setPosition(kWakeCamera);
  m_ModelCamera->setEuler(kWakeCameraAngles);
  m_Bt_StartGame->get<Button>()->clicked.add(this, [this] { onClickStartGameCB(); });
  m_Bt_StartGame->setActive(true);
  m_WarningUIObj->setActive(false);

  // The guard is optional; the result animation also manages without him.
  if (const Ref<Object> guard = object()->find("Bormik")) m_NpcController = guard->get<Level_02_RoleController>();
  if (m_NpcController) m_NpcController->PlayEnemyStandIdle();
  seatPlayers();
  if (const Ref<Object> covers = object()->find("Table/All_Dalgona_Cover"))
    m_allSugarCakeLibObjList = covers->children();
  laySugarCakes();

  for (const Ref<Object>& hidden : {m_ChooseTipObj, m_NeedleObj, m_UIRemainTime->object(),
                                    m_CountDownController->object(), m_TipOperationNode, m_BloodDripping}) {
    if (hidden) hidden->setActive(false);
  }
  m_UIRemainTime->text = format("{}:00", m_TotalTime);
  // Registers the game with the revive panel, which calls FuHuo on it after a watched video.
  if (const auto panel = squicGame_fuHuoUI::instance()) panel->level_02_Controller = get<Revivable>();
  if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) {
    for (const char* name : {"bgm", "qiMaWu"}) {
      if (const Ref<Object> music = object()->find(name))
        if (const Ref<AudioPlayer> source = music->get<AudioPlayer>()) source->stop();
    }
  }
}

void Level_02_Controller::bindObjects() {
  const Ref<Object> canvas = object()->find("GameCanvas");
  m_ModelCamera = object()->find("Main Camera");
  m_WarningUIObj = canvas->find("Image");
  m_Bt_StartGame = canvas->find("Bt_StartGame");
  m_ChooseTipObj = canvas->find("chosetext");
  m_TipOperationNode = canvas->find("TipOperation");
  m_UIRemainTime = canvas->find("remaintime")->get<Text>();
  m_CountDownController = canvas->find("daojishi")->get<TQ::CountDownController>();
  m_NeedleObj = object()->find("Table/Needleobj");
  m_NeedleCtrl = m_NeedleObj->get<TQ::SplineFollower>();
  m_NeedlePoint = m_NeedleObj->find("Needle/Needle_0/Point");
  m_BloodDripping = object()->find("BloodDripping");
  m_LightObj = object()->find("Directional Light");
  m_TableModel = object()->find("Table");
  m_OtherModel = object()->find("othermodel");
}

void Level_02_Controller::seatPlayers() {
  const Ref<Object> hero = object()->find("hero");
  for (int i = 1; i <= kPlayers && hero; ++i) {
    const Ref<Object> holder = hero->find(format("p_{}", i));
    // Seats 1 to 7 get models 8, 2, 1, 4, 5, 6 and 7.
    const int number = i == 1 ? 8 : i == 3 ? 1 : i;
    const Asset<Template> model = SquidAssets::load<Template>("PlayerAndAIs", format("PAA_{}", number));
    // A seat that cannot be filled is skipped in both lists, so figure and role keep the same
    // index.
    if (!holder || !model) {
      Log::error("糖饼: no seat or no model for player {}", i);
      continue;
    }
    const Ref<Object> figure = instantiate(model, {.parent = holder});
    figure->setLocalPosition(Vec3());
    figure->setLocalEuler(Vec3());
    figure->setLocalScale(Vec3(kModelScale));
    const Ref<Level_02_RoleController> role = figure->add<Level_02_RoleController>();
    role->m_animator = figure->get<Animator>();
    m_allPlayerObjList.push_back(figure);
    m_PlayerNpcControllerList.push_back(role);
    // The first figure that could be seated plays the win animation; with nothing missing that is
    // model 8 in seat 1.
    if (!m_MainRoleController) m_MainRoleController = role;
    // The figures stay hidden until the start button is pressed.
    figure->setActive(false);
  }
}

void Level_02_Controller::laySugarCakes() {
  std::vector<Asset<Template>>& cakes = m_allSugarCakeTemplateList;
  // Empty entries go first, so that every index below count is a usable cake.
  std::erase_if(cakes, [](const Asset<Template>& cake) { return !cake; });
  const int count = int(cakes.size());
  // A test index from 1 to count - 1 puts that one cake in all slots. Index 0, like any index
  // outside that range, gives the shuffled table.
  if (m_TestIndex >= 1 && m_TestIndex < count) {
    for (int i = 0; i < count; ++i) cakes[i] = cakes[m_TestIndex];
  } else {
    // With a single cake there is nothing to swap, and the upper bound count - 2 would be
    // negative.
    for (int i = 0; i < count && count > 1; ++i) {
      const int j = rng().between(0, count - 2);
      if (i != j) std::swap(cakes[i], cakes[j]);
    }
  }
  const Ref<Object> slots = object()->find("Table/sugar");
  if (!slots) return;
  for (const Ref<Object>& slot : slots->children()) {
    const int i = int(m_allSugarCakePointObjList.size());
    // The slot is recorded even when no cake is left for it, so slot indexes keep matching the
    // order of the children.
    m_allSugarCakePointObjList.push_back(slot);
    if (i >= count) continue;
    const Ref<Object> cake = instantiate(cakes[i], {.parent = slot});
    // The template's plain name is needed twice: to find the child "Spline_" plus name, and to
    // tell the main figure which shape to show after a win.
    cake->name = cakes[i]->name();
    showCake(cake, false);
    m_allSugarCakeObjList.push_back(cake);
    if (const Ref<Object> path = cake->find("Spline_" + cake->name)) {
      if (const Ref<TQ::SplineComputer> spline = path->get<TQ::SplineComputer>()) {
        spline->Rebuild();
        // Paths are looked up by the cake's index, so the two lists stay in step only while each
        // cake has its spline.
        m_SugarCakePathList.push_back(spline);
      }
    }
  }
}

// Needs onWake to have run, since it writes to the button and the clock found there.
void Level_02_Controller::onInitData(int stage, ResultCallback win, ResultCallback lose) {
  onInitAction(std::move(win), std::move(lose));
  const auto& rows = VQFramework::LoadConfigData::_Map_level2Manager.loaded();
  // The inner maximum keeps the range valid for an empty table, where the index becomes 0.
  t_CurrentDifficultyIndex = std::clamp(stage, 0, std::max(0, int(rows.size()) - 1));
  m_CurrentMap_level2Data = VQFramework::LoadConfigData::_Map_level2Manager.rowOfStage(stage);
  // Without a row there are no times to play by, so the game cannot be started.
  if (!m_CurrentMap_level2Data) return m_Bt_StartGame->setActive(false);
  // The clock cuts off fractions, so the extra second lets a 40-second stage show "00:40" for a
  // full second once time runs.
  m_TotalTime = float(m_CurrentMap_level2Data->level_time + 1);
  m_WarningTime = float(m_CurrentMap_level2Data->level_warn);
  // The hold limit is the warning time plus the grace after it: with 3 and 2 seconds, the warning
  // comes at 3 and the loss at 5.
  m_TotalEngraveTime = m_LoseTime + m_WarningTime;
  m_UIRemainTime->text = clockText(m_TotalTime);
}

void Level_02_Controller::onStart() {
  if (PlatUtils::isWebPlayer()) {
    // In the web player, touches are ignored for the first 0.3 seconds.
    MyTool::DelayToDo([this] { canCheckUpdate = true; }, 0.3f, &allTweens);
  } else {
    canCheckUpdate = true;
  }
}

void Level_02_Controller::onClickStartGameCB() {
  QxGameAnalytics::GameStart(StagedGameInfo::find("tangBing")->storedDifficulty() + 1, "糖饼");
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  ProjectStart::Instance->gameUI->HideSquicGameUI();
  m_Bt_StartGame->setActive(false);
  for (size_t i = 0; i < m_allPlayerObjList.size(); ++i) {
    m_allPlayerObjList[i]->setActive(true);
    m_PlayerNpcControllerList.at(i)->onPlayStandIdle();
  }
  m_ModelCamera->setPosition(kIntroFrom);
  m_ModelCamera->setEuler({0, 0, 0});
  toyTweens.sequence()
      .append(toyTweens.moveLocal(m_ModelCamera, Axis::X, -2.6f, 0.2f))
      .append(toyTweens.moveLocal(m_ModelCamera, Axis::Z, -14, 0.8f))
      .append(toyTweens.moveLocal(m_ModelCamera, kAboveTable, 0.5f))
      .join(toyTweens.rotateLocal(m_ModelCamera, kLookingDown, 0.5f))
      .in(allTweens)
      .onComplete([this] {
        // The flags are set when the camera arrives, so until then onUpdate returns early and no
        // cake can be chosen.
        m_ChooseTipObj->setActive(true);
        IsSelectSugarCake = true;
        m_IsStartGame = true;
      });
}

// Each frame

void Level_02_Controller::onUpdate() {
  // Before the start this has no effect, because onLevelResultCB returns while m_IsStartGame is
  // false.
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space")) onLevelResultCB(true);
  if (!m_IsStartGame) return;
  if (IsEngraveCake && IsStartTime) onUpdateTime();
  // Asked again because onUpdateTime may just have ended the game.
  if (!m_IsStartGame) return;
  if (m_CurrentEngraveCakeState && m_CurrentSugarCakeMainController && m_NeedleCtrl) {
    m_CurrentSugerProessValue = m_NeedleCtrl->result;
    if (m_CurrentSugarCakeMainController->onFragmentFunc(m_CurrentSugerProessValue, true, {})) {
      // The random index is checked against the list, so fewer sounds than expected just means
      // silence.
      const int voice = MyTool::GetRandomIntNum(0, 2);
      if (voice < int(keFinishAudioSources.size()) && keFinishAudioSources[voice] && MyGameManager::IsOpenSound())
        keFinishAudioSources[voice]->play();
    }
    // The needle has reached the end of the path; returning skips the input of a game that is
    // over.
    if (m_CurrentSugerProessValue >= 1) return onLevelResultCB(true);
  }
  onInput();
}

void Level_02_Controller::onInput() {
  const auto touches = Input::touches();
  if (touches.empty() || !canCheckUpdate) return;
  // Further fingers are ignored; the first touch alone drives the game.
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) {
    if (IsSelectSugarCake) {
      if (const Ref<Camera> eye = camera()) {
        if (const auto hit = Physics::raycast(eye->screenRay(touch.position))) onRayHitSelectCake(hit->object);
      }
    } else if (IsEngraveCake) {
      // The first press starts the clock and brings the needle to the path. A press during that
      // movement only records that the finger is down.
      if (m_IsFirstOpen && !opening_) {
        m_CurrentEngraveCakeState = true;
        onPlayFirstOpenCakeAnaimation();
      } else {
        onSetEngraveCakeState(true);
      }
    }
  } else if (!touch.lifted()) {
    if (IsEngraveCake && m_CurrentEngraveCakeState) onPlayEngraveingAudio();
  } else if (IsEngraveCake) {
    // Checked before the state is cleared below, so the hold is reset just when there was one.
    if (m_CurrentEngraveCakeState) onLetGoScreen();
    onSetEngraveCakeState(false);
    if (keYingAudioSource) keYingAudioSource->stop();
  }
}

Ref<Camera> Level_02_Controller::camera() const { return m_ModelCamera ? m_ModelCamera->get<Camera>() : nullptr; }

// Returns the tween for the caller to join to a sequence; without a camera it changes nothing.
Tween Level_02_Controller::zoomTo(float fieldOfView, float seconds) {
  const Ref<Camera> eye = camera();
  return toyTweens.value(
      this, [eye] { return eye ? eye->fieldOfView : 0.f; }, fieldOfView, seconds,
      [eye](float value) {
        if (eye) eye->fieldOfView = value;
      });
}

// Choosing

void Level_02_Controller::onRayHitSelectCake(Ref<Object> cover) {
  if (!cover || cover->tag != "Cover") return;
  MyAudios::Instance()->PlayGameBtnCommonSound_SquicGame();
  // Cleared at once, so a second tap during the camera flight cannot choose another cake.
  IsSelectSugarCake = false;
  m_ChooseTipObj->setActive(false);
  // The ray may hit a part of the lid. The lid's place among its siblings gives the cake's index,
  // so covers and slots must be in the same order.
  const Ref<Object> lid = cover->parent() ? cover->parent() : cover;
  const int index = lid->siblingIndex();
  // The cake has to be drawn before the lid rises, or the player would see an empty slot.
  if (index < int(m_allSugarCakeObjList.size())) showCake(m_allSugarCakeObjList[index], true);
  const Vec3 above{cover->position().x, kChoosingHeight, cover->position().z};
  // Takes 1.7 seconds: 0.5 for the flight, 0.5 of rest, 0.2 to lift the lid and 0.5 while it
  // slides away. Carving is enabled after that.
  toyTweens.sequence()
      .append(toyTweens.move(m_ModelCamera, above, 0.5f))
      .join(toyTweens.rotate(m_ModelCamera, kLookingDown, 0.5f))
      .join(zoomTo(kCloseFieldOfView, 0.5f))
      .appendInterval(0.5f)
      .append(toyTweens.moveLocal(lid, lid->localPosition() + Vec3(0, 4, 0), 0.2f))
      .appendCallback([this, lid] {
        // Off the table towards the near corner.
        const Vec3 world = lid->position();
        toyTweens.moveLocal(lid, {world.x - 5, lid->localPosition().y, world.z - 5}, 0.5f).in(allTweens);
      })
      .appendInterval(0.5f)
      .in(allTweens)
      .onComplete([this, index] { onSetEngraveCakePath(index); });
}

void Level_02_Controller::onSetEngraveCakePath(int index) {
  if (index < int(m_SugarCakePathList.size()) && m_NeedleCtrl) {
    // Leaves just the chosen path active.
    for (int i = 0; i < int(m_SugarCakePathList.size()); ++i) m_SugarCakePathList[i]->object()->setActive(i == index);
    m_CurrentSelectIndex = index;
    const Ref<Object> slot = m_allSugarCakePointObjList.at(index);
    m_NeedleObj->setLocalPosition(slot->localPosition() + kNeedleBeside);
    m_NeedleObj->setLocalEuler(kNeedleLying);
    m_NeedleObj->setActive(true);
    m_NeedleCtrl->SetSpline(m_SugarCakePathList[index], kNeedleSpeed);
    // The needle waits beside the cake until the first press has brought it to the path.
    m_NeedleCtrl->follow = false;
    if (index < int(m_allSugarCakeObjList.size()))
      m_CurrentSugarCakeMainController = m_allSugarCakeObjList[index]->get<SugarCakeMainController>();
  }
  m_TipOperationNode->setActive(true);
  IsEngraveCake = true;
  // Remembered for FuHuo, since the result animation moves the camera away.
  cam_toBing_worldPos = m_ModelCamera->position();
  cam_toBing_worldAngle = m_ModelCamera->euler();
}

// Carving

void Level_02_Controller::onPlayFirstOpenCakeAnaimation() {
  m_TipOperationNode->setActive(false);
  // The total time starts with the first press, so studying the chosen cake costs nothing.
  IsStartTime = true;
  // Without a path there is no movement to wait for, and the opening counts as done at once.
  if (!m_NeedleCtrl || !m_NeedleCtrl->spline) {
    m_IsFirstOpen = false;
    return;
  }
  const Vec3 start = m_NeedleCtrl->spline->EvaluatePosition(0);
  // Keeps onSetEngraveCakeState from moving the needle along the path during the next 0.6 seconds.
  opening_ = true;
  toyTweens.sequence()
      .append(toyTweens.moveLocal(m_NeedleObj, Axis::Y, m_NeedleObj->localPosition().y + 0.2f, 0.5f))
      .append(tweens.move(m_NeedleObj, start, 0.1f))
      .join(toyTweens.rotateLocal(m_NeedleObj, kNeedleUpright, 0.1f))
      .in(allTweens)
      .onComplete([this] {
        opening_ = false;
        // The order matters: opening_ must be false for the needle to be allowed to follow, and
        // m_IsFirstOpen must still be true, or the unchanged state would return early. If the
        // finger was lifted meanwhile, the state is false and the needle stays at the start.
        onSetEngraveCakeState(m_CurrentEngraveCakeState);
        m_IsFirstOpen = false;
        m_IsStartGame = true;
      });
}

void Level_02_Controller::onSetEngraveCakeState(bool state) {
  // Repeated calls with the same state are dropped, except during the first opening, whose end
  // applies the current state once more.
  if (state == m_CurrentEngraveCakeState && !m_IsFirstOpen) return;
  m_CurrentEngraveCakeState = state;
  // The needle keeps still while it comes to the path.
  if (m_NeedleCtrl && !opening_) m_NeedleCtrl->follow = state;
}

void Level_02_Controller::onPlayEngraveingAudio() {
  // The clip is loaded on the first hold and kept for the later ones.
  if (!m_CurrentEngraveingAudio) m_CurrentEngraveingAudio = SquidAssets::load<Clip>("TQ/Sound", "candy_scratch");
  if (m_CurrentEngraveingAudio && m_NeedleCtrl && m_NeedleCtrl->follow)
    keYingAudioSource = onPlaySigleSound(m_CurrentEngraveingAudio, 1, 1);
  CommonTQ::onPlayIphoneShake();
}

// Lifting the finger sets the hold time back to zero, so a player can carve in short strokes and
// stay below the limit.
void Level_02_Controller::onLetGoScreen() {
  m_WarningUIObj->setActive(false);
  m_smallEngraveTime = 0;
  m_CountDownController->object()->setActive(false);
}

void Level_02_Controller::onUpdateTime() {
  // In test mode neither the total time nor the length of a hold can lose the game.
  if (IsTest) return;
  m_SmallTotalTime += Time::delta();
  const float remaining = m_TotalTime - m_SmallTotalTime;
  if (remaining <= kFinalSeconds) {
    daoJiShiTimer += Time::delta();
    // The timer starts at six seconds left and restarts with each tick, up to five ticks.
    if (daoJiShiTimer >= 1 && daoJiShiCount < kMostTicks) {
      daoJiShiTimer = 0;
      ++daoJiShiCount;
      MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
    }
  }
  if (remaining <= 0) {
    Log::info("no sumTime remain");
    return onLevelResultCB(false);
  }
  m_UIRemainTime->object()->setActive(true);
  m_UIRemainTime->text = clockText(remaining);
  if (remaining < kRedBelow) m_UIRemainTime->color = kRedClock;
  // The total time above runs on with the finger up; the hold time below does not.
  if (!m_CurrentEngraveCakeState) return;

  m_smallEngraveTime += Time::delta();
  onUpdateHoldBar();
  if (m_smallEngraveTime < m_TotalEngraveTime) {
    const bool warned = m_smallEngraveTime >= m_WarningTime;
    m_WarningUIObj->setActive(warned);
    CommonTQ::onPlayIphoneShakeByTime(warned ? 50 : 150);
    return;
  }
  CommonTQ::onPlayIphoneShakeByTime(200);
  const Ref<SugarCakeMainController> cake = m_CurrentSugarCakeMainController;
  if (cake) {
    Log::info("刻画失败_1");
  } else {
    Log::info("刻画失败_2");
  }
  // The result comes first and stops the needle; then the cake is told of the failure at the
  // progress last reached.
  onLevelResultCB(false);
  if (cake) cake->onFragmentFunc(m_CurrentSugerProessValue, false, [] {});
}

void Level_02_Controller::onUpdateHoldBar() {
  // Two seconds of a five-second limit fill 0.4 of the bar. The floor of 0.01 prevents a division
  // by zero when no times are set.
  const float fill = std::min(1.f, m_smallEngraveTime / std::max(m_TotalEngraveTime, 0.01f));
  m_CountDownController->onSetPlayerProessValue(fill);
  // The bar stays hidden until the needle is on the path, as it is placed at the needle's point.
  if (m_IsFirstOpen || opening_ || !m_NeedlePoint) return;
  const Ref<Object> bar = m_CountDownController->object();
  bar->setActive(true);
  if (const Ref<Object> parent = bar->parent()) {
    // Goes from the needle's point through the screen into the parent's own coordinates; if there
    // is no such point, the bar keeps its place.
    if (const auto place = localPointAt(parent, screenPointOf(m_NeedlePoint))) bar->setLocalPosition({*place, 0});
  }
}

// The end

void Level_02_Controller::onLevelResultCB(bool win) {
  // Lets one result through: m_IsStartGame is cleared below, so a second call in the same round
  // returns here.
  if (!m_IsStartGame) return;
  m_CountDownController->object()->setActive(false);
  m_WarningUIObj->setActive(false);
  // Clearing these three stops the frame loop, carving and choosing while the result plays.
  m_IsStartGame = IsEngraveCake = IsSelectSugarCake = false;
  m_ChooseTipObj->setActive(false);
  m_TipOperationNode->setActive(false);
  m_CurrentEngraveCakeState = false;
  if (m_NeedleCtrl) m_NeedleCtrl->follow = false;
  if (keYingAudioSource) keYingAudioSource->stop();
  MyTool::DelayToDo([this, win] { playResultAnimation(win); }, kResultDelay, &allTweens);
}

void Level_02_Controller::playResultAnimation(bool win) {
  if (win) {
    // FuHuo does not put the light back, because it is moved on a win only.
    m_LightObj->setLocalPosition({18.4f, 139, 52});
    m_LightObj->setLocalEuler({109.7f, -30, 0});
    // Chosen by Space before any cake was: there is no shape to show.
    if (m_MainRoleController && m_CurrentSugarCakeMainController)
      m_MainRoleController->onPlayTargePoint(m_CurrentSugarCakeMainController->object()->name);
    toyTweens.sequence()
        .append(toyTweens.moveLocal(m_ModelCamera, {-0.18f, 6.7f, 4.06f}, 0.3f))
        .join(toyTweens.rotateLocal(m_ModelCamera, Vec3(4.8f, 176.96f, 0), 0.3f))
        .join(zoomTo(kResultFieldOfView, 0.3f))
        .in(allTweens)
        .onComplete([this] {
          // Without a main figure the result follows directly instead of after the jump.
          if (!m_MainRoleController) return onResultStep(true);
          m_MainRoleController->onPlayJumpAnimaiton([this] { onResultStep(true); });
        });
    return;
  }
  // Hidden for the view of a loss; FuHuo shows it again.
  if (m_OtherModel) m_OtherModel->setActive(false);
  toyTweens.sequence()
      .append(toyTweens.rotateLocal(m_ModelCamera, Vec3(12.17f, 0, 0), 0.3f))
      .join(toyTweens.moveLocal(m_ModelCamera, {-0.18f, 8, -1.36f}, 0.3f))
      .join(zoomTo(kResultFieldOfView, 0.3f))
      .appendInterval(kLossBloodDelay)
      .in(allTweens)
      .onComplete([this] {
        if (m_BloodDripping) {
          m_BloodDripping->setActive(true);
          for (const Ref<Particles>& drops : m_BloodDripping->getAllBelow<Particles>()) drops->play();
        }
        CommonTQ::onPlayIphoneShakeByTime(1000);
        // The result waits half a second after the attack, or after the blood when there is no
        // guard.
        const auto after = [this] { MyTool::DelayToDo([this] { onResultStep(false); }, kAfterAttack, &allTweens); };
        if (m_NpcController) return m_NpcController->onPlayAttactAniamtion(after);
        after();
      });
}

void Level_02_Controller::onResultStep(bool win) {
  // A timeout has nothing left on the clock and fails here at once. A hold that was too long with
  // ten seconds left goes on to onResultCB.
  if (!win && m_TotalTime - m_SmallTotalTime <= kLeastSecondsForRevive)
    return ProjectStart::Instance->mainUI->ToGameFailCB();
  PauseAllGameAudioSource();
  // A loss, or a win without a table row, brings no gold.
  const int gold = win && row() ? CommonTQ::onGetRandomNumber(row()->level_gold_min, row()->level_gold_max) : 0;
  onResultCB(win, gold);
}

/// Back to carving from where the needle stopped, with the finger up: the next press moves it again.
void Level_02_Controller::FuHuo() {
  // m_SmallTotalTime is left alone, so the clock goes on from the time of the loss.
  IsEngraveCake = IsStartTime = true;
  m_CurrentEngraveCakeState = false;
  if (m_NeedleCtrl) m_NeedleCtrl->follow = false;
  // After an overlong hold this stands at the limit, and the next press would lose again at once.
  m_smallEngraveTime = 0;
  // Undoes the pause that onResultStep made before handing over the result.
  ResumeAllGameAudioSource();
  m_IsStartGame = true;
  IsGameOver = false;
  // Returns to the view saved when the cake was chosen; the field of view must be reset too, as
  // the result animation widened it.
  m_ModelCamera->setPosition(cam_toBing_worldPos);
  m_ModelCamera->setEuler(cam_toBing_worldAngle);
  if (const Ref<Camera> eye = camera()) eye->fieldOfView = kCloseFieldOfView;
  if (m_BloodDripping) m_BloodDripping->setActive(false);
  if (m_OtherModel) m_OtherModel->setActive(true);
  if (m_NpcController) {
    if (m_NpcController->m_BatObj) m_NpcController->m_BatObj->setActive(false);
    if (m_NpcController->m_animator) m_NpcController->m_animator->object()->setLocalEuler({0, 0, 0});
    m_NpcController->PlayEnemyStandIdle();
  }
}

}  // namespace calm
