#include "driver/Looks.h"
#include "puppet/levels/PuppetLevelTesting.h"

namespace calm {
namespace {

const std::vector<int> kBuilt = {20, 21, 22, 23, 24};

class RiverPuppet : public PuppetLevelPlay {
 protected:
  /// Flicks the ready dart upwards by that many pixels.
  void flick(float pixels, float seconds, float aside = 0) {
    game.down(0, finger = onScreen("feiBiao_break_0"));
    game.frames();
    moveTo(finger + Vec2(aside, pixels), seconds);
    game.up(0);
  }

  /// Does what the running level asks for.
  void play() {
    switch (level()->currentLevel) {
      case 20:
        // Lifted over the quay's wall and let go above the river.
        pickUp("Bip001 Pelvis");
        moveTo(onScreen("QuayWall") + Vec2(-60, 420), 0.8f);
        moveTo(onScreen("QuayWall") + Vec2(330, 260), 0.8f);
        game.wait(0.3f);
        midPlayShot();
        game.up(0);
        break;
      case 21:
        // The durian is lifted off the stall, raised above the puppet and brought down on its head.
        pickUp("liuLian_break_1500");
        moveTo(onScreen("Bip001 Head") + Vec2(40, 450), 1);
        game.wait(0.5f);
        midPlayShot();
        moveTo(onScreen("Bip001 Head") + Vec2(0, -80), 0.12f);
        game.up(0);
        break;
      case 22:
        // Carried off the roof's edge and flung down into the street.
        pickUp("Bip001 Pelvis");
        moveTo(finger + Vec2(420, 60), 0.8f);
        game.wait(0.3f);
        midPlayShot();
        moveTo(finger + Vec2(0, -700), 0.1f);
        game.up(0);
        break;
      case 23:
        flick(900, 0.1f);
        game.wait(0.4f);
        midPlayShot();
        break;
      case 24:
        // Into the tractor's turning rear wheel.
        pickUp("Bip001 L Hand");
        moveTo(onScreen("daLun_break_0") + Vec2(-120, 0), 1);
        midPlayShot();
        moveTo(onScreen("daLun_break_0"), 0.4f);
        game.up(0);
        break;
      default:
        FAIL() << "no way to play level " << level()->currentLevel;
    }
  }
};

class LastPuppetLevel : public RiverPuppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, LastPuppetLevel, testing::ValuesIn(kBuilt), testing::PrintToStringParamName());

TEST_P(LastPuppetLevel, IsWonByTouchesAndLeadsOn) {
  winAndLeadOn(GetParam(), [this] { play(); });
}

TEST_P(LastPuppetLevel, IsNotWonByWaiting) { staysUnwonByWaiting(GetParam()); }

TEST_P(LastPuppetLevel, LeavesNothingBehindAtHome) { leavesNothingBehindAtHome(GetParam()); }

// A limb that reaches the water breaks off and goes downstream, past where the wall kept the puppet.
TEST_F(RiverPuppet, TheRiverCarriesOffWhatItBreaksAndNotWhatStaysOnTheQuay) {
  start(20);
  const Ref<Object> downstream = part("sides/back");
  pickUp("Bip001 Pelvis");
  moveTo(onScreen("QuayWall") + Vec2(-150, 0), 1.5f);
  game.wait(1);
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver) << "the puppet was pushed against the wall and no further";
  EXPECT_TRUE(level()->canDrag);
  play();
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
  EXPECT_FALSE(level()->canDrag);
  EXPECT_FALSE(downstream->activeSelf());
  game.wait(2);
  float furthest = 0;
  for (const Ref<PuppetPlayerMode_Sum>& puppet : level()->puppetPlayerMode_Sums)
    for (const Ref<Body>& bone : puppet->allRbs) furthest = std::max(furthest, bone->object()->position().z);
  EXPECT_GT(furthest, 12) << "nothing went downstream";
}

TEST_F(RiverPuppet, TheDurianBearsAGentleTouchAndBreaksThePuppetUnderAHardBlow) {
  start(21);
  pickUp("liuLian_break_1500");
  moveTo(onScreen("Bip001 Head") + Vec2(40, 300), 1.5f);
  moveTo(onScreen("Bip001 Head") + Vec2(0, 40), 1.5f);
  game.wait(1);
  game.gallery("puppet-21-touch");
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 5));
}

// The durian thumps when it is dropped onto the street, and not when it is thrown into an unseen wall.
TEST_F(RiverPuppet, TheDurianThumpsOnTheStreetAndNotOnTheWalls) {
  start(21);
  const auto thumping = [] { return std::ranges::count(Audio::playing(), std::string("puppet21/thump")) > 0; };
  bool heard = false;
  pickUp("liuLian_break_1500");
  moveTo({1060, finger.y + 200}, 0.15f);
  for (int frame = 0; frame < 60; ++frame, game.frames()) heard |= thumping();
  EXPECT_FALSE(heard) << "a wall";
  moveTo({540, 1500}, 1);
  game.wait(0.5f);
  game.up(0);
  for (int frame = 0; frame < 120; ++frame, game.frames()) heard |= thumping();
  EXPECT_TRUE(heard) << "the street";
}

// Every hook lets go within the first quarter minute and is given a new load each time; a load that lies in the street
// is cleared away a while later.
TEST_F(RiverPuppet, TheCraneKeepsOneLoadOnEachHookAndClearsTheStreet) {
  start(22);
  const auto loads = [this](const std::string& where) {
    int count = 0;
    for (const Ref<Object>& child : part(where)->children()) count += child->name.ends_with("_break_3000");
    return count;
  };
  const auto lying = [this] {
    int count = 0;
    for (const Ref<Object>& child : part("GameScene")->children()) count += child->name.ends_with("_break_3000");
    return count;
  };
  game.wait(15.5f);
  for (const std::string hook : {"Hook1", "Hook2", "Hook3"}) EXPECT_EQ(loads(hook), 1) << hook;
  EXPECT_GE(lying(), 3);
  game.wait(30);
  // Each hook lets go every 6 to 10 s and a load lies for 12 s: never more than three from one hook at once.
  EXPECT_LE(lying(), 9) << "the street is never cleared";
  EXPECT_FALSE(level()->isOver);
}

// A slow or downward flick falls short and a new dart comes; a quick one reaches the puppet.
TEST_F(RiverPuppet, ADartFlickedSlowlyFallsShortAndAQuickOneBreaksThePuppet) {
  start(23);
  game.down(0, finger = onScreen("feiBiao_break_0"));
  moveTo(finger - Vec2(0, 300), 0.2f);
  game.up(0);
  game.wait(1.5f);
  EXPECT_TRUE(part("feiBiao_break_0"));
  flick(500, 1.2f);
  game.wait(1.5f);
  EXPECT_FALSE(level()->isOver) << "a slow flick reached the board";
  game.wait(2);
  ASSERT_TRUE(part("feiBiao_break_0")) << "no new dart";
  play();
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 3));
}

// A hand shows the flick, rising from the dart and starting again, and the advice goes once a finger is down.
TEST_F(RiverPuppet, AHandShowsTheFlickUntilAFingerIsDown) {
  start(23);
  const Ref<Object> tip = part("TipUI"), hand = part("TipUI/Hand");
  ASSERT_TRUE(tip && hand);
  EXPECT_TRUE(tip->activeInHierarchy());
  float lowest = hand->localPosition().y, highest = lowest;
  int restarts = 0;
  for (int frame = 0; frame < int(2.5f / Time::kFrame); ++frame) {
    const float before = hand->localPosition().y;
    game.frames();
    const float now = hand->localPosition().y;
    restarts += now < before - 100;
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
  }
  EXPECT_NEAR(highest - lowest, 300, 20);
  EXPECT_EQ(restarts, 2);
  game.down(0, onScreen("feiBiao_break_0"));
  game.frames(2);
  EXPECT_FALSE(tip->activeInHierarchy());
  game.up(0);
  game.wait(1);
  EXPECT_FALSE(tip->activeInHierarchy());
}

// Each level's opening picture in both languages and at both heights of screen, for looking at beside the others.
class LastPuppetLooks : public testing::TestWithParam<Look> {
 protected:
  Play game{GetParam().options()};
};
CALM_IN_EVERY_LOOK(LastPuppetLooks);

TEST_P(LastPuppetLooks, OpenEachLevel) {
  for (const int number : kBuilt) {
    Store::setInt(MyGameManager::kPuppetLevelKey, number);
    game.launch("enterGame_puppet");
    game.wait(1.5f);
    ASSERT_EQ(EnterGame_Puppet::Instence->currentLevel, number);
    game.gallery(format("puppet-{}-look{}", number, GetParam().suffix()));
    game.home();
  }
}

}  // namespace
}  // namespace calm
