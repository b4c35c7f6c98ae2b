#include "driver/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Text.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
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

  /// The colliders that can kill, with how fast they move, in the player's height band.
  std::vector<Seen> look() {
    std::vector<Seen> seen;
    std::map<const Collider*, Bounds> now;
    if (obstacles.empty()) {
      for (const Ref<Collider>& collider : newUI_mainUI::game->getAllBelow<Collider>()) {
        if (collider->object()->tag == "kuPao_obstacle" && !collider->isTrigger) obstacles.push_back(collider);
        if (collider->object()->name == "Deck") decks.push_back(collider->bounds());
      }
    }
    for (const Ref<Collider>& collider : obstacles) {
      if (!collider || !collider->object()->activeInHierarchy() || std::abs(collider->object()->position().z - place().z) > 60) continue;
      const Bounds bounds = collider->bounds();
      now[collider.get()] = bounds;
      if (bounds.max.y < kTop + 0.3f || bounds.min.y > kTop + 6) continue;
      const auto before = last.find(collider.get());
      const Vec3 velocity =
          before == last.end() ? Vec3(0) : (bounds.center() - before->second.center()) / std::max(Time::delta(), 1e-3f);
      seen.push_back({bounds, velocity});
    }
    last = std::move(now);
    return seen;
  }

  bool floorAt(float x, float z) {
    return std::ranges::any_of(decks, [&](const Bounds& deck) {
      return deck.size().x > 0.1f && x >= deck.min.x && x <= deck.max.x && z >= deck.min.z && z <= deck.max.z;
    });
  }

  /// Whether a runner at x would meet nothing from here to `ahead` down the track.
  bool clearAt(float x, const std::vector<Seen>& seen, float ahead) {
    const Vec3 from = place();
    for (const Seen& each : seen) {
      for (float dz = -4; dz <= ahead; dz += 2) {
        const float z = from.z - dz, seconds = std::max(0.f, dz) / kSpeed + 0.12f;
        const Vec3 shift = each.velocity * seconds;
        const float margin = kBody + 1.2f + glm::length(each.velocity) * 0.08f;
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
      if (!floorAt(x, from.z - dz) || !floorAt(x - kBody, from.z - dz) || !floorAt(x + kBody, from.z - dz)) return false;
    }
    return true;
  }

  /// One step of the player's choice.
  void steer() {
    const std::vector<Seen> seen = look();
    const Vec3 at = place();
    std::optional<float> best;
    for (float x = -15.5f; x <= 15.5f; x += 0.5f) {
      if (!deckedAt(x) || !clearAt(x, seen, std::abs(x - at.x) < 1 ? kObstacleLookahead : 8)) continue;
      if (!best || std::abs(x - at.x) < std::abs(*best - at.x)) best = x;
    }
    if (!best) {
      // Nowhere to go: wait where it is safe.
      letGo();
      return frames();
    }
    const float dx = *best - at.x;
    const bool blockedAhead = !clearAt(at.x, seen, 10);
    if (std::abs(dx) < 0.5f) hold({0, 1});
    else hold({dx > 0 ? -1.f : 1.f, blockedAhead ? 0.f : std::abs(dx) > 4 ? 0.5f : 1.f});
    frames();
  }

  /// Runs until the run is over, the player is dead, or the condition holds.
  void runUntil(const std::function<bool()>& arrived) {
    while (!player().isWin && !player().isDie && !arrived()) {
      if (!rules().isGameing && !rules().isChecingStartTouchState) break;
      if (player().isJumping) {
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
    ASSERT_TRUE(player().isWin) << "stopped at " << place().x << ", " << place().z << " with " << clock();
    ASSERT_TRUE(waitUntil([this] { return bool(find("*/winPanel")); }, 14));
  }

  bool holding = false;
  std::map<const Collider*, Bounds> last;
  std::vector<Ref<Collider>> obstacles;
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

INSTANTIATE_TEST_SUITE_P(, StageAndMap,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{3, 1}, Game{3, 2}, Game{3, 3},
                                         Game{6, 1}, Game{6, 2}, Game{6, 3}),
                         [](const auto& info) { return format("Stage{}Map{}", info.param.stage, info.param.map); });

}  // namespace
}  // namespace calm
