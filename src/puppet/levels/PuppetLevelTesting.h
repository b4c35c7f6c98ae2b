#pragma once

#include "driver/Testing.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyGameManager.h"
#include "shell/StagedGame.h"
#include "shell/newUI_mainUI.h"

namespace calm {

/// The last puppet level that is built: Continue after it leads back to the menu.
inline constexpr int kLastBuiltPuppetLevel = 24;

/// Plays a puppet level by touches: it starts one and drags its parts about.
class PuppetLevelPlay : public testing::Test {
 protected:
  explicit PuppetLevelPlay(Options options = {}) : game(std::move(options)) {}

  void start(int campaignLevel) {
    Store::setInt(MyGameManager::kPuppetLevelKey, campaignLevel);
    game.launch("enterGame_puppet");
    game.wait(1);
  }

  static Ref<EnterGame_Puppet> level() { return EnterGame_Puppet::Instence; }
  static bool showsResult() { return MyGameManager::GetMyGameManager()->SquicGame_JieSuanUI_1->isActive(); }
  Ref<Object> part(const std::string& name) { return game.find("*/gameSapce/*/" + name); }
  Vec2 onScreen(const std::string& name) { return game.pointOf(part(name)); }

  void pickUp(const std::string& name) {
    game.down(0, finger = onScreen(name));
    game.frames(3);
  }

  void moveTo(Vec2 point, float seconds) {
    const int frames = std::max(1, int(seconds / Time::kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
      game.move(0, glm::mix(finger, point, float(frame) / float(frames)));
      game.frames();
    }
    finger = point;
  }

  /// Pulls hard on a part, so that whatever holds the puppet lets go, and lets go of it.
  void yank(const std::string& name, Vec2 by) {
    pickUp(name);
    moveTo(finger + by, 0.1f);
    game.wait(0.3f);
    midPlayShot();
    game.up(0);
  }

  void midPlayShot() { game.gallery(format("puppet-{}-play", level()->currentLevel)); }

  /// Plays the running level to its win, checks its result and that Continue leads on, with shots on the way.
  void winAndLeadOn(int number, const std::function<void()>& play) {
    start(number);
    ASSERT_EQ(level()->currentLevel, number);
    EXPECT_EQ(game.find("*/LevelText")->get<Text>()->text, format("Lv {}", number));
    game.gallery(format("puppet-{}-start", number));

    play();
    ASSERT_TRUE(game.waitUntil([] { return level()->isOver; }, 15));
    EXPECT_EQ(part("render/head")->get<MeshRenderer>()->material, level()->breakMaterial);
    game.wait(0.3f);
    game.gallery(format("puppet-{}-broken", number));
    game.wait(6);
    ASSERT_TRUE(showsResult());
    game.gallery(format("puppet-{}-end", number));

    Log::take();
    game.tap("*Continue*");
    EXPECT_EQ(Store::getInt(MyGameManager::kPuppetLevelKey, 0), number + 1);
    const bool nextStage = MyGameManager::puppetStageOf(number + 1) != MyGameManager::puppetStageOf(number);
    // A new stage is a template of its own, which loads a moment later.
    if (nextStage) game.wait(2);
    if (number < kLastBuiltPuppetLevel) {
      ASSERT_TRUE(level());
      EXPECT_EQ(level()->currentLevel, number + 1);
    } else if (!nextStage) {
      EXPECT_THAT(Log::take(),
                  testing::Contains(testing::HasSubstr(format("There is no puppet level {}", number + 1))));
    } else {
      // The next stage is not built: the game goes back to the menu.
      EXPECT_FALSE(level());
      EXPECT_TRUE(MyGameManager::GetMyGameManager()->newUI_MainUI_1->object()->activeInHierarchy());
    }
  }

  /// Half a minute without a touch wins nothing.
  void staysUnwonByWaiting(int number) {
    start(number);
    game.wait(30);
    ASSERT_TRUE(level());
    EXPECT_FALSE(level()->isOver);
  }

  /// Random touching and Home, early and late, leave what was there before.
  void leavesNothingBehindAtHome(int number) {
    game.wait(3.5f);
    const std::string clean = leftBehind();
    for (const float seconds : {0.4f, 6.f}) {
      start(number);
      game.monkey(seconds);
      game.home();
      game.wait(3.5f);
      EXPECT_EQ(leftBehind(), clean) << "after " << seconds << " s";
    }
  }

  /// What random touching and Home leave behind.
  static std::string leftBehind() {
    const PhysicsCounts physics = Physics::counts();
    return format("{} objects, {} tweens, {} bodies, {} joints, sounds {}, errors {}", Scene::objectCount(),
                  tweenCount(), physics.bodies, physics.joints, Audio::playing().size(), errorCount());
  }

  Play game;
  Vec2 finger;
};

}  // namespace calm
