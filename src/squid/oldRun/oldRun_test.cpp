#include "driver/Looks.h"
#include "shell/MyGameManager.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/OldRunStand.h"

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

}  // namespace
}  // namespace calm
