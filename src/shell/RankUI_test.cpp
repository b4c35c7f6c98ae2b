/*
 * Plays rounds in the shell around games that do nothing, and checks the bar, the popup, the
 * leaderboard and what is saved. Bar launches a game for its tests and BusyBar adds parameters to
 * it; Leaderboard stores a place before it launches, and the last test makes two runs over one
 * data folder. Many waits are tuned to the lengths of the fill, the celebration and the climb, so
 * changing those constants can break tests.
 */
#include <sqlite3.h>

#include "shell/MyAudios.h"
#include "shell/ShellTesting.h"

namespace calm {
namespace {

using testing::ElementsAre;

struct Bar : testing::Test {
  void SetUp() override { game.launch("enterGame_paoMo"); }
  std::string face() { return game.find("*/biaoQings/?") ? game.find("*/biaoQings/?")->name : ""; }
  Action count(int& calls) {
    return [&calls] { ++calls; };
  }

  ShellPlay game;
  int closed = 0, other = 0;
};

TEST_F(Bar, FillsWithFacesAndDropsReportsWhileBusy) {
  game.rank().AddJieYaJinDuTiao(12.5f);
  // Both this report and the next are dropped: one has a callback but is under 100, the other is
  // 100 but has no callback.
  game.rank().AddJieYaJinDuTiao(50, count(other));
  game.rank().AddJieYaJinDuTiao(100);
  // 12.5 points fill in 0.3125 seconds and the later 37.5 in 0.9375, so each wait just outlasts
  // its fill.
  game.wait(0.35f);
  EXPECT_EQ(game.state()["bar"].asFloat(), 12.5f);
  EXPECT_EQ(face(), "1");

  game.rank().AddJieYaJinDuTiao(37.5f);
  game.wait(1);
  EXPECT_EQ(face(), "4");
  EXPECT_TRUE(game.find("*/headAni/tx"));
  EXPECT_EQ(game.field("*/jieYaJinDuProgress", "Image", "fillAmount").asFloat(), 0.5f);
  EXPECT_EQ(game.find("*/headAni")->localPosition().x, 0);
}

TEST_F(Bar, FullBarClimbsCreditsAndRestartsTheRoundEvenWhileTimeStands) {
  game.key("D");
  ASSERT_EQ(Time::scale(), 0);
  Audio::takeStarted();
  game.rank().AddJieYaJinDuTiao(100, count(closed));
  // The popup is due 0.01 + 1 seconds after the report. 0.9 falls before that, and 1.5 after it
  // but ahead of the climb, which waits another 0.7.
  game.wait(0.9f);
  EXPECT_TRUE(game.find("*/starAni"));
  EXPECT_FALSE(game.rank().isStoppingMiniGame);
  game.wait(0.6f);
  EXPECT_TRUE(game.rank().isStoppingMiniGame);
  EXPECT_TRUE(game.find("*/Rows/4/shengLue"));
  EXPECT_EQ(game.textOf("*/Rows/5/paiMing/otherPaiMing"), "4997");
  EXPECT_EQ(game.find("*/Rows")->localPosition().y, 1080);

  game.tap("*/RankUI/*/Btn_Close");
  EXPECT_TRUE(game.is("popup")) << "it cannot be closed during the climb";
  game.waitForResult();
  // From a score of 0 the credit passes three rivals, which takes the player from place 5007 to
  // 5004 and from row 15 to 12.
  EXPECT_EQ(game.textOf("*/Rows/12/nameAndJieYaZhi/name"), "Quinn");
  EXPECT_EQ(game.textOf("*/Rows/12/paiMing/otherPaiMing"), "5004");
  EXPECT_EQ(game.textOf("*/Rows/15/paiMing/otherPaiMing"), "5007");
  EXPECT_GT(game.pointOf("*/Rows/12").y, game.pointOf("*/Rows/13").y + 130);
  EXPECT_EQ(std::ranges::count(Audio::takeStarted(), "shell/placeUp"), 3);
  EXPECT_EQ(Store::getInt("jieYaZhi"), 100);
  EXPECT_EQ(Store::getInt("jieYaPaiMing"), 5004);

  game.closePopup();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.is("popup") || game.rank().isStoppingMiniGame);
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);
  EXPECT_EQ(face(), "1");
  game.home();
  EXPECT_EQ(game.textOf("*/jieYaZhiText"), "100");
}

TEST_F(Bar, AGameMayOpenThePopupItself) {
  // With false the bar fills without a popup, and canAdd is true again when the fill ends.
  game.rank().AddJieYaJinDuTiao(100, {}, false);
  game.wait(2);
  EXPECT_FALSE(game.is("popup"));
  EXPECT_TRUE(game.rank().canAdd);
  game.rank().FullTanChuang(count(other));
  // Arrives during the first call's celebration and only replaces its callback.
  game.rank().FullTanChuang(count(closed));
  game.waitForResult();
  game.wait(4);
  game.closePopup();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Store::getInt("jieYaZhi"), 100) << "one celebration earns one credit";
}

TEST_F(Bar, WithoutRankModeAFullBarOnlyRestartsTheRound) {
  MyGameManager::isOpenRankMode = false;
  game.rank().AddJieYaJinDuTiao(100, count(closed));
  // The callback runs within the report itself, as no fill is started.
  EXPECT_EQ(closed, 1);
  game.wait(2);
  EXPECT_FALSE(game.is("popup"));
  EXPECT_EQ(game.state()["bar"].asFloat(), 0);
  EXPECT_EQ(Store::getInt("jieYaZhi"), 0);
}

struct RoundEnd {
  float earlierReport, secondsLater;
};
struct BusyBar : Bar, testing::WithParamInterface<RoundEnd> {};

// In the first two cases the report waits for the fill to end, which takes 0.5 seconds for 20
// points and 0.01 for the last fill. In the other two the celebration is already on, so the report
// only replaces the callback. Either way the later callback runs once, the earlier one never, and
// one credit is stored.
TEST_P(BusyBar, KeepsTheEndOfARound) {
  game.rank().AddJieYaJinDuTiao(GetParam().earlierReport, count(other));
  game.wait(GetParam().secondsLater);
  ASSERT_FALSE(game.rank().canAdd);
  game.rank().AddJieYaJinDuTiao(100, count(closed));
  game.waitForResult();
  game.closePopup();
  game.wait(2);
  EXPECT_THAT((std::array{closed, other, Store::getInt("jieYaZhi")}), ElementsAre(1, 0, 100));
  EXPECT_FALSE(game.is("popup"));
}
// During a fill, during the last fill, with the popup due, and with it up.
INSTANTIATE_TEST_SUITE_P(, BusyBar,
                         testing::Values(RoundEnd{20, 0.1f}, RoundEnd{100, 0}, RoundEnd{100, 0.5f}, RoundEnd{100, 2}));

TEST_F(Bar, LeavingAGameForgetsItsCallbacks) {
  game.rank().AddJieYaJinDuTiao(40, count(closed));
  // The fill of 40 takes a second, so this report is still waiting when the game is left.
  game.rank().AddJieYaJinDuTiao(100, count(closed));
  game.home();
  game.tap("*/BtnRank");
  game.wait(0.5f);
  EXPECT_EQ(game.textOf("*/Rows/15/nameAndJieYaZhi/name"), "Quinn");
  game.closePopup();
  game.launch("enterGame_jingZi");
  game.rank().AddJieYaJinDuTiao(2);
  game.wait(2);
  EXPECT_EQ(game.state()["bar"].asFloat(), 2);
  EXPECT_EQ(closed, 0);
}

TEST_F(Bar, TheDriverFindsItsWayHomeThroughThePopup) {
  game.rank().AddJieYaJinDuTiao(100);
  // The popup is due at about this moment.
  game.wait(1);
  game.home();
  EXPECT_TRUE(game.is("menu"));
  EXPECT_FALSE(game.is("popup"));
  EXPECT_THAT(Audio::playing(), testing::Each(testing::AnyOf("shell/music", "shell/button")));
}

TEST_F(Bar, ThePoolDropsWhatItHasNoPlayerFor) {
  const Ref<MyAudios> pool = MyAudios::Instance();
  Audio::takeStarted();
  // Asks for one sound more than there are players; the surplus one must not start.
  for (std::size_t i = 0; i <= pool->audioSources.size(); ++i) pool->PlayCommonDaoJiShi(1);
  game.wait(pool->daoJiShiClip->length() + 0.05f);
  EXPECT_EQ(Audio::takeStarted().size(), pool->audioSources.size());
  EXPECT_FALSE(pool->audioSources.back()->clip) << "a one-shot frees its player";
}

struct Climb {
  int storedPlace, placeAfter, rowAfter;
};
struct Leaderboard : testing::TestWithParam<Climb> {};

TEST_P(Leaderboard, ShowsThePlayerWhereTheCreditPutsThem) {
  ShellPlay game;
  Store::setInt("jieYaPaiMing", GetParam().storedPlace);
  Store::setInt("jieYaZhi", 900);
  game.launch("enterGame_paoMo");
  game.winRound();
  const std::string row = format("*/Rows/{}/", GetParam().rowAfter);
  EXPECT_EQ(Store::getInt("jieYaPaiMing"), GetParam().placeAfter);
  EXPECT_TRUE(game.find(row + "bg_player"));
  EXPECT_EQ(game.textOf(row + "nameAndJieYaZhi/jieYaZhi/Text"), "1000");
  EXPECT_EQ(bool(game.find(row + "paiMing/1")), GetParam().placeAfter == 1);
  EXPECT_EQ(game.rank().names.at(GetParam().placeAfter), "Quinn");
}
// Place 10 ends in the row of its new number, 7, while 16 starts from row 15 and ends in 12. From
// 2 there is one rival to pass, from 1 none. -4 is read as 1 and 99999 as 5007.
INSTANTIATE_TEST_SUITE_P(, Leaderboard,
                         testing::Values(Climb{16, 13, 12}, Climb{10, 7, 7}, Climb{2, 1, 1}, Climb{1, 1, 1},
                                         Climb{-4, 1, 1}, Climb{99999, 5004, 12}));

// The credit would store 100 and 5004. As the trigger rejects the place, the score must not be
// kept either, so the next run starts from the defaults, 0 and 5007.
TEST(Credit, KeepsScoreAndPlaceTogetherWhenOneCannotBeSaved) {
  TemporaryFolder folder;
  const auto onSave = [file = folder.path + "/save.sqlite"](const char* sql) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database) | sqlite3_exec(database, sql, nullptr, nullptr, nullptr), 0);
    sqlite3_close(database);
  };
  inEarlierRun({.dataFolder = folder.path}, [&](Play& game) {
    game.keys();
    // As a kill between the two writes would.
    onSave(
        "CREATE TRIGGER no BEFORE INSERT ON saved WHEN NEW.key = 'jieYaPaiMing' BEGIN SELECT RAISE(ABORT, 'no'); END");
    RankUI::Instance()->AddJieYaZhi();
    // The trigger is part of the database file and would otherwise still be there in the next run.
    onSave("DROP TRIGGER no");
  });
  Play game({.dataFolder = folder.path});
  game.keys();
  EXPECT_EQ(RankUI::Instance()->jieYaZhi, 0);
  EXPECT_EQ(RankUI::Instance()->jieYaPaiMing, 5007);
}

}  // namespace
}  // namespace calm
