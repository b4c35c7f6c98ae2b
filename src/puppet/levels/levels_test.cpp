#include "driver/Looks.h"
#include "engine/assets/Resources.h"
#include "puppet/levels/PuppetLevelTesting.h"

// What every built level must do, each as its own folder says it is played.
namespace calm {
namespace {

constexpr int kHandMadeLevels = 42;

class PuppetLevel : public PuppetLevelPlay, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, PuppetLevel, testing::ValuesIn(PuppetLevelCase::numbers()),
                         testing::PrintToStringParamName());

TEST_P(PuppetLevel, IsWonByTouchesAndLeadsOn) {
  const int number = GetParam();
  // The first level's shots are the ones that the box's contact sheet shows.
  const auto shot = [number](const std::string& when) {
    return number == 1 ? "puppet-" + when : format("puppet-{}-{}", number, when);
  };
  start(number);
  ASSERT_EQ(level()->currentLevel, number);
  EXPECT_EQ(game.find("*/LevelText")->get<Text>()->text, format("Lv {}", number));
  EXPECT_EQ(bool(game.find("*/TipPanel")), number == 1);
  game.gallery(shot("start"));

  play();
  EXPECT_FALSE(game.find("*/TipPanel"));
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 15));
  // A scene may hide what is left of the puppet, as level 41's machine does; it has taken the paint all the same.
  const Ref<Object> head = part("render/head") ? part("render/head") : game.findAll("*/gameSapce/*/render/head").at(0);
  EXPECT_EQ(head->get<MeshRenderer>()->material, level()->breakMaterial);
  game.wait(0.3f);
  game.gallery(format("puppet-{}-broken", number));
  // The result comes a few seconds after the break, not at once.
  EXPECT_FALSE(showsResult());
  ASSERT_TRUE(game.waitUntil([] { return showsResult(); }, 6.5f));
  game.wait(0.5f);
  EXPECT_FALSE(level());
  game.gallery(shot("end"));

  Log::take();
  game.tap("*Continue*");
  EXPECT_EQ(storedLevel(), number + 1);
  const bool nextStage = MyGameManager::puppetStageOf(number + 1) != MyGameManager::puppetStageOf(number);
  // A new stage is a template of its own, which loads a moment later.
  if (nextStage) game.wait(2);
  // After the hand-made levels the campaign goes on with them in a shuffled order.
  const int next = MyGameManager::GetMuOuRenTurnLevelNum(number + 1);
  if (PuppetLevelCase::all().contains(next)) {
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->currentLevel, next);
  } else {
    // The next level is not built: the game goes back to the menu.
    EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr(format("There is no puppet level {}", next))));
    if (nextStage) game.wait(1);
    EXPECT_FALSE(level());
    EXPECT_TRUE(MyGameManager::GetMyGameManager()->newUI_MainUI_1->object()->activeInHierarchy());
  }
}

// Waiting wins nothing; a puppet that nothing moves keeps standing where it stood.
TEST_P(PuppetLevel, IsNotWonByWaiting) {
  const PuppetLevelCase& given = PuppetLevelCase::of(GetParam());
  if (given.isWonByWaiting) GTEST_SKIP() << "it plays itself to its end";
  start(GetParam());
  // Shown or not: level 39 hides its puppet until two of its cups are lifted.
  const Ref<Object> puppetHead = game.findAll("*/gameSapce/*/Bip001 Head").at(0);
  const Vec3 head = puppetHead->position();
  game.wait(40);
  ASSERT_TRUE(level());
  EXPECT_FALSE(level()->isOver);
  if (!given.movesByItself) {
    EXPECT_THAT(puppetHead->position(), IsNear(head, 1.5f));
  }
}

// Random touching and Home, early, midway and late, leave what was there before.
TEST_P(PuppetLevel, LeavesNothingBehindWhenLeft) {
  const auto traces = [&] {
    Json found = game.state();
    found.set("sounds", Codec<std::vector<std::string>>::write(Audio::playing()));
    const PhysicsCounts physics = Physics::counts();
    return Json::object({{"objects", found["objects"]},
                         {"tweens", found["tweens"]},
                         {"errors", found["errors"]},
                         {"sounds", found["sounds"]},
                         {"bodies", physics.bodies},
                         {"joints", physics.joints}})
        .dump();
  };
  game.wait(3.5f);
  const std::string clean = traces();
  for (const float seconds : {0.3f, 6.f, 25.f}) {
    Store::setInt(MyGameManager::kPuppetLevelKey, GetParam());
    game.launch("enterGame_puppet");
    game.monkey(seconds);
    game.home();
    game.wait(3.5f);
    EXPECT_EQ(traces(), clean) << "after " << seconds << " s";
  }
}

// Every level that has a template in its folder says how it is played, and the other way round.
TEST(PuppetLevels, AreTheFoldersThatHoldThem) {
  const Play game;
  for (int number = 1; number <= kHandMadeLevels; ++number) {
    const std::string path =
        format("puppet/puppet_assetbundle_{}/enterGame_puppet_level_{}", MyGameManager::puppetStageOf(number), number);
    EXPECT_EQ(Resources::hasFile(path + ".template"), PuppetLevelCase::all().contains(number)) << path;
  }
  EXPECT_GE(PuppetLevelCase::last(), 24);
}

// Each level's opening picture in both languages and at both heights of screen, for looking at beside the others.
class PuppetLooks : public testing::TestWithParam<Look> {
 protected:
  Play game{GetParam().options()};
};
CALM_IN_EVERY_LOOK(PuppetLooks);

TEST_P(PuppetLooks, OpenEachLevel) {
  for (const int number : PuppetLevelCase::numbers()) {
    Store::setInt(MyGameManager::kPuppetLevelKey, number);
    game.launch("enterGame_puppet");
    game.wait(1.5f);
    ASSERT_EQ(EnterGame_Puppet::Instence->currentLevel, number);
    game.gallery(format("puppet-{}-look{}", number, GetParam().suffix()));
    game.home();
  }
}

}  // namespace
}  // namespace calm
