/*
 * Checks the tweens through a running game: when they read their start, how exactly they land,
 * what ends them early, and how sequences, clocks, turns and paths behave. Each test sets up a
 * `Fixture`, advances time with `wait` or `frames`, and compares positions and callback counts
 * with numbers worked out by hand.
 */
#include "engine/tween/Tween.h"

#include "driver/Testing.h"

namespace calm {
namespace {

using testing::ElementsAre;

TEST(Tweens, TakeTheirStartWhenTheyBeginAndLandExactly) {
  Fixture game;
  const Ref<Object> object = Object::create("a");
  int completions = 0;
  const Vec3 end(0.1f, 1e-3f, 7.7f);
  tweens.moveLocal(object, end, 1).delay(0.5f).onComplete([&] { ++completions; });
  // A delay of zero must still not call back from inside `after`, which the next line checks.
  // Adding 10 rather than 1 lets the total of 11 show that both callbacks ran exactly once.
  tweens.after(object, 0, [&] { completions += 10; });
  EXPECT_EQ(completions, 0);
  game.wait(0.25f);
  // Moved during the delay, so the tween must start from here: half a second into its run it has
  // covered 750 of the 1000 units.
  object->setLocalPosition({1000.1f, 0, 0});
  game.wait(0.75f);
  EXPECT_NEAR(object->localPosition().x, 250.1f, 0.01f);  // quadratic-out is three quarters there at half time
  // An inactive object's tween must still finish.
  object->setActive(false);
  game.wait(0.5f);
  // Compared exactly, because adding the difference to 1000.1 in floats would miss 0.1.
  EXPECT_EQ(object->localPosition(), end);
  EXPECT_EQ(completions, 11);
  EXPECT_EQ(tweenCount(), 0);
}

struct Waiter : Component {
  Task check(float seconds, std::vector<float>* seen) {
    // Without this reset, the 5 left by the previous round would hide a tween that had not moved.
    object()->setLocalPosition({});
    tweens.moveLocal(object(), Axis::X, 5, seconds);
    co_await waitSeconds(seconds);
    seen->push_back(object()->localPosition().x);
  }
  Task checkAll(std::vector<float>* seen) {
    co_await nextFrame();
    for (const float seconds : {0.1f, 0.25f, 0.3f, 0.7f, 1.f}) co_await check(seconds, seen);
    co_await tweens.moveLocal(object(), Axis::X, 9, 0.2f);
    seen->push_back(object()->localPosition().x);
  }
};

TEST(Tweens, EndBeforeAWaitOfTheSameLength) {
  Fixture game;
  std::vector<float> seen;
  const Ref<Waiter> waiter = Object::create("a")->add<Waiter>();
  waiter->run(waiter->checkAll(&seen));
  // The waits add up to 2.55 seconds, so the whole run fits.
  game.wait(3);
  EXPECT_THAT(seen, ElementsAre(5, 5, 5, 5, 5, 9));
}

TEST(Tweens, DieWithTheirTargetOwnerOrListAndFamiliesSeeOnlyThemselves) {
  Fixture game;
  const Ref<Object> target = Object::create("target"), owner = Object::create("owner"), other = Object::create("other");
  const Action never = [] { ADD_FAILURE() << "a dead tween fired"; };
  TweenList list(other);
  tweens.scale(target, 2, 0.5f).onComplete(never);
  // The sequence has no target itself; it must die with its part's target, without reaching the
  // callback.
  tweens.sequence().append(tweens.scale(target, 2, 0.2f).delay(0.2f)).appendCallback(never);
  tweens.after(owner, 0.5f, never);
  const Tween stale = tweens.timer(0.5f).onComplete(never).in(list);
  toyTweens.scale(other, 3, 0.5f).onComplete(never);
  tweens.moveLocal(other, Axis::Y, 4, 0.5f);
  EXPECT_FALSE(widgetTweens.isTweening(other));

  target->destroy();
  owner->destroy();
  list.killAll();
  toyTweens.cancelAll();
  EXPECT_TRUE(tweens.isTweening(other));
  game.frames(2);
  tweens.moveLocal(other, Axis::X, 3, 0.2f);
  // The handle outlived its tween, so killing through it must not touch the newer one.
  stale.kill();
  game.wait(1);
  // The Y tween survived the cancelling of the other family, and the X tween started later left
  // its axis alone.
  EXPECT_EQ(other->localPosition(), Vec3(3, 4, 0));
}

TEST(Tweens, SequencesLoopAndYoyo) {
  Fixture game;
  const Ref<Object> object = Object::create("a");
  std::vector<float> atCallback;
  tweens.sequence()
      .append(toyTweens.moveLocal(object, Axis::X, 10, 0.5f))
      .join(toyTweens.moveLocal(object, Axis::Y, 4, 0.25f))
      .appendInterval(0.25f)
      .appendCallback([&] { atCallback.push_back(object->localPosition().x); })
      .append(toyTweens.moveLocal(object, Axis::X, 20, 0.25f))
      .loops(3, Loop::Yoyo)
      .timeScale(2);
  // One loop lasts 1 second, or 30 frames at double speed. The second loop runs backwards, so the
  // object is back at the origin after 60 frames and at the far end after 90.
  const std::pair<int, Vec3> path[] = {
      {15, {10, 4, 0}}, {15, {20, 4, 0}}, {15, {10, 4, 0}}, {15, {}}, {30, {20, 4, 0}}};
  for (const auto& [frames, position] : path) {
    game.frames(frames);
    EXPECT_THAT(object->localPosition(), IsNear(position, 1e-3));
  }
  // The callback fires in the two forward loops and not in the backward one.
  EXPECT_THAT(atCallback, ElementsAre(10, 10));
  EXPECT_EQ(tweenCount(), 0);
}

TEST(Tweens, FollowTheirOwnClock) {
  Fixture game;
  const Ref<Object> owner = Object::create("a");
  int scaled = 0, unscaled = 0, steps = 0;
  tweens.after(owner, 1, [&] { ++scaled; });
  tweens.after(owner, 1, [&] { ++unscaled; }).unscaled();
  tweens.timer(1).clock(TweenClock::PhysicsStep).onUpdate([&] { ++steps; });
  Time::setScale(0);
  game.wait(2);
  EXPECT_THAT((std::array{scaled, unscaled, steps}), ElementsAre(0, 1, 0));
  Time::setScale(1);
  game.wait(2);
  // A one-second timer sees 50 physics steps of 0.02 seconds, none of them while time stood still.
  EXPECT_THAT((std::array{scaled, unscaled, steps}), ElementsAre(1, 1, 50));
}

TEST(Tweens, TurnTheShortWayOrInFullAndWalkPathsEvenly) {
  Fixture game;
  const Ref<Object> near = Object::create("near"), far = Object::create("far"), walker = Object::create("walker");
  std::vector<int> waypoints;
  // The short way to 340 goes down from 360, so halfway is 350; the full turn to 600 is at 300.
  toyTweens.rotate(near, Vec3(0, 0, 340), 1);
  toyTweens.rotate(far, Vec3(0, 0, 600), 1, Turn::Full);
  toyTweens.path(
      walker, {{1, 0, 0}, {1, 0, 9}}, 1,
      {.curved = false, .facing = PathOptions::Facing::Forward, .onWaypoint = [&](int i) { waypoints.push_back(i); }});
  game.wait(0.5f);
  EXPECT_NEAR(near->euler().z, 350, 0.01f);
  EXPECT_NEAR(far->euler().z, 300, 0.01f);
  // The route is 1 + 9 long, so half of it is 5: the first leg and 4 units of the second. Equal
  // time for each leg would leave the walker at the corner.
  EXPECT_THAT(walker->position(), IsNear(Vec3(1, 0, 4), 1e-3));
  EXPECT_THAT(walker->forward(), IsNear(kForward, 1e-3));
  game.wait(0.5f);
  EXPECT_EQ(walker->position(), Vec3(1, 0, 9));
  EXPECT_THAT(waypoints, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace calm
