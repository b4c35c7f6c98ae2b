#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "minigames/yuGang/enterGame_buYu.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

using testing::HasSubstr;

class Fishing : public testing::Test {
 protected:
  explicit Fishing(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_yuGang");
    game.wait(0.5f);
    tank = Scene::findAll<enterGame_buYu>().at(0);
  }

  float bar() { return game.state()["bar"].asFloat(); }
  /// The fish whose middle is nearest the middle of the screen.
  Ref<buYu_yu> middleFish() {
    Ref<buYu_yu> nearest;
    float best = 1e9f;
    for (const Ref<buYu_yu>& fish : Scene::findAll<buYu_yu>()) {
      if (!fish->object()->activeInHierarchy() || fish->walkSpeed == 0) continue;
      const float away = glm::distance(game.pointOf(fish->object()->find("Look/Body")), Screen::size() / 2.f);
      if (away < best) best = away, nearest = fish;
    }
    return nearest;
  }
  Vec2 pointOf(Ref<buYu_yu> fish) { return game.pointOf(fish->object()->find("Look/Body")); }
  /// The caption that shows, or "".
  std::string caption() {
    for (const Ref<Object>& shown : game.findAll("*/Title/*/*")) {
      if (shown->activeInHierarchy() && shown->parent()->name != "Title")
        return shown->parent()->name + "/" + shown->name;
    }
    return "";
  }
  int fishInTank() { return int(game.find("*/Fishes")->childCount()); }
  /// Taps fish until one is caught or, with `wantEscape`, until one gets away.
  Ref<buYu_yu> tapUntil(bool wantEscape) {
    for (int tries = 0; tries < 40; ++tries) {
      game.waitUntil([&] { return tank->canBuYu; });
      const Ref<buYu_yu> fish = middleFish();
      game.down(0, pointOf(fish));
      game.frames(2);
      game.up(0);
      game.frames(1);
      if ((caption().find("bad") != std::string::npos) == wantEscape) return fish;
    }
    ADD_FAILURE() << "the net never " << (wantEscape ? "missed" : "caught");
    return {};
  }

  Play game;
  Ref<enterGame_buYu> tank;
};

using FishingLooks = InEveryLook<Fishing>;
CALM_IN_EVERY_LOOK(FishingLooks);

TEST_P(FishingLooks, FishAreNettedUntilTheBarIsFull) {
  gallery("yuGang-start");
  EXPECT_EQ(fishInTank(), 5);
  // Every fish swims with its tail.
  for (const Ref<buYu_yu>& fish : Scene::findAll<buYu_yu>()) {
    if (!fish->object()->activeInHierarchy()) continue;
    const float before = fish->tail->localEuler().z;
    game.frames(7);
    EXPECT_GT(std::abs(fish->tail->localEuler().z - before), 1) << fish->object()->path();
  }
  game.run("sounds");

  // A catch: the net drops where the finger is, the fish struggles in it and a new one takes its lane.
  const Ref<buYu_yu> fish = tapUntil(false);
  ASSERT_TRUE(fish);
  const std::string caught = fish->object()->path();
  EXPECT_THAT(caption(), HasSubstr(inChinese() ? "cn/good_" : "en/good_"));
  EXPECT_TRUE(game.find("*/WangPar/Wang"));
  EXPECT_EQ(fish->walkSpeed, 0);
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("yuGang/net"));
  game.wait(0.2f);
  gallery("yuGang-play");
  game.wait(0.5f);
  EXPECT_FALSE(game.find("*/WangPar/Wang")) << "the net goes with the fish";
  EXPECT_FLOAT_EQ(bar(), 5);
  EXPECT_EQ(fishInTank(), 5) << "the caught fish is taken away and a new one comes";

  // Until the bar is full: each catch adds five.
  for (int taps = 0; bar() < 100 && taps < 80; ++taps) tapUntil(false);
  game.wait(0.3f);
  gallery("yuGang-end");
  game.wait(2);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.closePopup();
  tapUntil(false);
  game.wait(0.7f);
  EXPECT_FLOAT_EQ(bar(), 5);
}

TEST_F(Fishing, TheNetTakesNoTapUntilItIsBackAndAMissTakesLonger) {
  // On the water: a miss, and the net is ready again 1.2 s after the tap, not before.
  game.tap(Vec2(Screen::size().x * 0.5f, 330));
  EXPECT_EQ(caption(), MyGameManager::isChinese() ? "cn/bad" : "en/bad");
  EXPECT_FALSE(tank->canBuYu);
  // A second tap, on a fish, while the net fades: nothing moves the net.
  const Vec2 netAt = game.pointOf("*/WangPar");
  const Ref<buYu_yu> other = middleFish();
  const float speed = other->walkSpeed;
  game.tap(pointOf(other));
  EXPECT_THAT(game.pointOf("*/WangPar"), IsNear(netAt, 0.5f));
  EXPECT_EQ(other->walkSpeed, speed);
  game.wait(1.2f - 8 * Time::kFrame - 0.1f);
  EXPECT_FALSE(tank->canBuYu);
  game.wait(0.15f);
  EXPECT_TRUE(tank->canBuYu);
  EXPECT_EQ(caption(), "") << "the caption shows for 0.7 s";
  EXPECT_EQ(bar(), 0);
}

TEST_F(Fishing, AfterACatchTheNetIsReadyAgainInSixTenthsOfASecond) {
  ASSERT_TRUE(tapUntil(false));
  // The tap's finger came down three frames ago.
  game.wait(0.6f - 3 * Time::kFrame - 0.05f);
  EXPECT_FALSE(tank->canBuYu);
  EXPECT_FLOAT_EQ(bar(), 0);
  game.wait(0.1f);
  EXPECT_TRUE(tank->canBuYu);
  EXPECT_FLOAT_EQ(bar(), 5);
}

TEST_F(Fishing, AFishThatEscapesSwimsOnFiveTimesFasterAndItsSuccessorAtItsOwnSpeed) {
  const Ref<buYu_yu> escaped = tapUntil(true);
  ASSERT_TRUE(escaped);
  EXPECT_GE(escaped->walkSpeed, 5);
  const int road = escaped->road;
  game.waitUntil([&] { return !escaped; }, 10);
  ASSERT_FALSE(escaped) << "it leaves the tank";
  game.frames(2);
  const auto lane = Scene::findAll<buYu_yu>();
  const auto successor = std::ranges::find_if(lane, [&](const Ref<buYu_yu>& fish) {
    return fish->road == road && fish->object()->activeInHierarchy() &&
           std::abs(fish->object()->localPosition().x) > 600;
  });
  ASSERT_NE(successor, lane.end());
  EXPECT_GE((*successor)->walkSpeed, 1);
  EXPECT_LE((*successor)->walkSpeed, 4);
  EXPECT_EQ(fishInTank(), 5);
}

TEST_F(Fishing, BubblesRiseInGroupsEveryThirtySecondsAndLastThirty) {
  const auto bubbles = [&] { return int(game.find("*/Bubbles")->childCount()) - 2; };
  EXPECT_GE(bubbles(), 1) << "the first comes at once";
  game.wait(12);
  const int group = bubbles();
  EXPECT_GE(group, 4);
  EXPECT_LE(group, 6);
  // Each rises by itself to the surface and bursts there.
  game.wait(16);
  for (const Ref<Object>& bubble : game.find("*/Bubbles")->children()) {
    if (bubble->get<buYu_paoPao>()) {
      EXPECT_FALSE(bubble->activeSelf()) << "burst at the surface";
    }
  }
  EXPECT_EQ(bubbles(), group);
  game.wait(2.5f);
  const auto rising = [&] {
    const auto all = game.find("*/Bubbles")->children();
    return std::ranges::count_if(all, [](const Ref<Object>& bubble) { return bubble->activeSelf(); }) - 2;
  };
  EXPECT_GE(rising(), 1) << "the next group has begun";
  game.wait(14);
  EXPECT_LE(bubbles(), 6) << "the first group is gone";
  EXPECT_EQ(fishInTank(), 5) << "fish that leave are replaced";
}

// The web build cannot silence its listener, so with sound off the tank's water is stopped there.
class FishingWithSoundOff : public testing::TestWithParam<Host> {};
INSTANTIATE_TEST_SUITE_P(, FishingWithSoundOff, testing::Values(Host::Desktop, Host::Wechat),
                         [](const auto& info) { return info.param == Host::Wechat ? "OnTheWeb" : "OnTheDesktop"; });

TEST_P(FishingWithSoundOff, TheWaterIsStoppedOnlyOnTheWeb) {
  Play game({.host = GetParam()});
  game.run(R"(store IsOpenSound '"off"')");
  game.run(R"(store UnlockGameMode_enterGame_yuGang '"true"')");  // that edition may lock it behind a video
  game.launch("enterGame_yuGang");
  game.wait(0.5f);
  EXPECT_EQ(game.find("*/Audio Source")->get<AudioPlayer>()->isPlaying(), GetParam() != Host::Wechat);
}

}  // namespace
}  // namespace calm
