/*
 * Checks table loading from packed XML: which rows survive, how repeated ids and stages out of
 * range are answered, and that a failed table can be read later.
 */
#include "engine/assets/Package.h"
#include "platform/Testing.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {
namespace {

using testing::HasSubstr;

void shipTable(const std::string& name, const std::string& text) {
  Resources::mount(Package::open("tables", Package::pack({{"squid_assetbundle/Config/" + name + ".xml", text}})));
}

TEST(ConfigTables, KeepTheGoodRowsInOrder) {
  Fixture game;
  // Rows are dropped for a name in the wrong case, a missing attribute and a fraction in an
  // integer; the unknown attribute "extra" is ignored.
  shipTable("Map_level6_obstacle", R"(<any>
    <Map_level6_obstacle level_run_health="7" id="3" extra="x"/> <!-- a comment -->
    <map_level6_obstacle id="4" level_run_health="1"/>
    <Map_level6_obstacle id="5"/>
    <Map_level6_obstacle id="6" level_run_health="1.5"/>
    <Map_level6_obstacle id="1" level_run_health="-2"/>
    <Map_level6_obstacle id="3" level_run_health="9"/>
    <Map_level6_obstacle id="8" level_run_health="4"/>
  </any>)");
  Map_level6_obstacleManager table;
  table.LoadData();
  std::vector<int> healths;
  for (const auto& row : table.list) healths.push_back(row.level_run_health);
  EXPECT_THAT(healths, testing::ElementsAre(7, -2, 9, 4));
  EXPECT_EQ(table.GetData(3)->level_run_health, 7);
  // Filling dict stops at the second id 3, so id 8 is in the list but cannot be found by id.
  EXPECT_FALSE(table.GetData(5) || table.JudgeHasData(8)) << "a bad row, and one behind a repeated id";
  EXPECT_EQ(table.rowOfStage(-1)->level_run_health, 7);
  EXPECT_EQ(table.rowOfStage(99)->level_run_health, 4);
  EXPECT_THAT(
      takeLog(),
      HasSubstr("--------------->读取Map_level6_obstacle文件错误<---------------\na row has no level_run_health"));
}

TEST(ConfigTables, OneThatCannotBeReadIsTriedAgain) {
  Fixture game;
  shipTable("Config_Words", "<rows><Config_Words");
  Config_WordsManager table;
  EXPECT_TRUE(table.loaded().empty());
  EXPECT_THAT(takeLog(), HasSubstr("--------------->获取Config_Words配置文件错误<---------------"));
  // The failed read left the list empty, so loaded() reads again and finds this text, with its
  // spaces kept.
  shipTable("Config_Words", R"(<rows><Config_Words id="1" CN_Text=" 好 " EN_Text=""/></rows>)");
  EXPECT_EQ(table.loaded().at(0).CN_Text, " 好 ");
}

}  // namespace
}  // namespace calm
