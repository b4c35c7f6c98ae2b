/*
 * Tests what the staged games share: the clip player, the random numbers and shakes, and the
 * moving props. Each test builds a small scene in a `Fixture`, lets game time pass and then reads
 * the scene, the log or the recorded native calls and sounds. Reading the native calls also
 * empties their record, so the order of the questions matters.
 */
#include "engine/physics3d/Physics.h"
#include "platform/QxConstant.h"
#include "platform/Testing.h"
#include "platform/native/NativeLibrary.h"
#include "shell/MyGameManager.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/common/CommonTQ.h"
#include "squid/common/ObstacleController.h"
#include "squid/common/Props.h"

namespace calm {
namespace {

using testing::ElementsAre;

/// The first argument of every native call of that name since last asked.
std::vector<int> nativeCalls(Play& game, const std::string& method) {
  std::vector<int> arguments;
  // The reply is held in the loop's first part so that it lives as long as the items being walked
  // through.
  for (const Json reply = game.run("native"); const Json& call : reply["calls"].items()) {
    if (call["method"].asText() == method) arguments.push_back(call["args"].items().at(0).asInt());
  }
  return arguments;
}

TEST(StagedGameClips, AreCappedAndCleanedUp) {
  Fixture game;
  const auto base = Object::create("Game")->add<TQ::BaseGameComponent>();
  // 3 * 8000 samples at 8000 a second make a clip of 3 s, which outlasts the requests that follow.
  const Asset<Clip> clip = Clip::create("long", std::vector<float>(3 * 8000), 8000);
  // All of these pass the limit, since none is counted before its delay is over.
  for (int i = 0; i < 20; ++i) base->onCreateAudioRes(clip);
  // Longer than the greatest delay of 0.5 s, so all 20 have started and are counted.
  game.wait(0.6f);
  // The first request finds a count of 20 and becomes the 21st child; the second finds 21 and is
  // refused, so the number of children stays the same.
  for (int i = 0; i < 2; ++i) {
    base->onCreateAudioRes(clip);
    game.wait(0.6f);
    EXPECT_EQ(base->object()->childCount(), 21);
  }
  game.wait(3);
  // The copies are gone and only the template remains, still counted.
  EXPECT_EQ(base->object()->childCount(), 1);
  EXPECT_EQ(base->m_PlayAudioIndex, 1);

  base->onPlaySigleSound(clip);
  game.wait(1);
  // The second call comes 1 s into the clip and must return the same source, still at that
  // position, not started again.
  EXPECT_NEAR(base->onPlaySigleSound(clip)->position(), 1, 0.05f);
  base->onPlayAudio("nothing");
  EXPECT_THAT(takeLog(), testing::HasSubstr("缺少音效文件:nothing"));
}

TEST(CommonTQ, DrawsAfreshWithinAFrameAndShakesOnlyWhenAllowed) {
  Fixture game({.host = Host::Android});
  std::set<int> drawn;
  // Both forms are drawn many times without a frame in between; a generator that repeated itself
  // within a frame would leave numbers out of the set.
  for (int i = 0; i < 100; ++i) drawn.insert({CommonTQ::onGetRandomNumber(1, 3), CommonTQ::onGetRandomNumber(5, 6, 9)});
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 5, 6));

  CommonTQ::onPlayIphoneShake();
  MyGameManager::storeVibration(false);
  CommonTQ::onPlayIphoneShake();
  // Only the shake made while vibration was on arrives, with the usual 200 ms.
  EXPECT_THAT(nativeCalls(game, "Shake"), ElementsAre(200));
}

TEST(CommonTQ, AShakeWithoutItsJavaObjectIsSkippedAndTheNextTriesAgain) {
  Fixture game({.host = Host::Android});
  const std::string tools = QxConstant::ToolsClassName;
  // The bridge can fail in two ways, with the class missing or with its start method missing, and
  // neither may leave a half-made bridge behind.
  for (const std::string& missing : {tools, tools + ".OnInit"}) {
    NativeLibrary::withhold({missing});
    CommonTQ::onPlayIphoneShake();
    EXPECT_FALSE(CommonTQ::android_tools) << missing;
  }
  EXPECT_THAT(nativeCalls(game, "Shake"), testing::IsEmpty());
  // Only the first failure is written to the log, so it names the class and not the start method.
  EXPECT_THAT(takeLog(), testing::HasSubstr("No phone shake: no Java class " + tools));

  // A call that fails is said and the bridge kept; once the method is there, the next shake goes through.
  NativeLibrary::withhold({tools + ".Shake"});
  CommonTQ::onPlayIphoneShake();
  EXPECT_TRUE(CommonTQ::android_tools);
  EXPECT_THAT(takeLog(), testing::HasSubstr("no method Shake(i) in " + tools));
  // An empty list gives everything back.
  NativeLibrary::withhold({});
  CommonTQ::onPlayIphoneShake();
  Json::Array methods;
  for (const Json reply = game.run("native"); const Json& call : reply["calls"].items()) {
    methods.push_back(call["method"]);
  }
  // A single "OnInit" shows that the second shake used the bridge made for the first one.
  EXPECT_EQ(Json(methods).dump(), R"(["OnInit","Shake"])");
}

TEST(CommonTQ, WithoutJavaAShakeIsQuiet) {
  Fixture game;
  CommonTQ::onPlayIphoneShake();
  // The bridge is made here too, but it holds no Java object, so its calls end before they reach
  // anything.
  EXPECT_TRUE(CommonTQ::android_tools);
  EXPECT_THAT(game.run("native")["calls"].items(), testing::IsEmpty());
  EXPECT_THAT(takeLog(), testing::Not(testing::HasSubstr("Java")));
}

TEST(StagedGameProps, AMarbleBuzzesLessWithEveryBounce) {
  Fixture game({.host = Host::Android});
  const Ref<Object> marble = game.spawn(R"({"children": [
    {"name": "ground", "BoxCollider": {"size": [9, 1, 9]}},
    {"name": "Marble", "Body": {}, "SphereCollider": {}, "TQ::CollierLister": {"m_ModelName": "GlassBallSelf"}}]})")
                                 ->find("Marble");
  for (int drop = 0; drop < 12; ++drop) {
    marble->setPosition({0, 1.5f, 0});
    game.wait(1);
  }
  // Each bounce takes 50 ms off: the tenth buzzes for 50, and the eleventh would be at 0, so
  // twelve drops give ten buzzes.
  EXPECT_THAT(nativeCalls(game, "vibrate"), ElementsAre(500, 450, 400, 350, 300, 250, 200, 150, 100, 50));
  // The sound does not fade out with the buzz: all twelve drops are heard.
  EXPECT_EQ(game.run("sounds")["clips"].items().size(), 12u);
}

TEST(StagedGameProps, GatesWaitAndMoveByTurns) {
  Fixture game;
  const Ref<Object> root = game.spawn(R"({"children": [
    {"name": "Up", "children": [{"name": "updown02"}],
     "TQ::ObstacleController": {"m_ObstacleType": "UpperAndLowerGates", "m_UpperAndLowerGates_downtime": 4}},
    {"name": "Side", "children": [{"name": "updown02", "position": [7.24, 0]}], "TQ::ObstacleController":
     {"m_ObstacleType": "LeftAndRightGates", "m_LeftAndRightGates_lefttime": 1, "m_LeftAndRightGates_righttime": 3}}]})");
  struct Moment {
    float seconds, height, x;
  };
  // The first gate is down at 2.9 s and up again by 7.9 s. The second stands at its far side at
  // 4.4 s and is back by 6.4 s.
  for (const Moment& at :
       {Moment{1.9f, 1, 7.24f}, {2.9f, 0, 7.24f}, {4.4f, 0, -24.73f}, {6.4f, 0, 7.24f}, {7.9f, 1, 7.24f}}) {
    // Waits up to a moment on the clock, not for a length of time, so small overruns do not add
    // up.
    game.wait(at.seconds - float(Time::now()));
    EXPECT_EQ(root->find("Up/updown02")->localScale().y, at.height) << at.seconds;
    EXPECT_EQ(root->find("Side/updown02")->localPosition().x, at.x) << at.seconds;
  }
}

TEST(StagedGameProps, AMoveEndsWithTheComponentThatStartedIt) {
  Fixture game;
  const Ref<Object> root = game.spawn(R"({"children": [
    {"name": "Mover", "AniamationontrollerTQ": {"m_speedtime": 2},
     "children": [{"children": [{}, {"position": [4, 0, 4]}]}]},
    {"name": "Gate", "children": [{"name": "updown02"}], "TQ::ObstacleController": {"m_ObstacleType": "UpperAndLowerGates"}}]})");
  game.wait(2.2f);
  const Ref<Object> mover = root->find("Mover"), gate = root->find("Gate/updown02");
  // Both checks make sure the gate is caught in motion; one already at rest would stand still in
  // any case.
  ASSERT_GT(gate->localScale().y, 0.1f) << "the gate should be half way down";
  ASSERT_LT(gate->localScale().y, 0.9f) << "the gate should be half way down";
  // Only the components go. Their objects stay, so any further movement could be seen.
  mover->get<AniamationontrollerTQ>()->destroyComponentNow();
  root->find("Gate")->get<TQ::ObstacleController>()->destroyComponentNow();
  const Vec3 stoppedAt = mover->position();
  const float height = gate->localScale().y;
  game.wait(3);
  EXPECT_EQ(mover->position(), stoppedAt);
  EXPECT_EQ(gate->localScale().y, height);
}

TEST(StagedGameProps, FramesCycleAndCamerasFollowARoundTrip) {
  Fixture game;
  const Ref<Object> root = game.spawn(R"({"children": [
    {"name": "Frames", "Image": {}, "TQ::SpriteAnimation":
     {"m_SpriteList": ["kit/disc", "kit/pill"], "m_SpriteAngleList": [[0, 0, 30]], "m_AnimationSpeed": 0.2}},
    {"name": "Mover", "AniamationontrollerTQ": {"m_speedtime": 2},
     "children": [{"children": [{}, {"position": [4, 0, 4]}, {}]}]},
    {"name": "Behind", "position": [1, 2, -5], "GameraFollow": {"curPlayer": "../Mover"}},
    {"name": "Beside", "position": [1, 2, -5], "GameraFollow1": {"curPlayer": "../Mover"}}]})");
  game.wait(1.5f);
  EXPECT_EQ(game.field("*/Frames", "Image", "sprite"), Json("kit/pill"));
  game.wait(1.5f);
  EXPECT_EQ(game.field("*/Frames", "Image", "sprite"), Json("kit/disc"));
  // The one listed angle belongs to the first sprite, so it must be back together with the disc.
  EXPECT_NEAR(root->find("Frames")->localEuler().z, 30, 0.01f);
  // With the mover near (4, 0, 4), this camera takes over its x and keeps its own distance of -5
  // in z, which gives z = -1.
  EXPECT_THAT(root->find("Behind")->position(), IsNear(Vec3(4, 2, -1), 0.3f));
  // This one takes over z and keeps its distance of 1 in x, which gives x = 5. Both stay at height
  // 2.
  EXPECT_THAT(root->find("Beside")->position(), IsNear(Vec3(5, 2, 4), 0.3f));
}

}  // namespace
}  // namespace calm
