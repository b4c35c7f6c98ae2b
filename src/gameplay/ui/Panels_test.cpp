/*
 * Plays small UI scenes through simulated touches, frames and a local server, and checks what a
 * player would see. Each test loads a scene by name through Family and finds its objects by name.
 * A lamp in the scene shows whether an event has fired. Several tests go on from the state the
 * earlier steps left, so the order of the steps within a test matters.
 */
#include "driver/TestServer.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "engine/ui/Controls.h"
#include "gameplay/Testing.h"
#include "gameplay/ui/TransizioniUI.h"

namespace calm {
namespace {

TEST(TransizioniUI, AppearsAndLeavesWhileTheGameIsPaused) {
  Family toy("panels");
  // Stops game time, so whatever still moves must run on real time.
  Time::setScale(0);
  const Ref<Object> panel = toy["Panel"];
  TransizioniUI& transition = toy.the<TransizioniUI>();
  // The appearance has begun by itself: the panel stands one movement vector before its rest at
  // (0, 500), and turned back by 90 degrees, which reads as 270.
  EXPECT_EQ(panel->anchoredPosition(), Vec2(-100, 500));
  EXPECT_NEAR(panel->euler().z, 270, 1);
  toy.frames(15);
  transition.Appari();
  EXPECT_NEAR(panel->localScale().x, 0.75, 0.03) << "an appearance that runs is not begun again";
  toy.frames(30);
  EXPECT_EQ(panel->anchoredPosition(), Vec2(0, 500));
  EXPECT_THAT(panel->up(), IsNear(kUp, 0.001f));
  // The movement is over but the callback is not due: it waits for the longest delay plus the
  // longest duration, even when these belong to different parts.
  EXPECT_FALSE(toy.lampIsOn());
  toy.frames(4);
  EXPECT_TRUE(toy.lampIsOn()) << "after the longest delay and the longest part";

  transition.Scompari(true);
  toy.frames(15);
  EXPECT_NEAR(panel->get<Image>()->color.a, 0.5, 0.06);
  toy.frames(17);
  EXPECT_FALSE(panel->activeSelf() || toy.lampIsOn());
  // Hiding also resets the element, so its alpha is full again for the next appearance.
  EXPECT_EQ(panel->get<Image>()->color.a, 1);

  transition.Appari();
  // Destroyed while the callback is still queued in the Invoker.
  panel->destroy();
  toy.wait(1);
  EXPECT_FALSE(toy.lampIsOn()) << "the call of a destroyed element is dropped";
}

TEST(Bottone, FiresOnReleaseButNotAfterSlidingOff) {
  Family toy("panels");
  Time::setScale(0);
  const auto shown = [&](const char* name) { return toy[name]->get<Image>()->sprite->name(); };
  toy.press(0, {0, 0});
  EXPECT_EQ(shown("Button"), "green");
  toy.frames(8);
  EXPECT_EQ(shown("Button"), "blue");
  toy.lift(0);
  // The release shows its first picture at once, and evento has switched the other image to green.
  EXPECT_EQ(shown("Button") + shown("Switch"), "redgreen");
  EXPECT_THAT(Audio::takeStarted(), testing::SizeIs(1));

  toy.press(0, {0, 0});
  toy.slide(0, {0, 0}, {2, 0}, 2);
  // Coming back onto the button does not take up the press again, so the lift that follows leaves
  // the switch at green.
  toy.slide(0, {2, 0}, {0, 0}, 2);
  toy.lift(0);
  toy.frames(10);
  EXPECT_EQ(shown("Button") + shown("Switch"), "maskgreen");
  // A press and a cancel start no sound in this scene, so the single sound above came from the
  // release.
  EXPECT_THAT(Audio::takeStarted(), testing::IsEmpty());
}

TEST(Suggestion, KeepsTheTextUntilItHasBeenSent) {
  TestServer server;
  Family toy("form", {.settings = {{"suggestionUrl", server.url() + "ideas"}}});
  TextField& field = toy.the<TextField>();
  const auto send = [&] {
    toy.tap("*/Send");
    toy.net();
    toy.wait(0.6f);
    return server.takeRequests();
  };
  // A text of one character is not sent, though it takes several bytes.
  field.setText("猫");
  EXPECT_THAT(send(), testing::IsEmpty());

  field.setText("more cats");
  // The server has no answer for /ideas yet: the request goes out, but the text must stay for
  // another try.
  EXPECT_THAT(send(), testing::SizeIs(1));
  EXPECT_EQ(field.text(), "more cats");
  EXPECT_EQ(toy["Send"]->localScale(), Vec3(1));

  server.on("/ideas", {"ok"});
  EXPECT_EQ(send().at(0).form.at("Suggestion"), "more cats");
  EXPECT_EQ(field.text(), "THANK YOU!");
  // The thanks stay readable for a moment before the form closes.
  toy.wait(0.5f);
  EXPECT_FALSE(toy["Form"]->activeSelf());
}

TEST(SmallComponents, MarkCullCountAndAnnounce) {
  Family toy("small");
  EXPECT_EQ(Pointer::dragThreshold, 32);
  EXPECT_TRUE(toy["Near"]->activeSelf() && !toy["Far"]->activeSelf());
  toy["Top"]->setPosition({0, 4, 0});
  toy.press(0, {2, 2});
  toy.press(1, {0, 0});
  toy.wait(0.3f);
  EXPECT_TRUE(toy["Far"]->activeSelf());
  EXPECT_FALSE(toy.lampIsOn());
  EXPECT_THAT(toy["Markers"]->subtree(false), testing::SizeIs(3));
  EXPECT_THAT(toy["Markers"]->child(1)->position(), IsNear(Vec3(2, 2, -9.6f), 0.01f));
  toy.lift(0);
  toy.frames();
  EXPECT_TRUE(toy.lampIsOn());
  for (const char* display : {"Instant", "Mean"}) EXPECT_EQ(toy[display]->get<Text>()->text, "60");

  toy["Link"]->send("ApriUrl");
  EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr("Opening https://example.org/")));

  // Spawns the scene afresh, so that the board decides again whether to show.
  const auto showsNews = [&] {
    const Ref<Object> again = toy.spawn("gameplay-fixtures/small");
    toy.frames();
    return again->findBelow("Board")->activeSelf();
  };
  // With no stored version there is no news. An older stored version shows it once, and the next
  // spawn finds it already seen.
  EXPECT_FALSE(toy["Board"]->activeSelf() || showsNews());
  Store::setText("CurrentVersion", "1.0");
  EXPECT_TRUE(showsNews());
  EXPECT_FALSE(showsNews());
}

class SmallSwitches : public testing::TestWithParam<Host> {};

TEST_P(SmallSwitches, AWheelComesBackAndAndroidHidesWhatIsNotForIt) {
  Family toy("small", {.host = GetParam()});
  EXPECT_EQ(toy["NotOnAndroid"]->activeSelf(), GetParam() != Host::Android);
  toy["Wheel"]->setActive(false);
  toy.frames();
  EXPECT_TRUE(toy["Wheel"]->activeSelf());
}
// Both hosts are needed to see the object kept on one and hidden on the other.
INSTANTIATE_TEST_SUITE_P(On, SmallSwitches, testing::Values(Host::Desktop, Host::Android));

}  // namespace
}  // namespace calm
