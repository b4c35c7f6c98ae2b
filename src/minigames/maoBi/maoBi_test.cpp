#include "driver/PlayTest.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

constexpr const char* kRoot = "*maoBi(Clone)";

class GoldBeans : public GameTest {
 protected:
  explicit GoldBeans(Options options = {}) : GameTest("enterGame_maoBi", std::move(options), 0.5f) {
    bowl = game.find("*/GameCanvas/Bowl");
  }

  int caught() { return game.field(kRoot, "enterGame_jieJinDou", "douZiNum").asInt(); }
  /// What is falling, by the word in its name.
  std::vector<Ref<Object>> falling(const std::string& word) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& item : game.findAll("*/GameCanvas/FallThings/" + word + "*")) {
      if (item->activeInHierarchy() && !item->name.ends_with("Collider")) found.push_back(item);
    }
    return found;
  }

  /// One frame of a player who keeps the bowl under the lowest bean still above it, and first of all out from under
  /// the bombs. With `seekBombs` it goes for the lowest bomb instead.
  void steer(bool seekBombs = false) {
    const float bowlX = game.pointOf(bowl).x, rim = game.pointOf(bowl).y + 70;
    std::vector<Vec2> bombs;
    for (const Ref<Object>& bomb : falling("zhaDan")) {
      const Vec2 at = game.pointOf(bomb);
      if (at.y > rim - 80 && at.y < rim + 700) bombs.push_back(at);
    }
    // How far a place for the bowl is from the nearest low bomb, by its reach across and its fall.
    const auto safety = [&](float x) {
      float least = 1e9f;
      for (const Vec2& bomb : bombs) least = std::min(least, std::abs(bomb.x - x) - 0.35f * (bomb.y - rim));
      return least;
    };
    float target = bowlX, lowest = 1e9f;
    for (const Ref<Object>& item : falling(seekBombs ? "zhaDan" : "douZi")) {
      const Vec2 at = game.pointOf(item);
      const float x = std::clamp(at.x, 220.f, 860.f);
      if (at.y > rim && at.y < lowest && (seekBombs || safety(x) > 240)) lowest = at.y, target = x;
    }
    if (!seekBombs && safety(target) <= 240) {
      // Nothing safe to go for: the safest place near where the bowl is.
      float best = -1e9f;
      for (float x = 220; x <= 860; x += 20) {
        const float score = std::min(safety(x), 400.f) - 0.2f * std::abs(x - bowlX);
        if (score > best) best = score, target = x;
      }
    }
    game.move(0, {target, 500});
    game.frames();
  }

  Ref<Object> bowl;
};

using GoldBeansLooks = InEveryLook<GoldBeans>;
CALM_IN_EVERY_LOOK(GoldBeansLooks);

TEST_P(GoldBeansLooks, TheBowlCatchesBeansFasterAndFasterUntilTheBarIsFull) {
  gallery("maoBi-start");
  // The first drop comes two seconds after the drops open, and is always two beans and a bomb.
  game.wait(2.6f);
  EXPECT_EQ(falling("douZi").size(), 2u);
  EXPECT_EQ(falling("zhaDan").size(), 1u);

  game.down(0, {540, 500});
  bool shownPlay = false;
  int most = 0, last = 0, steady = 0;
  int sinceThird = -1;
  // The player is caught out by a bomb now and then, and starts the count again.
  for (int frame = 0; frame < 60 * 360 && !popup(); ++frame) {
    steer();
    // A moment after the third catch, while it still glints.
    if (caught() != 3) sinceThird = -1;
    if (caught() == 3 && ++sinceThird == 8 && !shownPlay) {
      gallery("maoBi-play");
      shownPlay = true;
    }
    // The drops come every three seconds up to ten beans, every two up to twenty-five, then every second.
    const float interval = game.field(kRoot, "enterGame_jieJinDou", "fall_timerTarget").asFloat();
    const int beans = caught();
    steady = beans == last ? steady + 1 : 0;
    last = beans;
    // It is worked out afresh in every physics step, so a catch shows in it a step later.
    if (steady >= 3 && bar() < 100 && game.field(kRoot, "enterGame_jieJinDou", "canFalling").asBool()) {
      EXPECT_EQ(interval, beans <= 10 ? 3.f : beans <= 25 ? 2.f : 1.f) << beans;
    }
    most = std::max(most, beans);
  }
  game.up(0);
  EXPECT_TRUE(shownPlay);
  EXPECT_GT(most, 10) << "the player got past ten beans";
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  EXPECT_GE(started("maoBi/catch"), 1);
  game.closePopup();
  game.wait(1);
  // A bomb that fell into the bowl while the popup was up does not stay there once the game goes on.
  const Vec2 mouth = game.pointOf(bowl) + Vec2(0, 70);
  for (const Ref<Object>& bomb : falling("zhaDan")) {
    const Vec2 at = game.pointOf(bomb);
    EXPECT_FALSE(std::abs(at.x - mouth.x) < 150 && std::abs(at.y - mouth.y) < 60) << "a bomb lies in the bowl";
  }
  gallery("maoBi-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(GoldBeans, ABombInTheBowlFreezesTheDropsClearsThemAndStartsTheCountAgain) {
  game.down(0, {540, 500});
  // Catch a bean or two first, then go for a bomb.
  for (int frame = 0; frame < 60 * 20 && caught() < 2; ++frame) steer();
  ASSERT_GE(caught(), 2);
  game.run("sounds");
  for (int frame = 0; frame < 60 * 30 && started("maoBi/boom") == 0; ++frame) steer(true);
  ASSERT_FALSE(game.field(kRoot, "enterGame_jieJinDou", "canFalling").asBool()) << "a bomb went off";
  EXPECT_TRUE(game.find("*/GameCanvas/Explosion")->activeInHierarchy());

  // Everything in the air hangs where it is, and the bowl does not move.
  std::vector<Ref<Object>> frozen = falling("douZi");
  std::vector<Vec2> at;
  for (const Ref<Object>& item : frozen) at.push_back(game.pointOf(item));
  const float bowlX = game.pointOf(bowl).x;
  game.move(0, {bowlX > 540 ? 150.f : 930.f, 500});
  game.wait(0.5f);
  for (std::size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(game.pointOf(frozen[i]), at[i]);
  EXPECT_EQ(game.pointOf(bowl).x, bowlX);

  game.wait(0.6f);
  EXPECT_TRUE(falling("douZi").empty() && falling("zhaDan").empty()) << "after a second all is cleared";
  game.wait(1);
  EXPECT_EQ(caught(), 0);
  EXPECT_EQ(game.find("*/Count/Number")->get<Text>()->text, "0");
  EXPECT_TRUE(game.field(kRoot, "enterGame_jieJinDou", "canFalling").asBool());
  EXPECT_FLOAT_EQ(game.field(kRoot, "enterGame_jieJinDou", "fall_timerTarget").asFloat(), 3);
  game.up(0);
}

TEST_F(GoldBeans, AFingerAnywhereBringsTheBowlAndMissedThingsGoBackToTheirPools) {
  const Vec2 start = game.pointOf(bowl);
  game.down(0, {800, 1500});
  game.frames(1);
  EXPECT_GT(game.pointOf(bowl).x, start.x + 20) << "the first touch moves the bowl at once";
  game.frames(10);
  EXPECT_NEAR(game.pointOf(bowl).x, 800, 1);
  EXPECT_EQ(game.pointOf(bowl).y, start.y);
  game.move(0, {1070, 1500});
  game.frames(2);
  EXPECT_LE(game.pointOf(bowl).x + 216, 1080) << "it stays on the screen";
  game.up(0);

  // Left alone at the side, the bowl lets the drops fall past; all that falls lands on the floor and is pooled, so
  // the pools never grow.
  game.wait(40);
  int beans = 0;
  for (const Ref<Object>& item : game.findAll("*douZi*")) beans += !item->name.ends_with("Collider");
  EXPECT_LE(beans, 12);
  EXPECT_LE(falling("douZi").size(), 8u);
}

}  // namespace
}  // namespace calm
