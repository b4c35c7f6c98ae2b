/*
 * Drives both touch components with simulated fingers and mouse, and compares the logged event
 * names with the expected order. Each call of events() also empties the log, so every expectation
 * covers just the steps since the call before, and calls with an unused result are there to
 * discard events. The MultiTouch tests run once for a 2D and once for a 3D fixture.
 */
#include "gameplay/Testing.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/touch/TouchableV2.h"

namespace calm {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The events since last asked; the fixtures log them.
std::string events() {
  std::string all;
  for (const std::string& line : Log::take()) all += (all.empty() ? "" : ", ") + line;
  return all;
}

// At this point the 3D objects are expected to miss the press, and the 2D one to take it.
const Vec2 kUnderUi{1.56f, 1.56f};

TEST(Touchable, TapsAndDoubleTapsFrameByFrame) {
  Family toy("touch");
  toy.press(0, {1, 0});
  EXPECT_EQ(events(), "FirstEnter, Enter, Press");
  EXPECT_THAT(toy.the<Touchable>().tocco.posizioneWorld, IsNear(Vec3(1, 0, -0.5f), 0.01f));
  toy.frames();
  EXPECT_EQ(events(), "Keep");
  toy.lift(0);
  EXPECT_EQ(events(), "Tap, Release");

  // Only the events of the lift are returned; those of the press are dropped.
  const auto tapAfter = [&](float seconds) {
    toy.wait(seconds);
    toy.press(0, {1, 0});
    events();
    toy.lift(0);
    return events();
  };
  // The first tap above makes this one second. It uses up the pair, so the next is single though
  // it comes after 0.1 s; the one after 0.3 s is too late, but lets the last be second again.
  EXPECT_EQ(tapAfter(0.2f), "Tap, DoubleTap, Release");
  EXPECT_EQ(tapAfter(0.1f), "Tap, Release");
  EXPECT_EQ(tapAfter(0.3f), "Tap, Release");
  toy.the<Touchable>().doppioTapEscludeSingleTap = true;
  EXPECT_EQ(tapAfter(0.1f), "DoubleTap, Release");
}

TEST(Touchable, DragsOneFrameBehindAndSwipes) {
  Family toy("touch");
  toy.press(0, {-1, 0});
  events();
  toy.slide(0, {-1, 0}, {0, 0}, 1);
  // The screen delta is one frame late and still zero here, so drag itself waits for the next
  // slide, while deltaWorld already shows the whole step.
  EXPECT_EQ(events(), "Keep, BeginDrag");
  EXPECT_THAT(toy.the<Touchable>().tocco.deltaWorld, IsNear(Vec3(1, 0, 0), 0.01f));
  toy.slide(0, {0, 0}, {1, 0}, 1);
  EXPECT_EQ(events(), "Keep, Drag");
  toy.lift(0);
  // The way from x = -1 to x = 1 is 2. The other parts may round to -0.00, hence the optional
  // sign.
  EXPECT_THAT(events(), testing::MatchesRegex(R"(Swipe\(2.00, -?0.00, -?0.00\), Release)"));
}

TEST(Touchable, KnowsSlidingOnUiCancellingAndTheMouse) {
  Family toy("touch");
  toy.press(0, {0, 3});
  EXPECT_EQ(events(), "");
  toy.slide(0, {0, 3}, {0, 0}, 1);
  // No press comes, since that needs the finger on the object in the frame it lands. Without a
  // press there is no tap at the end either.
  EXPECT_EQ(events(), "FirstEnter, Enter, Keep");
  toy.slide(0, {0, 0}, {0, 3}, 1);
  toy.lift(0);
  EXPECT_EQ(events(), "Exit, Keep, Release");

  toy.press(0, kUnderUi);
  // A cancelled touch counts as neither began nor ended, so it gives one keep and then vanishes
  // without a release.
  InputDevice::fingerUp(0, true);
  toy.frames(2);
  EXPECT_EQ(events(), "Keep");

  InputDevice::mouseMove(toy.over({0, 0}));
  InputDevice::mouseButton(0, true);
  toy.frames();
  // The mouse reports pressed and held in the same frame, so keep follows press at once, unlike
  // with a finger.
  EXPECT_EQ(events(), "FirstEnter, Enter, Press, Keep");
  InputDevice::mouseButton(0, false);
  toy.frames();
  EXPECT_EQ(events(), "Tap, Release");
}

class MultiTouch : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(On, MultiTouch, testing::Values("fingers2D", "fingers3D"));

TEST_P(MultiTouch, TapsLongPressesAndSlidesOn) {
  Family toy(GetParam());
  for (const char* kind : {"0 onRelease, 0 onTap", "0 onRelease, 0 onDoubleTap", "0 onRelease, 0 onTap"}) {
    toy.press(0, {0, 0});
    EXPECT_EQ(events(), "0 onEnter, 0 onPress, 0 onKeep");
    toy.lift(0);
    EXPECT_EQ(events(), kind);
  }
  toy.press(0, {1, 0});
  // The press has made one update already, so these end at the 29th. The long press comes with the
  // 30th, the first of the two frames below.
  toy.frames(28);
  EXPECT_THAT(events(), Not(HasSubstr("LongPress")));
  toy.frames(2);
  EXPECT_EQ(events(), "0 onKeep, 0 onLongPress, 0 onKeep");
  toy.lift(0);
  EXPECT_EQ(events(), "0 onRelease");

  toy.press(0, {0, 3});
  toy.slide(0, {0, 3}, {0, 0}, 1);
  toy.lift(0);
  // The drag and the swipe count from where the finger landed, though that was off the object.
  EXPECT_EQ(events(), "0 onKeep, 0 onEnter, 0 onKeep, 0 onBeginDrag, 0 onDrag, 0 onSwipe, 0 onRelease");

  toy.press(0, kUnderUi);
  EXPECT_EQ(toy.the<TouchableV2>().listaTocchi.at(0)->isOnObject, toy.the<TouchableV2>().is2dCollider);
}

TEST_P(MultiTouch, TwoFingersPinchPanAndRotate) {
  Family toy(GetParam());
  TouchableV2& pad = toy.the<TouchableV2>();
  const auto place = [&](Vec2 first, Vec2 second) {
    toy.move(0, toy.over(first));
    toy.move(1, toy.over(second));
    // Both fingers move before the one frame runs, so the gesture measures them together.
    toy.frames();
    return events();
  };
  toy.press(0, {-1, 0});
  toy.press(1, {1, 0});
  // The third finger is over the fixture's limit: it raises nothing, and its lift leaves the
  // gesture alone.
  toy.press(2, {0, 1});
  toy.lift(2);
  EXPECT_THAT(events(), AllOf(HasSubstr("OnGestureBegin"), Not(HasSubstr("2 on")), Not(HasSubstr("End"))));
  EXPECT_NEAR(pad.gestureAttiva->rotazione, 90, 0.1);

  EXPECT_THAT(place({-1.2f, 0}, {1.2f, 0}), testing::EndsWith("onDrag, OnPinchBegin"));
  // The distance goes from 2 to 2.4.
  EXPECT_NEAR(pad.gestureAttiva->deltaDistanzaTocchiWorld, 0.4, 0.01);
  EXPECT_THAT(place({-1, 1.5f}, {1, -0.5f}), testing::EndsWith("OnPinchChanged, OnPanBegin, OnRotateBegin"));
  // The line between the fingers is now (-2, 2), 45 degrees from up where it was 90.
  EXPECT_NEAR(pad.gestureAttiva->deltaRotazione, -45, 0.1);
  toy.lift(1);
  EXPECT_THAT(events(), HasSubstr("1 onRelease, OnGestureEnd"));

  pad.permettiSoloUnGestureAllaVolta = true;
  toy.press(1, {1, 0});
  // The midpoint moves and the line turns as well, but pinch is asked first and shuts out the
  // others.
  EXPECT_THAT(place({1, 1}, {1.2f, -0.5f}),
              AllOf(HasSubstr("PinchBegin"), Not(HasSubstr("Pan")), Not(HasSubstr("Rot"))));

  // The pad gets no update while hidden, so it must drop both lifted fingers in its first frame
  // back.
  toy["Pad"]->setActive(false);
  toy.lift(0);
  toy.lift(1);
  toy["Pad"]->setActive(true);
  toy.frames();
  EXPECT_TRUE(pad.listaTocchi.empty());
  EXPECT_FALSE(pad.gestureAttiva);
}

}  // namespace
}  // namespace calm
