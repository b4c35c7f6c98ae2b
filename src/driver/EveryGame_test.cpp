#include "driver/Testing.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"
#include "platform/QxTimer.h"
#include "shell/ShellTesting.h"

#include <filesystem>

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

/// The menu's keys in its order, as the bake wrote them: the menu's list of names, and the registry that names them.
std::vector<std::string> bakedKeys() {
  const std::string baked = executableFolder() + "/resources/";
  const Json order = Json::tryParse(readFile(baked + "jieYaGameIndexAndLock.json").value_or("")).value_or(Json());
  const Json registry = Json::tryParse(readFile(baked + "registry.json").value_or("")).value_or(Json());
  std::vector<std::string> keys;
  for (const Json& model : order["models"].isArray() ? order["models"].items() : Json::Array()) {
    for (const auto& [key, game] : registry.isObject() ? registry.members() : Json::Members()) {
      if (game["name"] == model["key"]) keys.push_back(key);
    }
  }
  return keys;
}

/// One game in one look of the box.
struct Case {
  std::string key, look;
  Options options;
};

/// The toys that the older menu offers, as the bake stored them.
std::vector<std::string> olderToys() {
  std::vector<std::string> keys;
  std::error_code noFolder;
  for (const auto& file : std::filesystem::directory_iterator(executableFolder() + "/resources/Games", noFolder)) {
    const std::string name = file.path().stem();
    if (name.starts_with("enterGame_") && file.path().extension() == ".template") keys.push_back(name);
  }
  std::ranges::sort(keys);
  return keys;
}

std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const std::string& key : bakedKeys()) {
    cases.push_back({key, "en", {.language = "en", .seed = 1}});
    cases.push_back({key, "zh", {.language = "zh", .screen = {1080, 2400}, .seed = 2}});
  }
  cases.push_back({OlderToyBox::kToy, "olderMenu", {.seed = 3, .settings = {{"isNewUI", "false"}}}});
  for (const std::string& key : olderToys())
    cases.push_back({key, "older", {.seed = 4, .settings = {{"isNewUI", "false"}}}});
  return cases;
}

/// One process for each case, so that CTest runs them side by side and `ctest -R enterGame_paoMo` runs one game.
class EveryGame : public testing::TestWithParam<Case> {
 protected:
  /// The older menu is also tried with the fixture toy alone, which bends gravity as toys do.
  Options options() {
    const bool isOlderMenu = GetParam().look == "olderMenu";
    return isOlderMenu ? olderToys_.emplace().options(GetParam().options) : GetParam().options;
  }

 private:
  std::optional<OlderToyBox> olderToys_;
};

TEST(EveryGameList, IsTheMenu) {
  Play game;
  EXPECT_EQ(game.keys(), bakedKeys());
}

TEST_P(EveryGame, SurvivesRandomTouchingAndLeavesNothingBehind) {
  const std::string& key = GetParam().key;
  Play game(options());
  Log::setPrintedLevel(Log::Level::Warning);
  ASSERT_THAT(game.keys(), testing::Contains(key));
  QxTimer::SetTimeout(0, [] {});  // the timer service makes its object at first use, and keeps it
  game.wait(kSettleSeconds);
  std::string clean = traces().dump();

  Random dice(*GetParam().options.seed);
  // Home comes in the first moments, in mid-play, and after a round may have ended.
  for (const float longest : {0.5f, 8.f, 40.f}) {
    const float seconds = dice.range(longest / 4, longest);
    Audio::takePeak();
    game.launch(key);
    game.monkey(seconds);
    // However busy the moment, the mix stays under -3 dBFS.
    EXPECT_LT(20 * std::log10(Audio::takePeak()), -3) << "after " << seconds << " s";
    game.home();
    game.wait(kSettleSeconds);
    const std::string found = traces().dump();
    EXPECT_EQ(found, std::exchange(clean, found)) << "left after " << seconds << " s";
    EXPECT_EQ(errorCount(), 0) << "after " << seconds << " s";
  }
}

TEST_P(EveryGame, PlaysTheSameInputTheSameWay) {
  constexpr float kPlaySeconds = 12;
  const TemporaryFolder answers;
  const Options played = options();
  std::vector<std::string> hashes;
  for (const char* run : {"first", "second"}) {
    const std::string answer = answers.path + "/" + run;
    inEarlierRun(played, [&](Play& game) {
      game.launch(GetParam().key);
      game.monkey(kPlaySeconds);
      writeFile(answer, game.hash());
    });
    hashes.push_back(readFile(answer).value_or(""));
  }
  ASSERT_NE(hashes[0], "");
  EXPECT_EQ(hashes[0], hashes[1]) << "two runs with the same seed and input differ";
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(everyCase()), [](const auto& run) {
  return run.param.look == "olderMenu" ? run.param.look : run.param.key + "_" + run.param.look;
});

}  // namespace
}  // namespace calm
