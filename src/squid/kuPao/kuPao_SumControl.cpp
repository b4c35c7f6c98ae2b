/*
 * Runs one round of a timed race: it picks the map and time limit for the stage, gives the runners
 * their models and fates, counts the time down and brings the player back after a death. onWake
 * loads the templates that SetAis later deals out, and onStart must settle curDiff before
 * setHardLevel and SetAis read it. The first press leads to beginRun, which lets the player and
 * the runners go; onUpdate then spends remainTime. Delayed steps sit in allTweens, which onDestroy
 * empties.
 */
#include <numeric>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/QxGameAnalytics.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectStart.h"
#include "shell/StagedGame.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/common/SquidAssets.h"
#include "squid/common/SquidSwitches.h"
#include "squid/kuPao/kuPao.h"

namespace calm {

// curDiff is the stage, counted from 0. curruntMap is the map in play, while curMap already names
// the next one.
CALM_COMPONENT(kuPao_SumControl) {
  FIELDS(curDiff, sumTime, remainTime, kuPao_startUI, kuPao_gameUI, remainText, isGameing, isChecingStartTouchState,
         maps, curruntMap, kuPao_Player_1, fuHuoPoint, fuHuoPoints_fall, fuHuoPoints_map1, fuHuoPoints_map2,
         fuHuoPoints_map3, ais, winPoints, winAiNum, isTestObj, startPoint, finishArea, aliveText);
}

namespace {

// SetAis draws template indices from 0 to kModels - 1, so kModels must equal the length of
// kModelNumbers. kMaps also bounds the Level_ sections looked up in a map.
constexpr int kMaps = 3, kModels = 9;
constexpr float kDashSeconds = 1, kTimeOutDelay = 0.5f, kLongSeconds = 600;
/// Stage → time limit, and the range of the finishers' count.
constexpr std::array kTimeLimits{107.f, 105.f, 103.f, 100.f, 98.f, 95.f};
constexpr std::array<std::pair<int, int>, 6> kFinishers{{{8, 10}, {7, 9}, {6, 7}, {4, 6}, {2, 3}, {1, 3}}};
// Number 8 is left out because the player wears it.
constexpr std::array kModelNumbers{1, 2, 3, 4, 5, 6, 7, 9, 10};
constexpr int kDoomedJumpers = 2, kPlayerModel = 8;

// Tests the length of kTimeLimits alone, yet the result also guards kFinishers, so both tables
// need the same number of rows.
bool inStages(int stage) { return stage >= 0 && stage < int(kTimeLimits.size()); }

}  // namespace

// Every two stages add a section by integer division: stages 0 and 1 give 1, 2 and 3 give 2, 4 and
// 5 give 3. A stage outside the table gives 1.
int kuPao_SumControl::sectionsOf(int stage) { return inStages(stage) ? stage / 2 + 1 : 1; }

// Fractions are cut off and negatives become zero: 107.9 shows 01:47, and 0.4 already shows 00:00
// although time is left.
std::string kuPao_SumControl::clockText(float seconds) {
  const int whole = std::max(0, int(seconds));
  return format("{:02}:{:02}", whole / 60, whole % 60);
}

const std::vector<Ref<Object>>& kuPao_SumControl::mapPoints() const {
  return curruntMap == 2 ? fuHuoPoints_map2 : curruntMap == 3 ? fuHuoPoints_map3 : fuHuoPoints_map1;
}

void kuPao_SumControl::ShuffleList(std::vector<Asset<Template>>& list) {
  for (int k = int(list.size()) - 1; k >= 1; --k)
    std::swap(list[std::size_t(rng().between(0, k))], list[std::size_t(k)]);
}

void kuPao_SumControl::onWake() {
  if (const Ref<Object> parent = object()->parent(); parent && parent->name == "TestHideObjPar") {
    isTestObj = true;
    return;
  }
  // Keys count from 1, and kuPao_ai::GoWin marks key k as taken for the point at index k - 1 of
  // winPoints.
  for (int k = 1; k <= int(ais.size()); ++k) winPointsDic[k] = false;
  if (const auto panel = squicGame_fuHuoUI::instance()) panel->kuPao_SumControl_1 = get<Revivable>();
  for (const int number : kModelNumbers)
    aiTemplates.push_back(SquidAssets::load<Template>("PlayerAndAIs", format("PAA_{}", number)));
  dressPlayer();
}

void kuPao_SumControl::dressPlayer() {
  kuPao_player& player = *kuPao_Player_1;
  const Asset<Template> model = SquidAssets::load<Template>("PlayerAndAIs", format("PAA_{}", kPlayerModel));
  if (!model || !player.playerModel) return;
  const Ref<Object> figure = instantiate(model, {.parent = player.playerModel});
  if (const Ref<CapsuleCollider> capsule = figure->get<CapsuleCollider>()) capsule->setEnabled(false);
  MyTool::SetObjLocalTransToZero(figure);
  figure->name = model->name();
  player.m_Animator = figure->get<Animator>();
  player.onPlayIdle();
}

void kuPao_SumControl::onStart() {
  if (isTestObj) return;
  const StagedGameInfo* info = StagedGameInfo::find("paoKu");
  curDiff = MyGameManager::youYuGame_hardLevel != -1 ? MyGameManager::youYuGame_hardLevel
                                                     : (info ? info->storedDifficulty() : 0);
  setHardLevel();
  isChecingStartTouchState = true;
  SetAis();
  kuPao_startUI->setActive(true);
  kuPao_gameUI->setActive(false);
}

void kuPao_SumControl::setHardLevel() {
  if (SquidSwitches::kuPaoCurMap != -1) curMap = SquidSwitches::kuPaoCurMap;
  // Outside 1 to 3 no map in the loop below would match, and none would be shown.
  if (curMap < 1 || curMap > kMaps) curMap = 1;
  const int sections = sectionsOf(curDiff);
  sumTime = inStages(curDiff) ? kTimeLimits[std::size_t(curDiff)] : 50;
  if (SquidSwitches::isSetYouYuGameTime) sumTime = kLongSeconds;
  for (int k = 1; k <= int(maps.size()); ++k) {
    const Ref<Object>& map = maps[std::size_t(k - 1)];
    map->setActive(k == curMap && !SquidSwitches::isHideKuPaoMap);
    if (k != curMap) continue;
    for (int section = 1; section <= kMaps; ++section) {
      if (const Ref<Object> part = map->find(format("Level_{}", section))) part->setActive(section <= sections);
    }
    // The finish goes to the last section that is switched on: with two sections, Level_3 is
    // hidden and finishArea moves to Level_2/FinishPlace.
    if (const Ref<Object> end = map->find(format("Level_{}/FinishPlace", sections)); end && finishArea)
      finishArea->setPosition(end->position());
  }
  curruntMap = curMap;
  // Steps from 1 to 2, from 2 to 3 and from 3 back to 1. curruntMap has to be stored first, or it
  // would name the next map instead of this one.
  curMap = curMap % kMaps + 1;
  remainTime = sumTime;
  remainText->text = clockText(remainTime);
}

// With nine runners at stage 0, the draw of 8 to 10 finishers is cut to 7. With two runners or
// fewer, nobody is marked as a finisher.
void kuPao_SumControl::SetAis() {
  ShuffleList(aiTemplates);
  const auto [least, most] = inStages(curDiff) ? kFinishers[std::size_t(curDiff)] : std::pair{1, 1};
  // Two runners must be left to fall at the first ramp.
  winAiNum = std::clamp(MyTool::GetRandomIntNum(least, most), 0, std::max(0, int(ais.size()) - kDoomedJumpers));
  for (std::size_t i = 0; i < ais.size(); ++i) {
    const Asset<Template>& model = i < std::size_t(kModels) && i < aiTemplates.size()
                                       ? aiTemplates[i]
                                       : aiTemplates.at(std::size_t(MyTool::GetRandomIntNum(0, kModels - 1)));
    const Ref<kuPao_ai> runner = ais[i]->get<kuPao_ai>();
    if (!model || !runner) continue;
    const Ref<Object> figure = instantiate(model, {.parent = ais[i]->find("Model")});
    if (const Ref<CapsuleCollider> capsule = figure->get<CapsuleCollider>()) capsule->setEnabled(false);
    MyTool::SetObjLocalTransToZero(figure);
    // kuPao_ai::TouchObsDie reads the model number from this name to choose the pose on the
    // ground.
    figure->name = model->name();
    runner->playerModel = figure;
    runner->animator = figure->get<Animator>();
    runner->play("idle_1");
  }
  // Holds the indices not yet drawn. Each pick is erased, so no runner is picked twice and none is
  // both isWiner and isFirstJumpDie.
  std::vector<std::size_t> free(ais.size());
  std::iota(free.begin(), free.end(), 0);
  for (int drawn = 0; drawn < winAiNum && !free.empty(); ++drawn) {
    const auto at = free.begin() + MyTool::GetRandomIntNum(0, int(free.size()) - 1);
    ais[*at]->get<kuPao_ai>()->isWiner = true;
    free.erase(at);
  }
  for (int drawn = 0; drawn < kDoomedJumpers && !free.empty(); ++drawn) {
    const auto at = free.begin() + MyTool::GetRandomIntNum(0, int(free.size()) - 1);
    ais[*at]->get<kuPao_ai>()->isFirstJumpDie = true;
    free.erase(at);
  }
  countRunners();
}

// onUpdate does not refresh the text, so code that changes an isDie must call this afterwards. A
// slot without a kuPao_ai is not counted.
void kuPao_SumControl::countRunners() {
  if (!aliveText) return;
  const auto alive = std::ranges::count_if(ais, [](const Ref<Object>& slot) {
    const Ref<kuPao_ai> runner = slot->get<kuPao_ai>();
    return runner && !runner->isDie;
  });
  aliveText->text = std::to_string(alive + (kuPao_Player_1 && !kuPao_Player_1->isDie ? 1 : 0));
}

void kuPao_SumControl::onUpdate() {
  if (isTestObj) return;
  if (isChecingStartTouchState && Input::pressed()) beginRun();
  // The clock stands still once the player has won or died, so a revived player goes on with the
  // time that was left.
  if (!isGameing || kuPao_Player_1->isWin || kuPao_Player_1->isDie) return;
  remainTime -= Time::delta();
  remainText->text = clockText(remainTime);
  // With isYouYuGameLongTime set, remainTime sinks below zero without a loss, and clockText holds
  // the display at 00:00.
  if (remainTime > 0 || SquidSwitches::isYouYuGameLongTime) return;
  isGameing = false;
  remainText->text = "00:00";
  kuPao_Player_1->canControl = false;
  kuPao_Player_1->rb->setVelocity({});
  kuPao_Player_1->onPlayIdle();
  MyTool::DelayToDo([] { ProjectStart::Instance->mainUI->ToGameFailCB(); }, kTimeOutDelay, &allTweens);
}

void kuPao_SumControl::beginRun() {
  isChecingStartTouchState = false;
  isGameing = true;
  kuPao_Player_1->canControl = true;
  for (const Ref<Object>& slot : ais) {
    if (const Ref<kuPao_ai> runner = slot->get<kuPao_ai>()) runner->ai_State = ai_state::startDash;
  }
  MyTool::DelayToDo(
      [this] {
        for (const Ref<Object>& slot : ais) {
          const Ref<kuPao_ai> runner = slot->get<kuPao_ai>();
          // A runner that met an obstacle or the lane during the dash is in another state by now
          // and must not be pulled out of it.
          if (!runner || runner->ai_State != ai_state::startDash) continue;
          runner->ai_State = ai_state::gamaing_randMove;
          runner->canControl = true;
        }
      },
      kDashSeconds, &allTweens);
  kuPao_startUI->setActive(false);
  kuPao_gameUI->setActive(true);
  if (ProjectStart::Instance->gameUI) ProjectStart::Instance->gameUI->HideSquicGameUI();
  QxGameAnalytics::GameStart(curDiff + 1, "酷跑");
}

void kuPao_SumControl::FuHuo() {
  kuPao_player& player = *kuPao_Player_1;
  player.isDie = false;
  isGameing = true;
  player.rearm();
  if (player.xueObj) player.xueObj->setActive(false);
  kuPao_gameUI->setActive(true);
  player.playerModel->setLocalPosition({});
  player.playerModel->setLocalEuler({});
  if (player.m_Animator) player.m_Animator->setEnabled(true);
  player.onPlayIdle();
  player.rb->setKinematic(false);
  player.rb->setVelocity({});
  player.gravity = 10;
  player.canUseGravatie = true;
  // A death that chose no point (or a template without one) starts over at the start.
  const Ref<Object> point = fuHuoPoint ? fuHuoPoint : startPoint;
  if (point) {
    player.object()->setPosition(point->position());
    player.object()->setRotation(point->rotation());
  }
  if (player.kuPao_CamFollow_1) player.kuPao_CamFollow_1->setEnabled(true);
  player.canControl = true;
  player.m_logMouseDownPositon = {};
  if (player.m_PlayerDirectionObj) {
    player.m_PlayerDirectionObj->setLocalEuler({});
    player.m_PlayerDirectionObj->setActive(true);
  }
  countRunners();
}

void kuPao_SumControl::onDestroy() {
  // Some delayed steps capture this, so they are dropped before the component goes.
  allTweens.killAll();
  // The obstacles' sounds fade with the camera's distance, and the camera goes with the game.
  for (const Ref<AudioPlayer>& source : object()->getAllBelow<AudioPlayer>(true)) {
    source->stop();
    source->fallsOff = false;
  }
  // newObjs holds the markers the runners made. A runner whose tweens were killed halfway does not
  // reach the step that destroys its marker, so leftovers are cleared here.
  for (Ref<Object>& made : newObjs) {
    if (made) made->destroy();
    made = {};
  }
}

}  // namespace calm
