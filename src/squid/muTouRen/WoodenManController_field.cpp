// Setting the field up: the template's objects, the runners and the obstacles.
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/QXLocalStorage.h"
#include "shell/MyTool.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/SquidAssets.h"
#include "squid/muTouRen/PlayerController.h"
#include "squid/muTouRen/Props.h"
#include "squid/muTouRen/WoodenManController.h"

#include "squid/common/SquidSwitches.h"

namespace calm {
namespace {

// kTestModelIndex is a position in the list that remains once the player's own model is taken out,
// not a model number. With player model 8, index 4 is model 5; with player model 3 it is model 6.
constexpr int kModels = 10, kUsualPlayerModel = 8, kTestModelIndex = 4;
constexpr float kModelScale = 0.02f, kEndlessSeconds = 40000;
/// From the player: the start line, and the camera before the game begins.
constexpr float kStartLineAhead = 50;
const Vec3 kOpeningView{0, 72, -175};

/// Tries at finding a free place, after which a field counts as full.
constexpr int kMostDraws = 200;
constexpr int kCrowdHalfWidth = 160, kCrowdHalfDepth = 40;
constexpr float kRunnerSpacing = 12, kPlayerLaneHalfWidth = 15;
constexpr float kObstacleHalfWidth = 185, kClearAfterStartLine = 100, kObstacleSpacing = 60;
/// In x and z: the home straight, which has no obstacles.
constexpr Rect kHomeStraight{-25, -130, 50, 190};
// Indexed by the stage counted from 0, so it needs an entry for each of StagedGameInfo::kStages.
// An entry of n switches on the first n groups: stage index 2 holds 2 and shows the first two.
constexpr std::array kObstacleGroupsByStage{0, 1, 2, 2, 3, 3};

Asset<Template> loadModel(int number) { return SquidAssets::load<Template>("PlayerAndAIs", format("PAA_{}", number)); }

// Model 8 has no poses here. The player's own list is set in placeRunners instead, so this matters
// when the player wears another model and some runner gets number 8.
std::vector<int> posesOfModel(int number) {
  if (number == 3 || number == 9 || number == 10) return {1, 2, 3, 4, 5, 6};
  if (number == 4 || number == 5) return {1, 2, 3, 5};
  return number == kUsualPlayerModel ? std::vector<int>() : std::vector{1, 2, 3, 4, 5};
}

// A gap of exactly the given distance passes, and an empty list accepts any place. The distance is
// three-dimensional, so differing heights count as well.
bool keepsDistance(Vec3 place, const std::vector<Vec3>& taken, float distance) {
  return std::ranges::none_of(taken, [&](Vec3 other) { return glm::distance(place, other) < distance; });
}

// Gives up with an empty result after kMostDraws misses, so the caller has to cope with an
// obstacle that has no place.
std::optional<Vec3> drawObstaclePlace(float y, float nearestZ, const std::vector<Vec3>& taken) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 place{MyTool::GetRandomFloatNum(-kObstacleHalfWidth, kObstacleHalfWidth), y,
                     MyTool::GetRandomFloatNum(nearestZ, 0)};
    if (keepsDistance(place, taken, kObstacleSpacing) && !kHomeStraight.contains({place.x, place.z})) return place;
  }
  return {};
}

void setZ(Ref<Object> object, float z) { object->setPosition({Vec2(object->position()), z}); }

}  // namespace

void WoodenManController::onWake() {
  VQFramework::LoadConfigData::_Map_level1Manager.loaded();
  VQFramework::LoadConfigData::_Map_level1_obstacleManager.loaded();
  // Has to come before the lines below, which use the members it fills without checking them.
  bindObjects();
  m_PlayerCtrl->onInitRoleData(0, this);
  for (const Ref<Object>& hidden : {m_WarningUIObj, m_UIStopNode, m_UITipNode, m_PlayerNameObj})
    hidden->setActive(false);
  m_Bt_StartGame->setActive(true);
  m_Bt_StartGame->get<Button>()->clicked.add(this, [this] { onClickStartGameCB(); });

  for (const Ref<Object>& child : object()->find("weapon")->children()) {
    if (const Ref<TQ::BatteryController> turret = child->get<TQ::BatteryController>()) {
      // The index counts all children of "weapon", so children without a turret leave gaps in the
      // numbers.
      turret->m_batteryID = child->siblingIndex();
      m_allBatteryCtrlList.push_back(turret);
    }
  }
  m_GirlHeadObj->setLocalEuler({0, 180, 0});
  m_UIRemainTime->text = format("{}:00", m_TotalTime);
  m_UIRemainPersonCount->text = std::to_string(m_TotalRoleCount);
  if (const auto panel = squicGame_fuHuoUI::instance()) panel->woodenManController = get<Revivable>();
}

void WoodenManController::bindObjects() {
  const Ref<Object> canvas = object()->find("GameCanvas");
  m_PlayerObj = object()->find("Player");
  m_PlayerCtrl = m_PlayerObj->get<PlayerController>();
  m_ModelCamera = object()->find("Main Camera");
  m_CameraCtrl = m_ModelCamera->get<CameraMove>();
  m_GirlHeadObj = object()->find("Boss_MuTouRen/Boss_01/head");
  m_WarningUIObj = canvas->find("warnImg");
  m_UIStopNode = canvas->find("tipparent/stop");
  m_UIProess = canvas->find("tipparent/daojishi/proess")->get<Image>();
  m_UIRemainTime = canvas->find("tip/remaintime")->get<Text>();
  m_UIRemainPersonCount = canvas->find("remainperson")->get<Text>();
  m_Bt_StartGame = canvas->find("Bt_StartGame");
  m_UITipNode = canvas->find("TipOperation");
  m_PlayerNameObj = canvas->find("player");
}

void WoodenManController::onInitData(int difficulty, ResultCallback onWin, ResultCallback onLose) {
  onInitAction(std::move(onWin), std::move(onLose));
  m_UIStopNode->parent()->setActive(false);
  m_UIRemainTime->object()->setActive(false);
  m_UIRemainPersonCount->object()->setActive(false);

  m_CurrentMap_level1Data = VQFramework::LoadConfigData::_Map_level1Manager.rowOfStage(difficulty);
  m_CurrentMap_level1_obstacleData = VQFramework::LoadConfigData::_Map_level1_obstacleManager.rowOfStage(difficulty);
  // The callbacks are already stored, but nothing has been placed. Hiding the button keeps the
  // player from starting a run without a row.
  if (!m_CurrentMap_level1Data) return m_Bt_StartGame->setActive(false);

  const Map_level1& row = *m_CurrentMap_level1Data;
  m_safeTime = m_InitSafeTime = float(row.level_turnhead_time);
  // Both values are shares of the initial time, not times themselves. A row with 4, 0.1 and 0.5
  // gives a step of 0.4 and a minimum of 2.
  m_DiminishingSafeTimeInterval = row.level_time_percent * m_InitSafeTime;
  m_MinsafeTime = row.level_turnhead_time_percent_min * m_InitSafeTime;
  m_CurrentRemainRoleCount = m_TotalRoleCount;
  // The run goes towards greater z, so the player begins at a negative one. A distance of 200 puts
  // the player at -200 and the start line at -150.
  m_diffDistanceZ = -float(row.level_distance);

  // The order matters: this moves the player to the start, from which the camera is placed below,
  // and placeObstacles reads the start line's z, which must have been set by then.
  placeRunners();
  setZ(lineStart, m_diffDistanceZ + kStartLineAhead);
  placeObstacles();
  m_ModelCamera->setPosition(m_PlayerObj->position() + kOpeningView);
  splat_ = SquidAssets::load<Template>("TQ", "BloodstainPrefab");
  if (SquidSwitches::isSetYouYuGameTime) m_TotalTime = kEndlessSeconds;
  tipText->text = MyGameManager::isChinese() ? "允许活动" : "Green Light";
}

void WoodenManController::placeRunners() {
  int playerNumber = QXLocalStorage::getIntItem("playerModelID", kUsualPlayerModel);
  // A stored number outside 1 to kModels would name no model, so the usual one replaces it.
  if (playerNumber < 1 || playerNumber > kModels) playerNumber = kUsualPlayerModel;
  m_PlayerObj->setPosition({0, m_PlayerObj->position().y, m_diffDistanceZ});
  dress(m_PlayerCtrl, loadModel(playerNumber), playerNumber);
  m_PlayerCtrl->canPlayRandomIdleAnis = {1, 2, 3, 4, 5, 6};
  // Both lists begin with the player and grow together, so a runner's id is its index in either of
  // them.
  m_allRoleList = {m_PlayerObj};
  m_allRoleVecList = {m_PlayerObj->position()};

  std::vector<std::pair<int, Asset<Template>>> models;
  for (int number = 1; number <= kModels; ++number) {
    if (number != playerNumber) models.emplace_back(number, loadModel(number));
  }
  constexpr int kMostRunners = 200;
  for (int id = 1; id < std::min(m_TotalRoleCount, kMostRunners); ++id) {
    // Nine models remain for the others, handed out in turn. With player model 8, id 8 gets model
    // 9, id 9 gets model 10 and id 10 starts again with model 1.
    const auto& [number, model] =
        models[MyGameManager::isTestCharacetrMode ? kTestModelIndex : (id - 1) % (kModels - 1)];
    // The place is drawn before it is added, so it is compared with the player and the earlier
    // runners but not with itself.
    m_allRoleVecList.push_back(drawRunnerPlace());
    m_allRoleList.push_back(instantiate(templateEnemy, {.parent = object(), .position = m_allRoleVecList.back()}));
    m_allRoleList.back()->setActive(true);

    const Ref<PlayerController> runner = m_allRoleList.back()->get<PlayerController>();
    dress(runner, model, number);
    runner->modelId = number;
    runner->onInitRoleData(id, this);
    runner->canPlayRandomIdleAnis = posesOfModel(number);
  }
}

// Hangs a copy of the model below the runner's holder. The animator is set up last, when the
// figure is in place.
void WoodenManController::dress(Ref<PlayerController> runner, const Asset<Template>& model, int number) {
  const Ref<Object> holder = runner->IsPlayer ? playerModelPar : runner->object()->find("CharacterAnchor/Character");
  const Ref<Object> figure = instantiate(model, {.parent = holder});
  figure->name = format("PAA_{}", number);
  MyTool::SetObjLocalTransToZero(figure);
  figure->setLocalScale(kModelScale);
  runner->InitAnimator();
}

// Offsets are whole numbers around the player. They reach at most 40 ahead while the start line is
// 50 ahead, so the crowd stands behind the line.
Vec3 WoodenManController::drawRunnerPlace() const {
  const Vec3 player = m_PlayerObj->position();
  Vec3 place;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    place = {std::trunc(player.x) + float(CommonTQ::onGetRandomNumber(-kCrowdHalfWidth, kCrowdHalfWidth)), player.y,
             std::trunc(player.z) + float(CommonTQ::onGetRandomNumber(-kCrowdHalfDepth, kCrowdHalfDepth))};
    const bool inPlayersLane = place.z <= 0 && std::abs(place.x) <= kPlayerLaneHalfWidth;
    if (!inPlayersLane && keepsDistance(place, m_allRoleVecList, kRunnerSpacing)) break;
  }
  // When all draws fail, the last place is used even if it is too close to another or in the
  // player's lane. A runner is thus never left out, unlike an obstacle.
  return place;
}

void WoodenManController::placeObstacles() {
  // The clamp keeps a damaged stage number from reading outside the table.
  const int stage = std::clamp(ProjectStart::Instance->mainUI->curSquicGameDiff, 0, StagedGameInfo::kStages - 1);
  std::vector<Ref<Object>> obstacles;
  for (int rank = 0; const Ref<Object>& group : {obstacle_level_1, obstacle_level_2, obstacle_level_3}) {
    group->setActive(rank++ < kObstacleGroupsByStage[stage]);
    if (!group->activeSelf()) continue;
    for (const char* kind : {"Stones", "Trees"})
      std::ranges::copy(group->find(kind)->children(), back_inserter(obstacles));
  }

  std::vector<Vec3> taken;
  for (const Ref<Object>& obstacle : obstacles) {
    // Obstacles begin 150 ahead of the player: with a distance of 200 they must fit between z -50
    // and 0. Those that find no place are switched off.
    const auto place = drawObstaclePlace(obstacle->position().y, lineStart->position().z + kClearAfterStartLine, taken);
    obstacle->setActive(place.has_value());
    if (!place) continue;
    obstacle->setPosition(taken.emplace_back(*place));
    if (obstacle->name.find("Tree") != std::string::npos) m_PlayerCtrl->registerTree(obstacle);
  }
}

}  // namespace calm
