#include "engine/render/gl/Pipeline.h"

#include "driver/Testing.h"
#include "engine/render/Graphics.h"

namespace calm::gl {
namespace {

constexpr Int2 kPixels{270, 480};

Bitmap drawnAlone() {
  Pipeline fresh;
  fresh.drawScreen(kPixels);
  return fresh.finishScreen().readBack();
}

// The lit stage, its ball moved between two pictures, and a line of text over it. The second picture's shadows are
// drawn before the first is shown, which must still show the first as it was.
TEST(Pipeline, ShowsTheLastPictureAsItWasWhileTheNextIsPrepared) {
  Fixture game;
  const Ref<Object> stage = game.spawn("render-fixtures/stage");
  game.spawn(R"({"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Text", "size": [600, 200], "Text": {"text": "Hum 泡泡", "size": 90, "color": "#3d3a50"}}]})");
  const Ref<Object> ball = stage->find("Ball");
  ASSERT_TRUE(ball);
  game.frames();
  Graphics::capture();  // makes the context
  const Bitmap first = drawnAlone();

  Pipeline pipeline;
  pipeline.drawScreen(kPixels);
  ball->translateWorld({1.2f, 0.6f, 0.4f});
  game.frames();
  const Bitmap second = drawnAlone();
  ASSERT_FALSE(second.pixels == first.pixels);

  int shown = 0;
  pipeline.drawScreen(kPixels, [&] {
    EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == first.pixels);
    ++shown;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == second.pixels);
}

// Small triangles look their shadows up at their vertices, on the drawing thread, which must wait for the rasteriser
// to have drawn this picture's shadow map: the one before had the ball elsewhere.
TEST(Pipeline, ShadowsLookedUpAtVerticesAreThoseOfThisPicture) {
  Fixture game;
  const Ref<Object> stage = game.spawn("render-fixtures/stage");
  game.frames();
  Graphics::capture();  // makes the context
  Pipeline pipeline;
  for (int picture = 0; picture < 3; ++picture) {
    // The rasteriser is still busy with the first of the two when the second's shadows are drawn.
    pipeline.drawScreen(kPixels);
    stage->find("Ball")->translateWorld({0.5f, 0.3f, 0.2f});
    game.frames();
    pipeline.drawScreen(kPixels);
    EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == drawnAlone().pixels) << "picture " << picture;
  }
}

// Once no mesh is left to draw, all that was made for meshes goes: their programs, layout, stored levels, shadow map
// and the screen's samples. It is all made again when they come back, and draws the same picture.
TEST(Pipeline, MeshesThatComeBackAfterAllHadGoneDrawAsBefore) {
  Fixture game;
  const Ref<Object> stage = game.spawn("render-fixtures/stage");
  game.frames();
  Graphics::capture();  // makes the context
  Pipeline pipeline;
  pipeline.drawScreen(kPixels);
  const Bitmap before = pipeline.finishScreen().readBack();

  stage->setActive(false);
  game.frames();
  pipeline.drawScreen(kPixels);
  ASSERT_FALSE(pipeline.finishScreen().readBack().pixels == before.pixels);

  stage->setActive(true);
  game.frames();
  for (int picture = 0; picture < 2; ++picture) {
    pipeline.drawScreen(kPixels);
    EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == before.pixels) << "picture " << picture;
  }
}

// While frames run late, the cameras may draw at a lower resolution, stretched under the overlay: near the full
// picture, and that picture exactly again once the scale is back.
TEST(Pipeline, DrawsTheSceneSmallerWhileAskedAndAsBeforeOnceNot) {
  Fixture game;
  const Ref<Object> stage = game.spawn("render-fixtures/stage");
  game.spawn(R"({"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Text", "size": [600, 200], "Text": {"text": "Hum 泡泡", "size": 90, "color": "#3d3a50"}}]})");
  game.frames();
  Graphics::capture();  // makes the context
  const Bitmap full = drawnAlone();

  Pipeline pipeline;
  pipeline.setSceneScale(0.5f);
  pipeline.drawScreen(kPixels);
  EXPECT_TRUE(pipeline.showedMeshes());
  const Bitmap reduced = pipeline.finishScreen().readBack();
  ASSERT_EQ(reduced.pixels.size(), full.pixels.size());
  ASSERT_FALSE(reduced.pixels == full.pixels);
  double difference = 0;
  for (std::size_t i = 0; i < full.pixels.size(); ++i) {
    const Pixel a = full.pixels[i], b = reduced.pixels[i];
    difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  EXPECT_LT(difference / double(full.pixels.size() * 3), 4);

  pipeline.setSceneScale(1);
  pipeline.drawScreen(kPixels);
  EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == full.pixels);

  // A flat scene is drawn at full size whatever the scale.
  stage->destroyNow();
  game.spawn(R"({"name": "Flat", "children": [
      {"name": "Camera", "position": [0, 0, -10], "Camera": {"orthographic": true}},
      {"name": "Icon", "SpriteRenderer": {"sprite": "kit/appIcon", "size": [3, 3]}}]})");
  game.frames();
  const Bitmap flat = drawnAlone();
  pipeline.setSceneScale(0.5f);
  pipeline.drawScreen(kPixels);
  EXPECT_FALSE(pipeline.showedMeshes());
  EXPECT_TRUE(pipeline.finishScreen().readBack().pixels == flat.pixels);
}

}  // namespace
}  // namespace calm::gl
