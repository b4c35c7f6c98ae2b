#include "driver/PlayTest.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_qiQiu";
constexpr const char* kRoot = "*qiQiu(Clone)";
constexpr const char* kButton = "*/PumpButton";
constexpr float kNew = 0.5f, kTop = -139, kBottom = -407;

class Balloon : public GameTest {
 protected:
  explicit Balloon(Options options = {}) : GameTest(kKey, std::move(options)) {
    // A game that the menu had locked opens under a word that it is unlocked: the shots wait for it to go.
    game.waitUntil([&] { return !game.find("/Canvas/toast(Clone)"); }, 5);
  }

  Json pump(const char* name) { return game.field(kRoot, "enterGame_qiQiu", name); }
  float size() { return pump("curQiQiu_qiQiuObj_scale").asFloat(); }
  bool alive() { return pump("qiQiuIsAlive").asBool(); }
  float handle() { return game.find("*/Pump/Handle")->localPosition().y; }
  Ref<Object> balloon() { return game.find("*/Balloons/QiQiu(Clone)"); }

  void hold() { game.down(0, game.pointOf(kButton)); }
  void letGo() { game.up(0); }

  /// One whole stroke: down until the handle bottoms out, up until it is back at the top. Stops at a burst.
  void stroke() {
    hold();
    game.waitUntil([&] { return handle() == kBottom || !alive(); }, 2);
    letGo();
    game.waitUntil([&] { return handle() == kTop || !alive(); }, 2);
  }

  /// Strokes until the balloon bursts; returns how many it took.
  int blowUntilItBursts() {
    int strokes = 0;
    while (alive() && strokes < 20) {
      stroke();
      ++strokes;
    }
    return strokes;
  }
};

using BalloonLooks = InEveryLook<Balloon>;
CALM_IN_EVERY_LOOK(BalloonLooks);

TEST_P(BalloonLooks, SwellsUnderThePumpBurstsAndComesBackUntilTheBarIsFull) {
  gallery("qiQiu-start");
  ASSERT_FLOAT_EQ(size(), kNew);
  ASSERT_EQ(handle(), kTop);
  game.run("sounds");

  // The first touch is answered in the frame: a stroke's sound, the bar's step and the button's cap sinking; the
  // handle is on its way down by the next physics step.
  const float capRest = game.find("*/PumpButton/Cap")->localPosition().y;
  hold();
  game.frames(1);
  EXPECT_EQ(started("qiQiu/pump"), 1);
  EXPECT_FLOAT_EQ(bar(), 2);
  EXPECT_LT(game.find("*/PumpButton/Cap")->localPosition().y, capRest);
  game.frames(2);
  EXPECT_LT(handle(), kTop);
  game.wait(0.4f);
  EXPECT_GT(size(), 1.2f);
  const Vec3 stretched = game.find("*/QiQiu(Clone)/normalStage/qiu/Skin")->localScale();
  EXPECT_GT(stretched.y, 1.01f) << "the rubber stretches as the air goes in";
  EXPECT_LT(stretched.x, 1);
  gallery("qiQiu-play");
  letGo();

  const Ref<Object> first = balloon();
  const int strokes = 1 + blowUntilItBursts();
  EXPECT_GE(strokes, 4);
  EXPECT_LE(strokes, 8);
  EXPECT_TRUE(first->find("explosion_tx")->activeSelf()) << "the flash";
  EXPECT_EQ(started("qiQiu/burst"), 1);
  gallery("qiQiu-burst");
  game.wait(0.12f);
  EXPECT_FALSE(first->find("normalStage")->activeSelf());
  EXPECT_FALSE(first->find("explosion_tx")->activeSelf());
  ASSERT_TRUE(first->find("explosion_Stage")->activeSelf());
  gallery("qiQiu-shreds");
  game.wait(0.12f);
  for (Ref<Object> shred : first->find("explosion_Stage/explosions")->children()) {
    EXPECT_FALSE(shred->activeSelf()) << shred->name << " hides where it lands";
  }
  ASSERT_TRUE(game.waitUntil([&] { return balloon() && balloon() != first; }, 1.2f));
  EXPECT_FALSE(first);
  EXPECT_FLOAT_EQ(size(), kNew);
  EXPECT_TRUE(alive());

  // Every press gives its step, so that pumping alone fills the bar, balloon after balloon.
  for (int presses = 0; presses < 80 && !popup(); ++presses) {
    const float before = bar();
    stroke();
    if (!popup() && before < 98) {
      EXPECT_FLOAT_EQ(bar(), before + 2);
    }
    if (!alive()) game.waitUntil([&] { return alive(); }, 1.5f);
  }
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 3));
  gallery("qiQiu-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  stroke();
  EXPECT_FLOAT_EQ(bar(), 2);
}

TEST_F(Balloon, AHandleAtTheBottomPumpsNoMoreAndTheBalloonLeaksNoLowerThanNew) {
  hold();
  ASSERT_TRUE(game.waitUntil([&] { return handle() == kBottom; }, 1));
  // A full stroke is 27 steps of air.
  const float full = size();
  EXPECT_NEAR(full, kNew + 27 * 0.045f, 0.05f);
  game.wait(0.5f);
  EXPECT_EQ(handle(), kBottom);
  EXPECT_NEAR(size(), full - 25 * 0.005f, 0.01f) << "held at the bottom, it loses air as if let go";
  letGo();
  game.wait(0.3f);
  EXPECT_GT(handle(), kBottom);
  game.wait(10);
  EXPECT_FLOAT_EQ(size(), kNew);
  EXPECT_EQ(handle(), kTop);
}

TEST_F(Balloon, ThePumpItselfPumpsTooAndTwoFingersPumpUntilBothLetGo) {
  game.down(1, game.pointOf("*/Pump/Barrel"));
  game.frames(3);
  EXPECT_FLOAT_EQ(bar(), 2);
  EXPECT_LT(handle(), kTop);
  hold();
  game.frames(1);
  EXPECT_FLOAT_EQ(bar(), 4);
  game.up(1);
  game.frames(3);
  EXPECT_TRUE(pump("isChongQiing").asBool()) << "the button is still held";
  letGo();
  game.frames(1);
  EXPECT_FALSE(pump("isChongQiing").asBool());
}

TEST_F(Balloon, APressWhileItBurstsGivesNoSoundAndNoStep) {
  blowUntilItBursts();
  ASSERT_FALSE(alive());
  game.frames(1);
  game.run("sounds");
  const float before = bar();
  hold();
  game.frames(1);
  EXPECT_TRUE(pump("isChongQiing").asBool());
  EXPECT_EQ(started("qiQiu/pump"), 0);
  EXPECT_EQ(bar(), before);
  letGo();
}

// Home during the burst's flash, and during the wait for the next balloon: nothing may reach the destroyed balloon.
TEST_F(Balloon, HomeDuringABurstLeavesNothingBehind) {
  for (const float seconds : {0.f, 0.05f, 0.5f}) {
    blowUntilItBursts();
    ASSERT_FALSE(alive());
    game.wait(seconds);
    game.home();
    game.wait(1.5f);
    EXPECT_FALSE(game.find(kRoot));
    game.launch(kKey);
    game.wait(1);
  }
}

}  // namespace
}  // namespace calm
