/*
 * Checks the faders, the daily item and the older loading screens in a running engine. The first
 * three tests spawn small templates in a Fixture, let time pass or call a method, and then look at
 * objects or at the drawn picture. The last one plays the whole game with the older menu switched
 * on.
 */
#include "engine/ui/Canvas.h"
#include "shell/ShellTesting.h"
#include "shell/legacy/Faders.h"
#include "shell/legacy/OlderScreens.h"

namespace calm {
namespace {

TEST(LegacyScreens, TheBootFaderLoadsMainAndFadesAway) {
  Fixture run;
  const Ref<Object> fader = run.spawn(R"({"UiGroup": {}, "scale": 0, "Fader": {"fader": ".", "faderGroup": "."}})");
  run.wait(0.75f);
  EXPECT_TRUE(Scene::find("Arrived"));
  EXPECT_EQ(fader->localScale(), Vec3(1));
  // At the default `velocita` of 1, 0.75 seconds leave 1 - 0.75 = 0.25. The next wait passes one
  // second, when the screen turns itself off.
  EXPECT_NEAR(fader->get<UiGroup>()->alpha, 0.25, 0.04);
  run.wait(0.35f);
  EXPECT_FALSE(fader->activeSelf());
}

TEST(LegacyScreens, TheSceneFaderDarkensTheWholePicture) {
  Fixture run;
  run.spawn(R"({"Camera": {"background": "#ffffff"}})");
  GUISceneFader::FadeOut(0.2f, 0.75f);
  run.wait(0.3f);
  // Black at alpha 0.75 over white leaves a quarter of 255, about 64. The wait is longer than the
  // fade, so the final colour is what gets measured.
  EXPECT_NEAR(run.picture().at(0, 0).r, 64, 2);
  GUISceneFader::FadeIn(0.2f);
  run.wait(0.3f);
  EXPECT_EQ(run.picture().at(0, 0).r, 255);
}

TEST(LegacyScreens, ADailyItemShowsItsPartsByDay) {
  Fixture run;
  const Ref<Object> day = run.spawn(R"({
    "DailyItem": {"item": "i", "day": "d", "today": "t", "checkIcon": "k", "curtain": "c", "rewardBox": "b", "rewardList": "l"},
    "children": [{"name": "i"}, {"name": "d"}, {"name": "t"}, {"name": "k"}, {"name": "c"}, {"name": "b"}, {"name": "l"}]})");
  // Each letter is a visible part, in the order of the children. Day 1 still shows its item, while
  // from day 2 on only the day and the reward box remain.
  for (const auto& [i, expected] : {std::pair(-3, "idkcl"), {0, "itl"}, {1, "idl"}, {5, "db"}}) {
    day->get<DailyItem>()->SetUI(i);
    std::string shown;
    for (const Ref<Object>& part : day->children()) shown += part->activeSelf() ? part->name : "";
    EXPECT_EQ(shown, expected);
  }
}

TEST(LegacyScreens, ALoadingScreenShowsItsLockAndLeadsBack) {
  Play game({.settings = {{"isNewUI", "false"}}});
  game.keys();
  // This has to put the game into the stage AllVedioLock, or neither lock would show. Mode 2 is
  // then unlocked by itself, so only mode 1 keeps its lock.
  MyGameManager::instance->maxPlaySortLevel = 0;
  MyGameManager::storeUnlock("2");
  instantiate(Template::fromJson(Json::parse(R"({"name": "Screen", "Canvas": {"sortingOrder": 500}, "children": [
    {"name": "Mode_1_a", "LoadingHaap": {"vedioIcon": "Lock"}, "children": [{"name": "Lock"}]},
    {"name": "Mode_2_b", "LoadingHaap": {"vedioIcon": "Lock"}, "children": [{"name": "Lock"}]},
    {"name": "Back", "size": 200, "Image": {"hittable": true}, "Button": {}, "Loading_Main": {"btn": "."}}]})")));
  game.frames();
  EXPECT_TRUE(game.find("*/Mode_1_a/Lock") && !game.find("*/Mode_2_b/Lock"));
  game.tap("/Screen*/Back");
  game.wait(0.5f);
  EXPECT_EQ(Scene::name(), "Main_OldUI");
  EXPECT_TRUE(game.state()["menu"].asBool());
  EXPECT_FALSE(Audio::paused());
}

}  // namespace
}  // namespace calm
