/*
 * Plays the tooth-pulling game through its scene: the tests tap objects by path, let game time
 * pass, then compare the control component's fields, the skeletons' animations and skins, and the
 * stored unlocks. The fixture's helpers read the component's number lists, so the tests follow
 * whichever teeth a level hands out. Waits matter as much as taps, because a tap made while the
 * worm shows is ignored. Levels must be won in turn, so tests of later levels first play through
 * the earlier ones.
 */
#include "driver/PlayTest.h"
#include "driver/Testing.h"
#include "engine/anim/Skeleton.h"
#include "platform/QXLocalStorage.h"

namespace calm {
namespace {

using testing::HasSubstr;

class Dentist : public GameTest {
 protected:
  explicit Dentist(Options options = {}) : GameTest("enterGame_yaYi", std::move(options), 0.1f) {}

  Json field(const char* name) { return game.field("*yaYi(Clone)", "EYuYaYi_GameControl", name); }
  int state() { return field("eYuYaYi_EYuTou_State").asInt(); }
  int level() { return field("currGameLevel").asInt(); }
  // Holding the Json in a local keeps it alive while the loop walks its items; the result is a
  // copy that later taps do not change.
  std::vector<int> numbers(const char* name) {
    std::vector<int> all;
    const Json list = field(name);
    for (const Json& number : list.items()) all.push_back(number.asInt());
    return all;
  }
  // The object is dereferenced without a check, so the path must lead to one that is present.
  Ref<Skeleton> skeleton(const std::string& path) { return game.find(path)->get<Skeleton>(); }
  std::string playing(const std::string& path) { return skeleton(path)->animationName(); }
  /// Every tooth of a level stands there to be seen, whichever way the last level's worms ran off with theirs.
  void expectAllTeethShown() {
    for (int number : numbers("startShowNums")) {
      const std::string tooth = format("*/ya_{}", number);
      // A failed ASSERT leaves only this helper, not the calling test, but it does so before the
      // lines below dereference the missing tooth.
      ASSERT_TRUE(game.find(tooth)) << tooth;
      EXPECT_EQ(game.find(tooth)->get<UiSkeleton>()->color.a, 1) << tooth;
      EXPECT_EQ(game.find(tooth)->localPosition(), Vec3(0)) << tooth;
    }
  }
  /// Pulls every healthy tooth of the level.
  void pullHealthy() {
    // The list is copied before the first tap, so pulling teeth cannot disturb the loop.
    for (int number : numbers("curHaoYaNums")) {
      game.tap(format("*/ya_{}", number));
      game.wait(0.4f);
    }
  }

  // Values of eYuYaYi_EYuTou_State that the tests compare with; they must stay equal to the
  // component's own numbers.
  static constexpr int kIdle = 1, kHiccup = 3, kWin = 4, kFail = 5, kSneeze = 6;
};
using DentistLooks = InEveryLook<Dentist>;
CALM_IN_EVERY_LOOK(DentistLooks);

TEST_P(DentistLooks, BitesOnAWormyToothAndLetsTheWormsGoWhenTheHealthyOnesAreOut) {
  // The first level shows its worm in tooth 4, then points at tooth 5.
  game.wait(0.8f);
  // The same path is found while the worm shows and not found after it hides, so find doubles as a
  // check of visibility.
  EXPECT_TRUE(game.find("*/chong_4"));
  EXPECT_FALSE(game.find("*/chong_5"));
  EXPECT_EQ(playing("*/chong_4"), "ya1");
  gallery("yaYi-start");
  // Tooth 5 is healthy, so if this early tap counted, the tooth would vanish as it does further
  // down.
  game.tap("*/ya_5");
  EXPECT_TRUE(game.find("*/ya_5")) << "a tap while the worm shows";
  game.wait(1.2f);
  EXPECT_FALSE(game.find("*/chong_4"));
  EXPECT_EQ(state(), kIdle);
  EXPECT_TRUE(game.find("*/touchTip"));

  // The wormy tooth bites and cracks the screen, and the level starts again.
  game.tap("*/ya_4");
  // State and animation change with the tap itself, while the cracked screen is looked for 0.5 s
  // later and the restarted level 1.2 s after the bite.
  EXPECT_EQ(state(), kFail);
  EXPECT_EQ(playing("*/tou"), "gbi");
  EXPECT_TRUE(game.find("*/ya_4"));
  EXPECT_FALSE(game.find("*/touchTip"));
  game.wait(0.5f);
  EXPECT_TRUE(game.find("*/SuiPing"));
  EXPECT_TRUE(game.find("*/Warn"));
  EXPECT_FALSE(game.find("*/ya_5")) << "the jaws are shut";
  gallery("yaYi-bite");
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yaYi/bite"));
  game.wait(0.7f);
  EXPECT_EQ(level(), 1);
  EXPECT_TRUE(game.find("*/ya_5"));

  // Pulling the healthy tooth wins: fireworks, and the worm runs off with its tooth.
  game.wait(2);
  // The two seconds before this tap match the 0.8 s + 1.2 s of the opening, after which teeth
  // react to taps.
  game.tap("*/ya_5");
  EXPECT_FALSE(game.find("*/ya_5"));
  EXPECT_EQ(state(), kWin);
  EXPECT_TRUE(game.find("*/yanHua"));
  EXPECT_TRUE(game.find("*/chong_4"));
  const Vec3 start = game.find("*/chong_4")->localPosition();
  game.wait(0.5f);
  EXPECT_GT(glm::distance(game.find("*/chong_4")->localPosition(), start), 50.f) << "the worm runs";
  gallery("yaYi-win");
  game.wait(0.6f);
  EXPECT_EQ(playing("*/tou"), "cg");
  game.wait(3.6f);
  EXPECT_EQ(level(), 2);
  EXPECT_FALSE(game.find("*/yanHua"));

  // The next level has four teeth in another colour, one of them wormy.
  EXPECT_EQ(numbers("startShowNums"), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(numbers("curZhuYaNums").size(), 1u);
  EXPECT_EQ(skeleton("*/ya_3")->skin().name, "ya4");
  expectAllTeethShown();
  game.wait(1.6f);
  pullHealthy();
  EXPECT_EQ(state(), kWin);
  // pullHealthy already waited 0.4 s after the last tooth, so the level is read 5 s after the win.
  game.wait(4.6f);
  EXPECT_EQ(level(), 3);
  EXPECT_EQ(skeleton("*/ya_3")->skin().name, "ya6");
  EXPECT_GE(bar(), 10) << "pulls feed the bar";
  gallery("yaYi-play");
}

TEST_F(Dentist, HiccupsAndSneezesWhileItWaitsButNotInTheFirstLevel) {
  game.wait(2.5f);
  game.tap("*/ya_5");
  game.wait(4);
  // Brackets the change of level: 4 s after the winning pull it is still level 1, and at 5 s it is
  // level 2.
  ASSERT_EQ(level(), 1);
  game.wait(1);
  ASSERT_EQ(level(), 2);
  std::set<int> seen;
  // Polls 200 times at 0.1 s, which gives 20 s, plus the 3 s spent inside the sneeze branch.
  for (int step = 0; step < 200 && seen.size() < 2; ++step) {
    game.wait(0.1f);
    const int now = state();
    // insert reports true only the first time, so a state that lasts over several polls is
    // examined once.
    if (now == kSneeze && seen.insert(now).second) {
      game.wait(1.5f);
      EXPECT_EQ(playing("*/bee"), "mifebf2");
      game.gallery("yaYi-bee");
      game.wait(1.5f);
      EXPECT_EQ(playing("*/bee"), "pent");
      EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yaYi/sneeze"));
      game.gallery("yaYi-sneeze");
    }
    if (now == kHiccup && seen.insert(now).second) {
      EXPECT_EQ(playing("*/tou"), "dage");
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "a hiccup and a sneeze within 20 s";
}

TEST_F(Dentist, StopsItsIdleEventsForTheLevelWhenAHiccupIsInterruptedByAPull) {
  game.wait(2.5f);
  game.tap("*/ya_5");
  game.wait(5);
  ASSERT_EQ(level(), 2);
  // Waits up to 60 s and stops at the first poll that sees the hiccup, so the pull below lands in
  // the middle of it.
  for (int step = 0; step < 600 && state() != kHiccup; ++step) game.wait(0.1f);
  ASSERT_EQ(state(), kHiccup);
  // Level 2 shows four teeth with one wormy, so pulling a single healthy one does not win and the
  // state can fall back to idle.
  game.tap(format("*/ya_{}", numbers("curHaoYaNums").front()));
  game.wait(1);
  EXPECT_EQ(state(), kIdle);
  EXPECT_FALSE(field("canCheckEnter_daGe_daPenti_state").asBool());
  game.wait(10);
  EXPECT_EQ(state(), kIdle) << "no hiccup or sneeze until the next level";
  EXPECT_EQ(playing("*/tou"), "dle");
}

TEST_F(Dentist, GrowsHarderLevelByLevelAndKeepsALateLevelsColourThroughABite) {
  // Both tables are indexed by level - 1: level 4 shows 7 teeth with 1 wormy, level 5 shows 9 with
  // 2.
  const std::array<std::size_t, 8> decayed{1, 1, 1, 1, 2, 3, 4, 5};
  const std::array<std::size_t, 8> shown{2, 4, 5, 7, 9, 9, 9, 9};
  game.wait(2.5f);
  bool filled = false;
  for (int played = 1; played <= 7; ++played) {
    ASSERT_EQ(level(), played);
    EXPECT_EQ(numbers("curZhuYaNums").size(), decayed.at(played - 1)) << "level " << played;
    EXPECT_EQ(numbers("startShowNums").size(), shown.at(played - 1)) << "level " << played;
    pullHealthy();
    ASSERT_EQ(state(), kWin);
    // The bar fills on the way, and the next level waits for its popup to close.
    ASSERT_TRUE(game.waitUntil([&] { return level() > played || popup(); }));
    if (popup()) {
      EXPECT_EQ(level(), played);
      // While the popup is open the level stays as it was; closing it lets the next one begin.
      game.closePopup();
      filled = true;
    }
    ASSERT_TRUE(game.waitUntil([&] { return level() == played + 1; })) << played;
    expectAllTeethShown();
    game.wait(1.6f);
  }
  EXPECT_TRUE(filled);
  ASSERT_EQ(level(), 8);
  EXPECT_EQ(numbers("curZhuYaNums").size(), 5u);
  // Read before the bite, to compare with the colour after level 8 restarts.
  const Json colour = field("color");
  game.tap(format("*/ya_{}", numbers("curZhuYaNums").front()));
  EXPECT_EQ(state(), kFail);
  game.wait(1.2f);
  EXPECT_EQ(level(), 8);
  EXPECT_EQ(field("color"), colour);
  EXPECT_EQ(skeleton("*/ya_1")->skin().name, format("ya{}", colour.asInt()));
  EXPECT_EQ(numbers("curShowNums").size(), 9u) << "every tooth is back";
}

TEST_F(Dentist, HasEveryAnimationAndSkinItPlays) {
  struct Expected {
    const char* data;
    std::vector<std::string> animations, skins;
  };
  const std::vector<std::string> moves{"dkai", "dle", "dle-dj", "dage", "gbi", "cg"};
  std::vector<std::string> colours;
  for (int colour = 1; colour <= 9; ++colour) colours.push_back(format("ya{}", colour));
  const std::vector<Expected> table{
      {"yaYi/head", moves, {"1ey", "2bai", "3hui", "4laoh", "5lan"}},
      {"yaYi/tooth", moves, colours},
      {"yaYi/stub", moves, colours},
      {"yaYi/worm", {"ya1-d", "ya1", "ya2"}, {}},
      {"yaYi/walker", {"qi", "zuo"}, {}},
      {"yaYi/bee", {"mifebf", "mifebf2", "pent"}, {}},
      {"yaYi/fireworks", {"animation"}, {}},
  };
  // EXPECT rather than ASSERT lets one run report each missing name; an empty skin list simply
  // skips its loop.
  for (const auto& [data, animations, skins] : table) {
    const auto bones = Resources::require<SkeletonData>(data);
    for (const std::string& animation : animations) {
      EXPECT_TRUE(std::ranges::any_of(bones->animations, [&](const auto& it) { return it.name == animation; }))
          << data << " " << animation;
    }
    for (const std::string& skin : skins) EXPECT_TRUE(bones->skin(skin)) << data << " " << skin;
  }
}

TEST_F(Dentist, SkinsAreUnlockedByAVideoAndStayUnlocked) {
  EXPECT_FALSE(game.find("*/Tou_1/vedioIcon")) << "the first skin is free";
  for (int id : {2, 3, 4, 5}) EXPECT_TRUE(game.find(format("*/Tou_{}/vedioIcon", id))) << id;
  game.tap("*/Tou_3");
  game.wait(0.2f);
  // The unlock is stored as text under the skin's number. Oppo drops such writes, so this check
  // needs another host.
  EXPECT_EQ(QXLocalStorage::getStringItem("unlock_eYuYaYi_3"), "true");
  EXPECT_FALSE(game.find("*/Tou_3/vedioIcon"));
  EXPECT_TRUE(game.find("*/Tou_3/Chosen"));
  EXPECT_EQ(skeleton("*/tou")->skin().name, "3hui");
  game.wait(1);
  EXPECT_EQ(skeleton("*/tou")->skin().name, "3hui") << "kept through the next animation";
  std::set<std::string> skins;
  for (int id : {1, 2, 4, 5}) {
    game.tap(format("*/Tou_{}", id));
    game.wait(0.3f);
    skins.insert(skeleton("*/tou")->skin().name);
    game.gallery(format("yaYi-skin{}", id));
  }
  // The set sorts the names and drops repeats, so a tap that changed nothing would leave a wrong
  // or missing entry.
  EXPECT_THAT(skins, testing::ElementsAre("1ey", "2bai", "4laoh", "5lan"));
  // A new visit begins in the template's skin, with every unlocked skin still open.
  game.run("home");
  game.launch("enterGame_yaYi");
  game.wait(0.2f);
  EXPECT_FALSE(game.find("*/Tou_3/vedioIcon"));
  EXPECT_FALSE(game.find("*/Tou_3/Chosen"));
  EXPECT_EQ(skeleton("*/tou")->skin().name, "default");
}

}  // namespace
}  // namespace calm
