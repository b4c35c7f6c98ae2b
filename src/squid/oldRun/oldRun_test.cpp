/*
 * Plays the older run's games through simulated touches: the marble throw, the runner, the card
 * flip, and the tables and menu behind them. A test opens a stage from "oldRun-fixtures/", makes
 * gestures, waits until the game's own state says a step is done, and then reads the stand's
 * result or the run's record. The config tables, the store, the language and the Instance pointers
 * are global, so a test that needs special data writes it before the code that reads it, and
 * altered tables are put back at the end.
 */
#include "driver/Looks.h"
#include "engine/io/Store.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/OldRunStand.h"
#include "squid/oldRun/RunningMan.h"
#include "squid/oldRun/SquidGameController.h"

namespace calm {
namespace {

using testing::ElementsAre;
using VQFramework::LoadConfigData;

/// One of the older run's games on a stage of its own, in the language of the look.
struct OldRunGame {
  // The options go through prepared() inside the initializer, so the language is already set when
  // the Fixture is built and when a stage is spawned later.
  explicit OldRunGame(Options options = {}) : game(prepared(std::move(options))) {}

  static Options prepared(Options options) {
    // Any code that begins with "zh" gives Chinese, so "zh-TW" does too; all others, an empty one
    // included, give English. The setting is static and stays until the next OldRunGame changes
    // it.
    MyGameManager::language = options.language.starts_with("zh") ? Language::Chinese : Language::English;
    return options;
  }

  Ref<Object> open(const std::string& name) {
    root = game.spawn("oldRun-fixtures/" + name);
    // The frames let the new stage settle before a test looks at it. The root is kept because
    // stand() reads it, so open() has to come first.
    game.frames(2);
    return root;
  }
  OldRunStand& stand() { return *root->get<OldRunStand>(); }
  // A loss reports 0 gold, so nought already counts as a result; a value below nought means that
  // none has come yet.
  bool reported() { return stand().reportedGold >= 0; }
  bool shown(const std::string& pattern) { return game.find(pattern) && game.find(pattern)->activeInHierarchy(); }

  Fixture game;
  Ref<Object> root;
};

/// Whether the log has had a line with `words` in it since it was last asked.
bool logged(Driver& game, const std::string& words) {
  // Asking takes the lines away. Two phrases from the same step cannot be checked with two calls,
  // because the first call uses up the lines that the second would search.
  const Json lines = game.run("log")["lines"];
  return std::ranges::any_of(lines.items(),
                             [&](const Json& line) { return line.asText().find(words) != std::string::npos; });
}

/// A game as the fixture of a test that runs in every look.
template <class Game>
struct InLook : testing::Test, Game {
  // Deriving from both the test class and the game lets a TEST_P body call start() or flick()
  // directly, while a plain TEST makes the game as a local object.
  explicit InLook(Options options) : Game(std::move(options)) {}
};

/// Puts a table's rows back as the files have them when the test ends.
template <class Manager>
struct Rows {
  // The comma expression calls loaded() before the list is copied, so the copy holds the table's
  // rows even when this is the first use of the table.
  explicit Rows(Manager& manager) : manager(manager), saved((manager.loaded(), manager.list)) {}
  // Only the list goes back. A test that also changes dict has to rebuild it from `saved` before
  // this runs.
  ~Rows() { manager.list = saved; }
  Manager& manager;
  decltype(Manager::list) saved;
};

// The tables

TEST(OldRunTables, EveryStageHasItsRowAndEveryCourseReadsToItsEnd) {
  Fixture game;
  EXPECT_EQ(LoadConfigData::_Map_level4Manager.loaded().size(), 6u);
  EXPECT_EQ(LoadConfigData::_Map_level6Manager.loaded().size(), 6u);
  const auto& health = LoadConfigData::_Map_level6_obstacleManager.loaded();
  // One row for each item kind from 1 to 5, so health[0] belongs to kind 1, the green gate. The
  // assertion stops the test before that row is read from a table of the wrong size.
  ASSERT_EQ(health.size(), 5u);
  EXPECT_GT(health[0].level_run_health, 0) << "the green gate heals";
  for (const auto& row : LoadConfigData::_Map_level4Manager.list) {
    EXPECT_GE(row.level_number, 0);
    EXPECT_LE(row.level_number, LevelFour::kMarbles);
    EXPECT_LE(row.level_gold_min, row.level_gold_max);
  }
  const auto& course = LoadConfigData::_Config_runlevelManager.loaded();
  for (int stage = 1; stage <= RunningMan::kStages; ++stage) {
    // The stage is a static of RunningMan, so it is set before the reader is asked anything. The
    // reader stands on no object and is given just the course table.
    RunningMan::curStageIndex = stage;
    RunningMan reader;
    reader.Config_runlevel = course;
    const int length = reader.getStageLength();
    // The length must stop short of the table's size; a length equal to the size means the rows
    // ran out before one that ends the stage.
    EXPECT_LT(length, int(course.size())) << "stage " << stage << " has no end";
    for (int i = 0; i < length; ++i) EXPECT_TRUE(parseCourseRow(reader.getlineItems(i))) << stage << ": row " << i;
  }
}

TEST(OldRunTables, ACourseRowIsAnEndAnEmptyRowAMiddleItemOrLaneItems) {
  using Items = std::vector<CourseItem>;
  // Items are written as lane, then kind. "1-1;3-2" is kind 1 in lane 1 and kind 2 in lane 3,
  // while a lone "4" or "5" is put in the middle lane, 2. "1-4;2-1" still reads: its first pair is
  // dropped and its second kept. No value means the text cannot be read, which differs from "-1",
  // a readable row without items.
  const struct {
    const char* text;
    std::optional<Items> items;
  } kRows[] = {
      {"-1", Items{}},        {"4", Items{{2, 4}}},       {"5", Items{{2, 5}}},  {"1-1;3-2", Items{{1, 1}, {3, 2}}},
      {"2-3", Items{{2, 3}}}, {"1-4;2-1", Items{{2, 1}}},  // a lane holds only the three lane kinds
      {"", std::nullopt},     {"1-", std::nullopt},       {"a-1", std::nullopt}, {"1-1;", std::nullopt},
      {"12", std::nullopt},
  };
  for (const auto& [text, items] : kRows) {
    const std::optional<CourseRow> row = parseCourseRow(text);
    // Both sides must agree that the row reads before either is dereferenced below.
    ASSERT_EQ(row.has_value(), items.has_value()) << '"' << text << '"';
    if (row) {
      EXPECT_EQ(row->items, *items) << '"' << text << '"';
    }
  }
  // The end of a stage is told by a flag of its own, as an empty item list alone would not set it
  // apart from the "-1" row.
  EXPECT_TRUE(parseCourseRow("0")->ends);
}

// The marble throw

struct Marbles : OldRunGame {
  using OldRunGame::OldRunGame;

  LevelFour& level() { return *LevelFour::instance; }
  int mine() { return level().gbc->player_score; }
  int theirs() { return level().gbc->enemy_score; }

  void start() {
    open("marbles");
    game.tap("*/Go");
    // An ASSERT inside a helper leaves only the helper. The failure is recorded, but the calling
    // test goes on with its next line.
    ASSERT_TRUE(game.waitUntil([&] { return level().IsStartGame; }, 2)) << "the start button did nothing";
  }

  /// A swipe from the lower middle of the screen, `pixels` long, that lifts while it still moves.
  void flick(Vec2 direction, float pixels) {
    const int left = level().ball_count;
    const Vec2 from{540, 420};
    // Normalizing makes `pixels` the true length in any direction. A backward flick of 330 runs
    // from (540, 420) to (540, 90), which is still on the screen.
    game.drag(from, from + glm::normalize(direction) * pixels, 0.15f);
    game.frames(2);
    ASSERT_EQ(level().ball_count, left - 1) << "the flick threw nothing";
    // The next flick needs a marble in hand, so the helper waits for one. After the last throw
    // there is none to wait for, and the count of nought ends the wait instead.
    ASSERT_TRUE(game.waitUntil([&] { return level().select_ball || level().ball_count == 0; }, 8));
  }
};
using MarbleLooks = InEveryLook<InLook<Marbles>>;
CALM_IN_EVERY_LOOK(MarbleLooks);

TEST_P(MarbleLooks, FiveFlicksIntoTheSandWinTheGame) {
  start();
  gallery("oldRun-marbles-start");
  EXPECT_TRUE(shown("*/tip")) << "the hand shows how to flick";
  flick({0, 1}, 330);
  EXPECT_FALSE(shown("*/tip"));
  EXPECT_EQ(mine(), 1) << "a swipe of a third of the screen lands in the sand";
  gallery("oldRun-marbles-play");
  // The throws fan out a little: the sideways parts are -0.05, 0, 0.05 and 0.1 for throws 1 to 4.
  // With the flick above that makes all five marbles.
  for (int throws = 1; throws < LevelFour::kMarbles; ++throws) flick({0.05f * float(throws - 2), 1}, 320);
  game.wait(6.5f);
  gallery("oldRun-marbles-cheer");
  ASSERT_TRUE(game.waitUntil([&] { return reported(); }, 12));
  EXPECT_TRUE(stand().won);
  // The gold can fall anywhere within a range, so the test checks the bounds and not one figure.
  EXPECT_GE(stand().reportedGold, 20);
  EXPECT_LE(stand().reportedGold, 30);
  EXPECT_TRUE(shown("*/WinPanel"));
  game.wait(1);
  gallery("oldRun-marbles-end");
}

TEST(OldRunMarbles, ATieGoesToTheRivalAndAWeakSwipeThrowsNothing) {
  Marbles marbles;
  marbles.start();
  const Vec2 from{540, 420};
  marbles.game.drag(from, from + Vec2(0, 40), 0.1f);  // 40 pixels: too weak to throw
  marbles.game.frames(2);
  EXPECT_EQ(marbles.level().ball_count, LevelFour::kMarbles);
  // The marble is still in hand after the weak swipe, so the backward flicks below can begin at
  // once.
  EXPECT_TRUE(marbles.level().select_ball);
  // Flicked backwards, every marble lands behind the thrower: nought each.
  for (int i = 0; i < LevelFour::kMarbles; ++i) marbles.flick({0, -1}, 330);
  ASSERT_TRUE(marbles.game.waitUntil([&] { return marbles.reported(); }, 12));
  EXPECT_EQ(marbles.mine(), 0);
  // The player has to score more than the rival to win, so nought to nought is a loss and pays
  // nothing.
  EXPECT_FALSE(marbles.stand().won);
  EXPECT_EQ(marbles.stand().reportedGold, 0);
  EXPECT_TRUE(marbles.shown("*/FailPanel"));
  marbles.game.tap("*/FailPanel/*/Restart");
  marbles.game.frames(3);
  const auto stands =
      std::ranges::count_if(Scene::topLevel(), [](Ref<Object> top) { return top->name == "MarbleStand(Clone)"; });
  // None would mean that the replay built no stage, and two that the old one stayed beside the
  // new.
  EXPECT_EQ(stands, 1) << "the replay makes the stage afresh";
  EXPECT_FALSE(marbles.shown("*/FailPanel"));
}

TEST(OldRunMarbles, ALevelWithoutItsRowOrAFallbackIsRefused) {
  // A row goes into both the list and the dict, since the lookup by id and the number of rows are
  // separate parts of the choice tested below.
  const auto tableOf = [](std::initializer_list<int> ids) {
    Map_level4Manager table;
    for (const int id : ids) table.list.push_back({.id = id});
    for (const auto& row : table.list) table.dict.emplace(row.id, row);
    return table;
  };
  EXPECT_EQ(LevelFour::rowOfLevel(tableOf({1, 2, 3}), 2)->id, 2);
  // Level 9 has no row of its own. The table has three rows, so the choice falls on the row with
  // id 3.
  EXPECT_EQ(LevelFour::rowOfLevel(tableOf({1, 2, 3}), 9)->id, 3) << "the row whose id is the number of rows";

  Marbles marbles;
  marbles.open("marbles");
  Rows rows(LoadConfigData::_Map_level4Manager);
  // Three rows again, but with ids 1, 2 and 5: level 9 is missing and so is the fallback id 3,
  // which leaves nothing to choose.
  const Map_level4Manager gappy = tableOf({1, 2, 5});
  LoadConfigData::_Map_level4Manager.list = gappy.list;
  LoadConfigData::_Map_level4Manager.dict = gappy.dict;
  EXPECT_FALSE(marbles.level().StartGame(9, {}, {})) << "three rows, and no row 3 to fall back on";
  EXPECT_TRUE(logged(marbles.game, "no row 3 to fall back on"));
  marbles.game.tap("*/Go");
  marbles.game.frames(2);
  EXPECT_TRUE(marbles.shown("*/Bt_StartGame")) << "a level that was not set up does not start";
  // Rows puts back the list alone, so the dict is rebuilt by hand. Nothing above may leave the
  // test early, or later tests would look up ids in the altered table.
  LoadConfigData::_Map_level4Manager.dict.clear();
  for (const auto& row : rows.saved) LoadConfigData::_Map_level4Manager.dict.emplace(row.id, row);
}

TEST(OldRunMarbles, AStageAskingForMoreMarblesInsideThanThereArePlacesDrawsFive) {
  Marbles marbles;
  Rows rows(LoadConfigData::_Map_level4Manager);
  LoadConfigData::_Map_level4Manager.dict.clear();
  // One row with id 1 serves whatever level the stage opens at: with a single row in the table,
  // the fallback is id 1 as well. It is put in place before start(), so the stage is set up from
  // it.
  LoadConfigData::_Map_level4Manager.list = {{.id = 1, .level_size = 5, .level_distance = -32, .level_number = 7}};
  LoadConfigData::_Map_level4Manager.dict.emplace(1, LoadConfigData::_Map_level4Manager.list[0]);
  marbles.start();
  EXPECT_EQ(marbles.level().level_config->level_number, 5);
  int inside = 0;
  // The hidden places are children too, so the active ones are counted rather than childCount()
  // taken as it is.
  for (int i = 0; i < marbles.level().in_glass->childCount(); ++i)
    inside += marbles.level().in_glass->child(i)->activeSelf();
  EXPECT_EQ(inside, 5);
  LoadConfigData::_Map_level4Manager.dict.clear();
  for (const auto& row : rows.saved) LoadConfigData::_Map_level4Manager.dict.emplace(row.id, row);
}

TEST(OldRunMarbles, ShufflingKeepsTheLastValueLastAndPoolsKeepTheirCapacity) {
  Fixture game;
  // The order is random, so one round proves little. Each round checks that the source was
  // emptied, that 5 stayed last, and that the set still has five members, which shows that no
  // value was doubled or lost.
  for (int round = 0; round < 20; ++round) {
    std::vector<int> values{1, 2, 3, 4, 5};
    const std::vector<int> shuffled = LevelFour::Sort(values);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(shuffled.back(), 5);
    EXPECT_EQ(std::set<int>(shuffled.begin(), shuffled.end()).size(), 5u);
  }
  const Ref<Object> holder = game.spawn(R"({"name": "Pool", "pool": {"goTemplates": "Item", "poolCount": 2},
                                            "children": [{"name": "Item", "position": [0, 5, 0]}]})");
  pool& items = *holder->get<pool>();
  std::vector<Ref<Object>> made;
  // Three items are taken from a pool that keeps two. On the way back the first two fill it and
  // the third is destroyed, which shows once a frame has passed: its Ref then tests false.
  for (int i = 0; i < 3; ++i) made.push_back(items.pop());
  for (const Ref<Object>& item : made) items.push(item);
  game.frames(1);
  EXPECT_EQ(items.listpool.size(), 2u);
  EXPECT_FALSE(made[2]) << "a full pool destroys what it is given";
  // The pool hands out the item that came back first, not the latest one.
  EXPECT_EQ(items.pop(), made[0]);
  items.removeList();
  EXPECT_TRUE(made[1]) << "emptying the pool leaves its objects";
}

// The runner

struct Runner : OldRunGame {
  using OldRunGame::OldRunGame;

  Player& runner() { return *Player::Instance; }
  RunningMan& rules() { return *RunningMan::Instance; }

  void start() {
    open("runner");
    ASSERT_TRUE(stand().isSetUp);
    // Two taps are needed: the first brings up the tip and the second starts the run.
    game.tap(Vec2{540, 900});
    game.frames(2);
    ASSERT_TRUE(shown("*/GameTip"));
    game.tap(Vec2{540, 900});
    ASSERT_TRUE(game.waitUntil([&] { return runner().isRunning; }, 1)) << "the run did not start";
  }

  /// Holds a finger down and slides it to keep the runner near `x`, until it reaches the ring.
  void runTo(float x) {
    game.down(1, {540, 800});
    float finger = 540;
    // The condition steers as well as tests, so it relies on being called again and again. With x
    // at 0 and the runner at -3, the finger goes to 552, 564 and so on until he is within half a
    // unit, and then rests.
    const bool arrived = game.waitUntil(
        [&] {
          const float at = runner().object()->position().x;
          if (std::abs(at - x) > 0.5f) {
            finger += at < x ? 12 : -12;
            game.move(1, {finger, 800});
          }
          return !runner().isRunning;
        },
        60);
    // The finger is lifted before the assertion, so a run that times out does not leave it down.
    game.up(1);
    ASSERT_TRUE(arrived) << "the runner never reached the ring";
  }

  void fight() {
    ASSERT_TRUE(game.waitUntil([&] { return rules().isFighting; }, 3)) << "no fight at the ring";
    // At most 80 taps, 0.2 apart, which is about 16 seconds of punching. A report also ends the
    // loop, for a fight that the runner loses.
    for (int i = 0; i < 80 && !shown("*/Winner") && !reported(); ++i) {
      game.tap(Vec2{540, 900});
      game.wait(0.2f);
    }
  }
};
using RunnerLooks = InEveryLook<InLook<Runner>>;
CALM_IN_EVERY_LOOK(RunnerLooks);

TEST_P(RunnerLooks, ARunnerWithEnoughHealthBoxesTheChampionDown) {
  start();
  gallery("oldRun-runner-start");
  game.wait(3);
  gallery("oldRun-runner-play");
  // Nought is the middle lane, and the runner is held there all the way to the ring.
  runTo(0);
  EXPECT_GE(runner().curHp, RunningMan::minHealth);
  game.wait(2.5f);
  gallery("oldRun-runner-fight");
  fight();
  ASSERT_TRUE(game.waitUntil([&] { return shown("*/Winner"); }, 5)) << "no winner dances";
  game.wait(1);
  gallery("oldRun-runner-winner");
  ASSERT_TRUE(game.waitUntil([&] { return reported(); }, 4));
  EXPECT_TRUE(stand().won);
  EXPECT_GE(stand().reportedGold, RunningMan::minGold);
  EXPECT_LE(stand().reportedGold, RunningMan::maxGold);
  game.wait(1);
  gallery("oldRun-runner-end");
}

TEST(OldRunRunner, GreenGatesHealRedOnesHurtAndARunnerWhoNeverPunchesIsKnockedOut) {
  Runner run;
  run.start();
  const int start = run.runner().curHp;
  // The first row of items has a green gate in one lane: a runner kept in it comes out healthier.
  const std::optional<CourseRow> first = parseCourseRow(run.rules().getlineItems(19));
  ASSERT_TRUE(first && !first->items.empty());
  const CourseItem green = *std::ranges::find(first->items, 1, &CourseItem::kind);
  // Lanes are numbered 1 to 3 around the middle, so they lie at -itemJG, 0 and +itemJG.
  const float lane = float(green.lane - 2) * float(run.rules().itemJG);
  run.game.down(1, {540, 800});
  float finger = 540;
  ASSERT_TRUE(run.game.waitUntil(
      [&] {
        const float at = run.runner().object()->position().x;
        if (std::abs(at - lane) > 0.5f) run.game.move(1, {finger += at < lane ? 12 : -12, 800});
        // Stops at the first change of health, whatever caused it. The check below then holds only
        // if that change was exactly what kind 1 gives; a red gate met first would fail it.
        return run.runner().curHp != start;
      },
      20));
  run.game.up(1);
  EXPECT_EQ(run.runner().curHp, start + run.rules().getItemHp(1));
  EXPECT_TRUE(run.shown("*/AddText"));
  // Two frames beyond the text's life, so that the check does not fall on its very last frame.
  run.game.frames(GameUI::kTextFrames + 2);
  EXPECT_FALSE(run.shown("*/AddText")) << "the text goes after fifty frames";

  run.runTo(0);
  ASSERT_TRUE(run.game.waitUntil([&] { return run.rules().isFighting; }, 3));
  // Nobody taps during this wait, so the runner throws no punch and the boss has to end the fight
  // alone.
  ASSERT_TRUE(run.game.waitUntil([&] { return run.reported(); }, 60)) << "the boss never finished the fight";
  EXPECT_FALSE(run.stand().won);
  EXPECT_EQ(run.stand().reportedGold, 0);
  EXPECT_TRUE(run.shown("*/FailPanel"));
}

TEST(OldRunRunner, TooLittleHealthAtTheRingIsAKnockOutWithoutAFight) {
  Runner run;
  Rows rows(LoadConfigData::_Map_level6Manager);
  // Raised before start(), so the stage is opened with a demand that the runner does not meet.
  LoadConfigData::_Map_level6Manager.list[0].level_health_want = 99;
  run.start();
  run.runTo(0);
  ASSERT_TRUE(run.game.waitUntil([&] { return run.reported(); }, 12));
  EXPECT_FALSE(run.stand().won);
  EXPECT_FALSE(run.shown("*/FightUI")) << "the fight screen never opened";
}

TEST(OldRunRunner, AStageOutsideOneToSixOrAShortHealthTableIsRefused) {
  Runner run;
  run.open("runner");
  RunningMan& rules = run.rules();
  // Nought and 7 are the nearest numbers outside the stages on either side.
  EXPECT_FALSE(rules.initGameData(0, {}, {}));
  EXPECT_FALSE(rules.initGameData(7, {}, {}));
  EXPECT_TRUE(logged(run.game, "no stage 7"));
  {
    // The inner block puts the health table back as soon as the check is done. Stage 4 is a valid
    // number, so the refusal can come only from the three rows, which cover kinds 1 to 3.
    Rows rows(LoadConfigData::_Map_level6_obstacleManager);
    LoadConfigData::_Map_level6_obstacleManager.list.resize(3);
    EXPECT_FALSE(rules.initGameData(4, {}, {})) << "kinds 4 and 5 would have no health";
    EXPECT_TRUE(logged(run.game, "Map_level6_obstacle has 3 rows"));
  }
}

TEST(OldRunRunner, AnUnreadableCourseRowIsLeftOutAndTheRestIsLaidOut) {
  Runner run;
  run.open("runner");
  Rows rows(LoadConfigData::_Config_runlevelManager);
  auto& course = LoadConfigData::_Config_runlevelManager.list;
  course.resize(4);
  course[0].level_run_prop_2 = "2-1";
  course[1].level_run_prop_2 = "2-x;1-2";
  course[2].level_run_prop_2 = "3-2";
  course[3].level_run_prop_2 = "0";
  RunningMan& rules = run.rules();
  // Opening the stage may already have filled these lists, so the test compares the growth and not
  // the totals.
  const std::size_t greens = rules.item1list.size(), reds = rules.item2list.size();
  ASSERT_TRUE(rules.initGameData(2, {}, {}));
  EXPECT_EQ(rules.item1list.size(), greens + 1);
  // A bad pair spoils its whole row: "2-x;1-2" lays out nothing, although "1-2" alone would read.
  // Had that half been kept, the reds would have grown by two and not by one.
  EXPECT_EQ(rules.item2list.size(), reds + 1) << "only the red gate of the row after the bad one";
  EXPECT_TRUE(logged(run.game, "\"2-x;1-2\""));
}

// The run

struct SixGames : OldRunGame {
  using OldRunGame::OldRunGame;

  SquidGameController& run() { return *SquidGameController::Instance; }
  CardTable& table() { return *game.findAll("*/Table").at(0)->get<CardTable>(); }

  /// A swipe down the screen, `dx` pixels to the side.
  void slam(float dx = 0) { game.drag({540, 1300}, {540 + dx, 600}, 0.12f); }
};
using RunLooks = InEveryLook<InLook<SixGames>>;
CALM_IN_EVERY_LOOK(RunLooks);

TEST_P(RunLooks, FlippingTheRedCardMovesTheRunOnAndFillsThePurse) {
  Store::setText(TQ::SaveData::kKey, "");
  open("run");
  gallery("oldRun-run-start");
  EXPECT_EQ(run().m_ProessCtrlList.size(), 7u) << "six games and the finish";
  slam();
  game.wait(0.25f);
  gallery("oldRun-run-play");
  ASSERT_TRUE(game.waitUntil([&] { return table().flips == 1; }, 5)) << "the blue card never turned the red one";
  EXPECT_EQ(run().m_CurrentGameProessIndex, 1);
  ASSERT_TRUE(game.waitUntil([&] { return shown("*/RewardPanel(Clone)"); }, 2));
  // The shown figure climbs to the new total over time, so the text is read after a pause.
  game.wait(1.5f);
  EXPECT_EQ(game.find("*/count")->get<Text>()->text, "30") << "the purse has counted up";
  gallery("oldRun-run-end");
  // Read from the store and not from the controller, which shows that the finished game was saved
  // before the player pressed on.
  const std::optional<TQ::SaveData> saved = TQ::SaveData::fromJson(Store::getText(TQ::SaveData::kKey));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_GameProessIndex, 1);
  EXPECT_EQ(saved->m_PlayerHaveGoldCount, 30);
  game.tap("*/BtNextLevel");
  game.frames(3);
  EXPECT_FALSE(shown("*/RewardPanel(Clone)"));
  EXPECT_TRUE(table().isHeld) << "the blue card is back in hand for the next game";
}

TEST(OldRunRun, AMissBringsTheBlueCardBackAndTheBarShowsWhereTheRunIs) {
  SixGames six;
  Store::setText(TQ::SaveData::kKey, TQ::SaveData{.m_GameProessIndex = 2, .m_PlayerHaveGoldCount = 70}.toJson());
  six.open("run");
  EXPECT_EQ(six.run().m_CurrentTotalGoldCount, 70);
  std::vector<int> states;
  // Collects the index of each shown icon, slot by slot. A slot that showed two icons at once
  // would make the list longer than seven and fail the comparison.
  for (const Ref<TQ::ProessItemCtrl>& slot : six.run().m_ProessCtrlList)
    for (int i = 0; i < int(slot->m_itemIconList.size()); ++i)
      if (slot->m_itemIconList[std::size_t(i)]->activeSelf()) states.push_back(i);
  // With the progress at 2, games 0 and 1 are finished (1), game 2 is current (0), the next three
  // lie ahead (4), and the seventh slot is the finish (3).
  EXPECT_THAT(states, ElementsAre(1, 1, 0, 4, 4, 4, 3));
  six.slam(500);  // far to the side of the red card
  // The card has to leave the hand first. Otherwise the next wait would be met at once by a card
  // that was never thrown.
  ASSERT_TRUE(six.game.waitUntil([&] { return !six.table().isHeld; }, 1));
  const bool back = six.game.waitUntil([&] { return six.table().isHeld; }, 5);
  const Ref<Object> blue = six.table().blueCard;
  ASSERT_TRUE(back) << "the missed card never came back: it is at " << blue->position().x << " " << blue->position().y
                    << " " << blue->position().z << (blue->get<RedCardController>()->isblueplay ? ", touched" : "")
                    << ", flips " << six.table().flips << ", red at " << six.table().redCard->position().x;
  EXPECT_EQ(six.table().flips, 0);
  EXPECT_EQ(six.run().m_CurrentGameProessIndex, 2);
}

TEST(OldRunRun, ADamagedRecordStartsTheRunAfresh) {
  SixGames six;
  // Three ways to be unreadable: text that is not JSON, JSON that is not an object, and a known
  // member of the wrong type. Each must give the defaults as a whole, not a record filled in half.
  for (const char* damaged : {"{not json", "[1, 2]", R"({"m_GameProessIndex": "three"})"}) {
    Store::setText(TQ::SaveData::kKey, damaged);
    six.open("run");
    EXPECT_EQ(six.run().m_CurrentGameProessIndex, 0) << damaged;
    EXPECT_EQ(six.run().m_CurrentTotalGoldCount, 0) << damaged;
    EXPECT_TRUE(six.run().m_IsReadlyUseFreeTimesUI) << damaged;
    EXPECT_EQ(six.game.find("*/count")->get<Text>()->text, "0");
    EXPECT_TRUE(logged(six.game, "cannot be read")) << damaged;
    // The old stage goes, with a frame to finish its removal, before the next one is opened and
    // sets the Instance pointer again.
    six.root->destroy();
    six.game.frames(1);
  }
}

TEST(OldRunRun, ARecordReadsBackWithItsDefaultsAndATestSelectionStartsAfresh) {
  const std::optional<TQ::SaveData> partial = TQ::SaveData::fromJson(R"({"m_GameDifficulty": 2})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->m_GameDifficulty, 2);
  EXPECT_TRUE(partial->m_IsReadlyUseFreeTimesUI);
  const TQ::SaveData record{
      .m_GameDifficulty = 1, .m_GameProessIndex = 3, .m_PlayerHaveGoldCount = 90, .m_IsReadlyUseFreeTimesUI = false};
  const std::optional<TQ::SaveData> back = TQ::SaveData::fromJson(record.toJson());
  ASSERT_TRUE(back);
  // SaveData has no comparison of its own, so the two records are compared as JSON text.
  EXPECT_EQ(back->toJson(), record.toJson());

  Fixture game;
  Store::setText(TQ::SaveData::kKey, record.toJson());
  const Ref<SquidGameController> run =
      game.spawn(R"({"name": "Run", "SquidGameController": {"selectYouYuGame": "玻璃桥"}})")
          ->get<SquidGameController>();
  game.frames(2);
  // The stored record says 3, so a 4 can only come from the selected game.
  EXPECT_EQ(run->m_CurrentGameProessIndex, 4);
  EXPECT_EQ(run->m_CurrentTotalGoldCount, 0) << "the stored record was removed";
}

TEST(OldRunRun, TheTestMenuGoesFromGamesToDifficultiesAndAway) {
  Fixture game;
  const Ref<TQ::TestTqController> menu = game.spawn(R"({"name": "Menu", "children": [{"name": "Canvas",
      "TQ::TestTqController": {}, "children": [{"name": "games"}, {"name": "diffs"}]}]})")
                                             ->getBelow<TQ::TestTqController>();
  // The object exists in the spawned menu, so finding nothing here means that it is switched off.
  EXPECT_FALSE(game.find("*/diffs"));
  menu->onClickSelectGameCB("oldRun-fixtures/runner");
  EXPECT_EQ(menu->m_CurrentTemplateName, "oldRun-fixtures/runner");
  EXPECT_TRUE(game.find("*/diffs"));
  EXPECT_FALSE(game.find("*/games"));
  menu->onClickBackGameUICB();
  EXPECT_EQ(menu->m_CurrentTemplateName, "-1");
  menu->onClickDiffCB(2);
  EXPECT_FALSE(menu->object()->activeSelf());
  // Showing the menu again begins at the list of games, although it was closed from the
  // difficulties.
  menu->onSetMenuState(true);
  EXPECT_TRUE(game.find("*/games"));
}

// Any stage

TEST(OldRunDriver, OpensAStageAsTheWholeSceneInTheLanguageAsked) {
  Options options;
  options.language = "zh";
  Play game(options);
  // Goes through the driver's text command instead of spawning the stage directly, so the reply,
  // with its "ok" and its path, is under test too.
  const Json opened = game.run("open oldRun-fixtures/runner");
  ASSERT_TRUE(opened["ok"].asBool()) << opened.dump();
  EXPECT_EQ(opened["path"].asText(), "/RunnerStand(Clone)");
  game.run("wait 1");
  EXPECT_FALSE(ProjectStart::Instance) << "the game did not boot";
  EXPECT_EQ(Scene::topLevel().size(), 1u);
  EXPECT_EQ(game.find("*/StartUI/Rules/Title")->get<Text>()->text, "冲向擂台");
  EXPECT_FALSE(game.run("open oldRun-fixtures/nothing")["ok"].asBool());
}

class OldRunTouching : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, OldRunTouching, testing::Values("marbles", "runner", "run"));

/// Taps, swipes and held fingers anywhere, for a minute of play: nothing may throw, and the stage stays whole.
TEST_P(OldRunTouching, RandomTouchesLeaveNoError) {
  OldRunGame stage;
  stage.open(GetParam());
  // A fixed seed gives the same touches in every run, so a failure can be repeated.
  Random chance(7);
  for (int touch = 0; touch < 120; ++touch) {
    const Vec2 at{chance.range(0, 1080), chance.range(0, 1920)};
    switch (chance.between(0, 2)) {
      case 0:
        stage.game.tap(at);
        break;
      case 1:
        stage.game.drag(at, {chance.range(0, 1080), chance.range(0, 1920)}, chance.range(0.05f, 0.6f));
        break;
      default:
        stage.game.down(1, at);
        stage.game.wait(chance.range(0.1f, 1.5f));
        stage.game.up(1);
    }
    stage.game.wait(chance.range(0, 0.5f));
  }
  // The run's quit button may have left for the scene "Main".
  EXPECT_LE(Scene::topLevel().size(), 1u) << "nothing was left beside the stage";
}

}  // namespace
}  // namespace calm
