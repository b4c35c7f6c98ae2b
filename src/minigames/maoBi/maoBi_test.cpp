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
    const float bowlX = game.pointOf(bowl).x, rim = game.pointOf(bowl).y + 60;
    std::vector<Vec2> bombs;
    for (const Ref<Object>& bomb : falling("zhaDan")) {
      if (game.pointOf(bomb).y > rim - 20) bombs.push_back(game.pointOf(bomb));
    }
    // A bomb is in the way when it is low and the bowl would pass under it on its way to `x`.
    const auto inTheWay = [&](float x, float below) {
      for (const Vec2& bomb : bombs) {
        if (bomb.y < below && bomb.x > std::min(x, bowlX) - 230 && bomb.x < std::max(x, bowlX) + 230) return true;
      }
      return false;
    };
    float target = bowlX, lowest = 1e9f;
    for (const Ref<Object>& item : falling(seekBombs ? "zhaDan" : "douZi")) {
      Vec2 at = game.pointOf(item);
      at.x = std::clamp(at.x, 150.f, 930.f);
      if (at.y > rim && at.y < lowest && (seekBombs || !inTheWay(at.x, at.y))) lowest = at.y, target = at.x;
    }
    if (!seekBombs && inTheWay(target, rim + 450)) {
      // Nothing to go for: step away from the nearest low bomb, if that way is clear.
      target = bowlX;
      for (const Vec2& bomb : bombs) {
        if (bomb.y < rim + 450 && std::abs(bomb.x - bowlX) < 260) {
          const float away = std::clamp(bomb.x < bowlX ? bomb.x + 300 : bomb.x - 300, 150.f, 930.f);
          if ((away - bowlX) * (bowlX - bomb.x) >= 0) target = away;
        }
      }
    }
    game.move(0, {std::clamp(target, 150.f, 930.f), 500});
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
  bool shownPlay = false, sawTwoSeconds = false;
  // The player is caught out by a bomb now and then, and starts the count again.
  for (int frame = 0; frame < 60 * 360 && !popup(); ++frame) {
    steer();
    if (!shownPlay && caught() == 3) {
      gallery("maoBi-play");
      shownPlay = true;
    }
    if (caught() >= 12 && caught() <= 25) {
      sawTwoSeconds |= game.field(kRoot, "enterGame_jieJinDou", "fall_timerTarget").asFloat() == 2;
    }
  }
  game.up(0);
  EXPECT_TRUE(shownPlay);
  EXPECT_TRUE(sawTwoSeconds) << "past ten beans the drops come every two seconds";
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  EXPECT_GE(started("maoBi/catch"), 1);
  game.closePopup();
  game.wait(1);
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
  game.down(0, {900, 1500});
  game.frames(1);
  EXPECT_GT(game.pointOf(bowl).x, start.x + 20) << "the first touch moves the bowl at once";
  game.frames(10);
  EXPECT_NEAR(game.pointOf(bowl).x, 900, 1);
  EXPECT_EQ(game.pointOf(bowl).y, start.y);
  game.move(0, {1070, 1500});
  game.frames(2);
  EXPECT_LT(game.pointOf(bowl).x, 1000) << "it stays on the screen";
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
