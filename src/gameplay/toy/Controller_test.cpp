/*
 * Plays the older menu and the toy controller end to end: launching, coming home, unlocking by
 * video, restarting and cleaning up. The tests drive a running game by taps and waits, then check
 * the controller's static state, the settings and the global audio and physics. Waits are chosen
 * around the controller's four-second restart delay.
 */
#include "gameplay/toy/Controller.h"

#include <fstream>

#include "engine/physics3d/Physics.h"
#include "engine/ui/Text.h"
#include "gameplay/bodies/StoneToy.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "platform/native/NativeLibrary.h"
#include "shell/ShellTesting.h"

namespace calm {
namespace {

constexpr const char* kToy = OlderToyBox::kToy;

/// The fixture toy and a damaged one as the only older toys.
struct ToyBox : OlderToyBox {
  // The damaged file gives the menu a key to list whose template cannot be loaded.
  ToyBox() { std::ofstream(path + "/Games/enterGame_broken.template") << "damaged"; }

  Options options(Host host = Host::Desktop) const { return OlderToyBox::options({.host = host}); }
};

TEST(OlderMenu, LaunchesAToyAndComesHome) {
  const ToyBox box;
  Play game(box.options());
  EXPECT_THAT(game.keys(), testing::ElementsAre("enterGame_broken", kToy));
  EXPECT_TRUE(game.find("*/oldUI_title_en") && !game.find("*/oldUI_title_cn") && !game.find("*/MainUI"));
  EXPECT_EQ(game.find("*/enterGame_taShi")->getBelow<Text>()->text, "Stones");
  game.gallery("older-menu");
  // The baseline for the count after Home, which shows whether launching and leaving a toy left
  // objects behind.
  const int objectsAtMenu = Scene::objectCount();

  game.tap("*/enterGame_broken");
  EXPECT_TRUE(game.state()["menu"].asBool()) << "a toy that cannot be loaded leaves the menu up";

  game.launch(kToy);
  EXPECT_EQ(game.state()["game"].asText(), "enterGame_taShi(Clone)");
  EXPECT_EQ(Physics::gravity().y, -20);
  Controller::RestartCurGame();
  game.home();
  // Five seconds outlast the four-second delay, so a restart that survived Home would have added
  // objects by now.
  game.wait(5);
  EXPECT_EQ(Scene::objectCount(), objectsAtMenu) << "Home ends a pending restart too";
  EXPECT_EQ(Physics::gravity(), Physics::kDefaultGravity);

  game.tap("*/OldUI_Sound");
  game.tap("*/OldUI_Vibrate");
  EXPECT_FALSE(MyGameManager::IsOpenSound() || MyGameManager::IsOpenVibration() || Audio::volume() > 0);
  EXPECT_TRUE(game.find("*/OldUI_Sound/off") && !game.find("*/OldUI_Sound/on"));
  // Paused by hand to show that switching the sound on lifts a pause as well as restoring the
  // volume.
  Audio::setPaused(true);
  game.tap("*/OldUI_Sound");
  EXPECT_TRUE(MyGameManager::IsOpenSound() && Audio::volume() == 1 && !Audio::paused());
}

TEST(OlderMenu, ALockedToyNeedsAWatchedVideo) {
  const ToyBox box;
  Play game(box.options(Host::Android));
  game.keys();
  MyGameManager::instance->maxPlaySortLevel = 0;
  // The order matters: the unwatched video must leave the toy locked for the second round, and the
  // watched one unlocks it.
  for (const bool watched : {false, true}) {
    game.tap("*/enterGame_taShi");
    ASSERT_TRUE(NativeLibrary::answerVideo(watched, ""));
    game.frames(2);
    EXPECT_EQ(bool(Controller::game), watched);
    EXPECT_EQ(MyGameManager::isUnlockedByVideo(kToy), watched);
  }
  game.home();
  // No video is answered this time: the stored unlock alone has to let the toy start.
  game.tap("*/enterGame_taShi");
  EXPECT_TRUE(Controller::game);
}

struct Stones : Component, StoneToy {
  void ShowTip(const std::string& text) override { tips.push_back(text); }
  std::vector<std::string> tips;
};

TEST(OlderMenu, ASecondStoneOnTheFloorRestartsTheToyOnce) {
  const ToyBox box;
  Play game(box.options());
  game.launch(kToy);
  const Ref<Object> first = Controller::game;
  const Ref<Stones> stones = first->add<Stones>();
  stones->firstStone = first->find("Stone1");
  const auto soundsOfDropping = [&](const char* name) {
    // Discards the sounds started earlier, so that only those of this stone are counted.
    Audio::takeStarted();
    first->find(name)->setActive(true);
    game.wait(0.5f);
    return Audio::takeStarted().size();
  };
  EXPECT_EQ(soundsOfDropping("Stone1"), 1);
  EXPECT_THAT(stones->tips, testing::IsEmpty());
  EXPECT_EQ(soundsOfDropping("Stone2"), 0);
  EXPECT_EQ(soundsOfDropping("Stone3"), 1);
  EXPECT_THAT(stones->tips, testing::ElementsAre("Game failed"));

  // By the end of this wait 0.5 + 0.5 + 3.3 = 4.3 seconds have passed since Stone2 was activated,
  // but only 3.8 since Stone3.
  game.wait(3.3f);
  const Ref<Object> second = Controller::game;
  EXPECT_TRUE(!first && second);
  // Longer than another restart delay: a second restart still pending would have destroyed this
  // instance.
  game.wait(5);
  EXPECT_TRUE(second);
}

TEST(ToyController, TheNewerMenusHomeEndsItsTweensAndChannels) {
  ShellPlay game;
  game.launch("enterGame_paoMo");
  // Far longer than the test plays, so the tween can be done only because Home ended it.
  const Tween tween = tweens.timer(100);
  Controller::AddTween(tween);
  GestoreSuoni::Instance()->Play(Resources::require<Clip>("shell/applause"), {.channel = SoundChannel::Finger});
  game.home();
  EXPECT_TRUE(tween.done());
  EXPECT_FALSE(GestoreSuoni::Instance()->channel(SoundChannel::Finger).isPlaying());
}

}  // namespace
}  // namespace calm
