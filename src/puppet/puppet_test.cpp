#include "driver/TestServer.h"
#include "puppet/level/NumberInName.h"
#include "puppet/levels/PuppetLevelTesting.h"
#include "shell/ShellTesting.h"

// The campaign: where it starts, how it leads from stage to stage, and where its levels come from. What each level
// does is tested in its own folder, and what all of them do in levels/levels_test.cpp.
namespace calm {
namespace {

using testing::Contains;

class Puppet : public PuppetLevelPlay {
 protected:
  void tapContinue() { game.tap("*Continue*"); }
};

class LeftEarly : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, LeftEarly, testing::Values(4, 5), testing::PrintToStringParamName());

TEST_P(LeftEarly, ACarLeftAtOnceStartsNoSoundAfterwards) {
  Store::setInt(MyGameManager::kPuppetLevelKey, GetParam());
  game.launch("enterGame_puppet");
  game.frames(6);
  game.home();
  game.wait(8);
  const std::string folder = format("puppet0{}/", GetParam());
  for (const std::string& clip : Audio::playing()) EXPECT_THAT(clip, testing::Not(testing::HasSubstr(folder)));
  EXPECT_EQ(game.state()["errors"], Json(0));
}

class PuppetOutOfRange : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, PuppetOutOfRange, testing::Values(0, 501), testing::PrintToStringParamName());

TEST_P(PuppetOutOfRange, ALevelOutOfRangeIsTheFirstAndSpaceWinsOnlyARunningOne) {
  start(GetParam());
  EXPECT_EQ(level()->currentLevel, 1);
  game.key("Space");
  ASSERT_TRUE(showsResult());
  Log::take();
  game.key("Space");
  EXPECT_THAT(Log::take(), testing::IsEmpty());
  game.wait(1);
  tapContinue();
  EXPECT_EQ(storedLevel(), 2);
}

/// The baked resources with the third stage's own levels taken out, and with or without a bare level laid where the
/// stage looks for level 41.
struct ResourcesOfALaterStage : ResourcesWithout {
  explicit ResourcesOfALaterStage(bool withBareLevel) : ResourcesWithout({"puppet"}) {
    namespace fs = std::filesystem;
    const fs::path from = executableFolder() + "/resources/puppet", to = path + "/puppet";
    const std::string stage = "puppet_assetbundle_3";
    fs::create_directories(to / stage);
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.path().filename() != stage) fs::create_symlink(entry.path(), to / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(from / stage)) {
      if (entry.path().filename().string().starts_with("enterGame_puppet_level_")) continue;
      fs::create_symlink(entry.path(), to / stage / entry.path().filename());
    }
    if (withBareLevel) {
      fs::copy(executableFolder() + "/resources/puppet-fixtures/laterLevel.template",
               to / stage / "enterGame_puppet_level_41.template");
    }
  }
};

// The third stage's template loads, with places kept for the two stages before it, and a level of it that is not
// built leads back to the menu.
TEST(PuppetEmptyStage, LeadsToTheMenu) {
  const ResourcesOfALaterStage resources(false);
  Play game({.resourceFolder = resources.path});
  Store::setInt(MyGameManager::kPuppetLevelKey, 1);
  game.launch("enterGame_puppet");
  game.wait(1);
  game.key("Space");
  game.wait(1);
  Store::setInt(MyGameManager::kPuppetLevelKey, 40);
  Log::take();
  game.tap("*Continue*");
  EXPECT_EQ(game.state()["loading"], Json(true));
  game.wait(3);
  // Only a stage that holds the places of the levels before it gets as far as this.
  const std::vector<std::string> said = Log::take();
  EXPECT_THAT(said, Contains(testing::HasSubstr("There is no puppet level 41")));
  EXPECT_THAT(said, testing::Not(Contains(testing::HasSubstr("There is no game"))));
  EXPECT_EQ(game.state()["menu"], Json(true));
  EXPECT_EQ(game.state()["overlay"], Json(false));
  EXPECT_EQ(Store::getInt(MyGameManager::kPuppetLevelKey, 0), 41);
}

// A level of the third stage drops into it by its template alone, and the next one, not built, leads to the menu.
TEST(PuppetLaterStage, TakesALevelThatIsAddedToIt) {
  const ResourcesOfALaterStage resources(true);
  Play game({.resourceFolder = resources.path});
  Store::setInt(MyGameManager::kPuppetLevelKey, 41);
  game.launch("enterGame_puppet");
  game.wait(1);
  ASSERT_TRUE(EnterGame_Puppet::Instence);
  EXPECT_EQ(EnterGame_Puppet::Instence->currentLevel, 41);
  EXPECT_EQ(game.find("*/LevelText")->get<Text>()->text, "Lv 41");
  game.key("Space");
  game.wait(1);
  Log::take();
  game.tap("*Continue*");
  game.wait(1);
  EXPECT_THAT(Log::take(), Contains(testing::HasSubstr("There is no puppet level 42")));
  EXPECT_EQ(game.state()["menu"], Json(true));
}

// Where the stages' templates come from a package, so do their levels.
TEST(PuppetPackages, GiveEachStageItsLevels) {
  std::set<std::string> content{"puppet"};
  for (const int number : PuppetLevelCase::numbers()) content.insert(format("puppet{:02}", number));
  ResourcesWithout resources(content);
  TestServer server;
  server.serveFolder(executableFolder() + "/packages");
  Play game({.resourceFolder = resources.path, .settings = {{"loadAssestMode", "1"}, {"contentUrl", server.url()}}});
  for (const int number : {20, 24}) {
    Store::setInt(MyGameManager::kPuppetLevelKey, number);
    game.launch("enterGame_puppet");
    ASSERT_TRUE(game.waitUntil([] { return bool(EnterGame_Puppet::Instence); }, 10)) << number;
    EXPECT_EQ(EnterGame_Puppet::Instence->currentLevel, number);
    game.home();
    game.wait(1);
  }
}

TEST(PuppetNames, CarryNumbers) {
  EXPECT_EQ(numberInName("enterGame_puppet_level_17(Clone)", 3), 17);
  EXPECT_EQ(numberInName("Enemy_break_ 0", 2), 0);
  EXPECT_FALSE(numberInName("saw_break", 2));
  EXPECT_FALSE(numberInName("saw_break_hard", 2));
}

}  // namespace
}  // namespace calm
