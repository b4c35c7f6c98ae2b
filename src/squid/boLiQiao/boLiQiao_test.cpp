/*
 * Plays the glass bridge by taps, from the launch to the win or fail panel, and checks its rules,
 * the stored stage, the sounds and what stays behind when the player leaves. `Bridge` stores the
 * stage, launches the game and offers the moves. `start` has to come before any jump that should
 * count, because taps are refused until the hint has ended. The moves ask the running controller
 * which pane holds, so no test needs to know the layout beforehand. Moves that finish a step wait
 * for the controller's own state, while a bare jump returns at once and lets a test act in
 * mid-air.
 */
#include "driver/PlayTest.h"
#include "engine/io/Store.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "platform/Testing.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "shell/newUI_gameUI.h"
#include "shell/newUI_mainUI.h"
#include "squid/boLiQiao/BridgeGame.h"
#include "squid/common/SquidSwitches.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {
namespace {

using testing::HasSubstr;
using testing::Not;

const Vec2 kThumb{540, 1500};
/// Long enough for the menu's entrance to end.
constexpr float kMenuSettleSeconds = 4;

/// Crosses the bridge as a person who remembers the hint would.
struct Bridge : Play {
  /// With `menuSeconds`, the menu first comes to rest, and what it runs then is kept in `restingTweens`.
  explicit Bridge(int stage, Options options = {}, float menuSeconds = 0) : Play(std::move(options)) {
    // The stored stage counts from 0, so stage 6 is kept as 5. It has to be stored before the
    // launch for the game to open on it.
    Store::setInt("diff_boLiQiao", stage - 1);
    if (menuSeconds > 0) {
      wait(menuSeconds);
      // Counted before the launch, so these are the menu's own tweens and nothing of the bridge is
      // among them.
      restingTweens = tweenCount();
    }
    launch("enterGame_boLiQiao");
  }

  // Stays 0 without `menuSeconds`, so a comparison with it means something only for a bridge that
  // was given them.
  int restingTweens = 0;

  // Looked up at each call and never kept. Once the controller is destroyed there is nothing to
  // return, so a test that goes on after that must take what it needs first.
  BridgeGame& rules() { return *newUI_mainUI::game->get<BridgeGame>(); }
  Ref<Object> pane(int number) { return findAll(format("*/Panes/glass_{}", number)).at(0); }
  int holding() { return rules().resultList.at(rules().curRow); }
  // Panes are numbered from 1 and a row is an odd number with the even one after it. If 3 holds, 4
  // breaks; if 6 holds, 5 breaks.
  int breaking() {
    const int h = holding();
    return h % 2 == 1 ? h + 1 : h - 1;
  }
  // An object that does not exist counts as not shown, just like an inactive one.
  bool shown(const std::string& pattern) { return find(pattern) && find(pattern)->activeInHierarchy(); }

  /// The first tap, then the hint to its end.
  void start() {
    wait(0.5f);
    tap(kThumb);
    ASSERT_TRUE(waitUntil([&] { return rules().isCanPlay; }, 20)) << "the hint never ended";
  }

  // Only taps and does not wait for the landing, so a caller can look at the jump or disturb it.
  void jumpOnto(int number) { tap(pointOf(pane(number))); }

  /// Jumps onto the holding pane of the current row and waits for the landing.
  void stepForward() {
    const int row = rules().curRow;
    jumpOnto(holding());
    // Both conditions are needed: taps come back before the landing, and `curRow` moves on with
    // the landing. With `isCanPlay` alone the next tap could still meet the old row.
    ASSERT_TRUE(waitUntil([&] { return rules().curRow == row + 1 && rules().isCanPlay; }, 2)) << "row " << row;
  }

  void cross() {
    // Starts from the current row, so it also finishes a bridge that is partly crossed.
    while (!rules().allRowsPassed()) {
      stepForward();
      // A failed ASSERT leaves only `stepForward`. Without this check the loop would go on tapping
      // at a row that never passes.
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  void jumpToTheEnd() {
    ASSERT_TRUE(shown("*/endPos"));
    tap(pointOf("*/endPos"));
    // `isWin` is set soon after the tap, well before the win panel, so callers wait for the panel
    // themselves.
    ASSERT_TRUE(waitUntil([&] { return rules().isWin; }, 1)) << "the end platform took no tap";
  }
};

// The stage is a template parameter because the constructor takes nothing but the options of the
// look.
template <int stage>
class AtStage : public testing::Test {
 protected:
  explicit AtStage(Options options) : game(stage, std::move(options)) {}
  Bridge game;
};
using BridgeStageOneLooks = InEveryLook<AtStage<1>>;
CALM_IN_EVERY_LOOK(BridgeStageOneLooks);

TEST_P(BridgeStageOneLooks, IsCrossedByTapsAndTheBridgeShattersBehindTheDance) {
  game.wait(1);
  gallery("boLiQiao-start");
  game.tap(kThumb);
  EXPECT_FALSE(ProjectStart::Instance->gameUI->squicGame_gameUI_obj->activeInHierarchy())
      << "the stage header stays up over the bridge";
  // In the middle of the hint, a holding pane is lit.
  game.wait(3);
  gallery("boLiQiao-hint");
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().isCanPlay; }, 20));
  // Four rows of two panes give the numbers 1 to 8 that the loop near the end goes through.
  EXPECT_EQ(game.rules().glassLine, 4);
  // Two of the four rows are passed before the picture, and `cross` below takes the other two.
  game.stepForward();
  game.stepForward();
  game.wait(0.3f);
  gallery("boLiQiao-play");
  game.cross();
  game.jumpToTheEnd();
  game.wait(3.5f);
  gallery("boLiQiao-end");
  // Both panes of each row must have burst, those the player stood on as well as those never
  // touched.
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(game.pane(n)->get<Explodable>()->exploded) << "glass_" << n;
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/winPanel"); }, 8));
  // Stage 1 was stored as 0, so the win has moved the player on to stage 2.
  EXPECT_EQ(Store::getInt("diff_boLiQiao"), 1);
}

TEST(GlassBridge, StageSixIsCrossedByTapsOverEightRows) {
  Bridge game(6, {.language = "zh", .screen = {1080, 2400}});
  game.start();
  EXPECT_EQ(game.rules().glassLine, 8);
  // The reply is dropped on purpose: the question is asked here so that the next one tells of the
  // crossing.
  game.run("sounds");
  game.cross();
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("boLiQiao/land"));
  game.jumpToTheEnd();
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/winPanel"); }, 14));
  EXPECT_EQ(Store::getInt("diff_boLiQiao"), 0) << "stage 6 leads back to the first";
}

TEST(GlassBridge, TheHintLightsEachHoldingPaneGreenAndOnlyThose) {
  Bridge game(2, {.language = "en"});
  game.wait(0.5f);
  // `start` would wait until the hint is over, so the first tap is made by hand here.
  game.tap(kThumb);
  // The reminder fades for 1.3 s; then the first row lights over its share of the hint.
  const float step = game.rules().showResultAniTime;
  const int first = game.rules().resultList.at(0), other = first % 2 == 1 ? first + 1 : first - 1;
  const auto colour = [&](int number) { return game.pane(number)->get<MeshRenderer>()->materialOf(0).color; };
  // Taken before the hint reaches the row, to show later that the breaking pane has not changed at
  // all.
  const Color before = colour(other);
  // Looks at nine tenths of the first row's share, when its colour is nearly full. With a share of
  // 1 s that is 2.2 s after the tap.
  game.wait(1.3f + step * 0.9f);
  EXPECT_GT(colour(first).g, 0.7f);
  EXPECT_LT(colour(first).r, 0.3f);
  EXPECT_EQ(colour(other), before) << "the breaking pane lit up";
  EXPECT_FALSE(game.rules().isCanPlay) << "taps count only after the hint";
}

TEST(GlassBridge, ABreakingPaneShattersUnderThePlayerWhoFallsAndIsRevivedOnce) {
  Bridge game(3, {.host = Host::Android, .language = "en"});
  game.start();
  game.stepForward();
  const int row = game.rules().curRow, broken = game.breaking();
  // Kept from before the fall, to be compared with the body's rotation after the revive.
  const Quat upright = game.rules().curPlayer->rotation();
  game.run("sounds");
  game.jumpOnto(broken);
  // It cracks under the feet before it gives way.
  ASSERT_TRUE(game.waitUntil([&] { return game.shown(format("*/glass_{}/Cracks", broken)); }, 1.5f));
  game.wait(0.3f);
  game.gallery("boLiQiao-crack");
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().isFalling; }, 3));
  const Ref<Object> glass = game.pane(broken);
  EXPECT_FALSE(glass->get<MeshRenderer>()->enabled()) << "the whole pane is gone";
  game.wait(0.4f);
  const auto shards = game.findAll(format("*/glass_{}/Shards/Shard*", broken));
  ASSERT_GE(shards.size(), 10u);
  int flying = 0;
  // A shard counts as flying when it is active and more than 1 below the origin; the condition
  // adds 1 or 0. Half of them is enough, rounded down: 5 of 11.
  for (const Ref<Object>& shard : shards) flying += shard->activeInHierarchy() && shard->position().y < -1;
  EXPECT_GE(flying, int(shards.size()) / 2) << "the shards fall into the void";
  game.gallery("boLiQiao-fall");
  // The body lands; lifted a little, as a bounce would, it touches the floor a second time before the report.
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().deathDecided(); }, 6));
  const Ref<Object> body = game.rules().curPlayer;
  body->setPosition(body->position() + Vec3(0, 3, 0));
  // Takes away the speed of the first landing, so that the lifted body drops anew and touches the
  // floor again.
  body->get<Body>()->stop();
  game.wait(0.6f);
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/ReviveUI"); }, 3));
  EXPECT_TRUE(game.shown("*/Blood"));
  const std::string heard = game.run("sounds")["clips"].dump();
  for (const char* clip : {"boLiQiao/crack", "boLiQiao/shatter", "boLiQiao/scream", "boLiQiao/thud"})
    EXPECT_THAT(heard, HasSubstr(clip));
  game.gallery("boLiQiao-revive");
  game.wait(0.5f);
  game.tap("*/Btn_Video");
  game.wait(0.5f);
  // Answers the video request as watched to the end, which is what grants the revive.
  game.run("video 1 ok");
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().isCanPlay; }, 2));
  EXPECT_EQ(game.rules().curRow, row + 1) << "the row where the player fell counts as passed";
  const Vec3 standing = game.rules().curPlayer->position();
  // The player comes back on the holding pane of the row where the fall happened, not on the
  // broken one, with the body's origin 1.86 above the pane's.
  EXPECT_THAT(standing, IsNear(game.pane(game.rules().resultList.at(row))->position() + Vec3(0, 1.86f, 0), 0.01f));
  // A quaternion and its negative are the same rotation, hence the absolute value. A product of
  // 0.9999 allows a tilt of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(upright, game.rules().curPlayer->rotation())), 0.9999f) << "it stands up again";
  // The second contact must not bring a second loss after the revive.
  game.wait(3);
  EXPECT_FALSE(game.shown("*/ReviveUI"));
  EXPECT_FALSE(game.shown("*/failPanel"));
  EXPECT_FALSE(game.rules().isFalling);
  game.cross();
  game.jumpToTheEnd();
  EXPECT_FALSE(glass->get<MeshRenderer>()->enabled()) << "the broken pane came back";
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/winPanel"); }, 12));
}

TEST(GlassBridge, WaitingOutTheClockLosesWithoutARevive) {
  Bridge game(1, {.language = "en"});
  game.start();
  game.run("sounds");
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().isShineDanger; }, 30));
  EXPECT_TRUE(game.shown("*/Danger"));
  ASSERT_TRUE(game.waitUntil([&] { return game.field("*/Time/Digits", "Text", "text").asText() == "00:00"; }, 7));
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/failPanel"); }, 2));
  EXPECT_FALSE(game.shown("*/ReviveUI"));
  const std::string heard = game.run("sounds")["clips"].dump();
  int beeps = 0;
  // Each search begins one character after the last hit, so every mention of the clip is counted
  // once, until none is found.
  for (auto at = heard.find("shell/countdown"); at != std::string::npos; at = heard.find("shell/countdown", at + 1))
    ++beeps;
  EXPECT_EQ(beeps, 5) << heard;
}

TEST(GlassBridge, WithTheLongTimeSwitchTheClockStandsAtZeroAndTheGameGoesOn) {
  // The switch is static and outlives this test, so it has to be put back at the end.
  SquidSwitches::isYouYuGameLongTime = true;
  Bridge game(1, {.language = "en"});
  game.start();
  game.wait(31);
  EXPECT_EQ(game.field("*/Time/Digits", "Text", "text").asText(), "00:00");
  EXPECT_FALSE(game.shown("*/failPanel"));
  // A failed ASSERT inside this helper returns only from the helper, so the line that puts the
  // switch back is still reached.
  game.stepForward();
  SquidSwitches::isYouYuGameLongTime = false;
}

TEST(GlassBridge, AFallWithLessThanThreeSecondsLeftEndsWithoutARevive) {
  Bridge game(1, {.language = "en"});
  game.start();
  // Jumping, cracking and falling use up time too. Tapping with just under 4.4 s left brings the
  // landing below the 3 s that a revive needs: a fall of 2 s would leave about 2.4 s.
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().timeCount->timeSpend < 4.4f; }, 30));
  game.jumpOnto(game.breaking());
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().deathDecided(); }, 6));
  EXPECT_LT(game.rules().timeCount->second, 3);
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/failPanel"); }, 2));
  EXPECT_FALSE(game.shown("*/ReviveUI"));
}

// A tap on the row being left, after taps have come back but before the landing, is a tap on the current row.
TEST(GlassBridge, ATapOnTheRowBeingLeftBeforeTheLandingIsIgnored) {
  Bridge game(2, {.language = "en"});
  game.start();
  const int first = game.holding();
  game.jumpOnto(first);
  // Long enough for taps to count again and too short for the landing; the next line makes sure of
  // the first half.
  game.wait(0.8f);
  ASSERT_TRUE(game.rules().isCanPlay);
  game.jumpOnto(first);
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().curRow == 1 && game.rules().isCanPlay; }, 1))
      << "the second tap broke off the jump";
  game.stepForward();
  // Exactly 2 shows that the extra tap neither cost a row nor added one.
  EXPECT_EQ(game.rules().curRow, 2);
}

TEST(GlassBridge, OnceEveryRowIsPassedOnlyTheEndPlatformTakesATap) {
  Bridge game(1, {.language = "en"});
  game.start();
  game.cross();
  // 7 and 8 are the panes of the last row and 1 belongs to the first, so both the nearest and the
  // farthest glass are tried.
  for (int number : {7, 8, 1}) {
    game.jumpOnto(number);
    game.frames(2);
  }
  EXPECT_FALSE(game.rules().isStartJump);
  EXPECT_FALSE(game.rules().isFalling);
  game.jumpToTheEnd();
}

TEST(GlassBridge, TheQuickClearKeyWinsEvenDuringTheHint) {
  Bridge game(2, {.language = "en"});
  game.wait(0.5f);
  game.tap(kThumb);
  // Makes sure the key is pressed while the hint is running, when taps are still refused.
  ASSERT_TRUE(game.waitUntil([&] { return game.rules().isShowingResult; }, 3));
  game.key("Space");
  ASSERT_TRUE(game.waitUntil([&] { return game.shown("*/winPanel"); }, 3));
  // Stage 2 was stored as 1, so the quick win counts like a played one and stores 2.
  EXPECT_EQ(Store::getInt("diff_boLiQiao"), 2);
}

/// A moment at which the player leaves.
struct Left {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  std::string name;
  // Brings a bridge that has just been launched to the moment; the test then goes home.
  std::function<void(Bridge&)> reach;
};
// GoogleTest finds this by its name and prints the moment's name instead of the bytes of the
// struct.
void PrintTo(const Left& moment, std::ostream* out) { *out << moment.name; }

class ABridgeLeftByHome : public testing::TestWithParam<Left> {};

INSTANTIATE_TEST_SUITE_P(GlassBridge, ABridgeLeftByHome,
                         testing::Values(Left{"DuringTheHint", [](Bridge& game) { game.tap(kThumb), game.wait(4); }},
                                         Left{"WhileTheRowPulses", [](Bridge& game) { game.start(); }},
                                         Left{"InMidJump",
                                              [](Bridge& game) {
                                                game.start();
                                                game.jumpOnto(game.holding());
                                                game.wait(0.5f);
                                              }},
                                         Left{"WhileTheBridgeShatters",
                                              [](Bridge& game) {
                                                game.start();
                                                game.cross();
                                                game.jumpToTheEnd();
                                                // Falls within the shattering, which in stage 1 is
                                                // complete by 3.5 s after the end platform is
                                                // reached.
                                                game.wait(2.5f);
                                              }}),
                         [](const auto& info) { return info.param.name; });

TEST_P(ABridgeLeftByHome, LeavesNoTweenSoundOrResult) {
  // The settling time is needed here: without it `restingTweens` would be 0 and the menu's own
  // tweens would look like leftovers.
  Bridge game(1, {.language = "en"}, kMenuSettleSeconds);
  game.wait(0.5f);
  GetParam().reach(game);
  game.home();
  game.wait(1);
  EXPECT_LE(tweenCount(), game.restingTweens) << "a sequence of the bridge outlived it";
  // As long as the stage-one test allows for the win panel, so a result that was already on its
  // way would show up.
  game.wait(8);
  for (const char* panel : {"*/winPanel", "*/failPanel", "*/ReviveUI"}) EXPECT_FALSE(game.shown(panel)) << panel;
  // Stage 1 is stored as 0, and a win delivered after leaving would have made it 1.
  EXPECT_EQ(Store::getInt("diff_boLiQiao"), 0);
}

// The pulse and the jump belong to the controller: without it, the panes and the player stand still.
TEST(GlassBridge, ThePulseAndTheJumpEndWithTheController) {
  Bridge game(1, {.language = "en"});
  game.start();
  const int left = game.breaking();
  game.jumpOnto(game.holding());
  game.wait(0.3f);
  // Player and pane are fetched before the controller goes, because `rules()` has nothing to
  // return afterwards.
  const Ref<Object> player = game.rules().curPlayer;
  // The pane beside the one jumped onto is on its way back from its pulse.
  const Ref<MeshRenderer> next = game.pane(left)->get<MeshRenderer>();
  newUI_mainUI::game->get<BridgeGame>()->destroyComponentNow();
  // One frame lets the removal take effect; the place and colour to compare with are taken only
  // then.
  game.frames(1);
  const Vec3 at = player->position();
  const Color seen = next->materialOf(0).color;
  game.wait(1.5f);
  EXPECT_THAT(player->position(), IsNear(at, 1e-4f)) << "the jump went on without its controller";
  EXPECT_EQ(next->materialOf(0).color, seen);
}

TEST(GlassBridgeTable, EachStageHasMoreRowsOrLessTimeAndAShorterLook) {
  Play game;
  const auto& rows = VQFramework::LoadConfigData::_Map_level5Manager.loaded();
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].level_glass, 4) << "stage " << i + 1;
    EXPECT_LE(rows[i].level_glass, BridgeGame::kMostRows) << "stage " << i + 1;
    // The first stage has none before it to be compared with.
    if (i == 0) continue;
    // The number of rows may stay the same from one stage to the next, but the time must shrink
    // and the least gold must grow each time.
    EXPECT_GE(rows[i].level_glass, rows[i - 1].level_glass) << "stage " << i + 1;
    EXPECT_LT(rows[i].level_time, rows[i - 1].level_time) << "stage " << i + 1;
    EXPECT_LE(rows[i].level_out_time, rows[i - 1].level_out_time) << "stage " << i + 1;
    EXPECT_GT(rows[i].level_gold_min, rows[i - 1].level_gold_min) << "stage " << i + 1;
  }
}

}  // namespace
}  // namespace calm
