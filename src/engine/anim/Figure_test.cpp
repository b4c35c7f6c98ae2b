/*
 * Checks the figure fixtures by numbers, such as mesh sizes, bind poses and bounds, and by
 * comparing rendered pictures. Bind poses are measured before frames run, while the bones are
 * still at rest.
 */
#include "driver/Testing.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace calm {
namespace {

/// How much of the picture differs from another.
float shareChanged(const Bitmap& a, const Bitmap& b) {
  // The loop runs over a, so b needs at least as many pixels, and a must not be empty. With 50
  // differing pixels of 1000 the result is 0.05.
  int changed = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) changed += a.pixels[i] != b.pixels[i];
  return float(changed) / a.pixels.size();
}

TEST(Figure, EveryLookIsLightEnoughForACrowdAndRestsOnItsRig) {
  Fixture game;
  const Ref<Object> crowd = game.spawn("anim-fixtures/crowd");
  const auto renderers = crowd->getAllBelow<MeshRenderer>();
  // Skips the first renderer and takes the next ten, so the crowd must hold at least eleven.
  for (Ref<MeshRenderer> renderer : std::span(renderers).subspan(1, 10)) {
    const Mesh& mesh = *renderer->mesh;
    EXPECT_LT(mesh.parts[0].size() / 3, 1700u);
    EXPECT_NEAR(mesh.bounds().min.y, 0, 0.01);
    for (std::size_t bone = 0; bone < mesh.boneNames.size(); ++bone) {
      const Vec3 rest = renderer->object()->toLocal(renderer->bones()[bone]->position());
      // A bind pose takes mesh space to bone space, so the bone's rest position has to land on the
      // origin.
      EXPECT_THAT(transformPoint(mesh.bindPoses[bone], rest), IsNear(Vec3(), 1e-4f)) << mesh.boneNames[bone];
    }
  }
  game.frames(10);
  game.gallery("figure-crowd");
  crowd->destroyNow();
  game.spawn("anim-fixtures/looks");
  game.frames(20);
  game.gallery("figure-looks");
}

TEST(Figure, EveryClipShowsAPoseOfItsOwn) {
  Fixture game;
  const Ref<Animator> animator = game.spawn("anim-fixtures/closeUp")->getBelow<Animator>();
  ASSERT_TRUE(animator->hasState("run") && animator->hasState("bow")) << "the kit's clips and the template's own";
  std::vector<Bitmap> poses;
  for (const ClipSet::Clip& clip : animator->clips->clips) {
    animator->sample(clip.name, 0.3f);
    const Bitmap pose = game.picture();
    // Comparing with the earlier poses covers every pair of clips once.
    for (const Bitmap& other : poses) EXPECT_GT(shareChanged(pose, other), 0.05f) << clip.name;
    poses.push_back(pose);
    game.gallery("figure-" + clip.name);
  }
}

TEST(Figure, JointedLimbComesOffWhole) {
  Fixture game;
  const Ref<Object> stage = game.spawn("anim-fixtures/jointed");
  const Ref<MeshRenderer> hand = stage->findBelow("handR")->get<MeshRenderer>(),
                          forearm = stage->findBelow("forearmR")->get<MeshRenderer>();
  const Bounds handBefore = hand->bounds(), forearmBefore = forearm->bounds();
  stage->findBelow("Bip001 R Hand")->translateWorld({0, 1.5f, 0});
  // The hand must rise by the full 1.5 while the forearm's top stays, which fails if vertices
  // there are weighted to the hand's bone.
  EXPECT_THAT(hand->bounds().min, IsNear(handBefore.min + Vec3(0, 1.5f, 0), 1e-3f));
  EXPECT_THAT(forearm->bounds().max, IsNear(forearmBefore.max, 1e-3f));
  game.gallery("figure-jointed");
}

}  // namespace
}  // namespace calm
