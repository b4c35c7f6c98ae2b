#include "driver/Testing.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"
#include "platform/QxTimer.h"
#include "shell/ShellTesting.h"

namespace calm {
namespace {

/// Long enough for the Home button's click, the menu's own entrance and an unlock's toast to end.
constexpr float kSettleSeconds = 3.5f;

/// All that a game could leave behind.
Json traces() {
  const auto parts = [](PhysicsCounts counts) { return Json::array({counts.bodies, counts.colliders, counts.joints}); };
  return Json::object({{"objects", Scene::objectCount()},
                       {"tweens", tweenCount()},
                       {"physics", parts(Physics::counts())},
                       {"physics2d", parts(Physics2D::counts())},
                       {"sounds", Codec<std::vector<std::string>>::write(Audio::playing())},
                       {"gravity", Codec<Vec4>::write({Vec2(Physics::gravity()), Physics2D::gravity()})},
                       {"timeScale", Time::scale()},
                       {"multiTouch", Input::multiTouch()},
                       {"errors", errorCount()}});
}

class EveryGame : public testing::TestWithParam<Options> {};

TEST_P(EveryGame, SurvivesRandomTouchingAndLeavesNothingBehind) {
  // The box ships no toy for the older menu, so that menu gets the fixture toy, which bends gravity as toys do.
  std::optional<OlderToyBox> olderToys;
  const bool isOlderMenu = GetParam().settings.contains("isNewUI");
  Play game(isOlderMenu ? olderToys.emplace().options(GetParam()) : GetParam());
  Log::setPrintedLevel(Log::Level::Warning);
  const std::vector<std::string> keys = game.keys();
  ASSERT_FALSE(keys.empty());
  QxTimer::SetTimeout(0, [] {});  // the timer service makes its object at first use, and keeps it
  game.wait(kSettleSeconds);
  std::string clean = traces().dump();

  Random dice(*GetParam().seed);
  for (const std::string& key : keys) {
    // Home comes in the first moments, in mid-play, and after a round may have ended.
    for (const float longest : {0.5f, 8.f, 40.f}) {
      const float seconds = dice.range(longest / 4, longest);
      Audio::takePeak();
      game.launch(key);
      game.monkey(seconds);
      // However busy the moment, the mix stays under -3 dBFS.
      EXPECT_LT(20 * std::log10(Audio::takePeak()), -3) << key << ", after " << seconds << " s";
      game.home();
      game.wait(kSettleSeconds);
      const std::string found = traces().dump();
      EXPECT_EQ(found, std::exchange(clean, found)) << key << ", left after " << seconds << " s";
      EXPECT_EQ(errorCount(), 0) << key << ", after " << seconds << " s";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame,
                         testing::Values(Options{.language = "en", .seed = 1},
                                         Options{.language = "zh", .screen = {1080, 2400}, .seed = 2},
                                         Options{.seed = 3, .settings = {{"isNewUI", "false"}}}),
                         [](const auto& run) { return run.param.settings.empty() ? run.param.language : "olderMenu"; });

}  // namespace
}  // namespace calm
