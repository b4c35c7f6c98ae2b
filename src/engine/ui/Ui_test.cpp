/*
 * Runs the controls, layout, scrolling and drawing through a game fixture: each test spawns
 * objects from JSON, feeds in touches, wheel or keys, lets frames pass and then checks state or
 * pixels. The frames matter, since layout, springs and text entry advance with them. The expected
 * numbers follow from positions counted from the canvas centre at (540, 960), with y upwards.
 */
#include "driver/Testing.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace calm {
namespace {

Ref<Object> canvasWith(Fixture& game, const std::string& children) {
  const Ref<Object> canvas = game.spawn(R"({"Canvas": {}, "children": [)" + children + "]}");
  // Lets frames pass before returning, so the callers find the layout done.
  game.frames();
  return canvas;
}

/// The drawn colour at a screen point, as 0xrrggbb.
int colorAt(const Bitmap& picture, Vec2 point) {
  // The picture has half the screen's resolution, hence the division.
  const Pixel pixel = picture.at(int(point.x) / 2, int(point.y) / 2);
  return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

TEST(Ui, AListScrollsByDragGlideAndWheelAndTakesTheFingerFromItsButtons) {
  Fixture game;
  const Ref<Object> canvas = canvasWith(game, R"(
    {"name": "list", "size": [600, 600], "Image": {"hittable": true}, "Mask": {}, "ScrollView": {"content": "content"}, "children": [
      {"name": "content", "anchor": [0.5, 1], "pivot": [0.5, 1], "LayoutGroup": {"fitHeight": true, "spacing": [0, 100]}, "children": [
        {"name": "first", "size": [600, 950], "Image": {"hittable": true}, "Button": {}},
        {"name": "hidden", "active": false, "size": [600, 500]},
        {"name": "second", "size": [600, 950], "Image": {"hittable": true}}]}]})");
  const Ref<Object> content = canvas->find("list/content");
  int clicks = 0;
  content->find("first")->get<Button>()->clicked.add(canvas, [&] { ++clicks; });
  // 950 + 100 + 950; the inactive child adds neither its 500 nor a gap.
  EXPECT_EQ(content->size().y, 2000);

  game.tap(Vec2(540, 960));
  game.tap(Vec2(540, 500));  // on the button, but outside the mask
  EXPECT_EQ(clicks, 1);

  // The list moves with the finger, though the drag begins on a button; that button must neither
  // click nor stay shrunk.
  game.drag({540, 800}, {540, 1000}, 0.2f);
  const float released = content->anchoredPosition().y;
  EXPECT_NEAR(released, 200, 40);
  // The throw is about 1000 pixels a second, and at the default glide it coasts roughly half that
  // number of pixels, well over the 200 asked for below.
  game.wait(4);
  EXPECT_GT(content->anchoredPosition().y, released + 200);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(content->find("first")->localScale(), Vec3(1));

  InputDevice::mouseMove({540, 960});
  // 50 notches of 240 would be 12000 pixels; the clamp stops them at 2000 - 600 = 1400.
  InputDevice::mouseWheel(-50);
  game.wait(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1400);
  game.drag({540, 700}, {540, 1200}, 0.5f);
  // The finger pulls 500 past the end, of which the elastic edge shows about 137; the spring then
  // returns to 1400.
  EXPECT_GT(content->anchoredPosition().y, 1450);
  game.wait(2);
  EXPECT_NEAR(content->anchoredPosition().y, 1400, 0.01f);
}

TEST(Ui, TogglesSlidersAndFieldsAnswerTouchesAndKeys) {
  Fixture game;
  const Ref<Object> canvas = canvasWith(game, R"(
    {"name": "a", "position": [0, 600], "size": 100, "Image": {"hittable": true}, "Toggle": {"group": "/", "isOn": true}},
    {"name": "b", "position": [0, 400], "size": 100, "Image": {"hittable": true}, "Toggle": {"group": "/"}},
    {"name": "slider", "size": [400, 80], "Image": {"hittable": true}, "Slider": {"max": 8, "wholeNumbers": true, "handle": "knob"},
     "children": [{"name": "knob", "size": 40}]},
    {"name": "field", "position": [0, -400], "size": [400, 80], "Text": {"hittable": true}, "TextField": {"label": ".", "maxLength": 3}})");
  // Both toggles name the canvas as their group, so switching b on switches a off.
  game.tap("*/b");
  EXPECT_TRUE(canvas->find("b")->get<Toggle>()->isOn() && !canvas->find("a")->get<Toggle>()->isOn());

  game.drag({540, 960}, {645, 700}, 0.2f);
  // The track runs from 340 to 740, so 645 is 0.7625 of it, or 6.1 of 8, rounded to 6. The knob
  // then sits at 340 + 0.75 * 400 = 640, and the finger's vertical drift has no effect.
  EXPECT_EQ(canvas->find("slider")->get<Slider>()->value(), 6);
  EXPECT_EQ(game.pointOf("*/knob"), Vec2(640, 960));

  game.tap("*/field");
  InputDevice::type("放空小盒");
  game.frames();
  game.key("Backspace");
  game.key("Return");
  InputDevice::type("x");
  game.frames();
  // The limit of 3 cuts the fourth character and Backspace takes the third. Return ends the
  // editing, so the x is not taken and no caret is left in the label.
  EXPECT_EQ(canvas->find("field")->get<Text>()->text, "放空");
}

TEST(Ui, FillsGroupsAndTurnedMasksAreDrawn) {
  Fixture game;
  canvasWith(game, R"(
    {"anchor": [0, 0, 1, 1], "Image": {"color": "#000"}},
    {"position": [0, 600], "size": 400, "Image": {"color": "#f00", "fill": "Radial", "fillAmount": 0.25}},
    {"size": [400, 100], "UiGroup": {"alpha": 0.2}, "Image": {"fill": "Horizontal", "fillAmount": 0.5}},
    {"position": [0, -600], "size": 400, "rotation": 45, "Mask": {}, "children": [{"size": 900, "Image": {"color": "#00f"}}]})");
  const Bitmap picture = game.picture();
  // The quarter fan fills the top right of its square alone. White at an alpha of 0.2 over black
  // gives 0x33. The turned mask reaches 283 pixels sideways, so 250 to the right is blue, while
  // (180, 180) from its centre is outside, though an unturned square would hold it.
  const std::pair<Vec2, int> expected[] = {{{720, 1740}, 0xff0000}, {{720, 1400}, 0}, {{400, 1740}, 0},
                                           {{400, 960}, 0x333333},  {{600, 960}, 0},  {{790, 360}, 0x0000ff},
                                           {{720, 540}, 0}};
  for (const auto& [point, color] : expected) EXPECT_EQ(colorAt(picture, point), color) << point.x << ", " << point.y;
}

TEST(Ui, CanvasesInCameraAndWorldSpaceAreHitWhereTheyAreSeen) {
  Fixture game;
  game.spawn(R"({"children": [
    {"name": "eye", "position": [3, 2, -10], "rotation": [10, -15, 0], "Camera": {}},
    {"Canvas": {"space": "Camera", "camera": "#eye", "distance": 50}, "children": [
      {"name": "back", "anchor": [0, 0, 1, 1], "Image": {"hittable": true}},
      {"name": "dot", "position": [300, 500], "size": 40, "Image": {"hittable": true}}]},
    {"scale": 0.01, "rotation": [0, 40, 0], "Canvas": {"space": "World"}, "children": [
      {"name": "sign", "size": 200, "Image": {"hittable": true}}]}]})");
  game.frames();
  // The dot's offset of (300, 500) from the centre must land on the same screen point as on a flat
  // canvas, however the camera is turned.
  EXPECT_THAT(game.pointOf("*/dot"), IsNear(Vec2(840, 1460), 0.5));
  EXPECT_EQ(Pointer::hitsAt({840, 1460}).at(0).object->name, "dot");
  const auto hits = Pointer::hitsAt(game.pointOf("*/sign"));
  // The sign and the full-screen image behind it are both hit, the nearer one first.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->name, "sign");
}

}  // namespace
}  // namespace calm
