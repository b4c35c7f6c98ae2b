/*
 * Plays small clips on a toy with an arm and a lamp, steps whole frames and compares the pose, the
 * state and the events heard with values worked out by hand. The expected numbers rest on 60
 * frames to the second and on the arm's rest position of (1, 2). Further tests load faulty
 * templates, which must name their mistake, and evaluate tracks without any animator.
 */
#include "engine/anim/Animator.h"

#include "driver/Testing.h"
#include "engine/render/MeshRenderer.h"

namespace calm {

// Receives the events of the toy's clips. It sits on the animator's own object, where the search
// for a handler begins.
class CueListener : public Component {
 public:
  void Step(int foot) { heard.push_back(foot); }
  void Vanish() { object()->destroyNow(); }

  std::vector<int> heard;
};

CALM_COMPONENT(CueListener) { HANDLERS(Step, Vanish); }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public testing::Test {
 protected:
  // Members are initialised in the order of declaration: the toy needs the game, and the animator
  // and the arm need the toy.
  Fixture game;
  // Clips without a length take it from their last key or event, so "slide" lasts 1 second and
  // carries the arm from x 1 to x 7.
  Ref<Object> toy = game.spawn(R"({"name": "Toy", "CueListener": {}, "Animator": {"clips": {
      "slide": {"objects": {"Arm": {"position": [[0, [0, 0]], [1, [6, 0], "Linear"]]}}},
      "slowSlide": {"like": "slide", "length": 2, "next": "turn"},
      "turn": {"length": 1, "objects": {"Arm": {"rotation": 90}}},
      "march": {"length": 0.5, "loop": true, "events": [[0, "Step", 1], [0.25, "Step", 2]]},
      "vanish": {"events": [[0.1, "Vanish"], [0.1, "Step", 3]]},
      "glow": {"objects": {"Arm/Lamp": {"active": [[0, false], [0.5, true]], "alpha": [[0, 1], [1, 0, "Linear"]],
                                        "blend": {"fat": [[0, 0], [1, 200, "Linear"]]}}}}}},
    "children": [{"name": "Arm", "position": [1, 2], "children": [
      {"name": "Lamp", "MeshRenderer": {"mesh": {"shape": "box", "blendShapes": [{"name": "fat", "push": 1}]}}}]}]})");
  Ref<Animator> animator = toy->get<Animator>();
  Ref<Object> arm = toy->find("Arm");
};

TEST_F(AnimatorTest, RestartsOnlyWithAStartTimeAndHoldsItsEnd) {
  std::vector<std::string> finished;
  animator->finished.add(toy, [&](const std::string& state) { finished.push_back(state); });
  animator->play("slide");
  game.frames(30);
  // Ignored, as the state is already playing. The 30 frames before give 0.5 and 5 frames at speed
  // 2 add 0.167, so x is 1 + 6 * 0.667 = 5.
  animator->play("slide");
  animator->speed = 2;
  game.frames(5);
  EXPECT_THAT(arm->localPosition(), IsNear(Vec3(5, 2, 0), 1e-3f));
  game.frames(40);
  EXPECT_THAT(arm->localPosition(), IsNear(Vec3(7, 2, 0), 1e-3f));
  // Time goes on although the pose is held: 0.667 and 40 frames at speed 2 make 2 lengths.
  EXPECT_NEAR(animator->normalizedTime(), 2, 1e-3);
  EXPECT_THAT(finished, ElementsAre("slide"));
  animator->play("slide", 0);
  game.frames(5);
  EXPECT_NEAR(arm->localPosition().x, 2, 1e-3);
  EXPECT_THROW(animator->play("fly"), DataError);
}

TEST_F(AnimatorTest, FadesBackToRestAndThenLeavesUnkeyedChannelsAlone) {
  animator->sample("slide", 1);
  animator->crossFade("turn", 0.5f);
  game.frames(15);
  // After 0.25 of 0.5 seconds the smoothed share is one half: x is midway between 7 and the rest
  // of 1, and the angle midway between 0 and 90.
  EXPECT_NEAR(arm->localPosition().x, 4, 1e-2);
  EXPECT_NEAR(arm->localEuler().z, 45, 0.1);
  game.frames(20);
  EXPECT_NEAR(arm->localPosition().x, 1, 1e-4);
  // The fade is over and "turn" has no position keys, so a position set from outside must survive
  // the next frame.
  arm->setLocalPosition({9, 9, 9});
  game.frames(1);
  EXPECT_EQ(arm->localPosition(), Vec3(9, 9, 9));
}

TEST_F(AnimatorTest, StretchedClipGoesOnToItsNextWhileGameTimeStands) {
  animator->unscaledTime = true;
  Time::setScale(0);
  animator->play("slowSlide");
  EXPECT_EQ(animator->length(), 2);
  game.frames(60);
  // One second is half of the stretched clip, so the inherited keys are read at their own half: 1
  // + 6 * 0.5.
  EXPECT_NEAR(arm->localPosition().x, 4, 1e-2);
  game.frames(60);
  EXPECT_EQ(animator->state(), "turn");
}

TEST_F(AnimatorTest, DisablingKeepsThePlaceAndHidingBeginsAgain) {
  // Set after the toy was enabled, so it first takes effect when the toy is hidden and shown
  // again.
  animator->startState = "turn";
  animator->play("slide");
  game.frames(10);
  animator->setEnabled(false);
  game.frames(10);
  EXPECT_NEAR(arm->localPosition().x, 2, 1e-3);
  animator->setEnabled(true);
  game.frames(10);
  // Only the 10 frames before and the 10 after the pause count: 20 of 60 frames make 1 + 6 / 3 =
  // 3.
  EXPECT_NEAR(arm->localPosition().x, 3, 1e-3);
  toy->setActive(false);
  toy->setActive(true);
  EXPECT_EQ(animator->state(), "turn");
}

TEST_F(AnimatorTest, CloneTakenInMidMoveKeepsTheRestPose) {
  animator->sample("slide", 0.5f);
  const Ref<Object> clone = instantiate(toy);
  clone->get<Animator>()->sample("slide", 1);
  // Had the clone taken its rest from the copied pose at x 4, it would end at 10.
  EXPECT_NEAR(clone->find("Arm")->localPosition().x, 7, 1e-3);
  EXPECT_NEAR(arm->localPosition().x, 4, 1e-3);
}

TEST_F(AnimatorTest, EventsComeOnceALapAndMayDestroyTheObject) {
  animator->play("march");
  // The events fall at 0, 0.25, 0.5 and 0.75 seconds. A 60th frame would reach 1 second and begin
  // a third lap.
  game.frames(59);
  EXPECT_THAT(toy->get<CueListener>()->heard, ElementsAre(1, 2, 1, 2));
  animator->play("vanish");
  game.frames(10);
  // "Vanish" destroys the toy from inside the event loop, with another event due at the same
  // moment.
  EXPECT_FALSE(toy);
}

TEST_F(AnimatorTest, KeysFlagsAlphaAndBlendShapes) {
  const Ref<MeshRenderer> lamp = arm->getBelow<MeshRenderer>();
  animator->sample("glow", 0.45f);
  EXPECT_FALSE(lamp->object()->activeSelf());
  animator->sample("glow", 0.75f);
  EXPECT_TRUE(lamp->object()->activeSelf());
  // Alpha and blend weight are absolute: three quarters of the way from 1 to 0 and from 0 to 200.
  EXPECT_FLOAT_EQ(lamp->color.a, 0.25f);
  EXPECT_FLOAT_EQ(lamp->blendWeight(0), 150);
}

TEST_F(AnimatorTest, MistakesInATemplateAreNamed) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"clips": {"a": {}}, "startState": "nap"})", "nap"},
      {R"({"clips": {"a": {"objects": {"Tail": {"scale": 2}}}}})", "Tail"},
      {R"({"clips": {"a": {"objects": {".": {"turn": 2}}}}})", "turn"},
      {R"({"clips": {"a": {"objects": {".": {"scale": [[1, 1], [0, 2]]}}}}})", "rising"},
      {R"({"clips": {"a": "b", "b": "a"}})", "circle"},
  };
  // Each template has a single mistake and must report just that one, with the word that helps to
  // find it.
  for (const auto& [fields, word] : mistakes) {
    const Json root = Json::object({{"name", "Toy"}, {"Animator", Json::parse(fields)}});
    EXPECT_THAT(Template::fromJson(root)->mistakes(), ElementsAre(HasSubstr(word)));
  }
}

TEST(Track, FlowsThroughItsKeysWithoutOvershooting) {
  const Track track(Json::parse("[[0, 0], [1, 9], [2, 10], [3, 0], [4, 5, \"Step\"]]"), Track::number);
  // The curve has its peak of 10 at a key and must not swing above it between the keys.
  for (float time = 0; time < 3; time += 0.01f) ASSERT_LE(track.at(time).x, 10);
  EXPECT_GT(track.at(1.01f).x - track.at(0.99f).x, 0.02f) << "it does not stop at a key on its way";
  // A "Step" key holds the value before it until its own time, here 0 until 4. Past the last key
  // its value stays.
  EXPECT_EQ(track.at(3.9f).x, 0);
  EXPECT_EQ(track.at(9).x, 5);
  const Track wave(Json::parse(R"({"wave": 2, "around": 5, "cycles": 2})"), Track::number);
  // Two cycles in a length of 4 put 1.5 at three quarters of a cycle, the lowest point: 5 - 2 = 3.
  EXPECT_NEAR(wave.at(1.5f, 4).x, 3, 1e-4);
}

}  // namespace
}  // namespace calm
