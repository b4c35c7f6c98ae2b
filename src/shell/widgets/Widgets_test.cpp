/*
 * Checks the shared widgets, most of them by driving a simulated game: a Fixture spawns objects
 * from JSON, takes touches and keys and lets frames or time pass, and the test then reads the
 * state of the objects. Steps inside a test build on each other, so their order matters. Cases
 * that need no scene call the classes directly and look at results and exceptions.
 */
#include "driver/Testing.h"
#include "engine/io/Base64.h"
#include "engine/physics3d/Physics.h"
#include "shell/widgets/AudioObserver.h"
#include "shell/widgets/InputManager.h"
#include "shell/widgets/Lists.h"
#include "shell/widgets/Records.h"
#include "shell/widgets/SettingsStoreSerializer.h"
#include "shell/widgets/Widget.h"

namespace calm {

// Carries "Handler" at both ends, so the factory test shows that both are dropped from the name,
// not just the last.
class HandlerClockHandler : public Component {};
CALM_COMPONENT(HandlerClockHandler) {}

namespace {

using namespace testing;

const Vec2 kMiddle(540, 960), kOutside(100, 100);
// Half the view is 9.6 units high, so on a screen 1920 pixels high one unit is 1920 / 19.2 = 100
// pixels.
constexpr const char* kCamera =
    R"({"position": [0, 1, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}})";

// The members are spliced in after a comma, so the string has to hold at least one JSON member and
// must not end in a comma. The result is the button, not the canvas around it.
Ref<Object> spawnButton(Fixture& game, const std::string& members) {
  return game.spawn(R"({"Canvas": {}, "children": [{"size": 200, "Image": {"hittable": true}, )" + members + "}]}")
      ->child(0);
}

TEST(Buttons, AScalingButtonIsLargeOnlyWhilePressedAndUnderTheFinger) {
  Fixture game;
  const Ref<Object> button = spawnButton(game, R"("scale": 0.9, "PointerEvents": {}, "UButtonScale": {})");
  // Each step starts from the state the last one left. At rest the scale is the 0.9 the button was
  // spawned with, not 1. The final step switches the button off while it is held, which must undo
  // the press as well.
  const std::pair<Action, float> steps[] = {
      {[&] { game.down(0, kMiddle); }, 1.1f}, {[&] { game.move(0, kOutside); }, 0.9f},
      {[&] { game.move(0, kMiddle); }, 1.1f}, {[&] { game.up(0); }, 0.9f},
      {[&] { game.down(0, kMiddle); }, 1.1f}, {[&] { button->setActive(false); }, 0.9f},
  };
  for (const auto& [step, scale] : steps) {
    step();
    // Gives the change time to finish, as the comparison below is exact.
    game.wait(0.2f);
    EXPECT_EQ(button->localScale().x, scale);
  }
}

TEST(Buttons, PressFeedbackLastsAsLongAsThePress) {
  Fixture game;
  const Ref<Object> button =
      spawnButton(game, R"("UI_Button_PressScale": {}, "UI_Button_PressChangeImage": {"pressShowImgObj": "Glow"},
      "children": [{"name": "Glow", "active": false}])");
  game.down(0, kMiddle);
  game.frames();
  EXPECT_EQ(button->localScale(), Vec3(1.3f));
  // Glow is spawned inactive, so finding it means that the press has switched it on.
  EXPECT_TRUE(game.find("*/Glow"));
  game.up(0);
  game.frames();
  EXPECT_EQ(button->localScale(), Vec3(1));
  EXPECT_FALSE(game.find("*/Glow"));
}

TEST(Labels, FollowAModelAndTurnToTheCamera) {
  Fixture game;
  game.spawn(kCamera);
  game.spawn(R"({"children": [{"name": "Model", "position": [2, 4], "Text": {}, "children": [{"TextNameItem": {}}]},
      {"Canvas": {}, "children": [{"name": "Tag", "UIFllowerModel": {"m_TargeModel": "/Model"}}]}]})");
  game.frames();
  // The model is 2 units to the right of the camera and 4 - 1 = 3 above it, which at 100 pixels a
  // unit is (200, 300) from the middle.
  EXPECT_THAT(game.pointOf("*/Tag"), IsNear(kMiddle + Vec2(200, 300), 0.1f));
  EXPECT_THAT(game.find("*/Model")->forward(), IsNear(normalized(Vec3(-180, -40, 1)), 1e-4f));
}

TEST(WidgetFactory, LoadsByTypeNameAndTriesAgainAfterAMiss) {
  struct ClockSource : FileSource {
    // Answers only for the shortened name, so a Create that left "Handler" in the path would miss.
    bool has(const std::string& file) const override { return file.starts_with("widgets/Clock."); }
    std::optional<std::string> read(const std::string&) const override {
      return R"({"position": [3, 4], "HandlerClockHandler": {}})";
    }
  };
  Fixture game;
  // Nothing is mounted yet. If this miss were remembered, the second Create would fail too.
  EXPECT_FALSE(Widget::Create<HandlerClockHandler>());
  Resources::mount(std::make_shared<ClockSource>());
  // The template says (3, 4), but a created widget has to stand at the origin.
  EXPECT_EQ(Widget::Create<HandlerClockHandler>()->object()->position(), Vec3());
}

struct AnchorCase {
  Int2 screen;
  const char* fields;
  Vec2 position, scale{1};
};

class AspectAnchor : public TestWithParam<AnchorCase> {};

TEST_P(AspectAnchor, AdaptsToTheScreen) {
  Fixture game({.screen = GetParam().screen});
  game.spawn(kCamera);
  // Doubled braces are literal ones for format; the single pair inside them takes the fields of
  // the case.
  const Ref<Object> object = game.spawn(format(R"({{"position": [3, 4], "GUIAnchor2": {{{}}}}})", GetParam().fields));
  EXPECT_THAT(Vec2(object->position()), IsNear(GetParam().position, 1e-3f));
  EXPECT_THAT(Vec2(object->localScale()), IsNear(GetParam().scale, 1e-3f));
}

// In the fourth case x shrinks with the scale: 3 * 0.75 = 2.25. In the last one the height is
// scaled about the camera's y of 1: 1 + (4 - 1) * 4 / 3 = 5. Cases that name no scale expect 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectAnchor,
    Values(AnchorCase{{2000, 1000}, R"("anchor": {"left": true, "top": true}, "range": {"max": 3})", {-1.8f, 4}},
           AnchorCase{{2000, 1000}, R"("anchor": {"left": true}, "scale": "ALL")", {3, 4}},
           AnchorCase{{1000, 2000}, R"("anchor": {"right": true, "top": true}, "rate": 0.5)", {3, 5.6f}},
           AnchorCase{
               {1000, 2000}, R"("anchor": {"left": true, "right": true}, "scale": "HORIZON")", {2.25f, 4}, {0.75f, 1}},
           AnchorCase{{1000, 2000},
                      R"("anchor": {"top": true, "bottom": true}, "scale": "ORTH_ALL")",
                      {3, 5},
                      Vec2(4 / 3.f)}));

TEST(AudioObserver, AppliesTheRateAndItsOwnCategorysSwitch) {
  Fixture game;
  const Ref<AudioPlayer> effect = game.spawn(R"({"AudioPlayer": {"volume": 0.8}})")->get<AudioPlayer>();
  const Ref<AudioPlayer> music =
      game.spawn(R"({"AudioPlayer": {}, "AudioObserver": {"sfx": false}})")->get<AudioPlayer>();
  // An observer that is already gone must not disturb the calls below.
  game.spawn(R"({"AudioObserver": {}})")->destroyNow();
  AudioObserver::SetVolume(0.5f);
  // Registers after the rate was set, and twice: 0.8 * 0.5 = 0.4 shows that the rate applies at
  // once and is not applied again, which would give 0.2.
  for (int i = 0; i < 2; ++i) AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(effect);
  EXPECT_EQ(effect->volume, 0.4f);
  AudioObserver::SetSFX(false);
  EXPECT_TRUE(effect->mute && effect->volume == 0 && !music->mute && music->volume == 0.5f);
  AudioObserver::SetSFX(true);
  AudioObserver::SetBGM(false);
  EXPECT_TRUE(!effect->mute && effect->volume == 0.4f && music->mute);
}

TEST(InputManager, ReportsTheFingerAndTheBackKeyWhileTimeRuns) {
  Fixture game({.host = Host::Android});
  const Ref<InputManager> manager = InputManager::Instance();
  std::string heard;
  const std::pair<Event<Vec3>*, const char*> events[] = {{&InputManager::onMouseDown, "down"},
                                                         {&InputManager::onMousePress, "press"},
                                                         {&InputManager::onMouseDrag, "drag"},
                                                         {&InputManager::onMouseUp, "up"}};
  for (const auto& [event, name] : events)
    event->add(manager, [&heard, name = name](Vec3 at) { heard += format("{} {};", name, at.x); });
  InputManager::onEscape.add(manager, [&] { heard += "back;"; });
  game.down(0, {10, 10});
  game.frames(2);
  game.move(0, {20, 10});
  game.frames();
  game.up(0);
  game.frames();
  // A press keeps reporting 10, where the finger went down, while drag and up follow it to 20. The
  // exchange also empties the log for the second half.
  EXPECT_EQ(std::exchange(heard, ""), "down 10;press 10;drag 10;press 10;press 10;drag 20;up 20;");

  // Three presses of the key, 0.7 and then 0.4 seconds apart, have to give a single "back" in all.
  for (const float pause : {0.f, 0.7f, 0.4f}) {
    game.wait(pause);
    game.key("Escape");
  }
  // With time stopped, the tap must add nothing to the log.
  Time::setScale(0);
  game.tap(kMiddle);
  EXPECT_EQ(heard, "back;");
}

TEST(LimitSpeed, SlowsOnlyWhatIsTooFast) {
  Fixture game;
  const Ref<Body> body =
      game.spawn(R"({"Body": {"useGravity": false}, "SphereCollider": {}, "LimitSpeed": {"maxSpeed": 20}})")
          ->get<Body>();
  // (15, 20, 0) has a length of 25; bringing it down to 20 scales it by 0.8 to (12, 16, 0), so the
  // direction stays. A speed of 19 is under the limit and is left alone.
  for (const auto& [given, limited] : {std::pair{Vec3(15, 20, 0), Vec3(12, 16, 0)}, {Vec3(0, 0, 19), Vec3(0, 0, 19)}}) {
    body->setVelocity(given);
    game.frames(3);
    EXPECT_THAT(body->velocity(), IsNear(limited, 1e-3f));
  }
}

TEST(Serializer, BuildsOnlyTheExpectedTypeWithinBounds) {
  using Serializer = SettingsStoreSerializer;
  Fixture game;
  EXPECT_FALSE(Serializer::Load<GameIndexData>("order"));
  Serializer::Save("order", GameIndexData{{"泡膜", "b"}});
  EXPECT_THAT(Serializer::Load<GameIndexData>("order")->game_indexs, ElementsAre("泡膜", "b"));
  EXPECT_FALSE(Serializer::Decode<GameIndexData>(Serializer::Encode(nullptr)));

  // Wraps a value together with the right type name, which comes from typeid because its text
  // differs between compilers.
  auto forged = [](const std::string& value) {
    return Base64::encode(format(R"({{"type": "{}", "value": {}}})", typeid(GameIndexData).name(), value));
  };
  // Proves that the wrapping itself is accepted, so that the forged texts below fail by their
  // value or their length.
  ASSERT_TRUE(Serializer::Decode<GameIndexData>(forged("{}")));
  // The last text is valid but for its length, as the spaces after {} push it past kMaxLength; the
  // one before it nests 100000 brackets.
  for (const std::string& text :
       {std::string("not Base64"), Base64::encode("[1]"), Serializer::Encode(std::map<std::string, int>()),
        forged(R"({"game_indexs": [1]})"), forged(std::string(100000, '[')),
        forged("{}" + std::string(Serializer::kMaxLength, ' '))}) {
    EXPECT_THROW(Serializer::Decode<GameIndexData>(text), DataError) << text.substr(0, 80);
  }
}

TEST(Lists, DropTheOldestAndCheckTypes) {
  CircularQuene<int> recent(3);
  // The fourth entry pushes out 1; Pop then takes the newest, 4, and leaves 2 and 3.
  for (const int entry : {1, 2, 3, 4}) recent.Add(entry);
  EXPECT_EQ(recent.Pop(), 4);
  EXPECT_THAT(recent, ElementsAre(2, 3));
  EXPECT_THROW(CircularQuene<int>(3).Pop(), std::out_of_range);

  EXPECT_THAT(ArrayListExtensions::ToList<int>({1, std::any()}), ElementsAre(1, std::nullopt));
  // An empty any becomes nullopt, but a value of another type throws, since any_cast does not
  // convert a double to an int.
  EXPECT_THROW(ArrayListExtensions::ToList<int>({1, 2.5}), std::bad_any_cast);
}

}  // namespace
}  // namespace calm
