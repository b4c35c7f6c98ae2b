#include "driver/PlayTest.h"
#include "engine/scene/Time.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_qieCai";
constexpr const char* kKnife = "*/PlayArea";

class Bread : public GameTest {
 protected:
  explicit Bread(Options options = {}) : GameTest(kKey, std::move(options)) {
    // A game that the menu had locked opens under a word that it is unlocked: the shots wait for it to go.
    game.waitUntil([&] { return !game.find("/Canvas/toast(Clone)"); }, 5);
  }

  Json knife(const char* name) { return game.field(kKnife, "qieMianBao_dao", name); }
  Ref<Object> loaf() { return game.find("*/Loaves/MianBao(Clone)"); }
  Ref<Object> part(int n) { return loaf()->find("_" + std::to_string(n)); }
  Vec3 point(const std::string& path) { return loaf()->find("pos/" + path)->position(); }
  bool canCut() { return knife("canQieMaioBao").asBool(); }
  float knifeY() { return game.find("*/Dao")->position().y; }

  void press() { game.tap(Vec2{540, 1100}); }
  /// A press, and the wait until that cut's slides have ended.
  void cut() {
    press();
    ASSERT_TRUE(game.waitUntil([&] { return canCut(); }, 3));
  }
  /// True while the loaf in view has had no cut.
  bool loafWhole() { return knife("miaoBaoIndex").asInt() == 1 && canCut(); }

  /// Cuts a whole loaf and waits for the next one, or for the popup. Each cut adds 2 at the bar values it meets.
  void cutLoaf() {
    const Ref<Object> cutting = loaf();
    for (int k = 1; k <= 4; ++k) {
      ASSERT_TRUE(game.waitUntil([&] { return canCut(); }, 3));
      const float before = bar();
      press();
      ASSERT_TRUE(game.waitUntil([&] { return bar() != before || popup(); }, 2)) << "cut " << k;
      if (!popup() && before <= 95) {
        EXPECT_FLOAT_EQ(bar(), std::min(before + 2, 100.f));
      }
    }
    game.waitUntil([&] { return popup() || (loaf() && loaf() != cutting); }, 4);
  }
};

using BreadLooks = InEveryLook<Bread>;
CALM_IN_EVERY_LOOK(BreadLooks);

TEST_P(BreadLooks, EachPressCutsASliceOffTheLoafAndFourBringTheNext) {
  gallery("qieCai-start");
  ASSERT_TRUE(loafWhole());
  const float rest = knifeY();

  // The knife answers the first touch at once.
  press();
  EXPECT_TRUE(knife("isDowning").asBool() || knife("isUping").asBool());
  EXPECT_LT(knifeY(), rest);
  ASSERT_TRUE(game.waitUntil([&] { return canCut(); }, 3));
  EXPECT_FLOAT_EQ(bar(), 2);
  EXPECT_THAT(part(1)->position(), IsNear(point("targetPut/1"), 1));
  for (int n = 2; n <= 5; ++n) EXPECT_THAT(part(n)->position(), IsNear(point("dao_1/p" + std::to_string(n)), 1));
  EXPECT_TRUE(part(2)->find("Face")->activeSelf()) << "the cut shows the crumb";
  EXPECT_FALSE(part(3)->find("Face")->activeSelf());

  cut();
  game.wait(1);
  press();
  game.wait(0.3f);
  gallery("qieCai-play");
  ASSERT_TRUE(game.waitUntil([&] { return canCut(); }, 3));
  for (int n = 4; n <= 5; ++n) EXPECT_THAT(part(n)->position(), IsNear(point("dao_3/p" + std::to_string(n)), 1));
  const Ref<Object> first = loaf();
  press();
  ASSERT_TRUE(game.waitUntil([&] { return part(5)->position() == point("targetPut/5"); }, 3));
  for (int n = 1; n <= 5; ++n) EXPECT_THAT(part(n)->position(), IsNear(point("targetPut/" + std::to_string(n)), 1));
  gallery("qieCai-cut");
  EXPECT_FLOAT_EQ(bar(), 8);
  ASSERT_TRUE(game.waitUntil([&] { return loaf() != first; }, 2));
  EXPECT_TRUE(loafWhole());

  for (int loaves = 0; loaves < 20 && !popup(); ++loaves) ASSERT_NO_FATAL_FAILURE(cutLoaf());
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 3));
  EXPECT_EQ(Time::scale(), 1) << "the clock is normal at a full bar";
  gallery("qieCai-end");
  const Ref<Object> last = loaf();
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return loaf() && loaf() != last; }, 2)) << "the popup's close brings a loaf";
  EXPECT_EQ(bar(), 0);
  press();
  ASSERT_TRUE(game.waitUntil([&] { return bar() > 0; }, 2));
  EXPECT_FLOAT_EQ(bar(), 2);
}

TEST_F(Bread, FastPressesSpeedTheKnifeAndTheClockUpToFiveTimesAndHomeSlowsItAgain) {
  float fastest = 1;
  for (int i = 0; i < 40; ++i) {
    press();
    fastest = std::max(fastest, Time::scale());
  }
  // Each press adds more than the frames of a tap take away.
  EXPECT_NEAR(knife("qieSpeed").asFloat(), knife("maxQieSpeed").asFloat(), 4 * knife("slowQieSpeed").asFloat());
  EXPECT_NEAR(fastest, 5, 0.2f);
  // Left alone, the knife slows down to its resting speed and the clock with it.
  game.wait(6);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FLOAT_EQ(knife("qieSpeed").asFloat(), knife("startQieSpeed").asFloat());

  for (int i = 0; i < 12; ++i) press();
  ASSERT_GT(Time::scale(), 2);
  game.home();
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Bread, APressDuringTheSlidesMovesTheKnifeButStartsNoCut) {
  press();
  auto moving = [&] { return knife("isDowning").asBool() || knife("isUping").asBool(); };
  // The knife is back at the top, and the slice still slides.
  ASSERT_TRUE(game.waitUntil([&] { return bar() > 0 && !moving(); }, 2));
  ASSERT_FALSE(canCut());
  press();
  EXPECT_TRUE(moving());
  ASSERT_TRUE(game.waitUntil([&] { return canCut(); }, 3));
  game.wait(1.5f);
  EXPECT_FLOAT_EQ(bar(), 2) << "only the first press cut";
  EXPECT_EQ(knife("miaoBaoIndex").asInt(), 2);
}

TEST_F(Bread, TheChopSoundsAtMostOnceASecond) {
  game.run("sounds");
  const double from = Time::now();
  for (int i = 0; i < 30; ++i) press();
  game.wait(0.5f);
  const int heard = started("qieCai/chop");
  // The knife chopped at every drop, many times a second of the game's fast clock.
  EXPECT_GE(heard, 2);
  EXPECT_LE(heard, int(Time::now() - from) + 1);
}

// The bar's own step brings it to 95 first.
TEST_F(Bread, ACutAddsTwoUpToNinetyFiveAndATenthAbove) {
  RankUI::Instance()->AddJieYaJinDuTiao(95);
  game.wait(3);
  ASSERT_FLOAT_EQ(bar(), 95);
  ASSERT_NO_FATAL_FAILURE(cut());
  EXPECT_FLOAT_EQ(bar(), 97);
  game.wait(0.5f);
  ASSERT_NO_FATAL_FAILURE(cut());
  EXPECT_NEAR(bar(), 97.1f, 0.001f);
}

// The loaf that fills the bar is finished while the bar still takes a step: the report of the full bar arrives
// while the bar takes none, and the next loaf must come all the same once the popup closes. The step is the bar's
// own, as any other gesture's would be, timed to end after the last slice has slid.
TEST_F(Bread, TheLastLoafOfAFullBarBringsTheNextEvenWhileTheBarIsFilling) {
  while (bar() < 82) ASSERT_NO_FATAL_FAILURE(cutLoaf());
  ASSERT_LT(bar(), 90);
  for (int k = 1; k <= 3; ++k) ASSERT_NO_FATAL_FAILURE(cut());
  // The knife at rest and the clock at normal speed, so that the last slide lasts its half second.
  ASSERT_TRUE(game.waitUntil(
      [&] { return Time::scale() == 1 && !knife("isDowning").asBool() && !knife("isUping").asBool(); }, 6));
  const Ref<Object> last = loaf();
  const float before = bar();
  press();
  ASSERT_TRUE(game.waitUntil([&] { return bar() != before; }, 2));
  ASSERT_GE(bar(), 90);
  game.wait(0.4f);
  RankUI& rank = *RankUI::Instance();
  ASSERT_TRUE(rank.canAdd);
  rank.AddJieYaJinDuTiao(8);
  game.wait(0.15f);
  ASSERT_FALSE(rank.canAdd) << "the bar should be filling still";
  ASSERT_EQ(part(5)->position(), point("targetPut/5")) << "the loaf should be finished";
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 4)) << "the full bar is shown";
  EXPECT_EQ(loaf(), last) << "no loaf comes while the popup is up";
  game.closePopup();
  ASSERT_TRUE(game.waitUntil([&] { return loaf() && loaf() != last; }, 2)) << "the popup closed, and no loaf came";
  EXPECT_TRUE(loafWhole());
}

}  // namespace
}  // namespace calm
