#pragma once

#include "driver/Looks.h"

namespace calm {

/// The fixture of a play test that needs nothing but the game: `InEveryLook<PlayTest>`.
class PlayTest : public testing::Test {
 protected:
  explicit PlayTest(Options options = {}) : game(std::move(options)) {}

  Play game;
};

}  // namespace calm
