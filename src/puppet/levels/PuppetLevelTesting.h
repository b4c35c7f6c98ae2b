#pragma once

#include <map>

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

class PuppetLevelPlay;

/// What the tests of every level need to know of one level. Each level's folder gives its own, in its test file:
///   void play(PuppetLevelPlay& hand) { hand.carryOver(740); ... }
///   const PuppetLevelCase::Listed kLevel{{.number = 7, .play = play}};
struct PuppetLevelCase {
  int number = 0;
  /// Wins the running level by touches, from its start.
  std::function<void(PuppetLevelPlay&)> play;
  /// Something keeps the puppet moving without a touch, so a wait checks only that nothing is won.
  bool movesByItself = false;
  /// The level plays itself to its end: it is won without a touch.
  bool isWonByWaiting = false;

  /// The levels whose folders give a case, by number.
  static std::map<int, PuppetLevelCase>& all() {
    static std::map<int, PuppetLevelCase> cases;
    return cases;
  }
  static const PuppetLevelCase& of(int number) { return all().at(number); }
  static std::vector<int> numbers() {
    std::vector<int> found;
    for (const auto& [number, given] : all()) found.push_back(number);
    return found;
  }
  /// The last level that is built: Continue after it leads back to the menu.
  static int last() { return all().empty() ? 0 : all().rbegin()->first; }

  /// Lists a level's case, once, before the tests start.
  struct Listed {
    explicit Listed(PuppetLevelCase given) { all()[given.number] = std::move(given); }
  };
};

/// Plays a puppet level by touches: it starts one and drags its parts about. The levels' own plays use it too.
class PuppetLevelPlay : public testing::Test {
 public:
  explicit PuppetLevelPlay(Options options = {}) : game(std::move(options)) {}

  void start(int campaignLevel) {
    Store::setInt(MyGameManager::kPuppetLevelKey, campaignLevel);
    game.launch("enterGame_puppet");
    game.wait(1);
  }

  static Ref<EnterGame_Puppet> level() { return EnterGame_Puppet::Instence; }
  static bool showsResult() { return MyGameManager::GetMyGameManager()->SquicGame_JieSuanUI_1->isActive(); }
  static int storedLevel() { return Store::getInt(MyGameManager::kPuppetLevelKey, 0); }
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

  /// Pulls hard on a part, so that whatever holds the puppet lets go, and lets go of it.
  void yank(const std::string& name, Vec2 by) {
    pickUp(name);
    moveTo(finger + by, 0.1f);
    game.wait(0.3f);
    midPlayShot();
    game.up(0);
  }

  /// The level's chain, whose top link is "Chain/link0", hangs still through a wait untouched; once the puppet has been
  /// pulled by `pull` in `pulling` seconds, it comes loose and falls at least `drop` within `settle` seconds; and
  /// nothing is won by that.
  void expectTheChainToHoldUntilPulled(int campaignLevel, float untouched, Vec2 pull, float pulling, float settle,
                                       float drop) {
    start(campaignLevel);
    const Ref<Object> top = part("Chain/link0");
    const float height = top->position().y;
    game.wait(untouched);
    EXPECT_NEAR(top->position().y, height, 0.01f) << "the chain came loose by itself";
    pickUp("Bip001 Pelvis");
    moveTo(finger + pull, pulling);
    game.up(0);
    game.wait(settle);
    EXPECT_LT(top->position().y, height - drop) << "the pull did not work the chain loose";
    EXPECT_FALSE(level()->isOver);
  }

  void midPlayShot() {
    const int number = level()->currentLevel;
    game.gallery(number == 1 ? "puppet-play" : format("puppet-{}-play", number));
  }

  /// Plays the running level as its folder says.
  void play() { PuppetLevelCase::of(level()->currentLevel).play(*this); }

  Play game;
  Vec2 finger;
};

}  // namespace calm
