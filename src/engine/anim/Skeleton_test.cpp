/*
 * Plays a small arm-and-hand skeleton on a canvas and in a world, and checks its poses by the
 * colours of single pixels. The fixture spawns the skeleton; each parameterised test then drives
 * it, lets frames pass and samples points through seenAt. The expected values count sixty frames
 * to the second. A separate test gives the template unknown names instead.
 */
#include "engine/anim/Skeleton.h"

#include "driver/Testing.h"

namespace calm {
namespace {

const Color kRed = Color::rgb(0xff0000), kGreen = Color::rgb(0x00ff00), kBlue = Color::rgb(0x0000ff);

// An arm that points right from the middle of the screen and can be raised, with a hand at its end.
constexpr const char* kArm = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [300, 0]}],
  "slots": [
    {"name": "arm", "picture": {"size": [300, 40], "position": [150, 0], "color": "#0000ff", "grid": [6, 1],
                                "bones": ["arm", "hand"]}},
    {"name": "hand", "picture": {"size": 100, "color": "#ff0000"}, "pictures": {"fist": {"size": 100, "color": "#0000ff"}}}],
  "skins": {"glove": {"hand": {"size": 100, "color": "#00ff00"}}},
  "animations": {
    "raise": {"bones": {"arm": {"rotation": [[0, 0], [1, 90, "Linear"]]}}},
    "bend": {"bones": {"hand": {"position": [0, 200]}}, "slots": {"hand": {"alpha": 0}}},
    "clench": {"length": 1, "slots": {"hand": {"attachment": [[0.5, "fist"]]}}}}})";

class SkeletonTest : public testing::TestWithParam<bool> {
 protected:
  Color seenAt(Vec2 fromMiddle) {
    const Bitmap picture = game.picture();
    // Offsets are measured on a screen 1080 wide: in a picture 540 wide, an offset of 300 lands
    // 150 pixels from the middle.
    const Vec2 point = Vec2(picture.width, picture.height) / 2.f + fromMiddle * (picture.width / 1080.f);
    return picture.at(int(point.x), int(point.y)).color();
  }

  // Must stay declared before skeleton, whose initialiser spawns through it.
  Fixture game;
  Ref<Skeleton> skeleton =
      game.spawn(
              GetParam()
                  ? format(
                        R"({{"name": "Ui", "Canvas": {{}}, "children": [{{"name": "Arm", "UiSkeleton": {{"data": {}}}}}]}})",
                        kArm)
                  : format(R"({{"name": "World", "WorldSkeleton": {{"data": {}}}, "children": [
                                  {{"name": "Eye", "position": [0, 0, -10], "Camera": {{"orthographic": true, "orthographicSize": 9.6}}}}]}})",
                           kArm))
          ->getBelow<Skeleton>();
};

TEST_P(SkeletonTest, PlaysPausesAndHoldsItsLastPose) {
  skeleton->speed = 2;
  skeleton->play("raise");
  // Fifteen frames at double speed make half of the one-second turn, 45 degrees, and the next
  // fifteen are paused. The hand is 300 from the arm's origin, so x and y are both 300 * cos 45° =
  // 212.1.
  game.frames(15);
  skeleton->paused = true;
  game.frames(15);
  EXPECT_THAT(skeleton->bonePosition("hand"), IsNear(Vec2(212.1f), 0.2f));
  skeleton->paused = false;
  game.frames(50);
  EXPECT_TRUE(skeleton->finished());
  EXPECT_EQ(skeleton->animationName(), "raise");
  EXPECT_EQ(seenAt({0, 300}), kRed);

  skeleton->play("bend");
  // Nothing of the raise is left: the arm lies along x again, with only its hand end moved by 200.
  EXPECT_EQ(seenAt({290, 200}), kBlue) << "the mesh follows the hand, which has faded";
  EXPECT_EQ(seenAt({10, 0}), kBlue);
  EXPECT_THROW(skeleton->play("fly"), DataError);
}

TEST_P(SkeletonTest, SkinsFallBackToTheDefaultAndKeysLoop) {
  skeleton->setSkin("glove");
  skeleton->play("clench", true);
  // The arm's picture ends at 300 and the hand's at 350, so 330 shows the hand alone.
  EXPECT_EQ(seenAt({330, 0}), kGreen);
  // Frame 40 is past the key at 0.5 s, and glove has no fist, so the default one shows. Frame 70
  // is 0.17 s into the second round, before the key.
  game.frames(40);
  EXPECT_EQ(seenAt({330, 0}), kBlue);
  game.frames(30);
  EXPECT_EQ(seenAt({330, 0}), kGreen);
  skeleton->reset();
  EXPECT_EQ(seenAt({330, 0}), kRed);
  EXPECT_EQ(skeleton->animationName(), "");
}

TEST_P(SkeletonTest, RepackedSkinShowsTheSamePicturesFromOneTexture) {
  const auto picture = [](int side, Color color) {
    Attachment attachment{.vertices = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, .triangles = {0, 1, 2, 0, 2, 3}};
    return attachment.withSprite(Sprite::create(Texture::create(Bitmap(side, side, Pixel::from(color)))));
  };
  Skin composed = skeleton->skin();
  composed.set(0, "arm", picture(80, kGreen));
  composed.set(1, "hand", picture(200, kRed));
  // Squares of 80 and 200 need 280 along one side, more than 256.
  EXPECT_THROW(composed.repacked("small", 256), DataError);

  skeleton->setSkin(composed.repacked("packed"));
  EXPECT_EQ(skeleton->attachment(0)->sprite->texture, skeleton->attachment(1)->sprite->texture);
  EXPECT_EQ(seenAt({0, 0}), kGreen);
  // Inside the new hand, which reaches (400, 100), but outside the old one, which ended at (350,
  // 50).
  EXPECT_EQ(seenAt({380, 80}), kRed);
}

TEST(SkeletonTemplate, UnknownNamesAreMistakes) {
  Fixture game;
  for (const char* field : {"startAnimation", "startSkin"}) {
    const Json fields = Json::object({{"data", Json::parse(kArm)}, {field, "nap"}});
    EXPECT_THAT(Template::fromJson(Json::object({{"name", "Arm"}, {"UiSkeleton", fields}}))->mistakes(),
                testing::ElementsAre(testing::HasSubstr("nap")));
  }
}

INSTANTIATE_TEST_SUITE_P(, SkeletonTest, testing::Bool(), [](auto info) { return info.param ? "Canvas" : "World"; });

}  // namespace
}  // namespace calm
