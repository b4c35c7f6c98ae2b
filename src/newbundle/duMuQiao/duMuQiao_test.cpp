#include "driver/PlayTest.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

using testing::HasSubstr;
using testing::Not;

class LogBridge : public GameTest {
 protected:
  explicit LogBridge(Options options = {}) : GameTest("enterGame_duMuQiao", std::move(options)) {}

  Ref<Object> walker() { return game.find("*/GameScene/*/Log/Player"); }
  float offset() { return walker()->localPosition().x; }
  Json field(const char* name) { return game.field("*/GameScene/*", "EnterGame_duMuQiao", name); }
  int games() { return int(game.findAll("*/GameScene/*(Clone)").size()); }
  /// Hidden or not.
  std::string text(const char* label) {
    return game.findAll(format("*/GameScene/*/{}", label)).at(0)->get<Text>()->text;
  }

  /// Taps the button against the lean whenever the walker has drifted a little, as a player would.
  void balance(float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
      if (std::abs(offset()) > 0.05f) game.tap(offset() > 0 ? "*/Btn_Right" : "*/Btn_Left");
      game.wait(0.25f);
    }
  }
};
using LogBridgeLooks = InEveryLook<LogBridge>;
CALM_IN_EVERY_LOOK(LogBridgeLooks);

TEST_P(LogBridgeLooks, IsWalkedByTheTwoButtonsUntilTheWalkerFallsIntoTheLavaAndIsThenWalkedAgain) {
  const Ref<Object> front = game.find("*/GameScene/*/Scenes/Block2");
  const float frontAtStart = front->localPosition().z;
  game.wait(2);
  EXPECT_EQ(offset(), 0) << "nothing moves before the first press";
  EXPECT_EQ(front->localPosition().z, frontAtStart);
  EXPECT_TRUE(game.find("*/tipPanel"));
  gallery("duMuQiao-start");

  // A press leans the walker towards its side; the right side is below 0.
  game.tap("*/Btn_Right");
  game.wait(1.1f);
  EXPECT_LT(offset(), -0.1f);
  EXPECT_FALSE(game.find("*/tipPanel"));
  EXPECT_TRUE(game.find("*/gameUIPanel"));
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("duMuQiao/music"));

  balance(9);
  EXPECT_FALSE(field("playerHasFall").asBool());
  EXPECT_NE(field("forwardSceneIndex").asInt(), 2) << "the scenery streams past";
  EXPECT_LT(front->localPosition().z, 0) << "the front block has gone to the rear";
  const int walked = field("currDis").asInt();
  EXPECT_GE(walked, 5) << "a metre in every 4/3 s of walking";
  EXPECT_EQ(text("txt_dis"), std::string(inChinese() ? "距离：" : "Distance：") + std::to_string(walked) + "m");
  EXPECT_EQ(text("txt_best"), inChinese() ? "最佳：0m" : "Best：0m");
  gallery("duMuQiao-play");

  // Left alone it drifts further to the side it leans to and falls off the log.
  ASSERT_TRUE(game.waitUntil([&] { return field("playerHasFall").asBool(); }, 6));
  const int fell = field("currDis").asInt();
  EXPECT_GE(fell, walked);
  EXPECT_EQ(game.run("store duMuQiao_bestDis")["value"].asInt(), fell);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("duMuQiao/scream"));
  const Ref<Object> camera = Camera::main()->object();
  game.wait(0.7f);
  EXPECT_NEAR(camera->localPosition().y, 28, 0.01f);
  const bool right = game.field("*/GameScene/*/Player", "DuMuQiao_Player", "isInRightSide").asBool();
  EXPECT_EQ(camera->localPosition().x < 0, right) << "the camera looks down on the side of the fall";
  game.tap("*/Btn_Left");
  EXPECT_TRUE(field("playerHasFall").asBool()) << "presses after the fall are ignored";

  // It drops through the lava's trigger, which it counts once, and splashes.
  for (int frames = 0; frames < 240 && !game.find("*/Splash"); ++frames) game.frames(1);
  ASSERT_TRUE(game.find("*/Splash"));
  EXPECT_LT(walker()->position().y, -12);
  EXPECT_FALSE(walker()->get<BoxCollider>()->enabled());
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("duMuQiao/splash"));
  game.wait(0.3f);
  gallery("duMuQiao-splash");

  game.wait(1.4f);
  EXPECT_FALSE(game.find("*/GameScene/*(Clone)")) << "the fallen walk is gone";
  EXPECT_TRUE(game.find("*/failPanel"));
  EXPECT_FALSE(game.find("*/winPanel"));
  game.wait(0.8f);
  gallery("duMuQiao-end");

  game.tap("*/failPanel/Btn_Continue");
  game.wait(0.5f);
  EXPECT_EQ(games(), 1);
  EXPECT_FALSE(field("GameIsStart").asBool());
  EXPECT_EQ(text("txt_best"), std::string(inChinese() ? "最佳：" : "Best：") + std::to_string(fell) + "m");
  EXPECT_EQ(text("txt_dis"), inChinese() ? "距离：0m" : "Distance：0m");
  EXPECT_TRUE(game.state()["overlay"].asBool());
}

TEST_F(LogBridge, KeepsDriftingToTheSideItLeansToAndKeepsABestThatWasNotBeaten) {
  game.run(R"(store duMuQiao_bestDis 50)");
  game.tap("*/Btn_Left");
  // The distance timer runs three times for each physics step: the first metre comes in the 67th.
  const double pressed = Time::now();
  ASSERT_TRUE(game.waitUntil([&] { return field("currDis").asInt() == 1; }, 2));
  EXPECT_NEAR(Time::now() - pressed, 67 * Time::kPhysicsStep, 2 * Time::kPhysicsStep);
  // Left alone, the drift carries it on to the left and over the limit, warning once a second on the way.
  game.run("sounds");
  game.wait(3);
  EXPECT_TRUE(field("playerHasFall").asBool());
  EXPECT_GT(offset(), 0.39f);
  const std::string heard = game.run("sounds")["clips"].dump();
  EXPECT_THAT(heard, HasSubstr("duMuQiao/wobbleLeft"));
  EXPECT_THAT(heard, Not(HasSubstr("duMuQiao/wobbleRight")));
  EXPECT_EQ(game.run("store duMuQiao_bestDis")["value"].asInt(), 50);
  game.wait(6);
  game.tap("*/failPanel/Btn_Continue");
  game.wait(0.5f);
  game.tap("*/Btn_Right");
  game.wait(0.2f);
  game.home();
  EXPECT_TRUE(game.state()["menu"].asBool());
  EXPECT_TRUE(game.findAll("*/GameScene").empty());
}

}  // namespace
}  // namespace calm
