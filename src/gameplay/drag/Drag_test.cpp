/*
 * Drives the drag components with simulated fingers and checks where the objects end up, what they
 * do after the release, and that no hold outlasts its finger, its body or the game. The spring
 * tests run once for each kind of scene; the others use one scene each. Touches are given as
 * places of the world and turned into screen points by Family, except where a test calls down
 * itself.
 */
#include "engine/audio/Audio.h"
#include "gameplay/Testing.h"
#include "gameplay/drag/DragRigidbody3D.h"
#include "gameplay/drag/MultiDragRigidbody.h"
#include "shell/ShellTesting.h"

namespace calm {
namespace {

Vec2 placeOf(Ref<Object> object) { return object->position(); }

class SpringDrag : public testing::TestWithParam<const char*> {};
// Each value names a fixture scene, so every TEST_P below runs three times.
INSTANTIATE_TEST_SUITE_P(Kind, SpringDrag, testing::Values("spring2D", "spring2DNuovo", "spring3D"));

TEST_P(SpringDrag, ABodyHangsFromTheFingerAndFliesOnWhenThrown) {
  Family toy(GetParam());
  toy.the<MultiDragRigidbody>().centerOfMass = true;
  toy.press(0, {0, 0.3f});
  toy.slide(0, {0, 0.3f}, {-2, 2}, 20);
  // Time for the swing to die down. The ball then hangs below the finger at 2 - 0.2 - 0.08 = 1.72.
  toy.wait(12);
  // The spring's own length, and 0.08 more under the weight.
  EXPECT_THAT(placeOf(toy["Ball"]), IsNear(Vec2(-2, 1.72f), 0.1f));

  toy.slide(0, {-2, 2}, {2, 2}, 30);
  toy.lift(0);
  // Lets the release take effect before the place is noted from which the flight is measured.
  toy.frames(2);
  const Vec2 released = placeOf(toy["Ball"]);
  toy.wait(0.5f);
  // More than 2 units in half a second shows that it kept the finger's speed. Free fall alone
  // would bring it down by about 1.2 in that time.
  EXPECT_GT(placeOf(toy["Ball"]).x, released.x + 2);
  EXPECT_LT(placeOf(toy["Ball"]).y, released.y - 0.5f);
}

TEST_P(SpringDrag, TheBodysDragsComeBackAtTheLastRelease) {
  Family toy(GetParam());
  const MultiDragRigidbody& hand = toy.the<MultiDragRigidbody>();
  // The common base serves the 2D and the 3D scenes alike.
  BodyBase& body = *toy["Ball"]->get<BodyBase>();
  // Without gravity the ball stays under the fingers, so that later presses find it.
  body.useGravity = false;
  const auto drags = [&] { return Vec2(body.drag, body.angularDrag); };
  // The body's own values have to be read before the first press replaces them.
  const Vec2 own = drags(), held(0.5f, 7);

  // The third finger gets no hold, so lifting it later must not count as a release.
  for (const int finger : {0, 1, 2}) toy.press(finger, {0, 0});
  EXPECT_TRUE(hand.heldBy(0) && hand.heldBy(1) && !hand.heldBy(2));
  toy.lift(0);
  toy.frames();
  // Finger 1 still holds the ball, so its own drags must not be back yet.
  EXPECT_EQ(drags(), held);
  toy.lift(2);
  toy.lift(1);
  toy.frames();
  EXPECT_EQ(drags(), own);

  // The id is taken over in the very next frame, by a finger that touches nothing.
  toy.press(0, placeOf(toy["Ball"]));
  EXPECT_EQ(drags(), held);
  toy.lift(0);
  toy.press(0, {2, 4});
  EXPECT_FALSE(hand.heldBy(0));
  EXPECT_EQ(drags(), own);

  toy.press(1, placeOf(toy["Ball"]));
  // The finger stays down, so the hold has to end because the body is gone.
  toy["Ball"]->destroy();
  toy.frames(4);
  EXPECT_FALSE(hand.heldBy(1));
}

TEST(SpringDragInAGame, FeedsTheBarAndLetsGoForThePopup) {
  ShellPlay game({"baiQiu"});
  // The spring scene takes the place of the game's own template, which must happen before the
  // launch loads it.
  game.setTemplate("ab1_enterGame_baiQiu", Resources::readFile("gameplay-fixtures/spring2D.template"));
  game.launch("enterGame_baiQiu");
  const Ref<MultiDragRigidbody> hand = Scene::find<MultiDragRigidbody>();
  game.down(0, game.pointOf("*/Ball"));
  game.wait(1);
  EXPECT_TRUE(hand->heldBy(0));
  // One second of holding the ball fills the bar to about 6.
  EXPECT_NEAR(game.rank().jieYaJinDuZhi, 6, 0.3);
  // The finger is never lifted. The bar fills until the popup opens, and the hand must then let go
  // by itself.
  ASSERT_TRUE(game.waitUntil([&] { return game.is("popup"); }, 30));
  game.frames(2);
  EXPECT_FALSE(hand->heldBy(0));
}

TEST(DragRigidbody3D, CarriesThrowsAndAlwaysLetsGo) {
  Family toy("carry");
  Body& body = *toy["Ball"]->get<Body>();
  // Puts the ball back at rest under the finger, so that each way of letting go starts from the
  // same state.
  const auto pickUp = [&] {
    toy["Ball"]->setPosition({});
    body.stop();
    toy.press(0, {0, 0});
    EXPECT_FALSE(body.useGravity);
  };
  pickUp();
  toy.slide(0, {0, 0}, {-2, 1}, 10);
  toy.wait(1);
  EXPECT_THAT(placeOf(toy["Ball"]), IsNear(Vec2(-2, 1), 0.01f));
  // Four units in 6 frames leave the body lagging, and the finger is lifted at once. After a wait
  // there would be no lag left and so no throw.
  toy.slide(0, {-2, 1}, {2, 1}, 6);
  toy.lift(0);
  EXPECT_THAT(body.velocity(), IsNear(Vec3(6, 0, 0), 0.05f));
  EXPECT_TRUE(body.useGravity);

  pickUp();
  InputDevice::fingerUp(0, true);
  toy.frames();
  EXPECT_TRUE(body.useGravity) << "a cancelled touch";

  pickUp();
  // With two fingers down the last state of the single one stays in force, so the ball is still
  // held. Lifting both in one frame leaves only the frame without touches to release it.
  toy.press(1, {2, -3});
  toy.up(0);
  toy.up(1);
  toy.frames(2);
  EXPECT_TRUE(body.useGravity) << "two fingers lifted together";

  pickUp();
  // The finger is still down at the end, so only the cancel layer can have made the ball drop.
  toy.slide(0, {0, 0}, {2, 3}, 10);
  EXPECT_TRUE(body.useGravity) << "over the cancel layer";
}

TEST(PointerDrags, EachMovesItsOwnObject) {
  Family toy("pointerDrags");
  toy.press(0, {0.2f, 2});
  toy.lift(0);
  toy.wait(0.6f);
  EXPECT_THAT(placeOf(toy["Puck"]), IsNear(Vec2(0, 2), 0.001f)) << "a tap must not fling it";
  toy.press(0, {0.2f, 2});
  toy.slide(0, {0.2f, 2}, {1.2f, 2}, 10);
  // The puck was touched 0.2 beside its centre and keeps that distance: the finger is at 1.2, the
  // puck at 1.
  EXPECT_THAT(placeOf(toy["Puck"]), IsNear(Vec2(1, 2), 0.01f));
  toy.lift(0);
  toy.wait(0.6f);
  // After the release it glides on for about another unit.
  EXPECT_THAT(placeOf(toy["Puck"]), IsNear(Vec2(2, 2), 0.2f));

  toy.press(0, {-1, -2});
  toy.slide(0, {-1, -2}, {0, -2}, 10);
  toy.frames(2);
  toy.lift(0);
  toy.wait(0.5f);
  // The bat stays where the finger left it, while the ball it struck has moved away.
  EXPECT_THAT(placeOf(toy["Bat"]), IsNear(Vec2(0, -2), 0.01f));
  EXPECT_GT(placeOf(toy["Ball"]).x, 1.5f);

  toy.press(0, {0, 0});
  // Two steps, to x = 1 and x = 2. The second is refused as a whole, so the tile stays at the
  // first. Its position is in screen points, hence the conversion.
  toy.slide(0, {0, 0}, {2, 0}, 2);
  EXPECT_THAT(placeOf(toy["Tile"]), IsNear(toy.over({1, 0}), 0.1f)) << "the move past the edge is refused";
}

TEST(PointerDrags, TrascinaOggettoMapsTheScreenOntoItsSpan) {
  Family toy("slider");
  // This point is the corner of the screen itself, not a place of the world, and it maps to the
  // lower-left end of the span.
  toy.down(0, {0, 0});
  toy.frames();
  EXPECT_THAT(placeOf(toy["Slider"]), IsNear(Vec2(-2.8f, -4), 0.01f));
  EXPECT_THAT(Audio::takeStarted(), testing::IsEmpty());
  toy.slide(0, {-1, -1}, {0, 0}, 5);
  EXPECT_THAT(placeOf(toy["Slider"]), IsNear(Vec2(0, 1), 0.01f));
  // Five moves, yet a single sound, and the press before them made none.
  EXPECT_THAT(Audio::takeStarted(), testing::SizeIs(1));
}

}  // namespace
}  // namespace calm
