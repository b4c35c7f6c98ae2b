// The components whose work is a picture, judged by the pixels that are drawn.
#include "engine/anim/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "gameplay/Testing.h"
#include "gameplay/camera/CameraHelpers.h"
#include "gameplay/effects/SpriteEffects.h"
#include "gameplay/erase/ErasedMaterialMapTool.h"
#include "gameplay/erase/TexturePixel.h"
#include "gameplay/skins/SkeletonChangeSkin.h"

namespace calm {
namespace {

const auto isRed = IsNear(Vec3(1, 0, 0), 0.05f), isGreen = IsNear(Vec3(0, 1, 0), 0.05f),
           isBlue = IsNear(Vec3(0, 0, 1), 0.05f), isBlack = IsNear(Vec3(0, 0, 0), 0.05f);

Asset<Sprite> sprite(const std::string& name) { return Resources::require<Sprite>("gameplay-fixtures/" + name); }

// The largest gap in any red, green or blue channel; alpha is ignored. `b` needs at least as many
// pixels as `a`.
int greatestDifference(const Bitmap& a, const Bitmap& b) {
  int greatest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i], q = b.pixels[i];
    greatest = std::max({greatest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return greatest;
}

// The pane is 4 units and 64 texels wide, and the stamp half a unit, up and to the right of the finger.
TEST(Eraser, StampsAlongTheFingersUvAndClipsAtTheEdge) {
  Family toy("eraser");
  const Asset<Texture> mask = toy.the<ErasedMaterialMapTool>().erasedMaterialMap;
  // At 16 texels a unit, x = -1.49 is 0.51 from the left edge, texel 8, and y = 1.01 is texel 48.
  // The stamp is 8 texels wide, so it covers 8 to 15 across and 48 to 55 up.
  toy.press(0, {-1.49f, 1.01f});
  toy.slide(0, {-1.49f, 1.01f}, {0.51f, 1.01f}, 1);
  toy.lift(0);
  // This stamp begins at texel 62 of 64, so most of its width falls outside the mask.
  toy.press(0, {1.9f, -1});
  toy.lift(0);

  EXPECT_EQ(mask->pixel(8, 48).b, 1);
  // The neighbours just left of, below and above the first stamp, and the one just right of the
  // last, which covers 40 to 47.
  EXPECT_EQ(mask->pixel(7, 48).b + mask->pixel(8, 47).b + mask->pixel(8, 56).b + mask->pixel(48, 48).b, 0);
  // The point at x = -0.3 lies under neither end's stamp, so it is blue only if the path between
  // them was rubbed too.
  for (const Vec2& rubbed : {Vec2(-1.25f, 1.25f), Vec2(-0.3f, 1.25f), Vec2(0.75f, 1.25f), Vec2(1.96f, -0.75f)}) {
    EXPECT_THAT(toy.colorAt(rubbed), isBlue);
  }
  // Mirrored, between the two strokes, and where a stamp that ran over the edge would land.
  for (const Vec2& whole : {Vec2(-1.25f, -1.25f), Vec2(1.4f, 0.25f), Vec2(-1.9f, -0.7f)}) {
    EXPECT_THAT(toy.colorAt(whole), isRed);
  }
  toy.root->destroyNow();
  // The mask outlives the toy, which must leave it unrubbed for the next one.
  EXPECT_EQ(mask->pixel(8, 48).b, 0);

  const TexturePixel texel(mask, 3, 4);
  texel.Scratch({0, 0, 0, 0.01f});
  // Only an alpha of exactly zero counts as scratched; 0.01 does not.
  EXPECT_FALSE(texel.GetPixel());
  texel.Scratch({0, 0, 0, 0});
  EXPECT_TRUE(texel.GetPixel());
}

TEST(CameraHelpers, TheTrailEffectBlendsThePreviousFrame) {
  Family toy("trails");
  EXPECT_THAT(toy.colorAt({0, 0}), isRed);
  toy["Mover"]->setPosition({2, 0, 0});
  toy.frames();
  EXPECT_THAT(toy.colorAt({0, 0}), IsNear(Vec3(0.85f, 0, 0), 0.02f));
  toy.frames();
  // Each frame keeps 0.85 of the one before: 0.85 * 0.85 is about 0.72.
  EXPECT_THAT(toy.colorAt({0, 0}), IsNear(Vec3(0.72f, 0, 0), 0.02f));
  toy.the<ClearFlagsImageEffect>()._maxTransparency = -1;
  toy.frames();
  EXPECT_THAT(toy.colorAt({0, 0}), isBlack);
}

TEST(CameraHelpers, PhotographSwitchSlowDownAndCrowd) {
  Family toy("cameras");
  RenderTextureCamera& photographer = toy.the<RenderTextureCamera>();
  photographer.Clear();
  const Asset<Texture> photo = photographer.BuildTexture2D(), album = Texture::create(Bitmap(20, 20));
  photographer.BuildTexture2D(*album);
  EXPECT_EQ(Int2(photo->width(), photo->height()), Int2(32, 16));
  for (const Asset<Texture>& texture : {photo, album}) {
    // (16, 8) is the middle of the 32 by 16 photo and also lies inside the 20 by 20 album, so one
    // pair of points serves both sizes.
    EXPECT_EQ(texture->pixel(16, 8), Color::rgb(0xff0000));
    EXPECT_EQ(texture->pixel(1, 1), Color::rgb(0x0000ff));
  }

  EXPECT_THAT(toy.colorAt({2, 4}), isGreen);
  toy.key("A");
  EXPECT_THAT(toy.colorAt({2, 4}), IsNear(Vec3(1), 0.01f));

  toy.key("S");
  // The crowd must hold at least twenty objects for this index to exist.
  const Ref<Object> drifter = toy.the<LowPerformanceSimulator>().objects.at(19);
  const Vec3 before = drifter->position();
  toy.frames(60);
  EXPECT_NEAR(glm::distance(drifter->position(), before), 0.25, 0.01);
  toy.root->destroy();
  toy.frames(2);
  // The crowd and the photographer's objects must all go with the root.
  EXPECT_EQ(Scene::objectCount(), 0);
}

TEST(CameraHelpers, ADragTurnsTheOrbitsPivots) {
  Family toy("orbit");
  toy.down(0, {100, 100});
  toy.frames();
  toy.move(0, {100 + 216, 100 + 192});
  toy.frames(3);
  // The sideways part of the drag turns only Yaw, and the upward part only Pitch.
  EXPECT_THAT(toy["Yaw"]->euler(), IsNear(Vec3(0, 20, 0), 0.1f));
  EXPECT_THAT(toy["Pitch"]->euler(), IsNear(Vec3(10, 0, 0), 0.1f));
}

TEST(Skins, APartIsReplacedAndARepackDrawsTheSameFromOneAtlas) {
  Family toy("skins");
  SkeletonChangeSkin& dresser = toy.the<SkeletonChangeSkin>();
  const Skeleton& skeleton = toy.the<Skeleton>();
  dresser.Init();
  dresser.ChangeShin("kaijia", "kaijia", sprite("blue"));
  dresser.ChangeShin("touk", "hat", sprite("blue"));
  // Exactly one message is expected for the two changes, the one about the hat. Taking the log
  // here also keeps it out of the later check.
  EXPECT_THAT(Log::take(), testing::ElementsAre(testing::HasSubstr("skin 2lv slotIndex 0 attachmentName hat ==》")));
  EXPECT_THAT(toy.colorAt({-1.5f, 0}), isGreen);
  EXPECT_THAT(toy.colorAt({-0.5f, 0}), isBlue);

  const Bitmap before = toy.picture();
  dresser.OptimizeSkin();
  // The second repack reads its pieces from the atlas made by the first, so it shows that packing
  // can be repeated without spoiling the picture.
  dresser.OptimizeSkin();
  EXPECT_LE(greatestDifference(toy.picture(), before), 2);
  // Every slot must draw from the same texture, or the repack has gained nothing.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(skeleton.attachment(slot)->sprite->texture, dresser.runtimeAtlas);

  const Asset<Texture> worn = dresser.runtimeAtlas;
  // A piece 1100 texels wide makes the next repack fail. The checks after it require the failure
  // to be logged and the atlas and picture in use to stay as they were.
  dresser.equipsSkin.set(0, "touk",
                         skeleton.attachment(0)->withSprite(Sprite::create(Texture::create(Bitmap(1100, 4)))));
  dresser.OptimizeSkin();
  EXPECT_THAT(Log::take(), testing::Contains(testing::HasSubstr("OptimizeSkin 异常：")));
  EXPECT_EQ(dresser.runtimeAtlas, worn);
  EXPECT_LE(greatestDifference(toy.picture(), before), 2);

  dresser.ReSetSkin();
  EXPECT_THAT(toy.colorAt({-0.5f, 0}), isGreen);
  // This swap goes straight to another skeleton, without the dresser.
  SkeletonChangeSkinTest::Skeleton_World_ChangePartSkin(toy["Warrior"], "zuoq", "zuoq", sprite("blue"));
  EXPECT_THAT(toy.colorAt({1.5f, 0}), isBlue);
  toy.key("K");
  EXPECT_THAT(toy.colorAt({-1.5f, 0}), isBlue);
  EXPECT_THAT(toy.colorAt({-0.5f, 0}), isRed);
  EXPECT_THAT(toy.colorAt({1.5f, 0}), isGreen);
}

TEST(Effects, GhostsShowForOneFrameBehindAMove) {
  Family toy("ghosts");
  toy["Mover"]->setPosition({0, 4, 0});
  toy.frames();
  // The ghosts lie along the path from y = 0 to 4 and grow brighter towards the mover: at 0.81 of
  // the way, y = 3.24, red is about 0.81.
  for (const float share : {0.21f, 0.41f, 0.81f}) EXPECT_NEAR(toy.colorAt({0, 4 * share}).r, share, 0.02);
  toy.frames();
  // The mover stood still in this frame, so no ghost may remain.
  EXPECT_THAT(toy.colorAt({0, 4 * 0.81f}), isBlack);
}

TEST(Effects, AShadowLiesOnTheGroundBelowItsOwner) {
  Family toy("shadows");
  toy.frames();
  EXPECT_THAT(toy.colorAt({0.1f, -2}), isBlue);
  // Together with the point at 0.1, this puts the shadow's edge between 0.1 and 0.25 from its
  // centre.
  EXPECT_THAT(toy.colorAt({0.25f, -2}), isBlack) << "five units up, it is half its size";
  EXPECT_EQ(toy["Follower"]->position(), Vec3(1, 2, 0));
  toy["Owner"]->setPosition({2, 3, 0});
  toy.frames(2);
  EXPECT_THAT(toy.colorAt({2, 3}), isBlack);
  toy["Owner"]->destroy();
  toy.frames(2);
  // The blob has to disappear along with its owner.
  EXPECT_FALSE(toy["Blob"]);
}

TEST(Effects, RipplesComeFromAPoolThatMayRunDry) {
  Family toy("ripples");
  // Moves the boat, runs one frame and reads the colour under it. Each call starts where the last
  // one ended, so their order matters.
  const auto sailTo = [&](float y) {
    toy["Boat"]->setPosition({0, y, 0});
    toy.frames();
    return toy.colorAt({0, y});
  };
  EXPECT_THAT(sailTo(1), isBlack);
  EXPECT_THAT(sailTo(2), isGreen);
  EXPECT_THAT(sailTo(4), isGreen);
  // Both ripples of the pool are still showing, so this move gets none.
  EXPECT_THAT(sailTo(-2), isBlack);
  // Two ripples have appeared, but only one sound has started.
  EXPECT_THAT(Audio::takeStarted(), testing::SizeIs(1));
  toy.wait(0.1f);
  EXPECT_THAT(toy.colorAt({0, 2}), isBlue);
  toy.wait(0.15f);
  // A quarter of a second after the pool ran dry, a ripple can be used again.
  EXPECT_THAT(sailTo(-4), isGreen);
  EXPECT_THAT(toy.colorAt({0, 4}), isBlack);
  // Still the same two children: the pool reused its ripples and never grew.
  EXPECT_EQ(toy["Water"]->childCount(), 2);
}

TEST(Effects, TheSmallOnesRun) {
  Family toy("effects");
  // Read before any waiting, as the level that the later brightness is compared with.
  const float dim = toy.colorAt({0, -3}).g;
  toy.wait(0.75f);
  EXPECT_GT(toy.colorAt({0, -3}).g, dim + 0.2f);
  EXPECT_THAT(toy.colorAt({-0.25f, 3.2f}), isGreen);
  EXPECT_THAT(toy.colorAt({0.75f, 1.5f}), isBlue) << "the rope, on its way to the glint";
  EXPECT_GT(toy.the<WorldTrail>().sortingLayer, 0);
  // The two puffs have different lifetimes: the short one is gone by 0.75 s, the long one only by
  // 1.25 s.
  EXPECT_TRUE(!toy["ShortPuff"] && toy["LongPuff"]);
  toy.wait(0.5f);
  EXPECT_THAT(toy.colorAt({-0.25f, 3.2f}), isRed);
  EXPECT_NEAR(toy["Glint"]->position().x, 0.5, 0.1);
  EXPECT_FALSE(toy["LongPuff"]);
}

}  // namespace
}  // namespace calm
