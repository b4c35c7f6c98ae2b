/*
 * Plays the runner level: a course is laid from table rows, the player runs along it changing
 * health on items, and the end point leads into a fight with the boss and then a result.
 * initGameData has to come before the run, because it loads the tables and the static numbers that
 * Player, Boss and the screens read. The actors find one another through their Instance pointers.
 * From the fight on, the animators drive the flow: the onUpdate methods of both fighters watch for
 * a finished state, apply its effect and play the next. The health used in the fight is kept in
 * FightUI.
 */
#include "squid/oldRun/RunningMan.h"

#include "engine/anim/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/newUI_gameUI.h"
#include "squid/common/CommonTQ.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/SquidGameController.h"

namespace calm {

CALM_COMPONENT(RunningMan) {
  BASE(TQ::BaseGameComponent);
  FIELDS(mainCamera, fightCamera, endCamera, m_Player, m_win_Player, m_Boss, m_light, end_Pos, item1, item2, item3,
         item4, item5, itemNode, item1list, item2list, item3list, item4list, item5list, isFighting, itemJG);
}
CALM_COMPONENT(Player) {
  BASE(TQ::BaseGameComponent);
  FIELDS(addHpEffect, minusHpEffect, penxueEffect, moveSpeed, isRunning, animator, timer, offsetTime, curHp,
         isActtacking, actIndex, isDead);
  HANDLERS(attackEvent);
}
CALM_COMPONENT(Boss) {
  BASE(TQ::BaseGameComponent);
  FIELDS(penxueEffect, animator, isRunning, curHp, isFighting, isActtacking, actIndex);
  HANDLERS(attackEvent);
}
CALM_COMPONENT(WinPlayer) { FIELDS(animator); }
CALM_COMPONENT(UIManage) { FIELDS(StartUI, GameUI, GameTip, FightUI); }
CALM_COMPONENT(StartUI) {
  FIELDS(touchText);
  HANDLERS(Btn_StartGame);
}
CALM_COMPONENT(GameTip) { FIELDS(handAnimator); }
CALM_COMPONENT(GameUI) { FIELDS(hpBar, targetLine, addHpText, minusHpText, hpValue, barWidth, addFrames, minusFrames); }
CALM_COMPONENT(FightUI) { FIELDS(playerSlider, bossSlider, playerHp, bossHp); }
CALM_COMPONENT(LightControl) { FIELDS(light, isStarted); }
CALM_COMPONENT(Wall) { FIELDS(materials); }

namespace {

constexpr float kApproachSeconds = 2, kEndTurnSeconds = 2, kResultDelay = 3, kBossWaitSpread = 0.1f;
constexpr float kSteerStep = 0.4f, kSteerBound = 6, kCourseShift = -80, kRowLength = 5;
constexpr int kBuzz = 150, kEndBuzz = 250;
const Vec3 kFightCameraAt{6.73f, 2.66f, 155.73f}, kFightCameraAngles{0, -55, 0}, kEndTurn{0, -35, 0};
const std::array<std::string, 3> kPunches{"punch_1", "punch_2", "punch_3"};
const std::array<std::string, 3> kHits{"hit_1", "hit_2", "hit_3"};

void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

const Color kFlash{1, 1, 1, 1}, kDim{0.5f, 0.5f, 0.5f, 1};
Color between(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

bool isOneOf(const std::string& state, const std::array<std::string, 3>& names) {
  return std::ranges::find(names, state) != names.end();
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

// "0" ends the course, "-1" is a row without items, and a lone "4" or "5" is one item in lane 2.
// Other texts are pairs of lane and kind: "1-2;3-1" puts kind 2 in lane 1 and kind 1 in lane 3.
// One bad pair makes the whole row unreadable, and so does a semicolon at the end, since it leaves
// an empty pair.
std::optional<CourseRow> parseCourseRow(const std::string& text) {
  CourseRow row;
  if (text == "0") return CourseRow{.ends = true};
  if (text == "-1") return row;
  if (text == "4" || text == "5") {
    row.items.push_back({2, text[0] - '0'});
    return row;
  }
  if (text.empty()) return {};
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t to = std::min(text.find(';', from), text.size());
    const std::string_view pair = std::string_view(text).substr(from, to - from);
    // The search starts at the second character so that a minus in front of the lane is not taken
    // for the separator.
    const std::size_t dash = pair.find('-', 1);
    if (dash == std::string_view::npos) return {};
    const std::optional<int> lane = wholeNumber(pair.substr(0, dash)), kind = wholeNumber(pair.substr(dash + 1));
    if (!lane || !kind) return {};
    // Only the three lane kinds stand in lanes; others are left out.
    if (*kind >= 1 && *kind <= 3) row.items.push_back({*lane, *kind});
    from = to + 1;
  }
  return row;
}

// The game

void RunningMan::onWake() {
  Instance = this;
  for (const Ref<Object>& item : {item1, item2, item3, item4, item5}) show(item, false);
  if (m_Player) m_Player->object()->setActive(true);
  show(mainCamera, true);
  if (m_win_Player) m_win_Player->object()->setActive(false);
  show(fightCamera, false);
  show(endCamera, false);
}

void RunningMan::onStart() {
  if (UIManage::Instance) UIManage::Instance->ShowStartUI(true);
  if (m_light) m_light->startLight();
}

void RunningMan::onDestroy() {
  // A newer instance may have woken before this one goes, and its pointer must stay.
  if (Instance == this) Instance = {};
}

// The callbacks are handed over before the checks, so this happens even when the set-up is
// refused. The row's values are copied before initItem and initGame run, as initGame passes on the
// start health and the health wanted. Stages count from 1 and rows from 0, so stage 3 reads row 2.
bool RunningMan::initGameData(int t_diff, ResultCallback t_winAction, ResultCallback t_loseAciton) {
  if (SquidGameController::Instance) SquidGameController::Instance->onSetComnonUIState(true, false);
  onInitAction(std::move(t_winAction), std::move(t_loseAciton));
  if (t_diff < 1 || t_diff > kStages) {
    Log::error("the runner has no stage {}: its stages are 1 to {}", t_diff, kStages);
    return false;
  }
  curStageIndex = t_diff;
  Map_level6 = VQFramework::LoadConfigData::_Map_level6Manager.loaded();
  Map_level6_obstacle = VQFramework::LoadConfigData::_Map_level6_obstacleManager.loaded();
  Config_runlevel = VQFramework::LoadConfigData::_Config_runlevelManager.loaded();
  if (int(Map_level6.size()) < t_diff) {
    Log::error("Map_level6 has no row for stage {}", t_diff);
    return false;
  }
  if (int(Map_level6_obstacle.size()) < kItemKinds) {
    Log::error("Map_level6_obstacle has {} rows: each of the {} kinds of item needs one", Map_level6_obstacle.size(),
               kItemKinds);
    return false;
  }
  const auto& row = Map_level6[std::size_t(t_diff - 1)];
  moveSpeed = row.level_mvspeed;
  initHp = row.level_init_life;
  minGold = row.level_gold_min;
  maxGold = row.level_gold_max;
  minHealth = row.level_health_want;
  playerDamage = row.level_init_player;
  bossDamage = row.level_init_boss;
  bossAttactMinJG = row.level_speed_boss_min;
  bossAttactMaxJG = row.level_speed_boss_max;
  bossMaxHp = row.level_health_boss;
  initItem();
  initGame();
  return true;
}

std::string RunningMan::getlineItems(int line) const {
  if (line < 0 || line >= int(Config_runlevel.size())) return {};
  const auto& row = Config_runlevel[std::size_t(line)];
  switch (curStageIndex) {
    case 1:
      return row.level_run_prop_1;
    case 2:
      return row.level_run_prop_2;
    case 3:
      return row.level_run_prop_3;
    case 4:
      return row.level_run_prop_4;
    case 5:
      return row.level_run_prop_5;
    case 6:
      return row.level_run_prop_6;
    default:
      return {};
  }
}

int RunningMan::getStageLength() const {
  for (int i = 0; i < int(Config_runlevel.size()); ++i)
    if (getlineItems(i) == "0") return i;
  return int(Config_runlevel.size());
}

int RunningMan::getItemHp(int itemType) const {
  if (itemType < 1 || itemType > int(Map_level6_obstacle.size())) return 0;
  return Map_level6_obstacle[std::size_t(itemType - 1)].level_run_health;
}

Ref<Object> RunningMan::poolOf(int kind) const {
  const std::array<Ref<Object>, kItemKinds> pools{item1, item2, item3, item4, item5};
  return kind >= 1 && kind <= kItemKinds ? pools[std::size_t(kind - 1)] : Ref<Object>();
}

std::vector<Ref<Object>>* RunningMan::listOf(int kind) {
  const std::array<std::vector<Ref<Object>>*, kItemKinds> lists{&item1list, &item2list, &item3list, &item4list,
                                                                &item5list};
  return kind >= 1 && kind <= kItemKinds ? lists[std::size_t(kind - 1)] : nullptr;
}

// Lays the course row by row, taking items from the pool of their kind and noting them in that
// kind's list. The row number sets the distance, so an unreadable row is logged and leaves a gap
// without moving those behind it.
void RunningMan::initItem() {
  for (int i = 0; i < int(Config_runlevel.size()); ++i) {
    const std::string text = getlineItems(i);
    const std::optional<CourseRow> row = parseCourseRow(text);
    if (!row) {
      Log::error("Config_runlevel row {} of stage {} cannot be read: \"{}\"", Config_runlevel[std::size_t(i)].id,
                 curStageIndex, text);
      continue;
    }
    if (row->ends) break;
    for (const CourseItem& item : row->items) {
      const Ref<Object> holder = poolOf(item.kind);
      const Ref<pool> items = holder ? holder->get<pool>() : Ref<pool>();
      if (!items) continue;
      const Ref<Object> made = items->pop();
      if (!made) continue;
      listOf(item.kind)->push_back(made);
      made->setActive(true);
      const bool middle = item.kind >= 4;
      // Kinds 4 and 5 stand in the middle whatever their lane. For the others lane 1 is at minus
      // itemJG, lane 2 in the middle and lane 3 at plus itemJG; row 3 lies at z 15. A different
      // lane leaves the item where it was.
      if (middle || (item.lane >= 1 && item.lane <= 3)) {
        const float x = middle || item.lane == 2 ? 0.f : item.lane == 1 ? -float(itemJG) : float(itemJG);
        made->setPosition({x, 0, kRowLength * float(i)});
      }
      if (itemNode) made->setParent(itemNode, true);
    }
  }
  // The shift comes after the loop because the items are placed in world space first and are then
  // carried along by their parent.
  if (itemNode) itemNode->setLocalPosition({0, 0, kCourseShift});
}

void RunningMan::initGame() {
  if (GameUI::Instance) GameUI::Instance->setTargetLine(minHealth);
  if (m_Player) m_Player->setCurHp(initHp);
}

void RunningMan::changeCamera(int type) {
  if (type < 0 || type > 2) return;
  show(mainCamera, type == 0);
  show(fightCamera, type == 1);
  show(endCamera, type == 2);
}

// Both fighters are put under the parent of end_Pos so that its local position means the same spot
// for them. The player stops 2.5 short of it and the boss on it, both after 2 seconds, and each
// arrival makes its own choice between fight and knockout.
void RunningMan::startShowFightFront() {
  if (!end_Pos || !m_Player || !m_Boss) return;
  const Vec3 spot = end_Pos->localPosition();
  m_Player->object()->setParent(end_Pos->parent(), true);
  m_Boss->object()->setParent(end_Pos->parent(), true);
  // The state is played directly, without starRun, which would set isRunning and let onPhysicsStep
  // push the player on against the tween.
  if (m_Player->animator && m_Player->animator->hasState("Running")) m_Player->animator->play("Running");
  tweens.moveLocal(m_Player->object(), spot + Vec3(0, 0, -2.5f), kApproachSeconds)
      .ease(Ease::Linear)
      .in(allTweens)
      .onComplete([this] { playerMoveEnd(); });
  m_Boss->starRun();
  tweens.moveLocal(m_Boss->object(), spot, kApproachSeconds).ease(Ease::Linear).in(allTweens).onComplete([this] {
    BossMoveEnd();
  });
  if (fightCamera) {
    tweens.move(fightCamera, kFightCameraAt, kApproachSeconds).in(allTweens).onComplete([this] { cameraMoveEnd(); });
    tweens.rotate(fightCamera, kFightCameraAngles, kApproachSeconds).in(allTweens);
  }
}

void RunningMan::playerMoveEnd() {
  if (!m_Player) return;
  m_Player->stopRun();
  m_Player->fightWait();
  // With too little health there is no fight: the screens stay as they are and BossMoveEnd, making
  // the same test, has the boss strike. Health equal to minHealth is enough to fight.
  if (m_Player->getCurHp() < minHealth) return;
  if (UIManage::Instance) {
    UIManage::Instance->ShowGameUI(false);
    UIManage::Instance->ShowFightUI(true);
  }
  if (FightUI::Instance) {
    FightUI::Instance->setPlayerHp(m_Player->getCurHp());
    FightUI::Instance->setBossHp(bossMaxHp);
  }
  startFighting();
}

void RunningMan::BossMoveEnd() {
  if (!m_Boss || !m_Player) return;
  if (m_Player->getCurHp() < minHealth) return m_Boss->attack();
  m_Boss->fightWait();
  m_Boss->startFighting();
}

void RunningMan::stopFighting() { isFighting = false; }

// Called when a punch has emptied the boss's health. The boss is stopped first so that a punch he
// is waiting to throw cannot interrupt the final uppercut.
void RunningMan::playerLastAttack() {
  if (m_Boss) m_Boss->stopFighting();
  if (m_Player) m_Player->attack();
}

void RunningMan::endTurnCamera() {
  if (fightCamera) tweens.rotate(fightCamera, kEndTurn, kEndTurnSeconds).in(allTweens);
}

// The first result counts and later ones are dropped, as both a finished animation and the quick
// win can get here. The gold is drawn at once and handed over 3 seconds later; a loss carries 0.
void RunningMan::onGoResultCB(bool iswin) {
  if (std::exchange(resultTold_, true)) return;
  const int gold = iswin && curStageIndex >= 1 && curStageIndex <= int(Map_level6.size())
                       ? CommonTQ::onGetRandomNumber(Map_level6[std::size_t(curStageIndex - 1)].level_gold_min,
                                                     Map_level6[std::size_t(curStageIndex - 1)].level_gold_max)
                       : 0;
  run(DetimeFunc([this, iswin, gold] { onResultCB(iswin, gold); }, kResultDelay));
}

void RunningMan::showGameSuccess() {
  changeCamera(2);
  if (m_Player) m_Player->object()->setActive(false);
  if (m_win_Player) {
    m_win_Player->object()->setActive(true);
    m_win_Player->playWin();
  }
  if (UIManage::Instance) UIManage::Instance->ShowFightUI(false);
  onGoResultCB(true);
}

void RunningMan::showGameFail() {
  if (UIManage::Instance) UIManage::Instance->ShowFightUI(false);
  onGoResultCB(false);
}

void RunningMan::playBossAttack() {
  if (m_Boss) m_Boss->attack();
}

void RunningMan::playBossDead() {
  if (m_Boss) m_Boss->dead();
}

void RunningMan::playGameEndAni(bool isWin) {
  if (isWin && m_Player)
    m_Player->attack();
  else if (!isWin && m_Boss)
    m_Boss->attack();
}

// The runner

void Player::onWake() {
  Instance = this;
  moveSpeed = 0.06f;
  for (const Ref<Object>& effect : {addHpEffect, minusHpEffect, penxueEffect}) show(effect, false);
  if (!animator) animator = object()->getBelow<Animator>();
  stopRun();
}

void Player::onDestroy() {
  if (Instance == this) Instance = {};
}

void Player::play(const std::string& state) {
  if (animator && animator->hasState(state)) animator->play(state, 0);
}

bool Player::finished(std::string_view state) const {
  return animator && animator->state() == state && animator->normalizedTime() >= 1;
}

void Player::starRun() {
  play("Running");
  isRunning = true;
}

// The space in the name belongs to the state and must match the animator's spelling, or play does
// nothing.
void Player::fightWait() { play("fight _idle"); }
void Player::injuredWait() { play("idle_injured"); }
void Player::rightZhiQuan() { play("punch_1"); }
void Player::leftZhiQuan() { play("punch_2"); }
void Player::downZhiQuan() { play("punch_3"); }

// Sets the flag that keeps a tap in onUpdate from cutting the uppercut off with a punch.
void Player::attack() {
  play("uppercut");
  isActtacking = true;
}

// Registered by name above, this is the link from the player's uppercut to the boss's fall; the
// boss's onUpdate then sees the fall end and reports the win.
void Player::attackEvent() {
  if (Boss::Instance) Boss::Instance->dead();
  if (RunningMan::Instance) RunningMan::Instance->endTurnCamera();
}

void Player::flash(Ref<Object> effect) {
  if (!effect) return;
  effect->setActive(true);
  for (const Ref<Particles>& particles : effect->getAllBelow<Particles>()) particles->play();
}

void Player::hit(const std::string& state) {
  play(state);
  flash(penxueEffect);
  onPlayAudio("run_punch", 1, 0, 1);
  CommonTQ::onPlayIphoneShakeByTime(kBuzz);
}

// Guarded because the boss can get here repeatedly for one uppercut, through his attackEvent and
// through his onUpdate, which calls again on later frames while the finished uppercut is still his
// state.
void Player::dead() {
  if (std::exchange(isDead, true)) return;
  flash(penxueEffect);
  onPlayAudio("run_punch", 1, 0, 1);
  CommonTQ::onPlayIphoneShakeByTime(kBuzz);
  play("die_flyingback");
}

void Player::setCurHp(int value) {
  curHp = value;
  if (GameUI::Instance) GameUI::Instance->setHpBar(curHp, RunningMan::minHealth);
}

// Moves a fixed distance per physics step, with the two speeds multiplied: 0.06 and a stage speed
// of 2 give 0.12. Steering compares the finger with its last sample once more than offsetTime has
// gathered, then takes one step of 0.4 sideways; a finger at rest does not steer.
void Player::onPhysicsStep() {
  if (!isRunning) return;
  object()->setPosition(object()->position() + object()->forward() * (moveSpeed * RunningMan::moveSpeed));
  if (Input::pressed()) {
    lastPos = currentPos = Input::pointer();
    timer = 0;
  }
  if (!Input::held()) return;
  currentPos = Input::pointer();
  timer += Time::kPhysicsStep;
  if (timer <= offsetTime) return;
  const float x = object()->localPosition().x;
  const Vec3 right = object()->rotation() * Vec3(1, 0, 0);
  // The bound is tested before the step and for the outward side alone, so a runner at the edge
  // can still turn back. From 5.9 a step ends at 6.3, and the next one outwards is refused.
  if (currentPos.x < lastPos.x && x >= -kSteerBound)
    object()->setPosition(object()->position() - right * kSteerStep);
  else if (currentPos.x > lastPos.x && x <= kSteerBound)
    object()->setPosition(object()->position() + right * kSteerStep);
  lastPos = currentPos;
  timer = 0;
}

void Player::onTriggerEnter(Ref<Collider> other) {
  const Ref<Object> hit = other->object();
  if (hit->name == "endPos") {
    // Touching the end outside the run does nothing; a second start would put a second set of
    // tweens on the fighters.
    if (!isRunning) return;
    stopRun();
    if (const Ref<RunningMan> game = RunningMan::Instance) {
      game->changeCamera(1);
      game->startShowFightFront();
    }
    return;
  }
  if (!isRunning) return;
  for (int kind = 1; kind <= RunningMan::kItemKinds; ++kind)
    if (hit->tag == format("run_item_{}", kind)) return takeItem(kind, hit);
}

void Player::takeItem(int kind, Ref<Object> trigger) {
  const Ref<RunningMan> game = RunningMan::Instance;
  const int h = game ? game->getItemHp(kind) : 0;
  // Kinds 1 and 2 keep health within 0 to 100, so 95 with 10 added gives 100, while the text still
  // shows the table's 10. The other kinds add their value as it is.
  const int hp = kind <= 2 ? std::clamp(curHp + h, 0, 100) : curHp + h;
  setCurHp(hp);
  if (kind == 1) {
    if (GameUI::Instance) GameUI::Instance->showAddHpText(h);
    flash(addHpEffect);
    onPlayAudio("run_po", 1, 0, 1);
    CommonTQ::onPlayIphoneShakeByTime(kBuzz);
  } else {
    if (GameUI::Instance) GameUI::Instance->showMinuHpText(h);
    flash(minusHpEffect);
    onPlayAudio("run_na", 1, 0, 1);
  }
  // For kinds 1 and 2 the trigger hangs below the item, so its parent is hidden; kind 4 is hidden
  // itself, and kinds 3 and 5 stay on the course.
  if (kind <= 2 && trigger->parent())
    trigger->parent()->setActive(false);
  else if (kind == 4)
    trigger->setActive(false);
}

void Player::onUpdate() {
  const Ref<RunningMan> game = RunningMan::Instance;
  const Ref<Boss> boss = Boss::Instance;
  if (!game || !animator) return;
  if (game->getIsFighting()) {
    if (Input::pressed() && !isActtacking) {
      play(kPunches[std::size_t(actIndex)]);
      isActtacking = true;
    }
    const std::string state = animator->state();
    if (isOneOf(state, kPunches) && finished(state)) {
      // Going back to the idle state first keeps this punch from being counted again on the next
      // frame. The name read before it still picks the matching reaction: punch_2 gives hit_2.
      fightWait();
      if (boss) boss->hit(kHits[std::size_t(std::ranges::find(kPunches, state) - kPunches.begin())]);
      isActtacking = false;
      const Ref<FightUI> screen = FightUI::Instance;
      // With 30 health and 10 damage the third punch ends it. Without a fight screen the boss
      // counts as having 0, so the first punch does.
      const int left = (screen ? screen->getBossHp() : 0) - RunningMan::playerDamage;
      if (screen) screen->setBossHp(left);
      if (left <= 0)
        game->playerLastAttack();
      else
        actIndex = (actIndex + 1) % 3;
    } else if (finished("uppercut")) {
      isActtacking = false;
      fightWait();
      game->stopFighting();
    } else if (isOneOf(state, kHits) && finished(state)) {
      // A hit can replace a punch before it ends, and that punch then does not reach the branch
      // above. Clearing the flag here lets the player tap again.
      isActtacking = false;
      fightWait();
    }
    return;
  }
  if (finished("die_flyingback") && !std::exchange(failShown_, true)) {
    CommonTQ::onPlayIphoneShakeByTime(kEndBuzz);
    game->showGameFail();
  }
}

// The boss

void Boss::onWake() {
  Instance = this;
  if (!animator) animator = object()->getBelow<Animator>();
  play("Idle");
  show(penxueEffect, false);
}

void Boss::onDestroy() {
  if (Instance == this) Instance = {};
}

void Boss::play(const std::string& state) {
  if (animator && animator->hasState(state)) animator->play(state, 0);
}

bool Boss::finished(std::string_view state) const {
  return animator && animator->state() == state && animator->normalizedTime() >= 1;
}

void Boss::wait() {
  play("Idle");
  isRunning = false;
}

void Boss::fightWait() { play("fight _idle"); }
void Boss::attack() { play("uppercut"); }
void Boss::rightZhiQuan() { play("punch_1"); }
void Boss::leftZhiQuan() { play("punch_2"); }
void Boss::downZhiQuan() { play("punch_3"); }

void Boss::starRun() {
  play("Running");
  isRunning = true;
}

void Boss::startFighting() {
  isFighting = true;
  nextAttack();
}

void Boss::stopFighting() {
  isFighting = false;
  nextPunch_.kill();
}

// Waits a random time before the next punch: limits of 1 and 2 give 1 to 2.1 seconds. A wait
// already running is dropped first, so one punch at most is pending. If the lower limit is above
// the upper one, it serves as both.
void Boss::nextAttack() {
  if (!isFighting) return;
  const float low = RunningMan::bossAttactMinJG, high = RunningMan::bossAttactMaxJG + kBossWaitSpread;
  const float seconds = rng().range(low, std::max(low, high));
  nextPunch_.kill();
  nextPunch_ = tweens.after(this, seconds, [this] { jgTimeEnd(); }).in(allTweens);
}

// This starts the punch; its damage follows in onUpdate once the animation has ended, and a hit
// from the player before that cancels it.
void Boss::jgTimeEnd() {
  if (!isFighting || isActtacking) return;
  play(kPunches[std::size_t(actIndex)]);
}

void Boss::attackEvent() {
  if (Player::Instance) Player::Instance->dead();
}

void Boss::dead() {
  if (penxueEffect) {
    penxueEffect->setActive(true);
    for (const Ref<Particles>& particles : penxueEffect->getAllBelow<Particles>()) particles->play();
  }
  onPlayAudio("run_punch", 1, 0, 1);
  CommonTQ::onPlayIphoneShakeByTime(kBuzz);
  play("die_flyingback");
}

void Boss::hit(const std::string& state) {
  play(state);
  if (penxueEffect) {
    penxueEffect->setActive(true);
    for (const Ref<Particles>& particles : penxueEffect->getAllBelow<Particles>()) particles->play();
  }
  onPlayAudio("run_punch", 1, 0, 1);
  CommonTQ::onPlayIphoneShakeByTime(kBuzz);
}

void Boss::onUpdate() {
  const Ref<RunningMan> game = RunningMan::Instance;
  if (!game || !animator) return;
  // With the quick-clearance switch on, Space wins at once, in the run as well as in the fight.
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space")) game->showGameSuccess();
  const std::string state = animator->state();
  if (isFighting) {
    // Being hit restarts the wait, so quick taps hold the boss's punches back. actIndex is left
    // alone, and a punch that was cut off comes again.
    if (isOneOf(state, kHits) && finished(state)) {
      fightWait();
      nextAttack();
    } else if (finished("uppercut")) {
      fightWait();
    } else if (isOneOf(state, kPunches) && finished(state)) {
      fightWait();
      if (const Ref<Player> runner = Player::Instance)
        runner->hit(kHits[std::size_t(std::ranges::find(kPunches, state) - kPunches.begin())]);
      const Ref<FightUI> screen = FightUI::Instance;
      const int left = (screen ? screen->getPlayerHp() : 0) - RunningMan::bossDamage;
      if (screen) screen->setPlayerHp(left);
      if (left <= 0) {
        // The fight is closed on both sides before the uppercut, so that the checks below, made
        // outside the fight, see it end and knock the player down.
        game->stopFighting();
        stopFighting();
        attack();
      } else {
        actIndex = (actIndex + 1) % 3;
        nextAttack();
      }
    }
    return;
  }
  if (finished("uppercut") && Player::Instance) Player::Instance->dead();
  if (finished("die_flyingback") && !std::exchange(winShown_, true)) {
    CommonTQ::onPlayIphoneShakeByTime(kEndBuzz);
    game->showGameSuccess();
  }
}

// The winner

void WinPlayer::onWake() {
  if (!animator) animator = object()->getBelow<Animator>();
  wait();
}

void WinPlayer::wait() {
  if (animator && animator->hasState("Idle")) animator->play("Idle");
}

void WinPlayer::playWin() {
  if (animator && animator->hasState("Gangnam Style")) animator->play("Gangnam Style");
}

// The screens

void UIManage::onWake() { Instance = this; }

void UIManage::onDestroy() {
  if (Instance == this) Instance = {};
}

void UIManage::onStart() {
  ShowStartUI(true);
  ShowGameUI(false);
  ShowGameTip(false);
  ShowFightUI(false);
}

void UIManage::ShowStartUI(bool shown) { show(StartUI, shown); }
void UIManage::ShowGameUI(bool shown) { show(GameUI, shown); }
void UIManage::ShowGameTip(bool shown) { show(GameTip, shown); }
void UIManage::ShowFightUI(bool shown) { show(FightUI, shown); }

void StartUI::onWake() {
  if (touchText)
    if (const Ref<Animator> pulse = touchText->get<Animator>(); pulse && pulse->hasState("textAni"))
      pulse->play("textAni");
}

void StartUI::Btn_StartGame() {
  if (const Ref<UIManage> screens = UIManage::Instance) {
    screens->ShowStartUI(false);
    screens->ShowGameTip(true);
  }
  if (!std::exchange(pressedOnce_, true) && SquidGameController::Instance)
    SquidGameController::Instance->onSetComnonUIState(false, false);
  if (ProjectStart::Instance && ProjectStart::Instance->gameUI) ProjectStart::Instance->gameUI->HideSquicGameUI();
}

void GameTip::onWake() { Instance = this; }

void GameTip::onDestroy() {
  if (Instance == this) Instance = {};
}

// Remembers the frame so that the press which opened the tip, seen again by onUpdate in that
// frame, does not start the run as well.
void GameTip::onEnable() { shownFrame_ = int(Time::frame()); }

void GameTip::onUpdate() {
  if (!Input::pressed() || int(Time::frame()) == shownFrame_) return;
  stopHandMoveAni();
  if (const Ref<UIManage> screens = UIManage::Instance) {
    screens->ShowGameTip(false);
    screens->ShowGameUI(true);
  }
  if (Player::Instance) Player::Instance->starRun();
}

void GameTip::stopHandMoveAni() {
  if (handAnimator) handAnimator->setEnabled(false);
}

void GameTip::startHandMoveAni() {
  if (!handAnimator) return;
  handAnimator->setEnabled(true);
  if (handAnimator->hasState("handMove")) handAnimator->play("handMove");
}

void GameUI::onWake() {
  Instance = this;
  show(addHpText ? addHpText->object() : Ref<Object>(), false);
  show(minusHpText ? minusHpText->object() : Ref<Object>(), false);
}

void GameUI::onDestroy() {
  if (Instance == this) Instance = {};
}

// The width is a share of 100, so 50 health fills half of barWidth. The colour changes at the
// target: equal to it already counts as reached, as in the test before the fight.
void GameUI::setHpBar(int hp, int target) {
  if (hpBar) {
    hpBar->object()->setSize({float(hp) / 100 * barWidth, kBarHeight});
    hpBar->color = hp < target ? Color::rgb(0xff5a4a) : Color::rgb(0x3fcf6a);
  }
  if (hpValue) hpValue->text = std::to_string(hp);
}

void GameUI::setTargetLine(int target) {
  if (targetLine) targetLine->setAnchoredPosition({float(target) / 100 * barWidth - 390, 0});
}

void GameUI::showAddHpText(int value) {
  if (!addHpText) return;
  addHpText->text = "+" + std::to_string(value);
  addHpText->object()->setActive(true);
  // Starts the count afresh, so a second item taken while the text is up gives it the full time
  // again.
  addFrames = 0;
}

void GameUI::showMinuHpText(int value) {
  if (!minusHpText) return;
  minusHpText->text = std::to_string(value);
  minusHpText->object()->setActive(true);
  minusFrames = 0;
}

void GameUI::onUpdate() {
  if (addHpText && addHpText->object()->activeSelf() && ++addFrames > kTextFrames)
    addHpText->object()->setActive(false);
  if (minusHpText && minusHpText->object()->activeSelf() && ++minusFrames > kTextFrames)
    minusHpText->object()->setActive(false);
}

void FightUI::onWake() { Instance = this; }

void FightUI::onDestroy() {
  if (Instance == this) Instance = {};
}

// The stored value is left unclamped because the fight reads it back through the getter and ends
// at 0 or below; the bar alone is held to 0 to 1.
void FightUI::setPlayerHp(int value) {
  playerHp = value;
  if (playerSlider) playerSlider->fillAmount = std::clamp(float(value) / 100, 0.f, 1.f);
}

void FightUI::setBossHp(int value) {
  bossHp = value;
  // The boss's bar is measured against his own full health, 60 of 120 being half. The lower limit
  // of 1 prevents a division by zero when bossMaxHp is 0.
  if (bossSlider)
    bossSlider->fillAmount = std::clamp(float(value) / float(std::max(1, RunningMan::bossMaxHp)), 0.f, 1.f);
}

// The light

void LightControl::onWake() {
  if (!light) light = get<Light>();
}

// A second call would start a second loop on the same light, so the flag turns it away.
void LightControl::startLight() {
  if (std::exchange(isStarted, true)) return;
  nextLight();
}

// One round fades from the present colour to white in 0.2 seconds, down to half grey in 0.4, then
// waits a random time and starts the next through jgTimeEnd. The start colour is taken when the
// round is built, which for later rounds is the grey the last one ended on.
void LightControl::nextLight() {
  if (!light || !isStarted) return;
  const Ref<Light> lamp = light;
  toyTweens.sequence()
      .ownedBy(this)
      .append(toyTweens.value(this, 0.f, 1.f, 0.2f,
                              [lamp, from = lamp->color](float t) {
                                if (lamp) lamp->color = between(from, kFlash, t);
                              }))
      .append(toyTweens.value(this, 0.f, 1.f, 0.4f,
                              [lamp](float t) {
                                if (lamp) lamp->color = between(kFlash, kDim, t);
                              }))
      .appendInterval(float(CommonTQ::onGetRandomNumber(8, 9)))
      .onComplete([this] { jgTimeEnd(); })
      .in(allTweens);
}

void LightControl::jgTimeEnd() { nextLight(); }

// The wall

void Wall::onWake() {
  // Whatever the scene listed is dropped and the direct children are gathered instead; renderers
  // deeper down are not taken in.
  materials.clear();
  for (int i = 0; i < object()->childCount(); ++i)
    if (const Ref<MeshRenderer> renderer = object()->child(i)->get<MeshRenderer>()) materials.push_back(renderer);
}

void Wall::playDisappear() {
  for (const Ref<MeshRenderer>& renderer : materials) {
    if (!renderer) continue;
    Tween blink = toyTweens.sequence().ownedBy(this);
    for (const float alpha : {0.f, 1.f, 0.f, 1.f, 0.f})
      blink.append(toyTweens.value(
          this, [renderer] { return renderer ? renderer->color.a : 0.f; }, alpha, 0.3f,
          [renderer](float a) {
            if (renderer) renderer->color.a = a;
          }));
    blink.in(allTweens);
  }
}

}  // namespace calm
