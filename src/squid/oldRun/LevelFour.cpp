/*
 * Runs a marble-throwing level and keeps its score, and holds a small object pool besides.
 * StartGame picks the table row and must succeed before a click on the start button can build the
 * field. From then on onUpdate turns a drag into a throw, and each throw starts MoveCamera, which
 * follows the marble and then either hands out the next one or decides the result. The square of
 * sand counts the marbles lying in it and asks the level to refresh its texts. endGame clears the
 * field and reports the outcome through the stored callbacks.
 */
#include "squid/oldRun/LevelFour.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MyGameManager.h"
#include "squid/common/CommonTQ.h"
#include "squid/oldRun/SquidGameController.h"

namespace calm {

CALM_COMPONENT(LevelFour) {
  BASE(TQ::BaseGameComponent);
  FIELDS(ball_used, ball_unuse, glass_ball, select_ball, ball_count, player_score, enemy_score, player_anim, enemy_anim,
         gbc, ground, game_camera, hand_tip, m_Bt_StartGame, m_Parent, force_ratio, pre_out_glass, pre_in_glass,
         out_glass, in_glass, IsStartGame);
  HANDLERS(onClickStartGameCB);
}
CALM_COMPONENT(GlassBaalCollider) {
  BASE(TQ::BaseGameComponent);
  FIELDS(enemy_score, player_score);
}
CALM_COMPONENT(pool) { FIELDS(goTemplates, listpool, poolCount); }
CALM_COMPONENT(GlassPool) { BASE(pool); }
CALM_COMPONENT(DestroyObj) { HANDLERS(DestroyThis); }

namespace {

constexpr float kThrowAllowedAfter = 0.5f, kWeakestThrow = 5, kResultDelay = 1;
constexpr int kThrowBuzz = 250, kLandBuzz = 500;
constexpr int kOuterPlaces = 10, kInnerPlaces = 5;
const Vec3 kAimAngles{45, 0, 0}, kWatchAngles{60, 0, 0};

// Tolerates a missing object, so a template without some part still plays.
void show(Ref<Object> object, bool shown) {
  if (object) object->setActive(shown);
}

// Gives an empty reference when either the object or the component on it is missing, so callers
// test one result.
template <class T>
Ref<T> below(Ref<Object> root, std::string_view path) {
  const Ref<Object> found = root->find(path);
  return found ? found->get<T>() : Ref<T>();
}

void play(Ref<Animator> animator, const std::string& state) {
  if (animator && animator->hasState(state)) animator->play(state);
}

}  // namespace

void LevelFour::onWake() {
  instance = this;
  const Ref<Object> root = object();
  game_camera = root->find("Camera");
  // The two counter pictures serve as samples of a used and an unused marble. They must be read
  // before the counters are repainted at the start of play.
  if (const Ref<Image> used = below<Image>(root, "Canvas/parent/ball_1")) ball_used = used->sprite;
  if (const Ref<Image> unused = below<Image>(root, "Canvas/parent/ball_2")) ball_unuse = unused->sprite;
  player_score = below<Text>(root, "Canvas/parent/score/player");
  enemy_score = below<Text>(root, "Canvas/parent/score/enemy");
  gbc = below<GlassBaalCollider>(root, "ground/score_collider");
  ground = root->find("ground");
  player_anim = below<Animator>(root, "player");
  // The animator may sit on the figure itself or on something below it.
  if (!player_anim && root->find("player")) player_anim = root->find("player")->getBelow<Animator>();
  enemy_anim = below<Animator>(root, "enemy");
  if (!enemy_anim && root->find("enemy")) enemy_anim = root->find("enemy")->getBelow<Animator>();
  pre_out_glass = root->find("out_glass");
  pre_in_glass = root->find("in_glass");
  hand_tip = root->find("Canvas/parent/tip");
  m_Parent = root->find("Canvas/parent");
  show(m_Parent, false);
  m_Bt_StartGame = root->find("Canvas/Bt_StartGame");
  if (m_Bt_StartGame) {
    if (const Ref<Button> button = m_Bt_StartGame->get<Button>())
      button->clicked.add(this, [this] { onClickStartGameCB(); });
    show(m_Bt_StartGame, true);
  }
}

void LevelFour::onDestroy() {
  // Another level may have taken over the instance already, and its entry must stay.
  if (instance == this) instance = {};
}

// Falls back to the row whose number equals the row count, which is the last one when rows are
// numbered from 1: with 6 rows, level 9 plays row 6. The result points into the table and is null
// if that row is missing too.
const Map_level4* LevelFour::rowOfLevel(const Map_level4Manager& table, int level) {
  if (const Map_level4* row = table.GetData(level)) return row;
  if (const Map_level4* fallback = table.GetData(int(table.GetList().size()))) return fallback;
  Log::error("Map_level4 has no row {} and no row {} to fall back on", level, table.GetList().size());
  return nullptr;
}

// Returns false when no row is found. The callbacks are stored even then, but the empty
// level_config makes the start button do nothing.
bool LevelFour::StartGame(int level, ResultCallback t_winAction, ResultCallback t_loseAciton) {
  if (SquidGameController::Instance) SquidGameController::Instance->onSetComnonUIState(true, false);
  auto& table = VQFramework::LoadConfigData::_Map_level4Manager;
  table.loaded();
  onInitAction(std::move(t_winAction), std::move(t_loseAciton));
  const Map_level4* row = rowOfLevel(table, level);
  if (!row) {
    level_config.reset();
    return false;
  }
  // A copy, so that limiting the number below leaves the table itself unchanged.
  level_config = *row;
  // The inner set has five places: more cannot be drawn.
  const int inner = std::clamp(row->level_number, 0, kInnerPlaces);
  if (inner != row->level_number)
    Log::warning("Map_level4 row {} asks for {} marbles inside; {} are drawn", row->id, row->level_number, inner);
  level_config->level_number = inner;
  return true;
}

void LevelFour::onClickStartGameCB() {
  if (!level_config) return Log::warning("the marble level was not set up");
  // A hidden button means the level is already running; a second click would build a second field.
  if (m_Bt_StartGame && !m_Bt_StartGame->activeSelf()) return;
  if (SquidGameController::Instance) SquidGameController::Instance->onSetComnonUIState(false, false);
  show(m_Bt_StartGame, false);
  show(m_Parent, true);
  // Until then onUpdate ignores the pointer, so the press that started the level cannot turn into
  // a throw.
  run(DetimeFunc([this] { IsStartGame = true; }, kThrowAllowedAfter));

  const int inner = level_config->level_number;
  if (pre_out_glass) {
    out_glass = instantiate(pre_out_glass, {.parent = object()});
    out_glass->setActive(true);
  }
  show(hand_tip, true);
  if (inner > 0 && pre_in_glass) {
    in_glass = instantiate(pre_in_glass, {.parent = object()});
    in_glass->setActive(true);
  }

  if (ground) ground->setLocalScale(float(level_config->level_size));
  const float distance = float(level_config->level_distance);
  if (game_camera) {
    game_camera->setLocalEuler(kAimAngles);
    game_camera->setLocalPosition({0, 15, distance});
  }
  // The distance has to be below -13, or the factor in throwFrom is not positive and no drag is
  // strong enough. With -30 the ratio is 5, the camera stands at z -30 and the marble at -25.
  force_ratio = -distance - 25;
  if (glass_ball) glass_ball->setLocalPosition({0, 8, -20 - force_ratio});

  // CreateGlassBall works out which counter to mark from this count, so it must be set first. A
  // full count marks counter 1.
  ball_count = kMarbles;
  CreateGlassBall();
  if (const Ref<Image> first = counterImage(1)) first->sprite = ball_used;
  for (int number = 2; number <= kMarbles; ++number)
    if (const Ref<Image> image = counterImage(number)) image->sprite = ball_unuse;

  if (player_score) player_score->text = "0";
  if (enemy_score) enemy_score->text = "0";
  if (gbc) gbc->player_score = gbc->enemy_score = 0;
  play(player_anim, "Idle");
  play(enemy_anim, "Breathing Idle");

  // The two sets together show kMarbles: whatever lies inside is taken off the number outside.
  showRandomChildren(out_glass, kOuterPlaces, kMarbles - inner);
  if (inner > 0) showRandomChildren(in_glass, kInnerPlaces, inner);
}

// Hides every child, then shows a random choice from the first few. Children beyond the given
// places stay hidden, and when fewer places exist than are asked for, all of those are shown.
void LevelFour::showRandomChildren(Ref<Object> set, int places, int shown) {
  if (!set) return;
  for (int i = 0; i < set->childCount(); ++i) set->child(i)->setActive(false);
  std::vector<int> order;
  for (int i = 0; i < std::min(places, set->childCount()); ++i) order.push_back(i);
  std::vector<int> remaining = Sort(order);
  for (int n = 0; n < shown && !remaining.empty(); ++n) {
    const auto pick = remaining.begin() + CommonTQ::onGetRandomNumber(0, int(remaining.size()) - 1);
    set->child(*pick)->setActive(true);
    remaining.erase(pick);
  }
}

// Empties the caller's list while filling the result. A single remaining entry is taken directly,
// since the range for the draw would otherwise end at -1.
std::vector<int> LevelFour::Sort(std::vector<int>& list) {
  std::vector<int> sorted;
  while (!list.empty()) {
    const int index = list.size() == 1 ? 0 : CommonTQ::onGetRandomNumber(0, int(list.size()) - 2);
    sorted.push_back(list[std::size_t(index)]);
    list.erase(list.begin() + index);
  }
  return sorted;
}

Ref<Image> LevelFour::counterImage(int number) {
  return below<Image>(object(), format("Canvas/parent/ball_{}", number));
}

void LevelFour::CreateGlassBall() {
  // Without a template select_ball stays empty, and onUpdate then takes no throws.
  if (!glass_ball) return;
  select_ball = instantiate(glass_ball, {.parent = object()});
  select_ball->setActive(true);
  if (const Ref<Image> image = counterImage(kMarbles + 1 - ball_count)) image->sprite = ball_used;
}

void LevelFour::onUpdate() {
  if (MyGameManager::OpenQuickClearance && Input::keyPressed("Space") && out_glass) return OnPlayerWin();
  // select_ball is empty from a throw until the next marble is handed out, so drags made meanwhile
  // count for nothing. Clearing isAiming keeps a half-made drag from being finished later.
  if (!IsStartGame || !select_ball) {
    isAiming = false;
    return;
  }
  const Vec2 pointer = Input::pointer();
  if (Input::pressed()) {
    last_mouse_pos = {pointer, 0};
    isAiming = true;
    // The marble answers the finger at once: it is lifted a little, ready to go.
    tweens.scale(select_ball, 1.2f, 0.12f).ease(Ease::OutBack).in(allTweens);
  }
  // A release counts only if its press was seen here. Press and release in one frame give a drag
  // of length zero, which throwFrom treats as too weak.
  if (Input::released() && isAiming) {
    isAiming = false;
    throwFrom(last_mouse_pos, {pointer, 0});
  }
}

void LevelFour::throwFrom(Vec3 press, Vec3 release) {
  // Drag length times a factor that grows with the distance. For a level distance of -30 the
  // factor is 0.085, so a drag of 400 gives 34, and from about 765 on the limit of 65 applies.
  float a = glm::distance(press, release) * (force_ratio * 0.005f + 0.06f);
  // The marble shrinks back and stays ready for another try. Returning here also keeps a drag of
  // length zero from being normalized below.
  if (a <= kWeakestThrow) {
    tweens.scale(select_ball, 1, 0.15f).in(allTweens);
    return;
  }
  onPlayAudio("marble_throw", 1, 0, 1);
  CommonTQ::onPlayIphoneShakeByTime(kThrowBuzz);
  if (hand_tip && hand_tip->activeSelf()) hand_tip->setActive(false);
  const Vec3 d = glm::normalize(release - press);
  a = std::min(a, force_ratio + 60);
  // Taking the marble out of select_ball stops a second throw of the same one.
  const Ref<Object> marble = std::exchange(select_ball, {});
  tweens.scale(marble, 1, 0.15f).in(allTweens);
  if (const Ref<Body> body = marble->get<Body>()) {
    body->setKinematic(false);
    body->useGravity = true;
    body->wakeUp();
    // An upward drag drives the marble both up and forward. Straight up with a strength of 34
    // gives 13.6 as the base, hence 4.08 upwards and 17.68 along z.
    body->addImpulse({a * 0.4f * d.x, a * 0.4f * d.y * 0.3f, a * 0.4f * d.y * 1.3f});
  }
  // MoveCamera reads this count to choose between another marble and the result, so it has to fall
  // first.
  --ball_count;
  run(MoveCamera());
}

// The waits up to the next marble add up to 4.7 seconds, which is also the time the thrown one has
// to come to rest before the score is compared. Tweens run alongside the waits and overlap: the
// turn begins while the move along z is still going on.
Task LevelFour::MoveCamera() {
  const Ref<Object> camera = game_camera;
  const float distance = level_config ? float(level_config->level_distance) : 0;
  co_await waitSeconds(1);
  tweens.moveLocal(camera, Axis::Z, -10, 2).in(allTweens);
  co_await waitSeconds(1);
  tweens.rotateLocal(camera, kWatchAngles, 1).in(allTweens);
  co_await waitSeconds(0.2f);
  tweens.moveLocal(camera, Axis::Y, 14, 0.8f).in(allTweens);
  co_await waitSeconds(1.5f);
  tweens.moveLocal(camera, {0, 15, distance}, 0.6f).in(allTweens);
  tweens.rotateLocal(camera, kAimAngles, 0.6f).in(allTweens);
  co_await waitSeconds(1);
  if (ball_count > 0) {
    CreateGlassBall();
    co_return;
  }
  // A draw goes to the enemy: 2 against 2 is lost. So is a level without a score collider.
  const bool playerWins = gbc && gbc->enemy_score < gbc->player_score;
  if (playerWins) {
    play(player_anim, "happy_cheering");
    play(enemy_anim, "Defeat Idle");
    tweens.rotateLocal(camera, {30, -10, 0}, 1).in(allTweens);
    tweens.moveLocal(camera, Axis::Z, -15, 1).in(allTweens);
    co_await waitSeconds(1.15f);
    tweens.rotateLocal(camera, {30, -115, 0}, 1.2f).in(allTweens);
    tweens.moveLocal(camera, {5.5f, 10, 7.5f}, 1.2f).in(allTweens);
  } else {
    play(player_anim, "idle_injured");
    play(enemy_anim, "Gangnam Style");
    tweens.rotateLocal(camera, {45, -15, 0}, 1).in(allTweens);
    tweens.moveLocal(camera, Axis::Z, -15, 1).in(allTweens);
    co_await waitSeconds(1.15f);
    tweens.rotateLocal(camera, {30, -10, 0}, 1.2f).in(allTweens);
    tweens.moveLocal(camera, Axis::Z, -7, 1.2f).in(allTweens);
  }
  // Longer than the last camera moves of 1.2 seconds, so they finish before the field is cleared.
  co_await waitSeconds(1.7f);
  playerWins ? OnPlayerWin() : OnEnemyWin();
}

void LevelFour::OnPlayerWin() { endGame(true); }
void LevelFour::OnEnemyWin() { endGame(false); }

// Clears the field and bars further throws at once, but reports the result after kResultDelay. The
// gold is drawn here and carried along; a loss brings none.
void LevelFour::endGame(bool playerWins) {
  if (out_glass) {
    if (const Ref<DestroyObj> destroyer = out_glass->get<DestroyObj>())
      destroyer->DestroyThis();
    else
      out_glass->destroy();
  }
  if (in_glass) {
    if (const Ref<DestroyObj> destroyer = in_glass->get<DestroyObj>())
      destroyer->DestroyThis();
    else
      in_glass->destroy();
    in_glass = {};
  }
  IsStartGame = false;
  const int gold = playerWins && level_config
                       ? CommonTQ::onGetRandomNumber(level_config->level_gold_min, level_config->level_gold_max)
                       : 0;
  run(DetimeFunc([this, playerWins, gold] { onResultCB(playerWins, gold); }, kResultDelay));
}

void LevelFour::SetPlayerScore() {
  if (player_score && gbc) player_score->text = std::to_string(gbc->player_score);
}
void LevelFour::SetEnemyScore() {
  if (enemy_score && gbc) enemy_score->text = std::to_string(gbc->enemy_score);
}

// The square of sand

void GlassBaalCollider::onTriggerEnter(Ref<Collider> other) {
  const std::string& tag = other->object()->tag;
  const Ref<LevelFour> level = LevelFour::instance;
  // The count is raised before the text is refreshed, because the level reads it from here.
  // Marbles are told apart by tag, and other objects are ignored.
  if (tag == "player") {
    ++player_score;
    if (level) level->SetPlayerScore();
    onPlayAudio("marble_bound_grass", 1, 0, 1);
    CommonTQ::onPlayIphoneShakeByTime(kLandBuzz);
  } else if (tag == "enemy") {
    ++enemy_score;
    if (level) level->SetEnemyScore();
  }
}

void GlassBaalCollider::onTriggerExit(Ref<Collider> other) {
  const std::string& tag = other->object()->tag;
  const Ref<LevelFour> level = LevelFour::instance;
  // Leaving takes the point back, so the score is the number of marbles inside at the moment: one
  // that rolls right through adds nothing.
  if (tag == "player") {
    --player_score;
    if (level) level->SetPlayerScore();
  } else if (tag == "enemy") {
    --enemy_score;
    if (level) level->SetEnemyScore();
  }
}

// Pools

Ref<Object> pool::pop() {
  if (!listpool.empty()) {
    const Ref<Object> first = listpool.front();
    listpool.erase(listpool.begin());
    // A stored object may have been destroyed meanwhile. Its entry is dropped and a new copy is
    // made instead.
    if (first) return first;
  }
  return goTemplates ? instantiate(goTemplates) : Ref<Object>();
}

void pool::push(Ref<Object> go) {
  if (!go) return;
  // A full pool destroys what it is given, so the caller must not go on using the object after
  // this call. With a poolCount of 0 nothing is kept.
  if (int(listpool.size()) >= poolCount) return go->destroy();
  if (goTemplates) go->setPosition(goTemplates->position());
  listpool.push_back(go);
}

}  // namespace calm
