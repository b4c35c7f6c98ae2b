#include <deque>

#include "driver/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Text.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "squid/common/SquidSwitches.h"
#include "squid/kuPao/kuPao.h"

namespace calm {
namespace {

const Vec2 kThumb{540, 700};
constexpr float kRunnerY = 160.1519f, kTop = 160, kHalfWidth = 17, kBody = 1.1f;
/// How far ahead the player looks for obstacles, and for the deck under its feet.
constexpr float kObstacleLookahead = 20, kFloorLookahead = 42, kSpeed = 46;

struct Seen {
  Bounds now;
  Vec3 velocity;
};
/// The seconds over which an obstacle's places are joined into the room it sweeps.
constexpr float kSweptSeconds = 0.45f;
/// How far down the track, and for how many seconds, the player watches a swinging obstacle to learn its beat.
constexpr float kWatched = 420, kRemembered = 9;

/// Plays as a person would: runs down the track, steering into the nearest lane that the obstacles leave free
/// and that has deck under it, and stops when there is none.
struct ObstacleRun : Play {
  ObstacleRun(int stage, int map, Options options = {}) : Play(withMap(std::move(options), map)) {
    Store::setInt("diff_paoKu", stage - 1);
    launch("enterGame_kuPao");
  }
  static Options withMap(Options options, int map) {
    options.settings["kuPaoCurMap"] = std::to_string(map);
    return options;
  }

  kuPao_SumControl& rules() { return *newUI_mainUI::game->get<kuPao_SumControl>(); }
  kuPao_player& player() { return *rules().kuPao_Player_1; }
  Vec3 place() { return player().object()->position(); }
  std::string clock() { return rules().remainText->text; }

  void hold(Vec2 direction) {
    if (!std::exchange(holding, true)) {
      down(0, kThumb);
      frames();
    }
    move(0, kThumb + direction * 180.f);
  }
  void letGo() {
    if (std::exchange(holding, false)) up(0);
  }

  /// The colliders that can kill, with how fast they move, in the player's height band. The swinging ones (a
  /// blade, a rolling cog) are watched for longer: once their beat is known, `ahead` holds where they will be.
  std::vector<Seen> look() {
    std::vector<Seen> seen;
    std::map<const Collider*, Bounds> now;
    ahead.clear();
    if (obstacles.empty()) {
      for (const Ref<Collider>& collider : newUI_mainUI::game->getAllBelow<Collider>()) {
        if (collider->object()->tag == "kuPao_obstacle" && !collider->isTrigger) obstacles.push_back(collider);
        if (collider->object()->name == "Deck") decks.push_back(collider->bounds());
      }
    }
    for (const Ref<Collider>& collider : obstacles) {
      if (!collider || !collider->object()->activeInHierarchy()) continue;
      const std::string& name = collider->object()->name;
      const float distance = std::abs(collider->object()->position().z - place().z);
      const bool swings = name == "fuZi" || name == "lun";
      if (swings && distance < kWatched) {
        Beat& beat = beats[collider.get()];
        beat.history.push_back({Time::now(), collider->bounds()});
        while (Time::now() - beat.history.front().first > kRemembered) beat.history.pop_front();
        if (Time::now() - beat.found > 0.25) {
          beat.found = Time::now();
          beat.period = periodOf(beat.history);
        }
        if (beat.period && distance < 200) {
          ahead[collider.get()] = foresee(beat);
          continue;
        }
      }
      if (distance > 200) continue;
      Bounds bounds = collider->bounds();
      if (name.ends_with("_spin")) {
        // A club's arm sweeps a disc about its post.
        const Vec3 post = collider->object()->position();
        bounds = {post - Vec3(9, 0, 9), post + Vec3(9, 6, 9)};
      }
      now[collider.get()] = bounds;
      const auto before = last.find(collider.get());
      const Vec3 velocity =
          before == last.end() ? Vec3(0) : (bounds.center() - before->second.center()) / std::max(Time::delta(), 1e-3f);
      auto& past = swept[collider.get()];
      past.push_back({Time::now(), bounds});
      // A mallet's whole stroke is remembered: the player keeps out of the way of where it comes down.
      const float sweep = name.ends_with("_spin") ? 0
                          : name == "lun"         ? 2 * kSweptSeconds
                          : name == "Head"        ? 4
                                                  : kSweptSeconds;
      while (!past.empty() && past.front().first < Time::now() - sweep) past.pop_front();
      for (const auto& [when, then] : past) {
        // Spikes sink out of the way; a mallet, a blade or a flap high up is on its way down.
        const bool sinks = name.starts_with("dingZi") || name == "Head";
        if (sinks && !harmful(then)) continue;
        seen.push_back({then, velocity});
      }
    }
    last = std::move(now);
    return seen;
  }

  /// Whether a place that an obstacle fills can meet a runner on the track.
  static bool harmful(const Bounds& bounds) { return bounds.max.y >= kTop + 0.3f && bounds.min.y <= kTop + 6; }

  /// What an obstacle did over the last seconds, and the beat it keeps.
  struct Beat {
    std::deque<std::pair<double, Bounds>> history;
    std::optional<double> period;
    double found = -1;
  };

  /// The sample nearest to a moment, when one lies within a frame or so of it.
  static std::optional<Bounds> at(const std::deque<std::pair<double, Bounds>>& history, double when) {
    const auto after = std::ranges::lower_bound(history, when, {}, &std::pair<double, Bounds>::first);
    std::optional<std::pair<double, Bounds>> best;
    if (after != history.end()) best = *after;
    if (after != history.begin() && (!best || when - std::prev(after)->first < best->first - when))
      best = *std::prev(after);
    if (!best || std::abs(best->first - when) > 1.5 / 60) return {};
    return best->second;
  }

  /// The shortest lag over which the last second of motion repeats itself, if it moves and repeats.
  static std::optional<double> periodOf(const std::deque<std::pair<double, Bounds>>& history) {
    constexpr double kWindow = 1;
    if (history.size() < 2) return {};
    const double now = history.back().first;
    float step = 0, low = 1e9f, high = -1e9f;
    std::vector<std::pair<double, Vec3>> recent;
    for (std::size_t i = 0; i < history.size(); ++i) {
      if (history[i].first < now - kWindow) continue;
      const Vec3 c = history[i].second.center();
      if (i > 0) step = std::max(step, glm::distance(c, history[i - 1].second.center()));
      low = std::min({low, c.x, c.y, c.z});
      high = std::max({high, c.x, c.y, c.z});
      recent.push_back({history[i].first, c});
    }
    if (high - low < 0.5f) return {};
    for (double lag = 0.3; lag <= now - history.front().first - kWindow; lag += 1.0 / 60) {
      float worst = 0;
      for (const auto& [when, c] : recent) {
        const std::optional<Bounds> then = at(history, when - lag);
        worst = then ? std::max(worst, glm::distance(c, then->center())) : 1e9f;
        if (worst > 0.3f + 1.5f * step) break;
      }
      if (worst <= 0.3f + 1.5f * step) return lag;
    }
    return {};
  }

  /// For each step down the track, the room that a beating obstacle fills while the runner could be there.
  std::vector<std::optional<Bounds>> foresee(const Beat& beat) {
    std::vector<std::optional<Bounds>> rooms;
    const double now = Time::now(), period = *beat.period;
    for (float dz = -4; dz <= kObstacleLookahead; dz += 2) {
      const double arrives = std::max(0.f, dz) / kSpeed + 0.12;
      std::optional<Bounds> room;
      for (double when = arrives - 0.15; when <= arrives + 0.3; when += 1.0 / 60) {
        const double back = period * std::ceil((when + 1e-3) / period);
        const std::optional<Bounds> then = at(beat.history, now + when - back);
        if (!then || !harmful(*then)) continue;
        if (!room) room = then;
        room->include(then->min);
        room->include(then->max);
      }
      rooms.push_back(room);
    }
    return rooms;
  }

  bool floorAt(float x, float z) {
    return std::ranges::any_of(decks, [&](const Bounds& deck) {
      return deck.size().x > 0.1f && x >= deck.min.x && x <= deck.max.x && z >= deck.min.z && z <= deck.max.z;
    });
  }

  /// Whether a runner at x would meet nothing from here to `ahead` down the track.
  bool clearAt(float x, const std::vector<Seen>& seen, float until) {
    const Vec3 from = place();
    for (const auto& [collider, rooms] : ahead) {
      for (std::size_t i = 0; i < rooms.size() && -4 + 2 * float(i) <= until; ++i) {
        const float z = from.z - (-4 + 2 * float(i)), margin = kBody + 0.9f;
        const std::optional<Bounds>& room = rooms[i];
        if (room && x > room->min.x - margin && x < room->max.x + margin && z > room->min.z - margin &&
            z < room->max.z + margin)
          return false;
      }
    }
    for (const Seen& each : seen) {
      for (float dz = -4; dz <= until; dz += 2) {
        const float z = from.z - dz, seconds = std::max(0.f, dz) / kSpeed + 0.12f;
        // Obstacles turn back at their ends: no guess reaches far.
        Vec3 shift = each.velocity * seconds;
        if (glm::length(shift) > 3) shift = normalized(shift) * 3.f;
        const float margin = kBody + 1.2f + std::min(glm::length(each.velocity) * 0.05f, 1.5f);
        if (x > each.now.min.x + shift.x - margin && x < each.now.max.x + shift.x + margin &&
            z > each.now.min.z + shift.z - margin && z < each.now.max.z + shift.z + margin)
          return false;
      }
    }
    return true;
  }

  bool deckedAt(float x) {
    const Vec3 from = place();
    float until = kFloorLookahead;
    if (ramps.empty()) ramps = findAll("*/turnUpTriger_*");
    for (const Ref<Object>& ramp : ramps) {
      const float dz = from.z - ramp->position().z;
      if (ramp->activeInHierarchy() && dz > -2 && dz < until) until = std::max(dz - 1, 0.f);
    }
    for (float dz = 0; dz <= until; dz += 3) {
      if (!floorAt(x, from.z - dz) || !floorAt(x - kBody, from.z - dz) || !floorAt(x + kBody, from.z - dz))
        return false;
    }
    return true;
  }

  /// One step of the player's choice.
  void steer() {
    const std::vector<Seen> seen = look();
    const Vec3 at = place();
    std::optional<float> best;
    const auto wayClear = [&](float to) {
      for (float x = at.x; std::abs(x - to) > 0.5f; x += to > x ? 0.5f : -0.5f) {
        if (!clearAt(x, seen, 4)) return false;
      }
      return true;
    };
    for (float x = -15.5f; x <= 15.5f; x += 0.5f) {
      if (best && std::abs(x - at.x) >= std::abs(*best - at.x)) continue;
      if (deckedAt(x) && clearAt(x, seen, kObstacleLookahead) && wayClear(x)) best = x;
    }
    if (!best) {
      // Nowhere to go: wait, a little farther back when something is close.
      if (!clearAt(at.x, seen, 12))
        hold({0, -1});
      else
        letGo();
      return frames();
    }
    const float dx = *best - at.x;
    const bool blockedAhead = !clearAt(at.x, seen, 10);
    if (std::abs(dx) < 0.5f)
      hold({0, 1});
    else
      hold({dx > 0 ? -1.f : 1.f, blockedAhead ? 0.f : std::abs(dx) > 4 ? 0.5f : 1.f});
    frames();
  }

  /// Runs until the run is over, the player is dead, or the condition holds.
  void runUntil(const std::function<bool()>& arrived) {
    while (!player().isWin && !player().isDie && !arrived()) {
      if (!rules().isGameing && !rules().isChecingStartTouchState) break;
      if (player().isJumping) {
        look();
        frames();
        continue;
      }
      steer();
    }
  }

  void win() {
    runUntil([] { return false; });
    letGo();
    frames();
    if (!player().isWin) gallery("kuPao-stopped");
    ASSERT_TRUE(player().isWin) << "stopped at " << place().x << ", " << place().z << " with " << clock() << " by "
                                << near();
    ASSERT_TRUE(waitUntil([this] { return bool(find("*/winPanel")); }, 14));
  }

  bool waitFor(const std::string& pattern, float seconds) {
    return waitUntil([&] { return find(pattern) && find(pattern)->activeInHierarchy(); }, seconds);
  }
  void start() {
    hold({0, 1});
    frames(2);
    ASSERT_TRUE(rules().isGameing);
  }
  /// Runs off the side of the track, to the right of the screen.
  void runOffTheSide() {
    hold({0, 1});
    frames();
    hold({1, 0.2f});
    ASSERT_TRUE(waitUntil([this] { return player().isDie; }, 3)) << place().x << " " << place().y << " " << place().z;
    letGo();
  }
  /// Over to the left and straight on into the bed of spikes there, on the first section of maps 1 and 2.
  void runIntoTheSpikes() {
    hold({1, 0});
    ASSERT_TRUE(waitUntil([&] { return place().x < -8; }, 1));
    hold({1, 1});
    frames();
    hold({0, 1});
    ASSERT_TRUE(waitUntil([&] { return player().isDie; }, 6));
    letGo();
  }
  void watchVideo() {
    ASSERT_TRUE(waitFor("*/ReviveUI", 4));
    wait(0.5f);
    tap("*/Btn_Video");
    run("video 1 ok");
    ASSERT_TRUE(waitUntil([this] { return !player().isDie; }, 1));
  }

  /// What lies nearest, to tell what stopped the player.
  std::string near() {
    std::string names;
    for (const Ref<Collider>& collider : obstacles) {
      if (collider && glm::distance(collider->bounds().center(), place()) < 14)
        names += collider->object()->path() + " ";
    }
    return names;
  }

  bool holding = false;
  std::map<const Collider*, Bounds> last;
  std::vector<Ref<Collider>> obstacles;
  std::map<const Collider*, std::deque<std::pair<double, Bounds>>> swept;
  std::map<const Collider*, Beat> beats;
  std::map<const Collider*, std::vector<std::optional<Bounds>>> ahead;
  /// Those shown when the run began.
  std::vector<Bounds> decks;
  std::vector<Ref<Object>> ramps;
};

struct Game {
  int stage, map;
};

struct StageAndMap : testing::TestWithParam<Game> {};

TEST_P(StageAndMap, IsWonByTouchAlone) {
  const auto [stage, map] = GetParam();
  ObstacleRun game(stage, map);
  game.wait(0.5f);
  const int sections = kuPao_SumControl::sectionsOf(stage - 1);
  for (int section = 1; section <= 3; ++section) {
    EXPECT_EQ(bool(game.find(format("*/Map_{}/Level_{}", map, section))), section <= sections);
  }
  EXPECT_EQ(game.find(format("*/Map_{}/Level_{}/FinishPlace", map, sections))->position().z,
            game.find("*/FinishArea")->position().z);
  game.win();
  EXPECT_EQ(Store::getInt("diff_paoKu"), stage % 6);
}

// One, two and three sections on every map.
INSTANTIATE_TEST_SUITE_P(, StageAndMap,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{3, 1}, Game{3, 2}, Game{3, 3},
                                         Game{6, 1}, Game{6, 2}, Game{6, 3}),
                         [](const auto& info) { return format("Stage{}Map{}", info.param.stage, info.param.map); });

// In every look: the start, the course in play, and the dance at the finish.
class ObstacleRunLook : public testing::Test {
 protected:
  explicit ObstacleRunLook(Options options = {}) : game(1, 1, std::move(options)) {}
  ObstacleRun game;
};
using ObstacleRunLooks = InEveryLook<ObstacleRunLook>;
CALM_IN_EVERY_LOOK(ObstacleRunLooks);

TEST_P(ObstacleRunLooks, StartsAtTheFirstTouchAndEndsWithADance) {
  game.wait(1);
  gallery("kuPao-start");
  EXPECT_TRUE(game.find("*/kuPao_startUI"));
  EXPECT_EQ(game.clock(), "01:47");
  game.wait(1);
  EXPECT_EQ(game.clock(), "01:47") << "the clock waits for the first touch";
  game.start();
  game.wait(1.2f);
  EXPECT_FALSE(game.find("*/kuPao_startUI"));
  EXPECT_TRUE(game.find("*/kuPao_gameUI"));
  const auto gaining = [&] {
    return std::ranges::count_if(game.rules().ais, [](const Ref<Object>& slot) {
      return slot->get<kuPao_ai>()->ai_State == ai_state::gamaing_randMove;
    });
  };
  EXPECT_GT(gaining(), 10) << "a second after the touch the others drift";
  game.runUntil([&] { return game.place().z < -2060; });
  gallery("kuPao-play");
  game.win();
  gallery("kuPao-end");
}

TEST(ObstacleRun, ThreeGamesInARowPlayTheThreeMapsInTurn) {
  ObstacleRun game(1, 1);
  game.start();
  game.runOffTheSide();
  // The switch only forces the first; the maps go on in turn from it.
  SquidSwitches::kuPaoCurMap = -1;
  for (int map : {2, 3, 1}) {
    ASSERT_TRUE(game.waitFor("*/ReviveUI", 4));
    game.wait(0.5f);
    game.tap("*/Btn_no");
    ASSERT_TRUE(game.waitFor("*/failPanel", 2));
    game.wait(1);
    game.tap("*/failPanel/Btn_Continue");
    ASSERT_TRUE(game.waitUntil([] { return bool(newUI_mainUI::game); }, 4));
    game.wait(0.5f);
    EXPECT_EQ(game.rules().curruntMap, map);
    EXPECT_TRUE(game.find(format("*/Map_{}/Level_1", map)));
    game.start();
    game.runOffTheSide();
  }
}

TEST(ObstacleRun, AnObstacleKillsAndTheReviveGoesBackToTheNearerPointBehind) {
  ObstacleRun game(1, 2);
  game.start();
  game.runIntoTheSpikes();
  const Vec3 at = game.place();
  EXPECT_FALSE(game.rules().isGameing);
  const std::string stopped = game.clock();
  game.wait(2.5f);
  EXPECT_EQ(game.clock(), stopped) << "the clock stands while the player lies there";
  EXPECT_FALSE(game.find("*/ReviveUI"));
  game.watchVideo();
  std::vector<Ref<Object>> points = game.rules().mapPoints();
  std::ranges::sort(points, {}, [&](const Ref<Object>& point) { return glm::distance(point->position(), at); });
  const Vec3 back = points[0]->position().z > points[1]->position().z ? points[0]->position() : points[1]->position();
  EXPECT_THAT(game.place(), IsNear(back, 0.5f));
  EXPECT_GT(game.place().z, at.z);
  EXPECT_TRUE(game.rules().isGameing);
  game.win();
}

TEST(ObstacleRun, AFallIntoTheLavaOffersTheReviveAndGivingUpLoses) {
  ObstacleRun game(2, 1);
  game.start();
  game.runOffTheSide();
  EXPECT_EQ(game.rules().fuHuoPoint, game.rules().fuHuoPoints_fall.at(0));
  ASSERT_TRUE(game.waitFor("*/ReviveUI", 4));
  game.wait(0.5f);
  game.tap("*/Btn_no");
  EXPECT_TRUE(game.waitFor("*/failPanel", 2));
  EXPECT_EQ(Store::getInt("diff_paoKu"), 1);
}

TEST(ObstacleRun, ADeathWithThreeSecondsLeftAndTheTimeOutOfferNoRevive) {
  ObstacleRun game(1, 2);
  game.start();
  game.letGo();
  game.wait(2);
  ASSERT_FALSE(game.player().isDie) << game.place().x << " " << game.place().y << " " << game.place().z;
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().remainTime <= 3; }, 110));
  game.runOffTheSide();
  EXPECT_TRUE(game.waitFor("*/failPanel", 4));
  EXPECT_FALSE(game.find("*/ReviveUI"));
}

TEST(ObstacleRun, TheClockRunningOutLosesWithoutRevive) {
  ObstacleRun game(6, 3);
  EXPECT_EQ(game.clock(), "01:35");
  game.start();
  game.letGo();
  ASSERT_TRUE(game.waitUntil([&] { return !game.rules().isGameing; }, 96));
  EXPECT_EQ(game.clock(), "00:00");
  EXPECT_TRUE(game.waitFor("*/failPanel", 1));
  EXPECT_FALSE(game.find("*/ReviveUI"));
}

// Lava with a rock just under its surface: the one falling player meets the lava and then the rock. One death takes
// one decision; a second would open the revive panel again after the revive.
TEST(ObstacleRun, AFallThatMeetsLavaAndThenStoneTakesOneDecision) {
  ObstacleRun game(3, 1);
  const Ref<Object> rock = game.find("*/Map_1/Level_2/Below/ground_stone");
  const Ref<Object> lava = game.find("*/Map_1/Level_1/Below/ground_yanJiang_triger");
  // The rock's top, 42 under the track, comes up to the middle of the lava.
  rock->setPosition({lava->position().x, lava->position().y, game.place().z});
  rock->setLocalScale({4, 1, 1});
  game.start();
  game.runOffTheSide();
  ASSERT_TRUE(game.waitUntil([&] { return game.player().xueObj->activeSelf(); }, 3)) << "the rock was never met";
  EXPECT_FALSE(game.player().m_Animator->enabled());
  game.watchVideo();
  game.wait(4);
  EXPECT_FALSE(game.find("*/ReviveUI"));
  EXPECT_FALSE(game.find("*/failPanel"));
  EXPECT_TRUE(game.rules().isGameing);
}

// A template with fewer runner slots than the stage's finishers and doomed jumpers: two are still left to fall while
// there are two, and the others finish.
struct Slots {
  int slots, finishers, doomed;
};
struct TooFewSlots : testing::TestWithParam<Slots> {};

TEST_P(TooFewSlots, LeaveTwoToFallAndTheRestFinish) {
  const auto [slots, finishers, doomed] = GetParam();
  Fixture scene;
  // Stage 1 marks 8 to 10 finishers.
  Store::setInt("diff_paoKu", 0);
  const Ref<Object> root = scene.spawn("squid_assetbundle/Games/squid_enterGame_kuPao");
  kuPao_SumControl& rules = *root->get<kuPao_SumControl>();
  for (std::size_t i = std::size_t(slots); i < rules.ais.size(); ++i) rules.ais[i]->destroy();
  rules.ais.resize(std::size_t(slots));
  scene.frames(2);
  const auto marked = [&](bool kuPao_ai::*mark) {
    return std::ranges::count_if(rules.ais,
                                 [&](const Ref<Object>& slot) { return slot->get<kuPao_ai>().get()->*mark; });
  };
  EXPECT_EQ(rules.winAiNum, finishers);
  EXPECT_EQ(marked(&kuPao_ai::isWiner), finishers);
  EXPECT_EQ(marked(&kuPao_ai::isFirstJumpDie), doomed);
}

INSTANTIATE_TEST_SUITE_P(, TooFewSlots, testing::Values(Slots{3, 1, 2}, Slots{1, 0, 1}, Slots{0, 0, 0}),
                         [](const auto& info) { return format("Of{}", info.param.slots); });

// A template with fewer win points than runners: the runners that find no free place cheer where they stop.
TEST(ObstacleRun, RunnersBeyondTheWinPointsCheerWhereTheyStop) {
  ObstacleRun game(1, 3);
  game.rules().winPoints.resize(2);
  // The finish just ahead of the crowd, so that they all cross it in the dash.
  game.find("*/FinishArea")->setPosition({0, kTop, -1790});
  game.start();
  game.letGo();
  game.wait(6);
  int cheering = 0, placed = 0;
  for (const Ref<Object>& slot : game.rules().ais) {
    const kuPao_ai& runner = *slot->get<kuPao_ai>();
    if (runner.ai_State != ai_state::goWin) continue;
    const bool atAPoint = std::ranges::any_of(game.rules().winPoints, [&](const Ref<Object>& point) {
      return glm::distance(point->position(), slot->position()) < 0.5f;
    });
    placed += atAPoint;
    cheering += !atAPoint && runner.animator->state().starts_with("happy_");
  }
  EXPECT_EQ(placed, 2);
  EXPECT_GT(cheering, 8);
}

// A death whose revive point is missing puts the runner back at the start; an obstacle death on a map with a single
// revive point puts it there.
struct MissingPoint {
  const char* name;
  bool onAnObstacle;
  int pointsLeft;
};
struct RevivePoints : testing::TestWithParam<MissingPoint> {};

TEST_P(RevivePoints, FallBackToTheStartOrTheOnePointLeft) {
  const MissingPoint& row = GetParam();
  ObstacleRun game(1, 2);
  std::vector<Ref<Object>>& points = row.onAnObstacle ? game.rules().fuHuoPoints_map2 : game.rules().fuHuoPoints_fall;
  points.erase(points.begin(), points.end() - row.pointsLeft);
  const Ref<Object> expected = row.pointsLeft ? points.front() : game.rules().startPoint;
  game.start();
  row.onAnObstacle ? game.runIntoTheSpikes() : game.runOffTheSide();
  EXPECT_EQ(game.rules().fuHuoPoint, row.pointsLeft ? expected : Ref<Object>());
  game.watchVideo();
  EXPECT_THAT(game.place(), IsNear(expected->position(), 0.5f));
  EXPECT_TRUE(game.rules().isGameing);
}

INSTANTIATE_TEST_SUITE_P(, RevivePoints,
                         testing::Values(MissingPoint{"AFallWithoutItsPoint", false, 0},
                                         MissingPoint{"AnObstacleWithoutPoints", true, 0},
                                         MissingPoint{"AnObstacleWithOnePoint", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A model that lacks a pose stands in "idle_1"; one without any poses keeps still, and what waits for the end of the
// pose (the win report waits for the dance) still comes.
struct Poses {
  const char* name;
  bool player, noPoses;
};
struct MissingPoses : testing::TestWithParam<Poses> {};

TEST_P(MissingPoses, FallBackToIdleOrStandStill) {
  const Poses& row = GetParam();
  Fixture scene;
  const Ref<Object> runner =
      scene.spawn(row.player ? R"({"name": "Runner", "kuPao_player": {}})" : R"({"name": "Runner", "kuPao_ai": {}})");
  const Ref<Object> figure = scene.spawn("squid_assetbundle/PlayerAndAIs/PAA_8");
  const Ref<Animator> animator = figure->get<Animator>();
  ASSERT_TRUE(animator->hasState("idle_1"));
  animator->play("Running");
  if (row.noPoses) animator->clips = {};
  bool ended = false;
  if (row.player) {
    kuPao_player& player = *runner->get<kuPao_player>();
    player.m_Animator = animator;
    EXPECT_EQ(player.onPlayAnimation("Gangnam Style (missing)", [&] { ended = true; }) > 0, !row.noPoses);
    scene.wait(3);
    EXPECT_TRUE(ended);
  } else {
    kuPao_ai& ai = *runner->get<kuPao_ai>();
    ai.animator = animator;
    ai.play("happy_cheering (missing)");
    scene.frames(2);
  }
  if (!row.noPoses) {
    EXPECT_EQ(animator->state(), "idle_1");
  }
}

INSTANTIATE_TEST_SUITE_P(, MissingPoses,
                         testing::Values(Poses{"PlayerLacksAPose", true, false}, Poses{"PlayerHasNoPoses", true, true},
                                         Poses{"RunnerLacksAPose", false, false},
                                         Poses{"RunnerHasNoPoses", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calm
