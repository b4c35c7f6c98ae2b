/*
 * Draws small scenes and compares colours at world points, covering sprites, text, masks, meshes,
 * cameras, light and post effects. The Drawing fixture sets up an orthographic camera at z -10
 * looking along +z, so a larger z is farther away. Tests build objects with square() and mesh(),
 * call draw(), then read with at(), which looks at the last picture taken and sees no change made
 * since. The last tests cover PNG coding and the repeatability of whole scenes.
 */
#include <regex>

#include "driver/Testing.h"
#include "engine/assets/Package.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/TextureLevels.h"
#include "engine/render/TextureState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite;

Vec3 rgb(Color color) { return {color.r, color.g, color.b}; }
// Alpha is left out of the comparison. The tolerance of 0.02 is about five steps of a colour byte.
auto Is(Color color) { return IsNear(rgb(color), 0.02f); }

/// A camera before a black background that shows a unit as 100 screen pixels, around the origin.
class Drawing : public testing::Test {
 protected:
  /// The colour at a world point in the last picture.
  Vec3 at(float x, float y) const {
    // Goes through viewport fractions because the picture has half the screen's resolution: a unit
    // is 100 screen pixels but 50 in the picture.
    const Vec3 point = camera->worldToViewport({x, y, 0});
    return rgb(picture.at(int(point.x * picture.width), int(point.y * picture.height)).color());
  }
  void draw() {
    game.frames();
    picture = game.picture();
  }
  Ref<SpriteRenderer> square(Color color, Vec3 position, float side = 2) {
    return Object::create("Square")->add<SpriteRenderer>([&](SpriteRenderer& renderer) {
      renderer.sprite = white;
      renderer.size = Vec2(side);
      renderer.color = color;
      renderer.object()->setPosition(position);
    });
  }
  Ref<MeshRenderer> mesh(const std::string& recipe, Vec3 position, const std::string& material = "") {
    // The recipe and the material are pasted in as raw JSON, and doubled braces stand for single
    // ones. Without a material the mesh is unlit, so its colour can be compared exactly.
    Ref<Object> object = game.spawn(format(R"({{"name": "Mesh", "MeshRenderer": {{"mesh": {}, "material": {}}}}})",
                                           recipe, material.empty() ? R"({"shading": "Unlit"})" : material));
    object->setPosition(position);
    return object->get<MeshRenderer>();
  }

  const std::string kBox = R"({"shape": "box", "size": 2})";
  Fixture game;
  // Spawned through game, so it must stay declared after it: members are initialised in order of
  // declaration.
  Ref<Camera> camera = game.spawn(R"({"name": "Camera", "position": [0, 0, -10],
      "Camera": {"orthographic": true, "orthographicSize": 9.6, "background": "#000000"}})")
                           ->get<Camera>();
  Asset<Sprite> white = Sprite::create(Texture::create(Bitmap(1, 1, Pixel::from(kWhite))));
  Bitmap picture;
};

// In each pair the second square lies one unit farther back. At y 4 depth decides and red wins; at
// y 0 green's higher order beats depth; at y -4 blue's higher layer beats even order 9. The square
// at x 4 is on an object layer the camera leaves out. Those drawn share one texture, so one call
// is enough.
TEST_F(Drawing, SpritesGoByLayerThenOrderThenDepthAndShareOneCall) {
  square(kRed, {0, 4, 0}), square(kGreen, {0, 4, 1});
  square(kRed, {0, 0, 0}), square(kGreen, {0, 0, 1})->sortingOrder = 1;
  square(kRed, {0, -4, 0})->sortingOrder = 9, square(kBlue, {0, -4, 1})->sortingLayer = 1;
  square(kRed, {4, 0, 0})->object()->layer = 7;
  camera->layers = ~LayerMask::only(7);
  draw();
  EXPECT_THAT(at(0, 4), Is(kRed));
  EXPECT_THAT(at(0, 0), Is(kGreen));
  EXPECT_THAT(at(0, -4), Is(kBlue));
  EXPECT_THAT(at(4, 0), Is(kBlack));
  EXPECT_EQ(Graphics::drawCalls(), 1);
}

TEST_F(Drawing, BlendsAndLeavesNoFringeAroundClearTexels) {
  // Over this grey, half-clear red gives 0.5 + 0.25 = 0.75 in red and 0.25 elsewhere, adding gives
  // 0.5 + 0.25, and multiplying gives 0.5, 0.25 and 0.
  camera->background = {0.5f, 0.5f, 0.5f};
  square(kRed.withAlpha(0.5f), {-3, 4, 0});
  square({0.25f, 0, 0}, {0, 4, 0})->blend = Blend::Add;
  square({1, 0.5f, 0}, {3, 4, 0})->blend = Blend::Multiply;
  // One opaque red texel beside a fully clear green one. Smoothing mixes them evenly at the
  // centre, where half-covering red over grey gives 0.75, 0.25, 0.25; any green from the clear
  // texel would show as a higher second value.
  Bitmap edge(2, 1, Pixel::from(kGreen.withAlpha(0)));
  edge.at(0, 0) = Pixel::from(kRed);
  square(kWhite, {}, 4)->sprite = Sprite::create(Texture::create(edge));
  draw();
  EXPECT_THAT(at(-3, 4), Is({0.75f, 0.25f, 0.25f}));
  EXPECT_THAT(at(0, 4), Is({0.75f, 0.5f, 0.5f}));
  EXPECT_THAT(at(3, 4), Is({0.5f, 0.25f, 0}));
  EXPECT_THAT(at(0, 0), Is({0.75f, 0.25f, 0.25f}));
}

TEST_F(Drawing, AWritableTextureChangesWhenAppliedWithRowZeroAtTheBottom) {
  const Asset<Texture> texture = Texture::create(Bitmap(4, 4, Pixel::from(kBlue)));
  texture->smooth = false;
  const Ref<SpriteRenderer> renderer = square(kWhite, {}, 4);
  renderer->sprite = Sprite::create(texture);
  draw();
  texture->setPixel(3, 0, kRed);
  // Column 4 lies outside the four columns and must be ignored. Were it to run on into the next
  // row it would colour texel (0, 1), which is why (-1.5, -0.5) is checked for blue.
  texture->setPixel(4, 0, kGreen);
  draw();
  EXPECT_THAT(at(1.5f, -1.5f), Is(kBlue));
  texture->apply();
  draw();
  EXPECT_THAT(at(1.5f, -1.5f), Is(kRed));
  EXPECT_THAT(at(-1.5f, -0.5f), Is(kBlue));
  renderer->flipX = true;
  draw();
  EXPECT_THAT(at(-1.5f, -1.5f), Is(kRed));
}

// A texture sent from its baked levels looks as one whose levels are made when it is first drawn, here at half its
// size in a window of half the screen's; damaged levels are logged and the picture itself is drawn.
TEST_F(Drawing, ABakedTextureLooksAsOneWhoseLevelsAreMadeAtItsFirstPicture) {
  Bitmap straight(512, 512);
  for (int y = 0; y < straight.height; ++y) {
    for (int x = 0; x < straight.width; ++x) {
      // Squares of 16 texels alternate between opaque and varying alpha, so the smaller levels
      // have to mix colours of unequal coverage.
      const bool solid = (x / 16 + y / 16) % 2 == 0;
      straight.at(x, y) = {std::uint8_t(x * 7 ^ y * 3), std::uint8_t(x + y), std::uint8_t(y * 5),
                           std::uint8_t(solid ? 255 : x * y % 256)};
    }
  }
  const std::string png = straight.encodePng(), sprite = R"({"texture": "baked/%", "size": [512, 512]})";
  const auto package =
      Package::open("baked", Package::pack({{"baked/good.png", png},
                                            {"baked/good.levels", encodeLevels(straight)},
                                            {"baked/good.sprite", std::regex_replace(sprite, std::regex("%"), "good")},
                                            {"baked/bad.png", png},
                                            {"baked/bad.levels", "[[512, 512, 999999]]\n"},
                                            {"baked/bad.sprite", std::regex_replace(sprite, std::regex("%"), "bad")}}));
  Resources::mount(package);
  const Ref<SpriteRenderer> cpu = square(kWhite, {2.7f, 0, 0}, 5.12f), baked = square(kWhite, {-2.7f, 0, 0}, 5.12f);
  cpu->sprite = Sprite::create(Texture::create(straight));
  for (const char* name : {"baked/good", "baked/bad"}) {
    baked->sprite = Resources::require<Sprite>(name);
    draw();
    int differing = 0;
    for (int y = 380; y < 580; ++y) {
      // The sprites stand 5.4 units apart, 270 picture pixels, so x + 270 is the same spot on the
      // other one. Each is 256 pixels wide for 512 texels, which calls for a smaller level.
      for (int x = 35; x < 235; ++x) differing += picture.at(x, y) != picture.at(x + 270, y);
    }
    EXPECT_EQ(differing, 0) << name;
  }
  EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr("baked/bad.levels")));
  Resources::unmount(package);
}

TEST_F(Drawing, MasksTurnNestAndEnd) {
  game.spawn(R"({"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Diamond", "size": [400, 400], "rotation": 45, "Mask": {}, "children": [
        {"name": "Red", "size": [2000, 2000], "Image": {"color": "#ff0000"}},
        {"name": "Band", "size": [2000, 100], "rotation": -45, "Mask": {}, "children": [
          {"name": "Green", "size": [2000, 2000], "Image": {"color": "#00ff00"}}]}]},
      {"name": "Disc", "position": [0, 200], "size": [200, 200], "Image": {"sprite": "kit/disc"},
       "Mask": {"useGraphic": true, "showGraphic": false}, "children": [
        {"name": "Blue", "size": [2000, 2000], "Image": {"color": "#0000ff"}}]}]})");
  draw();
  // The turned diamond's corners reach 2.83 units from its centre. (1.8, -1.8) would be inside an
  // unturned square but is outside the diamond, and (3.2, 0) lies on the band but past the corner,
  // so nested masks must intersect.
  EXPECT_THAT(at(0, -2.5f), Is(kRed));
  EXPECT_THAT(at(1.8f, -1.8f), Is(kBlack));
  EXPECT_THAT(at(2, 0), Is(kGreen));
  EXPECT_THAT(at(3.2f, 0), Is(kBlack));
  EXPECT_THAT(at(0, 2), Is(kBlue));
  // Inside the disc's square but 1.27 from its centre, beyond its radius of 1: the mask must
  // follow the graphic's shape, and red shows because the point is still within the diamond.
  EXPECT_THAT(at(0.9f, 1.1f), Is(kRed));
  EXPECT_THAT(at(0.9f, 2.9f), Is(kBlack));
}

TEST_F(Drawing, TextFillsItsMeasureInBothScriptsAndShrinksToItsBox) {
  const Ref<Text> text = game.spawn(R"({"name": "Canvas", "Canvas": {}, "children": [
      {"name": "Text", "size": [200, 200], "Text": {"text": "Hum 泡泡", "size": 100, "color": "#ffffff"}}]})")
                             ->getBelow<Text>();
  auto inkSize = [&] {
    draw();
    Bounds ink{Vec3(INFINITY), Vec3(-INFINITY)};
    for (int i = 0; i < int(picture.pixels.size()); ++i) {
      // Doubled to bring picture pixels to screen pixels, the unit of the text and outline sizes.
      // An outline of 10 therefore adds 20 to both width and height.
      if (picture.pixels[i].r > 128) ink.include(Vec3(i % picture.width, i / picture.width, 0) * 2.f);
    }
    EXPECT_THAT(Vec2(ink.center()), IsNear(Screen::size() / 2.f, 8));
    return Vec2(ink.size());
  };
  const Vec2 plain = inkSize();
  EXPECT_THAT(plain, IsNear(Vec2(measureText(text->text, {.size = 100}).x, 95), 20));
  text->outlineWidth = 10;
  EXPECT_THAT(inkSize(), IsNear(plain + 20.f, 5));
  text->outlineWidth = 0;
  text->shrinkToFit = true;
  EXPECT_NEAR(inkSize().x, 196, 8);
}

TEST_F(Drawing, LinesBreakBetweenWordsAndChineseCharacters) {
  const float line = measureText("a", {.size = 100}).y;
  // The third case needs a third line because the comma may not begin one, so the character before
  // it moves down with it. An empty line counts, and a character cut off in the middle of its
  // bytes still measures as one line.
  const std::pair<const char*, int> cases[] = {
      {"one two three", 3}, {"泡泡泡泡泡泡", 2}, {"泡泡泡，泡泡", 3}, {"a\n\nb", 3}, {"\xe6\xb3", 1}};
  for (const auto& [text, lines] : cases) {
    const Vec2 size = measureText(text, {.size = 100, .wrap = true}, 310);
    EXPECT_NEAR(size.y, lines * line, 1) << text;
    EXPECT_LE(size.x, 310) << text;
  }
}

TEST_F(Drawing, ACameraMapsPointsToThePixelsItDraws) {
  camera->orthographic = false;
  camera->object()->setPosition({3, 4, -9});
  camera->object()->lookAt({});
  const Vec3 spot{1.5f, -2, 0};
  mesh(R"({"shape": "sphere", "radius": 0.1})", spot);
  draw();
  // The small sphere is found through worldToViewport(), so this fails if the camera's arithmetic
  // and the drawn projection part ways.
  EXPECT_THAT(at(spot.x, spot.y), Is(kWhite));
  const Vec3 onScreen = camera->worldToScreen(spot);
  EXPECT_THAT(camera->screenToWorld(onScreen), IsNear(spot, 1e-3f));
  EXPECT_THAT(*camera->screenRay(onScreen).hitPlane({}, kForward), IsNear(spot, 1e-3f));
  EXPECT_FALSE(camera->sees({{30, 0, 0}, {31, 1, 1}}));
}

TEST_F(Drawing, LaterCamerasDrawOverEarlierOnesAndIntoTargets) {
  square(kRed, {}, 6);
  mesh(kBox, {0, 0, 5})->object()->layer = 7;
  camera->layers = ~LayerMask::only(7);
  const Ref<Camera> second = instantiate(camera->object())->get<Camera>();
  second->layers = LayerMask::only(7);
  // The box lies behind the red square. It shows over it because the second camera clears the
  // depth and keeps the colours.
  second->clear = Camera::Clear::DepthOnly;
  draw();
  EXPECT_EQ(Camera::main(), second);
  EXPECT_THAT(at(0, 0), Is(kWhite));
  EXPECT_THAT(at(2, 0), Is(kRed));

  second->target = Texture::createTarget(64, 64);
  second->clear = Camera::Clear::Color;
  second->background = kBlue;
  square(kWhite, {0, 6, 0}, 4)->sprite = Sprite::create(second->target);
  draw();
  // A camera with a target cannot be the main one, so the choice falls back to the first.
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_THAT(at(0, 0), Is(kRed));
  EXPECT_THAT(at(0, 6), Is(kWhite));
  // The target shows 19.2 units across a sprite of 4, so the box, one unit to each side, shrinks
  // to about 0.21 and leaves blue at a distance of 1.
  EXPECT_THAT(at(1, 6), Is(kBlue));
  EXPECT_EQ(second->target->pixel(32, 32), kWhite);
  EXPECT_EQ(Graphics::capture(*camera, {20, 20}).at(10, 10).color(), kRed);
}

TEST_F(Drawing, MeshesAreInstancedHideSpritesAndShowThroughGlass) {
  // The colour is set on the renderer, not the material, so boxes of different colours can still
  // be drawn together.
  for (const float x : {-3.f, 0.f, 3.f}) mesh(kBox, {x, 0, 0})->color = x == 0 ? kGreen : kRed;
  draw();
  EXPECT_EQ(Graphics::drawCalls(), 2) << "one for the shadows, one for the picture";
  square(kBlue, {0, 1, 3});
  mesh(kBox, {3, 0, -3}, R"({"shading": "Unlit", "color": "#0000ff80"})");
  // Mirroring reverses the winding of the triangles. The two compared points have the same offset
  // from their boxes' centres, so a wrongly culled or lit face would make them differ.
  mesh(kBox, {0, -4, 0}, R"({"rim": 0})")->object()->setLocalScale({-1, 1, 1});
  mesh(kBox, {3, -4, 0}, R"({"rim": 0})");
  draw();
  EXPECT_THAT(at(0, 0.5f), Is(kGreen));
  EXPECT_THAT(at(0, 1.5f), Is(kBlue));
  EXPECT_THAT(at(3, 0), Is({0.5f, 0, 0.5f}));
  EXPECT_THAT(at(-0.5f, -4.5f), IsNear(at(2.5f, -4.5f), 0.02f)) << "a mirrored mesh is lit like any other";
}

TEST_F(Drawing, MaterialsAreSharedUntilARendererTakesItsOwn) {
  const Ref<MeshRenderer> left = mesh(kBox, {-3, 0, 0}), middle = mesh(kBox, {}), right = mesh(kBox, {3, 0, 0});
  middle->ownMaterial().setColor("_Color", kGreen);
  right->material->setColor("color", kRed);
  // Copied before the original's cutoff rises to 1.5, which hides the original altogether. The
  // copy stays green, so it does not follow later changes to the material it was copied from.
  instantiate(middle->object(), {.position = Vec3(0, 4, 0)});
  middle->ownMaterial().setFloat("_CutOff", 1.5f);
  draw();
  EXPECT_THAT(at(-3, 0), Is(kRed));
  EXPECT_THAT(at(0, 0), Is(kBlack));
  EXPECT_THAT(at(0, 4), Is(kGreen));
  EXPECT_EQ(middle->material->getFloat("cutoff"), 1.5f);
  // The left and right boxes share one material, so a value set through one is read through the
  // other. That is also how the left box turned red.
  left->material->setFloat("_Level", -2);
  EXPECT_EQ(right->material->getFloat("_Level"), -2);
}

TEST_F(Drawing, MeshesFollowEditsBlendShapesAndTheirOwnBones) {
  const Ref<MeshRenderer> edited = mesh(R"({"shape": "box"})", {-4, 0, 0});
  const Ref<MeshRenderer> shaped =
      mesh(R"({"shape": "box", "blendShapes": [{"name": "up", "reach": 0, "move": [0, 2, 0]}]})", {0, -12, 0});
  const Ref<Object> rigged = game.spawn(R"({"name": "Rig", "position": [3, 0], "children": [{"name": "Arm"}],
      "MeshRenderer": {"mesh": {"shape": "box", "bone": "Arm"}, "material": {"shading": "Unlit"}}})");
  draw();
  // Positions edited in place take effect through changed(). The draw before this makes sure that
  // a mesh already drawn is brought up to date.
  for (Vec3& position : edited->mesh->positions) position.y += 3;
  edited->mesh->changed();
  // The weight is in percent: 300 moves the box by 3 x 2 = 6, from -12 up to -6. It comes into
  // view although its object stays below the picture, so it must not be skipped by its resting
  // place.
  shaped->setBlendWeight(shaped->blendShapeIndex("up"), 300);
  // The copy stands out of view at x 30 and its arm is brought to (3, 5). White there and still at
  // (3, 0) shows that each rig follows its own bone.
  instantiate(rigged, {.position = Vec3(30, 0, 0)})->find("Arm")->setPosition({3, 5, 0});
  draw();
  EXPECT_THAT(at(-4, 0), Is(kBlack));
  for (const Vec2& spot : {Vec2(-4, 3), Vec2(0, -6), Vec2(3, 0), Vec2(3, 5)})
    EXPECT_THAT(at(spot.x, spot.y), Is(kWhite));
}

TEST_F(Drawing, ShadowsFallAwayFromTheLightEvenFromOutsideThePicture) {
  game.spawn(R"({"name": "Light", "rotation": [0, 45, 0], "Light": {}})");
  const Ref<MeshRenderer> wall = mesh(R"({"shape": "box", "size": [30, 30, 2]})", {0, 0, 1}, "{}");
  wall->castsShadows = false;
  // The light travels equally along +x and +z, so from (-7, 0, -7) the shadow lands at the origin,
  // on the wall's front face at z 0. The sphere itself is outside the picture, which ends 5.4
  // units from the centre.
  mesh(R"({"shape": "sphere", "radius": 1})", {-7, 0, -7}, "{}");
  draw();
  const Vec3 lit = at(0, 4), shaded = at(0, 0);
  EXPECT_LT(shaded.r, lit.r - 0.15f);
  EXPECT_GT(shaded.b - shaded.r, lit.b - lit.r) << "shadows are cool";
  // The shadow is an ellipse reaching 1.41 sideways and 1 upwards. This point lies within its
  // bounding rectangle but outside the curve, so it must be fully lit.
  EXPECT_THAT(at(1, 0.9f), IsNear(lit, 0.02f));
  wall->receivesShadows = false;
  draw();
  EXPECT_THAT(at(0, 0), IsNear(lit, 0.02f));
}

TEST_F(Drawing, AMatcapShadesByFacingAndHazeFadesIntoTheSky) {
  Bitmap ball(2, 2, Pixel::from(kRed));
  // Texel (1, 1) is the upper right, so the part of the sphere facing up and to the right takes
  // green, and the other three checked parts red.
  ball.at(1, 1) = Pixel::from(kGreen);
  const Ref<MeshRenderer> captured =
      mesh(R"({"shape": "sphere", "radius": 2})", {}, R"({"shading": "Matcap", "rim": 0})");
  captured->receivesShadows = false;
  captured->material->setTexture("_MatCap", Texture::create(ball));
  // Its front face is at z 20, 30 from the camera and halfway between fogStart and fogEnd, so it
  // is half faded. The next box is 49 away and takes on the sky's colour entirely.
  mesh(kBox, {0, 6, 21});
  mesh(kBox, {3, 6, 40});
  const Ref<Sky> sky = camera->object()->add<Sky>();
  sky->top = kBlue;
  sky->horizon = sky->bottom = kBlack;
  sky->fogStart = 20;
  sky->fogEnd = 40;
  draw();
  EXPECT_THAT(at(1.2f, 1.2f), Is(kGreen));
  EXPECT_THAT(at(-1.2f, 1.2f), Is(kRed));
  EXPECT_THAT(at(1.2f, -1.2f), Is(kRed));
  // At y 6 of 9.6 the sky is 0.625 of the way from the black horizon to the blue top.
  const Color behind{0, 0, 6 / 9.6f};
  EXPECT_THAT(at(-3, 6), Is(behind));
  EXPECT_THAT(at(0, 6), Is(lerp(kWhite, behind, 0.5f)));
  EXPECT_THAT(at(3, 6), Is(behind));
}

TEST_F(Drawing, PostEffectsTakeParametersKeywordsAndTheirLastResult) {
  square(kRed, {-3, 0, 0});
  const Ref<PostEffect> effect = camera->object()->add<PostEffect>();
  effect->shader = Shader::fromJson(Json::object({{"source", R"(
      uniform float _Keep;
      void main() {
        vec2 at = uv;
      #ifdef MIRROR
        at.x = 1.0 - at.x;
      #endif
        result = max(texture(source, at), texture(previous, uv) * _Keep);
      })"}}));
  effect->keywords["MIRROR"] = true;
  draw();
  EXPECT_THAT(at(3, 0), Is(kRed));
  effect->keywords["MIRROR"] = false;
  effect->floats["_Keep"] = 0.5f;
  // The last result had red at x 3, and half of it remains there now that the mirroring is off.
  // max() leaves the fresh red at x -3 at full strength.
  draw();
  EXPECT_THAT(at(-3, 0), Is(kRed));
  EXPECT_THAT(at(3, 0), Is({0.5f, 0, 0}));

  effect->shader->source = "nonsense";
  draw();
  // A shader that fails to compile must leave the picture as it was without the effect, and log
  // the error.
  EXPECT_THAT(at(-3, 0), Is(kRed));
  EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr("does not compile")));
}

TEST(Bitmap, SurvivesPngAndRefusesDamage) {
  Bitmap bitmap(3, 2, {10, 20, 30, 40});
  bitmap.at(2, 0) = {255, 0, 0, 255};
  const std::string png = bitmap.encodePng();
  EXPECT_EQ(Bitmap::decodePng(png).pixels, bitmap.pixels);
  EXPECT_THROW(Bitmap::decodePng(png.substr(0, png.size() / 2)), DataError);
  EXPECT_THROW(Bitmap::decodePng(""), DataError);

  // A texture learns its size from the start of its file alone.
  EXPECT_EQ(sizeOfPng(png.substr(0, kPngStartBytes)), Int2(3, 2));
  // One start is a byte short; the other has the right length but the wrong signature.
  for (const std::string& start : {png.substr(0, kPngStartBytes - 1), "GIF89a" + png.substr(6, 18)}) {
    EXPECT_THROW(sizeOfPng(start), DataError);
  }
  std::string huge = png;
  // Byte 17 is the second highest of the width, so a 1 there adds 65536 to the 3. The chunk's
  // checksum no longer fits, but sizeOfPng() does not look at it.
  huge[17] = 1;  // 65539 wide
  EXPECT_THROW(sizeOfPng(huge), DataError);
}

class Gallery : public testing::TestWithParam<std::string> {};

TEST_P(Gallery, DrawsTheSameStateAlike) {
  Fixture game;
  game.spawn("render-fixtures/" + GetParam());
  game.frames();
  const Bitmap first = game.picture();
  game.gallery("render-" + GetParam());
  // Compared byte for byte, without the tolerance used elsewhere: drawing an unchanged scene again
  // must give the very same pixels.
  EXPECT_TRUE(game.picture().pixels == first.pixels);
}
INSTANTIATE_TEST_SUITE_P(Drawing, Gallery, testing::Values("sheet", "stage", "crowd"));

}  // namespace
}  // namespace calm
