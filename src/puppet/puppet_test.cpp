#include "driver/Looks.h"
#include "driver/Testing.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/NumberInName.h"
#include "puppet/level/Throwable.h"
#include "puppet/levels/PuppetLevelTesting.h"
#include "shell/MyGameManager.h"
#include "shell/StagedGame.h"

namespace calm {
namespace {

using testing::Contains;

constexpr int kBuiltLevels = 13, kRideLevel = 5;

class Puppet : public PuppetLevelPlay {
 protected:
  static int storedLevel() { return Store::getInt(MyGameManager::kPuppetLevelKey, 0); }
  void tapContinue() { game.tap("*Continue*"); }

  /// Lifts the puppet by its head and holds it above a place.
  void carryOver(float screenX) {
    pickUp("Bip001 Head");
    moveTo(finger + Vec2(0, 130), 0.4f);
    moveTo({screenX, finger.y}, 0.9f);
    game.wait(0.6f);
  }

  /// Swings the held thing down at a point from above, fast.
  void strikeAt(Vec2 point) {
    moveTo(point + Vec2(0, 420), 0.5f);
    game.wait(0.2f);
    moveTo(point - Vec2(0, 200), 0.12f);
    game.wait(0.15f);
  }

  void setDownOnTheRoad() {
    game.wait(4);  // for the car to pass
    carryOver(360);
    moveTo({360, 960}, 1.5f);
  }

  /// Does what the running level asks for.
  void play() {
    switch (const int number = level()->currentLevel) {
      case 4:
        setDownOnTheRoad();
        game.waitUntil([] { return level()->isOver; });
        game.up(0);
        break;
      case kRideLevel:
        break;
      case 8:  // a fast sweep tears the parachute off, and the puppet falls to the street
        pickUp("Bip001 Head");
        moveTo(finger + Vec2(-60, 700), 0.12f);
        moveTo({250, 1250}, 0.5f);
        EXPECT_EQ(game.field("*/gameSapce/*", "Puppet_Level_8", "hasTuoLi_JiangLuoSan"), Json(true));
        game.wait(0.3f);
        game.gallery("puppet-8-play");
        game.up(0);
        break;
      case 9:  // out of the beam it falls on the field
        pickUp("Bip001 Spine1");
        moveTo({1040, finger.y + 100}, 0.8f);
        game.wait(0.5f);
        game.gallery("puppet-9-play");
        game.up(0);
        break;
      case 10:  // a hard pull frees the puppet from the claw, and it is let go over the lava
        pickUp("Bip001 Pelvis");
        moveTo(finger + Vec2(-520, -120), 0.2f);
        game.wait(0.8f);
        game.gallery("puppet-10-play");
        game.up(0);
        break;
      case 11:  // brought within the boxer's reach
        pickUp("Bip001 Head");
        moveTo({520, finger.y}, 0.5f);
        game.gallery("puppet-11-play");
        moveTo({230, finger.y}, 0.7f);
        game.waitUntil([] { return level()->isOver; }, 3);
        game.up(0);
        break;
      case 12:  // thrown down on a trapdoor, it goes through to the mines
        carryOver(380);
        game.gallery("puppet-12-play");
        moveTo({380, 300}, 0.2f);
        game.waitUntil([] { return level()->isOver; }, 3);
        game.up(0);
        break;
      case 13:  // three blows of the hammer split the stone
        pickUp("HammerRack/chuiZi");
        moveTo(onScreen("Stone") + Vec2(-180, 420), 0.5f);
        game.gallery("puppet-13-play");
        for (int blow = 0; blow < 3 && !level()->isOver; ++blow) strikeAt(onScreen("Stone") + Vec2(-180, 0));
        game.up(0);
        break;
      case 6:
        pickUp("ball_break_0");
        moveTo(finger + Vec2(0, 560), 0.4f);
        game.wait(0.5f);
        game.up(0);
        break;
      default:
        carryOver(number == 1 || number == 3 ? 370 : 740);
        moveTo({finger.x, 1400}, 2);
        if (number == 1) game.gallery("puppet-play");
        game.up(0);
    }
  }
};

class PuppetLevel : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, PuppetLevel, testing::Range(1, kBuiltLevels + 1), testing::PrintToStringParamName());

TEST_P(PuppetLevel, IsWonByTouchesAndLeadsOn) {
  const int number = GetParam();
  start(number);
  ASSERT_EQ(level()->currentLevel, number);
  EXPECT_EQ(game.find("*/LevelText")->get<Text>()->text, format("Lv {}", number));
  EXPECT_EQ(bool(game.find("*/TipPanel")), number == 1);
  game.gallery(number == 1 ? "puppet-start" : format("puppet-{}-start", number));

  play();
  EXPECT_FALSE(game.find("*/TipPanel"));
  ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 15));
  EXPECT_EQ(part("render/head")->get<MeshRenderer>()->material, level()->breakMaterial);
  game.wait(0.3f);
  game.gallery(format("puppet-{}-broken", number));
  game.wait(5.5f);
  EXPECT_FALSE(showsResult());
  game.wait(1.2f);
  ASSERT_TRUE(showsResult());
  EXPECT_FALSE(level());
  if (number == 1) game.gallery("puppet-end");

  Log::take();
  tapContinue();
  EXPECT_EQ(storedLevel(), number + 1);
  // The levels after these have tests of their own, which also see where the campaign stops for now.
  ASSERT_TRUE(level());
  EXPECT_EQ(level()->currentLevel, number + 1);
}

class WaitingPuppet : public PuppetLevel {};
INSTANTIATE_TEST_SUITE_P(, WaitingPuppet, testing::Values(1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13),
                         testing::PrintToStringParamName());

TEST_P(WaitingPuppet, KeepsStandingAndIsNotWon) {
  start(GetParam());
  const Vec3 head = part("Bip001 Head")->position();
  game.wait(40);
  ASSERT_TRUE(level());
  EXPECT_FALSE(level()->isOver);
  EXPECT_THAT(part("Bip001 Head")->position(), IsNear(head, 1.5f));
}

TEST_F(Puppet, TheParachuteSetsThePuppetDownSoftly) {
  start(8);
  const float roof = part("Bip001 Spine1")->position().y;
  pickUp("Bip001 Head");
  moveTo(finger - Vec2(350, -40), 1.5f);
  game.up(0);
  game.wait(30);
  EXPECT_FALSE(level()->isOver);
  EXPECT_EQ(game.field("*/gameSapce/*", "Puppet_Level_8", "hasTuoLi_JiangLuoSan"), Json(false));
  EXPECT_LT(part("Bip001 Spine1")->position().y, roof - 40);
  EXPECT_TRUE(level()->puppetPlayerMode_Sums[0]->isOnGround);
}

TEST_F(Puppet, TheClawLetsGoOnlyOfAHardPull) {
  start(10);
  const auto holds = [&] { return bool(game.find("*/gameSapce/*/Claw")->get<HingeJoint>()); };
  pickUp("Bip001 Pelvis");
  moveTo(finger + Vec2(-40, 0), 1.5f);
  game.wait(1);
  EXPECT_TRUE(holds());
  moveTo(finger + Vec2(-520, -120), 0.2f);
  game.wait(0.5f);
  EXPECT_FALSE(holds());
  game.up(0);
}

TEST_F(Puppet, OnlyAHardBlowOfTheHammerCracksTheStone) {
  start(13);
  const auto blows = [&] { return game.field("*/gameSapce/*", "Puppet_Level_13", "level_13_blows"); };
  pickUp("HammerRack/chuiZi");
  // Held by its head, it is set down on the stone.
  moveTo(finger + Vec2(0, 400), 1);
  moveTo(onScreen("Stone") + Vec2(-180, 600), 1.5f);
  game.wait(1.5f);
  moveTo(onScreen("Stone") + Vec2(-180, 20), 3);
  game.wait(1);
  EXPECT_EQ(blows().dump(), "0");
  strikeAt(onScreen("Stone") + Vec2(-180, 0));
  EXPECT_EQ(blows().dump(), "1");
  EXPECT_TRUE(game.find("*/gameSapce/*/Crack1")->activeSelf());
  EXPECT_FALSE(level()->isOver);
  game.up(0);
}

// The saucer's beam keeps the puppet moving, so only the win is checked.
TEST_F(Puppet, TheBeamHoldsThePuppetWithoutBreakingIt) {
  start(9);
  game.wait(40);
  ASSERT_TRUE(level());
  EXPECT_FALSE(level()->isOver);
  EXPECT_GT(part("Bip001 Spine1")->position().y, -20);
}

TEST_F(Puppet, TheFieldBreaksWhatFallsOnItButNotWhatIsSetDown) {
  start(9);
  pickUp("Bip001 Spine1");
  moveTo({1040, finger.y}, 0.8f);
  moveTo({1040, onScreen("Field_break_3000").y + 140}, 2.5f);
  game.wait(1.5f);
  game.up(0);
  game.wait(2);
  EXPECT_FALSE(level()->isOver);
  pickUp("Bip001 Head");
  moveTo({1040, 1500}, 1.5f);
  game.wait(0.6f);
  game.up(0);
  EXPECT_TRUE(game.waitUntil([] { return level()->isOver; }, 4));
}

// The hammer hangs head down in its rack, and it is found where it is drawn: its point is its head, and a press on
// either end of the head takes it.
TEST_F(Puppet, TheHammerIsFoundWhereItIsDrawn) {
  for (const float along : {-1.5f, 0.f, 1.5f}) {
    start(13);
    // The middle of the head is 2 along the rack and 4.1 above its foot.
    const Vec3 head = part("Rack")->position() + Vec3(2, 4.1f, 0.4f);
    const Vec2 drawn = Camera::main()->worldToScreen(head);
    EXPECT_LT(glm::distance(onScreen("HammerRack/chuiZi"), drawn), 30);
    game.down(0, Camera::main()->worldToScreen(head + Vec3(along, 0, 0)));
    game.frames(2);
    const Ref<SpringJoint> hold = part("dragObj/Rigidbody dragger-1")->get<SpringJoint>();
    ASSERT_TRUE(hold->connectedBody) << "nothing held at " << along;
    EXPECT_EQ(hold->connectedBody->object()->name, "chuiZi");
    game.up(0);
    game.home();
  }
}

// The puppet on its crates stands clear of the top bar and of the edge, and the pit is low in the picture, with
// little plain earth below it.
class FramedPuppet : public PuppetLevelPlay, public testing::WithParamInterface<int> {
 protected:
  FramedPuppet() : PuppetLevelPlay(Look{"en", GetParam()}.options()) {}
};
INSTANTIATE_TEST_SUITE_P(, FramedPuppet, testing::Values(1920, 2400), testing::PrintToStringParamName());

TEST_P(FramedPuppet, StandsInTheOpenAboveTheMines) {
  start(12);
  const Vec2 screen = Screen::size(), head = onScreen("Bip001 Head"), pelvis = onScreen("Bip001 Pelvis");
  EXPECT_LT(head.y, screen.y - 400) << "under the top bar";
  EXPECT_LT(pelvis.x, screen.x - 180) << "at the edge";
  for (const Ref<Object>& mine : game.findAll("*/gameSapce/*/Mines/*diLeiSum_break_0")) {
    EXPECT_LT(game.pointOf(mine).y, screen.y * 0.25f) << "a quarter of the picture below the mines is plain earth";
    EXPECT_GT(game.pointOf(mine).y, screen.y * 0.1f) << "the pit is cut off";
  }
}

TEST_F(Puppet, AThrowableLeavesOneCopyInItsHolder) {
  start(13);
  const auto inRack = [&] { return game.findAll("*/gameSapce/*/HammerRack/chuiZi").size(); };
  const auto free = [&] { return game.findAll("*/gameSapce/*/GameScene/chuiZi").size(); };
  ASSERT_EQ(inRack(), 1u);
  for (int taken = 1; taken <= 2; ++taken) {
    pickUp("HammerRack/chuiZi");
    moveTo(finger + Vec2(500, 200), 0.6f);
    game.up(0);
    game.wait(1.2f);
    EXPECT_EQ(inRack(), 1u);
    ASSERT_EQ(free(), std::size_t(taken));
  }
  // The freed one leaves nothing more behind when it is taken again.
  game.down(0, finger = game.pointOf(game.findAll("*/gameSapce/*/GameScene/chuiZi").back()));
  game.frames(3);
  game.up(0);
  EXPECT_EQ(inRack(), 1u);
  EXPECT_EQ(free(), 2u);
}

class TouchedAtRandom : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, TouchedAtRandom, testing::Range(8, kBuiltLevels + 1), testing::PrintToStringParamName());

TEST_P(TouchedAtRandom, LeavesNothingBehindWhenLeft) {
  const auto traces = [&] {
    Json found = game.state();
    found.set("sounds", Codec<std::vector<std::string>>::write(Audio::playing()));
    return Json::object({{"objects", found["objects"]},
                         {"tweens", found["tweens"]},
                         {"errors", found["errors"]},
                         {"sounds", found["sounds"]}})
        .dump();
  };
  game.wait(3.5f);
  const std::string clean = traces();
  for (const float seconds : {0.3f, 6.f, 25.f}) {
    Store::setInt(MyGameManager::kPuppetLevelKey, GetParam());
    game.launch("enterGame_puppet");
    game.monkey(seconds);
    game.home();
    game.wait(3.5f);
    EXPECT_EQ(traces(), clean) << "after " << seconds << " s";
  }
}

class LeftEarly : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, LeftEarly, testing::Values(4, 5), testing::PrintToStringParamName());

TEST_P(LeftEarly, ACarLeftAtOnceStartsNoSoundAfterwards) {
  Store::setInt(MyGameManager::kPuppetLevelKey, GetParam());
  game.launch("enterGame_puppet");
  game.frames(6);
  game.home();
  game.wait(8);
  const std::string folder = format("puppet0{}/", GetParam());
  for (const std::string& clip : Audio::playing()) EXPECT_THAT(clip, testing::Not(testing::HasSubstr(folder)));
  EXPECT_EQ(game.state()["errors"], Json(0));
}

TEST_F(Puppet, TheRoadBreaksItOnlyWhenItIsThrown) {
  start(4);
  setDownOnTheRoad();
  EXPECT_EQ(level()->puppetPlayerMode_Sums[0]->onGroundName, "Road_break_9000");
  EXPECT_FALSE(level()->isOver);
  moveTo({360, 1700}, 0.5f);
  game.wait(0.5f);
  moveTo({360, 200}, 0.25f);
  game.wait(0.5f);
  EXPECT_TRUE(level()->isOver);
  EXPECT_GT(part("car_break_1500")->position().z, 20);
}

TEST_F(Puppet, ABallThatMissesStartsTheLevelAgain) {
  start(6);
  const Ref<EnterGame_Puppet> first = level();
  for (const Ref<Object>& pin : game.findAll("*/gameSapce/*/baoLing_break_0")) pin->destroy();
  part("Puppet")->translateWorld({0, 0, 100});
  play();
  ASSERT_TRUE(game.waitUntil([&] { return !first; }, 15));
  EXPECT_EQ(level()->currentLevel, 6);
  EXPECT_EQ(storedLevel(), 6);
}

/// The newest levels at their start, in both languages and at both heights of screen.
class PuppetLooks : public testing::TestWithParam<Look> {
 protected:
  Play game{GetParam().options()};
};
INSTANTIATE_TEST_SUITE_P(, PuppetLooks, testing::ValuesIn(kLooks), [](const testing::TestParamInfo<Look>& info) {
  return info.param.language + std::to_string(info.param.height);
});

TEST_P(PuppetLooks, ShowTheirNewestLevels) {
  for (int number = 8; number <= kBuiltLevels; ++number) {
    Store::setInt(MyGameManager::kPuppetLevelKey, number);
    game.launch("enterGame_puppet");
    game.wait(1.5f);
    ASSERT_EQ(EnterGame_Puppet::Instence->currentLevel, number);
    game.gallery(format("puppet-{}-look{}", number, GetParam().suffix()));
    game.home();
  }
}

class PuppetOutOfRange : public Puppet, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, PuppetOutOfRange, testing::Values(0, 501), testing::PrintToStringParamName());

TEST_P(PuppetOutOfRange, ALevelOutOfRangeIsTheFirstAndSpaceWinsOnlyARunningOne) {
  start(GetParam());
  EXPECT_EQ(level()->currentLevel, 1);
  game.key("Space");
  ASSERT_TRUE(showsResult());
  Log::take();
  game.key("Space");
  EXPECT_THAT(Log::take(), testing::IsEmpty());
  game.wait(1);
  tapContinue();
  EXPECT_EQ(storedLevel(), 2);
}

// The third stage's template loads, with places kept for the two stages before it, and a level of it that is not
// built leads back to the menu.
TEST_F(Puppet, AStageWhoseLevelIsNotBuiltLeadsToTheMenu) {
  start(1);
  game.key("Space");
  game.wait(1);
  Store::setInt(MyGameManager::kPuppetLevelKey, 40);
  Log::take();
  tapContinue();
  EXPECT_EQ(game.state()["loading"], Json(true));
  game.wait(3);
  // Only a stage that holds the places of the levels before it gets as far as this.
  const std::vector<std::string> said = Log::take();
  EXPECT_THAT(said, Contains(testing::HasSubstr("There is no puppet level 41")));
  EXPECT_THAT(said, testing::Not(Contains(testing::HasSubstr("There is no game"))));
  EXPECT_EQ(game.state()["menu"], Json(true));
  EXPECT_EQ(game.state()["overlay"], Json(false));
  EXPECT_EQ(storedLevel(), 41);
}

TEST(PuppetNames, CarryNumbers) {
  EXPECT_EQ(numberInName("enterGame_puppet_level_17(Clone)", 3), 17);
  EXPECT_EQ(numberInName("Enemy_break_ 0", 2), 0);
  EXPECT_FALSE(numberInName("saw_break", 2));
  EXPECT_FALSE(numberInName("saw_break_hard", 2));
}

}  // namespace
}  // namespace calm
