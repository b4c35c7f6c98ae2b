/*
 * Plays the boxing game from launch to result panel by tapping scene objects, and checks both what
 * the screen shows and what the fight's own fields hold. BoxingMatch launches the game in its
 * constructor, so a fixture built on it has to settle its options beforehand and pass them down.
 * The tests then poll through waitUntil, since a bout starts and ends on the game's clock and not
 * on the tap. Forced settings keep outcomes quick and predictable: little health for one side,
 * plenty of skill points, or a chosen level.
 */
#include "driver/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

using testing::HasSubstr;

constexpr const char* kFight = "*/GameUI";
constexpr const char* kUI = "QuanJiBiSai_GameUI";

// Map merge moves over only the keys that the options lack, so a value the caller has already set
// wins over the one given here.
Options withSettings(Options options, std::map<std::string, std::string> settings) {
  options.settings.merge(settings);
  return options;
}

class BoxingMatch : public testing::Test {
 protected:
  // The launch happens while the base is being constructed, so a derived fixture cannot change a
  // setting in its own body. The second of waiting lets the lobby come up before a test looks for
  // its objects.
  explicit BoxingMatch(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_quanJiBiSai");
    game.wait(1);
  }

  Json fight(const std::string& name) { return game.field(kFight, kUI, name); }
  /// The player's boxer's state, by its number: 0 none, 2 punching, 5 stunned, 6 down.
  int playerState() { return fight("playerState").asInt(); }
  bool resultShown() { return bool(game.find("*/JieSuanUI")); }
  // The panel is looked up first, so the field is read only while a fight exists; in the lobby the
  // answer is false.
  bool boutRunning() { return game.find(kFight) && fight("curDuiJuIsStart").asBool(); }

  /// Goes into the ring and waits for the bout's "fight" banner to go.
  void enterRing() {
    game.tap("*/Btn_Play");
    ASSERT_TRUE(game.waitUntil([this] { return boutRunning(); }, 5));
  }

  /// Punches whenever the button takes it, until the result panel opens.
  void punchToTheEnd(float seconds = 90) {
    // The condition also acts: each poll punches if the button is ready, then reports whether the
    // panel is there. Between bouts the polls do nothing but wait, and running out of time fails
    // the assertion.
    ASSERT_TRUE(game.waitUntil(
        [this] {
          if (boutRunning() && fight("canClickFightBtn").asBool()) game.tap("*/Btn_Attack");
          return resultShown();
        },
        seconds));
  }

  Play game;
};

class BoxingLooks : public BoxingMatch {
 protected:
  // With 4 hit points and a punch worth 2, the rival falls to two landed punches in a bout, while
  // 30 hit points let the boxer outlast the blows taken meanwhile.
  explicit BoxingLooks(Options options)
      : BoxingMatch(withSettings(std::move(options), {{"isTest_Set_QuanJiBiSai_player_hp", "30"},
                                                      {"isTest_Set_QuanJiBiSai_enemy_hp", "4"}})) {}
};
using BoxingMatchLooks = InEveryLook<BoxingLooks>;
CALM_IN_EVERY_LOOK(BoxingMatchLooks);

// From the icon: the tutorial's first step, a match won by punches alone, its reward, and a helmet bought with it.
TEST_P(BoxingMatchLooks, IsWonByPunchesAndPaysASkillPointForTheHelmet) {
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "6");
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "2");
  EXPECT_TRUE(game.find("*/teachState_1/1"));
  gallery("quanJiBiSai-start");
  game.tap("*/Btn_Select_Right");
  EXPECT_TRUE(game.find("*/teachState_1/2")) << "the tutorial moves on to the play button";
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "6");
  game.tap("*/Btn_Select_Right");
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "3") << "boxer 3 is frailer and hits harder";
  EXPECT_EQ(game.find("*/StatsPill/Attack")->get<Text>()->text, "2");

  game.tap("*/Btn_Play");
  EXPECT_EQ(fight("currCharacter"), Json(3));
  EXPECT_TRUE(game.find(inChinese() ? "*/huiHeStartAni_cn/R1" : "*/huiHeStartAni_en/R1"));
  EXPECT_FALSE(game.find("*/MyGameUI_Home")) << "the fight has its own way back";
  game.wait(1);
  gallery("quanJiBiSai-round");
  // A tap before the "fight" banner has gone does nothing.
  game.tap("*/Btn_Attack");
  EXPECT_EQ(playerState(), 0);
  ASSERT_TRUE(game.waitUntil([this] { return boutRunning(); }, 4));

  const int enemyFull = fight("enemy_hp_full").asInt();
  game.tap("*/Btn_Attack");
  EXPECT_EQ(playerState(), 2) << "the first touch is answered at once";
  EXPECT_TRUE(game.find("*/Btn_Attack/tx"));
  game.wait(0.3f);
  gallery("quanJiBiSai-play");
  const int afterOne = fight("enemy_hp").asInt();
  // From the forced 4 hit points a landed punch leaves 2. A block leaves the rival untouched and
  // puts the boxer in state 5 instead, so either outcome passes.
  EXPECT_TRUE(afterOne == enemyFull - 2 || playerState() == 5)
      << "the punch lands for 2, or the rival blocked it and stunned the puncher";

  punchToTheEnd();
  EXPECT_EQ(fight("playerWinNum"), Json(2));
  game.wait(0.5f);
  gallery("quanJiBiSai-end");
  EXPECT_TRUE(game.find(inChinese() ? "*/jieSuanAni_cn/Win" : "*/jieSuanAni_en/Win"));
  EXPECT_TRUE(game.find("*/winPanel"));

  game.tap("*/ContinueHome");
  // The win pays one point, 2 to 3. The helmet bought below costs it again, 3 to 2, and lifts this
  // boxer's hit points from 3 to 5.
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "3");
  EXPECT_TRUE(game.find("*/teachState_2")) << "the tutorial's second step points at the helmet";
  game.tap("*/Btn_Add_2");
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "2");
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "5");
  EXPECT_FALSE(game.find("*/teachPanel"));
  EXPECT_TRUE(game.find("*/Lobby_3/*/touk/lv_1"));
  EXPECT_TRUE(game.find("*/Part_2/Lamps/Lamp_0/On"));
  game.wait(0.4f);
  gallery("quanJiBiSai-upgrade");

  // The next match is one level up, against a rival drawn for it, and the boxer wears the helmet in the ring.
  game.tap("*/Btn_Play");
  EXPECT_TRUE(game.find("*/Player_3/*/touk/lv_1"));
  EXPECT_EQ(fight("player_attack"), Json(2));
}

/// In Chinese on a tall screen, a boxer who cannot stand a punch.
class FrailBoxer : public BoxingMatch {
 protected:
  FrailBoxer()
      : BoxingMatch(
            withSettings({.language = "zh", .screen = {1080, 2400}}, {{"isTest_Set_QuanJiBiSai_player_hp", "1"}})) {}
};

TEST_F(FrailBoxer, LosesTwoBoutsStandingStillAndKeepsItsLevel) {
  enterRing();
  for (const char* boxer : {"*/Player_1", "*/Enemy_*"}) {
    // Both fighters must have the full set of clips. The rival is matched by a wildcard, as this
    // test does not fix which one appears.
    const Ref<Animator> animator = game.find(boxer)->get<Animator>();
    for (const char* clip : {"daiji", "daiji2", "gongji1", "gongji2", "fanyu", "shouji", "xuanyun", "shengli", "siw_tc",
                             "siw_dian", "siw3_hs", "siw_bing", "siw1", "siw_huo", "siw2"})
      EXPECT_TRUE(animator->hasState(clip)) << boxer << " " << clip;
  }
  ASSERT_TRUE(game.waitUntil([this] { return fight("enemyWinNum").asInt() == 1; }, 5));
  EXPECT_FALSE(boutRunning());
  EXPECT_TRUE(game.find("*/PlayerCard/Bout1/Fail"));
  EXPECT_TRUE(game.find("*/EnemyCard/Bout1/Win"));
  EXPECT_TRUE(game.find("*/duiJu_lose_ani"));
  game.gallery("quanJiBiSai-lost-bout-zh-2400");
  game.tap("*/Btn_Attack");
  EXPECT_EQ(playerState(), 6) << "taps after a bout has ended do nothing";
  ASSERT_TRUE(game.waitUntil([this] { return resultShown(); }, 15));
  // The counter starts at 1 and moves on after each bout, so two lost bouts leave it at 3.
  EXPECT_EQ(fight("currHuiHe"), Json(3));
  game.wait(0.6f);
  EXPECT_TRUE(game.find("*/jieSuanAni_cn/Lose"));
  EXPECT_TRUE(game.find("*/failPanel"));
  game.gallery("quanJiBiSai-lost-zh-2400");
  game.tap("*/ContinueHome");
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "2");
  game.tap("*/Btn_Play");
  EXPECT_THAT(game.run("log").dump(), HasSubstr("当前关卡：1"));
}

// The rival's strength follows the stored level: its hit points and attack are the player's plus a draw from the
// level's band, but never below 3 and 1.
struct Band {
  int level, hpLow, hpHigh, attackHigh;
  std::uint64_t seed;
};
class BoxingMatchLevels : public testing::TestWithParam<Band> {};

TEST_P(BoxingMatchLevels, DrawTheRivalFromTheLevelsBand) {
  const Band& band = GetParam();
  // Each band gets a game of its own instead of using BoxingMatch, because seed and level come
  // from the parameter and must be in place before the launch.
  Play game({.seed = band.seed, .settings = {{"isTest_Set_QuanJiBiSai_CurrLevel", std::to_string(band.level)}}});
  game.launch("enterGame_quanJiBiSai");
  game.wait(1);
  game.tap("*/Btn_Play");
  // Read straight after the tap, with no wait for the bout: the rival's strength is already drawn
  // when the ring opens.
  const int hp = game.field(kFight, kUI, "enemy_hp").asInt(), attack = game.field(kFight, kUI, "enemy_attack").asInt();
  EXPECT_GE(hp, band.hpLow);
  EXPECT_LE(hp, band.hpHigh);
  EXPECT_GE(attack, 1);
  EXPECT_LE(attack, band.attackHigh);
}

// Levels 1 and 16 run with two seeds each, so their ranges are held against more than one draw.
// For level 1 the highest attack is 1, which together with the lower limit leaves 1 as the sole
// value allowed.
INSTANTIATE_TEST_SUITE_P(, BoxingMatchLevels,
                         testing::Values(Band{1, 3, 4, 1, 1}, Band{1, 3, 4, 1, 2}, Band{7, 4, 5, 1, 3},
                                         Band{16, 6, 7, 2, 4}, Band{16, 6, 7, 2, 5}));

/// Plenty of skill points, for the shop.
class Outfitter : public BoxingMatch {
 protected:
  Outfitter() : BoxingMatch({.settings = {{"isTest_Set_QuanJiBiSai_skillNode_canUse", "12"}}}) {}

  /// The lobby's boxer in one pose, so that only what it wears can differ.
  Bitmap boxerPicture(int boxer) {
    const Ref<Animator> animator = game.find(format("*/Lobby_{}", boxer))->get<Animator>();
    // The game is paused before the pose is set, so its own animation cannot move on. The single
    // frame then draws the sampled pose before the picture is taken.
    game.setPaused(true);
    animator->sample("daiji2", 0);
    game.frames(1);
    Bitmap picture = game.picture();
    game.setPaused(false);
    return picture;
  }
  static float changed(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    // Fifty differing pixels in a thousand give 0.05. Both pictures must have the same size and at
    // least one pixel, as the length of the first drives the loop and the division.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return float(count) / float(a.pixels.size());
  }
};

TEST_F(Outfitter, DressesTheBoxerInEachLevelOfEveryPart) {
  // Entry 0 is the boxer without equipment, so entry n is the look at level n.
  std::vector<Bitmap> levels{boxerPicture(1)};
  for (int level = 1; level <= 3; ++level) {
    for (int part = 1; part <= 4; ++part) game.tap(format("*/Btn_Add_{}", part));
    // Gives the purchase effects time to end, so that they do not count as a difference between
    // the pictures.
    game.wait(1.8f);
    for (const char* slot :
         {"zuoshou", "zuoq", "youshou", "youq", "touk", "kaijia", "jianb", "zuoxi", "zuojiao", "youxig", "youjiao"})
      EXPECT_TRUE(game.find(format("*/Lobby_1/*/{}/lv_{}", slot, level))) << slot << " " << level;
    levels.push_back(boxerPicture(1));
    game.gallery(format("quanJiBiSai-gear-{}", level));
  }
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "21");
  EXPECT_EQ(game.find("*/StatsPill/Attack")->get<Text>()->text, "4");
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "12") << "the forced points stay whatever is spent";
  EXPECT_FALSE(game.find("*/teachPanel")) << "the helmet ended the tutorial's second step before its first";
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_GT(changed(levels[a], levels[b]), 0.01f) << a << " and " << b;

  // A fourth purchase spends nothing and changes nothing.
  game.tap("*/Btn_Add_2");
  EXPECT_EQ(game.find("*/StatsPill/HP")->get<Text>()->text, "21");

  // The other three boxers wear the same equipment but look like themselves.
  std::vector<Bitmap> boxers{levels.back()};
  for (int boxer = 2; boxer <= 4; ++boxer) {
    game.tap("*/Btn_Select_Right");
    boxers.push_back(boxerPicture(boxer));
    EXPECT_TRUE(game.find(format("*/Lobby_{}/*/touk/lv_3", boxer)));
  }
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_GT(changed(boxers[a], boxers[b]), 0.01f) << a << " and " << b;

  // Another visit starts with the first boxer, and with the tutorial's first step, which is still open.
  game.home();
  game.launch("enterGame_quanJiBiSai");
  game.wait(1);
  EXPECT_TRUE(game.find("*/Lobby_1"));
  EXPECT_TRUE(game.find("*/teachState_1/1"));
  // The equipment outlives the visit, while the selected boxer does not.
  EXPECT_TRUE(game.find("*/Lobby_1/*/touk/lv_3"));
}

/// An edition that keeps nothing: every write is dropped.
class ForgetfulEdition : public BoxingMatch {
 protected:
  ForgetfulEdition() : BoxingMatch({.host = Host::Oppo}) {}
};

TEST_F(ForgetfulEdition, StillSwellsTheIconOfTheLevelJustBought) {
  // The icon is held from before the purchase, so both readings are of the same object: above 1.1
  // after 0.25 seconds, and back to 1 by 0.75.
  const Ref<Object> icon = game.find("*/Part_2/Lamps/Lamp_0");
  game.tap("*/Btn_Add_2");
  game.wait(0.25f);
  EXPECT_GT(icon->localScale().x, 1.1f);
  EXPECT_TRUE(game.find("*/tx_shengJi_1"));
  game.wait(0.5f);
  EXPECT_FLOAT_EQ(icon->localScale().x, 1);
}

/// Every punch finishes a bout.
class GlassJaw : public BoxingMatch {
 protected:
  GlassJaw() : BoxingMatch({.settings = {{"isTest_Set_QuanJiBiSai_enemy_hp", "1"}}}) {}
};

TEST_F(GlassJaw, LetsTheDebugKeyCarryTheBoutPastThreeWithoutRecordingIt) {
  enterRing();
  // The counter starts at 1, so three presses bring it to 4 without a bout being fought.
  for (int press = 0; press < 3; ++press) game.key("N");
  EXPECT_EQ(fight("currHuiHe"), Json(4));
  ASSERT_TRUE(game.waitUntil([this] { return boutRunning(); }, 5));
  // The wait for a running bout just above is what lets "not running" mean "ended" here.
  // punchToTheEnd would not do, since it waits for the result panel and not for the end of one
  // bout.
  ASSERT_TRUE(game.waitUntil(
      [this] {
        if (boutRunning() && fight("canClickFightBtn").asBool()) game.tap("*/Btn_Attack");
        return !boutRunning();
      },
      30));
  EXPECT_EQ(fight("currHuiHe"), Json(5));
  // All four entries are still -1, so neither the skipped bouts nor the one just won has left a
  // result.
  EXPECT_EQ(fight("winScores").dump(), "[-1,-1,-1,-1]");
  EXPECT_FALSE(game.find("*/PlayerCard/Bout1/Win"));
}

TEST_F(GlassJaw, WinsAndLosesAtOnceByTheDebugKeys) {
  enterRing();
  // W ends the whole match as won, with the usual point added (2 to 3); S below ends the next one
  // as lost.
  game.key("W");
  EXPECT_TRUE(resultShown());
  game.tap("*/ContinueHome");
  EXPECT_EQ(game.find("*/Skill/Value")->get<Text>()->text, "3");
  game.tap("*/Btn_Play");
  game.key("S");
  EXPECT_TRUE(game.find("*/failPanel"));
}

}  // namespace
}  // namespace calm
