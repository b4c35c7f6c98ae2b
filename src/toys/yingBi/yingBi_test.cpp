#include "driver/PlayTest.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class CoinShove : public testing::Test {
 protected:
  explicit CoinShove(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_yingBi");
    for (int k = 1; k <= 3; ++k) coins.push_back(game.find(format("*/Coin{}", k)));
    camera = game.find("*yingBi(Clone)/Camera")->get<Camera>();
    game.wait(0.5f);
  }

  /// The coins that are the posts, by number.
  std::pair<int, int> posts() {
    const Json goal = game.field("*yingBi(Clone)", "CameraMonete", "moneteGoal");
    const auto number = [&](const Json& path) {
      for (int k = 0; k < 3; ++k) {
        if (path.asText().ends_with(format("/Coin{}", k + 1))) return k;
      }
      return -1;
    };
    return {number(goal[0]), number(goal[1])};
  }
  int loneCoin() {
    const auto [first, second] = posts();
    return 3 - first - second;
  }
  Vec2 world(int k) const { return Vec2(coins[k]->position()); }

  /// A finger takes the lone coin and pushes it through the middle of the goal, aiming afresh every frame at where
  /// the goal is seen now. Gives whether the goal moved.
  bool shoveThroughGoal() {
    const auto before = posts();
    const int lone = loneCoin();
    const Vec2 start = world(lone);
    const Vec2 middle = (world(before.first) + world(before.second)) / 2.f;
    const Vec2 beyond = middle + glm::normalize(middle - start) * 2.6f;
    game.down(0, game.pointOf(coins[lone]));
    game.frames(2);
    // On a little past the line, as a shove goes.
    int past = 0;
    for (int frame = 1; frame <= 90 && past < 10; ++frame) {
      const Vec2 aim = glm::mix(start, beyond, std::min(1.f, frame / 60.f));
      game.move(0, Vec2(camera->worldToScreen(Vec3(aim, 0))));
      game.frames();
      if (posts() != before) ++past;
    }
    game.up(0);
    game.frames(20);
    return posts() != before;
  }

  float bar() { return game.state()["bar"].asFloat(); }

  Play game;
  std::vector<Ref<Object>> coins;
  Ref<Camera> camera;
};

using CoinShoveLooks = InEveryLook<CoinShove>;
CALM_IN_EVERY_LOOK(CoinShoveLooks);

TEST_P(CoinShoveLooks, EachCoinThroughTheGoalBecomesAPostAndFreesTheOther) {
  game.wait(1.5f);
  gallery("yingBi-start");
  EXPECT_EQ(posts(), std::pair(1, 2));
  game.run("sounds");
  ASSERT_TRUE(shoveThroughGoal());
  EXPECT_EQ(posts(), std::pair(0, 2)) << "the first coin is a post now, and the second is free";
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yingBi/goal")) << "a goal is heard";
  gallery("yingBi-play");
  ASSERT_TRUE(shoveThroughGoal());
  EXPECT_EQ(posts(), std::pair(1, 2));

  // The camera keeps every coin in view.
  for (const Ref<Object>& coin : coins) {
    const Vec3 seen = camera->worldToScreen(coin->position());
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, Screen::width());
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, Screen::height());
  }

  // Dragging coins about feeds the bar.
  for (int i = 0; i < 30 && !game.state()["popup"].asBool(); ++i) shoveThroughGoal();
  EXPECT_TRUE(game.waitUntil([&] { return game.state()["popup"].asBool(); })) << "a full bar, at " << bar();
  game.closePopup();
  game.wait(1);
  gallery("yingBi-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

/// The clips started since last asked, by name.
std::vector<std::string> clipsHeard(Play& game) {
  std::vector<std::string> clips;
  const Json heard = game.run("sounds")["clips"];
  for (const Json& clip : heard.items()) clips.push_back(clip.asText());
  return clips;
}

TEST_F(CoinShove, CoinsClackOnEachOtherAndKnockOnTheRailsAsHardAsTheyMeet) {
  clipsHeard(game);
  // A post flicked into the other: metal on metal, loud.
  game.drag(game.pointOf(coins[2]), game.pointOf(coins[1]) + Vec2(-150, 0), 0.12f);
  game.wait(1);
  const std::vector<std::string> clack = clipsHeard(game);
  ASSERT_FALSE(clack.empty());
  const auto blow = std::ranges::find_if(clack, [](const std::string& clip) { return clip != "yingBi/felt"; });
  ASSERT_NE(blow, clack.end());
  EXPECT_THAT(*blow, StartsWith("yingBi/coin"))
      << "the first blow is metal on metal: " << testing::PrintToString(clack);
  EXPECT_THAT(clack, Not(Contains("yingBi/goal"))) << "a post that crosses the line is not a goal";
  EXPECT_THAT(clack, Contains("yingBi/felt")) << "and it hushes over the felt as it slides";
  // The lone coin walked to the right rail and pushed into it: wood.
  for (int stroke = 0; stroke < 12 && coins[0]->position().x < 12; ++stroke) {
    const Vec2 from = game.pointOf(coins[0]);
    game.drag(from, from + Vec2(380, 0), 0.25f);
    game.wait(0.3f);
  }
  const Vec2 from = game.pointOf(coins[0]);
  game.drag(from, from + Vec2(420, 0), 0.1f);
  game.wait(1);
  EXPECT_THAT(clipsHeard(game), Contains(StartsWith("yingBi/rail")));
  const int blows = game.field("*/Coin1", "SuonoMoneta", "colpi").asInt();
  // Resting against the rail, it is silent.
  game.wait(2);
  EXPECT_EQ(game.field("*/Coin1", "SuonoMoneta", "colpi").asInt(), blows);
  for (const Ref<Object>& coin : coins) EXPECT_FALSE(coin->find("Rub")->get<AudioPlayer>()->isPlaying()) << coin->name;
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(CoinShove, TheCameraFramesTheCoinsAndZoomsOutAsTheySpread) {
  const auto frame = [&] {
    const Vec2 least = glm::min(glm::min(world(0), world(1)), world(2));
    const Vec2 most = glm::max(glm::max(world(0), world(1)), world(2));
    return (least + most) / 2.f;
  };
  EXPECT_EQ(camera->orthographicSize, 5) << "close together";
  EXPECT_THAT(Vec2(camera->object()->position()), IsNear(frame(), 0.02f));

  // Pull a post far away, down the table, in several strokes.
  for (int stroke = 0; stroke < 8; ++stroke) {
    const Vec2 from = game.pointOf(coins[2]);
    game.drag(from, from + Vec2(120, -500), 0.4f);
    game.wait(0.5f);
  }
  const float spread = std::max(
      {glm::distance(world(0), world(1)), glm::distance(world(0), world(2)), glm::distance(world(1), world(2))});
  EXPECT_NEAR(camera->orthographicSize, std::clamp(spread, 5.f, 15.f), 0.05f);
  EXPECT_GT(camera->orthographicSize, 5);
  EXPECT_THAT(Vec2(camera->object()->position()), IsNear(frame(), 0.05f));
  EXPECT_EQ(posts(), std::pair(1, 2)) << "a post that moves stays a post";
}

}  // namespace
}  // namespace calm
