#pragma once

#include "driver/Looks.h"

namespace calm {

/// The fixture of a play test that needs nothing but the game: `InEveryLook<PlayTest>`.
class PlayTest : public testing::Test {
 protected:
  explicit PlayTest(Options options = {}) : game(std::move(options)) {}

  Play game;
};

/// The fixture of a play test that begins in one game, launched from its icon and given a moment to settle:
///   class Scale : public GameTest {
///    protected:
///     explicit Scale(Options options = {}) : GameTest("enterGame_yaCheng", std::move(options)) {}
///   };
class GameTest : public testing::Test {
 protected:
  GameTest(const std::string& key, Options options, float settleSeconds = 1) : game(std::move(options)) {
    game.launch(key);
    game.wait(settleSeconds);
  }

  float bar() { return game.state()["bar"].asFloat(); }
  bool popup() { return game.state()["popup"].asBool(); }
  /// How many of the clips started since the last look begin with `prefix`.
  int started(std::string_view prefix) {
    const Json heard = game.run("sounds");
    int count = 0;
    for (const Json& clip : heard["clips"].items()) count += clip.asText().starts_with(prefix);
    return count;
  }

  Play game;
};

}  // namespace calm
