/*
 * Drives small scenes frame by frame and checks where the movement helpers, interface animations,
 * framework functions and object pool have got to. Each test builds its own scene, then alternates
 * between letting time pass and reading positions, scales or counts. The expectations depend on
 * the time already spent, so adding or moving a wait shifts the checks after it.
 */
#include "engine/ui/Text.h"
#include "gameplay/ObjectRecycler.h"
#include "gameplay/Testing.h"
#include "gameplay/toy/VintaroFramework.h"
#include "gameplay/ui/UiAnimations.h"

namespace calm {
namespace {

TEST(MotionHelpers, KeepToTheirClocks) {
  Family toy("motion");
  EXPECT_EQ(toy["Stray"]->position(), Vec3(0));
  const float gap = 8 - toy["Filing"]->position().x;
  toy.frames();
  // One frame closes a twelfth of the gap to x = 8, so eleven twelfths are left.
  EXPECT_NEAR(8 - toy["Filing"]->position().x, gap * 11 / 12, 0.001);

  toy.frames(29);
  EXPECT_NEAR(toy["Throb"]->localScale().x, 3, 0.01);
  toy.frames(60);
  EXPECT_EQ(toy["Throb"]->localScale().x, 2);
  // 90 frames have run by now, 1.5 s at 60 frames a second: hence the `sin(1.5)` here and in the
  // next line.
  EXPECT_THAT(toy["Swing"]->position(), IsNear(Vec3(1, 0, 3 * std::sin(1.5f)), 0.01f));
  EXPECT_THAT(toy["Sway"]->position(), IsNear(Vec3(2 * std::sin(1.5f), 4, 0), 0.01f));
  EXPECT_FALSE(toy.lampIsOn());
  toy.frames(31);
  EXPECT_TRUE(toy.lampIsOn());
  EXPECT_THAT(toy["Tied"]->position(), IsNear(Vec3(3, 2, 0), 0.01f));
  EXPECT_THAT(toy["Eye"]->forward(), IsNear(kRight, 0.001f));

  Time::setScale(0);
  toy.frames(119);
  EXPECT_NEAR(toy["Lift"]->position().y, 0, 0.01);
  // 60.5 is half a degree for each of the 121 frames before the clock stopped; the 119 frames at
  // scale zero add nothing.
  EXPECT_NEAR(toy["Wheel"]->euler().z, 60.5, 1);
}

TEST(UiAnimations, FollowTheirTimetablesAndRestartFromRest) {
  Family toy("animations");
  // Times are absolute, so the calls must stay in rising order. The millisecond of slack accepts a
  // frame that lands just short of its mark.
  const auto at = [&](double seconds) { toy.waitUntil([&] { return Time::now() >= seconds - 0.001; }); };
  const auto width = [&](const char* name) { return toy[name]->localScale().x; };
  const auto height = [&](const char* name) { return toy[name]->localPosition().y; };
  EXPECT_EQ(height("Stork"), 8.5f);
  at(0.2);
  EXPECT_NEAR(toy.the<Text>().color.r, 1, 0.02);
  at(0.5);
  EXPECT_NEAR(width("Pulse"), 1.1, 0.01);
  EXPECT_EQ(width("Told"), 1);
  toy["Told"]->send("StartAnimation");
  toy["Pulse"]->setActive(false);
  toy["Pulse"]->setActive(true);
  // No frame runs between hiding and showing, so the scale must be back at 1 at once.
  EXPECT_EQ(width("Pulse"), 1);
  at(0.7);
  EXPECT_THAT(toy["Jelly"]->localScale(), IsNear(Vec3(1.02f, 0.97f, 1), 0.002f));
  at(1);
  // Told started at 0.5 s, so at 1 s it is where Pulse was at 0.5 s.
  EXPECT_NEAR(width("Told"), 1.1, 0.03);
  EXPECT_NEAR(height("Bob"), 20, 0.7);
  at(1.5);
  EXPECT_EQ(toy["Jelly"]->localScale(), Vec3(1));
  EXPECT_NEAR(height("Stork"), 0, 0.02);
  EXPECT_NEAR(toy["Baby"]->localEuler().z, 3, 0.2);
  EXPECT_NEAR(toy["Shine"]->localEuler().z, 135, 2);
  at(2.5);
  EXPECT_NEAR(height("Stork"), 0.2, 0.02);
  at(2.9);
  EXPECT_EQ(height("Bob"), 0);
  at(3.5);
  // 357 is -3 degrees read as a positive angle, the opposite of the 3 at 1.5 s.
  EXPECT_NEAR(toy["Baby"]->localEuler().z, 357, 0.2);
  at(4);
  EXPECT_NEAR(height("Bob"), 20, 0.7);
  at(4.5);
  EXPECT_NEAR(toy["Shine"]->localEuler().z, 45, 2);

  // Shown at 4.5 s, it plays its animation from the start.
  toy["Grower"]->setActive(true);
  toy.wait(0.5f);
  EXPECT_NEAR(width("Grower"), 1.5, 0.03);

  toy.root->destroyNow();
  toy.frames();
  // Animations that loop must not outlive their objects.
  EXPECT_EQ(tweenCount(), 0);
}

TEST(VintaroFramework, MapsMeasuresAndPunches) {
  using namespace VintaroFramework;
  // The result is not clamped: 15 is 1.5 times the input range, and 1 - 1.5 = -0.5.
  EXPECT_EQ(Map(15, 0, 10, 1, 0), -0.5f);
  EXPECT_EQ(Distanza2D({}, {3, 5, 4}, Asse::y), 5);
  EXPECT_EQ(Centroide({{}, {2, 4, 6}}), Vec3(1, 2, 3));
  EXPECT_EQ(Centroide({}), Vec3(0));

  Fixture run;
  const Ref<Object> toy = Object::create("Toy");
  Punch(toy, 2, 5, 0.1f, 0.1f);
  run.frames(3);
  Punch(toy, 3, 1, 0.5f, 0.5f);
  run.wait(0.5f);
  // The second punch takes over from the unfinished first, and must still come back to 1, not to
  // the scale it interrupted.
  EXPECT_NEAR(toy->localScale().x, 3, 0.1);
  run.wait(0.6f);
  EXPECT_EQ(toy->localScale().x, 1);
}

TEST(ObjectRecycler, GrowsReusesAndReports) {
  Fixture run;
  const Ref<Object> original = Object::create("Coin"), purse = Object::create("Purse");
  ObjectRecycler pool;
  pool.Init(original, 2, purse);
  Int2 told;
  pool.onObjectRecyclerChanged.add(purse, [&](ObjectRecycler::Counts now) { told = {now.available, now.total}; });
  const Ref<Object> first = pool.nextFree();
  pool.nextFree();
  // Two copies were made in advance, so the third request has to grow the pool.
  EXPECT_EQ(pool.nextFree()->parent(), purse);
  EXPECT_EQ(told, Int2(0, 3));
  pool.freeAll();
  // Still the old counts, since `freeAll` fires no event.
  EXPECT_EQ(told, Int2(0, 3));
  EXPECT_EQ(pool.nextFree(), first);
  EXPECT_EQ(told, Int2(2, 3));
  pool.freeObject(first);
  EXPECT_EQ(told, Int2(3, 3));
}

}  // namespace
}  // namespace calm
