#include "driver/Looks.h"
#include "shell/MyGameManager.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/OldRunStand.h"
#include "squid/oldRun/RunningMan.h"

namespace calm {
namespace {

/// One of the older run's games on a stage of its own, in the language of the look.
struct OldRunGame {
  explicit OldRunGame(Options options = {}) : game(prepared(std::move(options))) {}

  static Options prepared(Options options) {
    MyGameManager::language = options.language.starts_with("zh") ? Language::Chinese : Language::English;
    return options;
  }

  Ref<Object> open(const std::string& name) {
    root = game.spawn("oldRun-fixtures/" + name);
    game.frames(2);
    return root;
  }
  OldRunStand& stand() { return *game.findAll("*Stand*").at(0)->get<OldRunStand>(); }

  Fixture game;
  Ref<Object> root;
};

struct Marbles : OldRunGame {
  using OldRunGame::OldRunGame;

  LevelFour& level() { return *LevelFour::instance; }

  void start() {
    open("marbles");
    game.tap("*/Go");
    ASSERT_TRUE(game.waitUntil([&] { return level().IsStartGame; }, 2)) << "the start button did nothing";
  }

  /// A flick from the lower middle of the screen, by `pixels` along `direction`.
  void flick(Vec2 direction, float pixels, float seconds = 0.15f) {
    const int left = level().ball_count;
    const Vec2 from{540, 420};
    game.drag(from, from + glm::normalize(direction) * pixels, seconds);
    game.frames(2);
    ASSERT_EQ(level().ball_count, left - 1) << "the flick threw nothing";
    ASSERT_TRUE(game.waitUntil([&] { return level().select_ball || level().ball_count == 0; }, 8));
  }
};

TEST(OldRunMarbles, Probe) {
  Marbles marbles;
  marbles.start();
  marbles.game.gallery("marbles-start");
  marbles.flick({0, 1}, 330);
  marbles.game.gallery("marbles-play");
  std::printf("after one: %d-%d\n", marbles.level().gbc->player_score, marbles.level().gbc->enemy_score);
  for (int i = 0; i < 4; ++i) marbles.flick({0, 1}, 300 + 30 * i);
  std::printf("after five: %d-%d\n", marbles.level().gbc->player_score, marbles.level().gbc->enemy_score);
  ASSERT_TRUE(marbles.game.waitUntil([&] { return marbles.stand().reportedGold >= 0; }, 12));
  marbles.game.wait(1);
  marbles.game.gallery("marbles-end");
}

struct Runner : OldRunGame {
  using OldRunGame::OldRunGame;

  Player& runner() { return *Player::Instance; }

  void start() {
    open("runner");
    game.tap(Vec2{540, 900});
    game.frames(2);
    game.tap(Vec2{540, 900});
    ASSERT_TRUE(game.waitUntil([&] { return runner().isRunning; }, 1)) << "the run did not start";
  }

  /// Holds a finger down and slides it to keep the runner near `x`, until it reaches the ring.
  void runTo(float x) {
    game.down(1, {540, 800});
    float finger = 540;
    const bool arrived = game.waitUntil(
        [&] {
          const float at = runner().object()->position().x;
          if (std::abs(at - x) > 0.5f) {
            finger += at < x ? 12 : -12;
            game.move(1, {finger, 800});
          }
          return !runner().isRunning;
        },
        60);
    game.up(1);
    ASSERT_TRUE(arrived) << "the runner never reached the ring";
  }
};

TEST(OldRunRunner, Probe) {
  Runner run;
  run.start();
  run.game.gallery("runner-start");
  run.game.wait(4);
  run.game.gallery("runner-play");
  run.runTo(0);
  std::printf("health at the ring %d of %d\n", run.runner().curHp, RunningMan::minHealth);
  run.game.wait(2.5f);
  run.game.gallery("runner-fight");
  for (int i = 0; i < 60 && run.stand().reportedGold < 0; ++i) {
    run.game.tap(Vec2{540, 900});
    run.game.wait(0.25f);
  }
  run.game.wait(4);
  std::printf("won %d gold %d\n", run.stand().won, run.stand().reportedGold);
  run.game.gallery("runner-end");
}

}  // namespace
}  // namespace calm
