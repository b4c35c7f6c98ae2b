/*
 * Plays the slime in a launched game, and checks its strip and its sphere by direct calls. The
 * fixture opens the game, waits a second and keeps the game's component, the deformer and the
 * slime's point on the screen. The play tests send taps and held fingers, let time pass, then read
 * component fields, vertices or pictures. The two tests at the end need no launched game.
 */
#include "minigames/shiLaiMu/shiLaiMu.h"
#include "driver/Looks.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

class Slime : public testing::Test {
 protected:
  explicit Slime(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_shiLaiMu");
    game.wait(1);
    root = Scene::findAll<shiLaiMu>().at(0);
    deformer = Scene::findAll<MeshDeformer>().at(0);
    middle = game.pointOf(deformer->object());
  }

  /// How far the farthest vertex stands from where it rests.
  float dent() {
    float most = 0;
    for (std::size_t i = 0; i < deformer->displacedVertices.size(); ++i) {
      most = std::max(most, glm::distance(deformer->displacedVertices[i], deformer->originalVertices[i]));
    }
    return most;
  }
  /// The summed change of colour over a square of the picture around a point of the screen, against `before`.
  static double change(const Bitmap& before, const Bitmap& after, Vec2 point) {
    // The picture may differ in size from the screen, so the point is scaled to the picture's
    // pixels first.
    const int cx = int(point.x) * after.width / Screen::width(), cy = int(point.y) * after.height / Screen::height();
    double sum = 0;
    for (int y = cy - 40; y <= cy + 40; ++y) {
      for (int x = cx - 40; x <= cx + 40; ++x) {
        const Pixel a = before.at(x, y), b = after.at(x, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    }
    // The loops take in both ends, -40 and 40, so they cover 81 by 81 pixels. The result is a mean
    // per pixel: 6 means that the red, green and blue differences add up to 6 on average.
    return sum / (81 * 81);
  }
  float stripX() { return game.find("*ShiLaiMu_Viewport/Content")->localPosition().x; }
  void tapArrow(bool left) {
    game.tap(left ? "*shiLaiMu_btn_left" : "*shiLaiMu_btn_right");
    game.wait(0.6f);
  }

  Play game;
  Ref<shiLaiMu> root;
  Ref<MeshDeformer> deformer;
  Vec2 middle;
};

using SlimeLooks = InEveryLook<Slime>;
CALM_IN_EVERY_LOOK(SlimeLooks);

TEST_P(SlimeLooks, DentsUnderTheFingersSpringsBackAndTakesAChosenLook) {
  // The shell's word that the game is open has gone by then.
  game.wait(3);
  gallery("shiLaiMu-start");
  // Taken before a finger goes down, since both the dent and the spring back are measured against
  // it.
  const Bitmap rest = game.picture();
  const Vec2 left = middle + Vec2(-150, 60), right = middle + Vec2(170, -40);

  game.down(0, left);
  game.down(1, right);
  game.wait(0.3f);
  const Bitmap pressed = game.picture();
  // `dent` reads the vertices and `change` the picture, so a mesh that moves without being redrawn
  // fails here.
  EXPECT_GT(dent(), 0.15f);
  EXPECT_GT(change(rest, pressed, left), 6) << "the dent shows under the first finger";
  EXPECT_GT(change(rest, pressed, right), 6) << "and under the second";
  gallery("shiLaiMu-play");
  game.up(0);
  game.up(1);
  game.wait(4);
  EXPECT_LT(dent(), 0.01f) << "it springs back";
  // The springs may leave a trace of movement, so the picture need only come close to the one at
  // rest.
  EXPECT_LT(change(rest, game.picture(), left), 1.5);

  game.tap("*btnShiLaiMuSelect_2");
  game.wait(0.5f);
  ASSERT_TRUE(root->tanChuang->activeInHierarchy());
  EXPECT_FALSE(root->canPlay);
  game.down(0, middle);
  game.wait(0.3f);
  EXPECT_LT(dent(), 0.01f) << "the slime waits while the dialog asks";
  game.up(0);
  gallery("shiLaiMu-dialog");
  game.tap("*Dialog/Panel/Sure");
  game.wait(0.5f);
  EXPECT_FALSE(root->tanChuang->activeInHierarchy());
  // The slime must wear the copy in `materials`, not the shared one in `materialsOrigins`.
  EXPECT_EQ(root->meshRenderer->material, root->materials.at(2));
  const Ref<Object> ring = game.find("*btnShiLaiMuSelect_2")->find("huan");
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(root->lastHuan, ring);
  // The slime starts with material 0, so its ring has to go out when another is confirmed.
  EXPECT_FALSE(game.find("*btnShiLaiMuSelect_0")->find("huan")->activeSelf());
  game.down(0, middle + Vec2(60, 100));
  game.wait(0.15f);
  gallery("shiLaiMu-end");
  game.up(0);
}

// Index 0 is the look worn from the start, so tapping it opens no dialog and leaves the slime
// playable. Index 1 does open the dialog, and closing that must leave both the material and
// `lastSelect` as they were.
TEST_F(Slime, TheConfirmedLookOnlyPulsesAndACancelledOneIsNotPutOn) {
  const Asset<Material> first = root->meshRenderer->material;
  game.tap("*btnShiLaiMuSelect_0");
  game.wait(0.5f);
  EXPECT_FALSE(root->tanChuang->activeInHierarchy());
  EXPECT_TRUE(root->canPlay);

  game.tap("*btnShiLaiMuSelect_1");
  game.wait(0.5f);
  ASSERT_TRUE(root->tanChuang->activeInHierarchy());
  game.tap("*Dialog/Panel/Close");
  game.wait(0.3f);
  EXPECT_FALSE(root->tanChuang->activeInHierarchy());
  EXPECT_TRUE(root->canPlay);
  EXPECT_EQ(root->meshRenderer->material, first);
  EXPECT_EQ(root->lastSelect, 0);
}

TEST_F(Slime, ArrowsPageTheStripStopByStop) {
  EXPECT_EQ(stripX(), 0);
  tapArrow(true);
  EXPECT_EQ(stripX(), 0) << "the left arrow at the first stop stays there";
  tapArrow(false);
  EXPECT_NEAR(stripX(), -208.453f, 0.01f);
  // The tap before has reached the second stop. Three of these four reach the fifth, and the last
  // one presses against the end.
  for (int i = 0; i < 4; ++i) tapArrow(false);
  EXPECT_NEAR(stripX(), -837.4816f, 0.01f) << "the right arrow at the last stop stays there";

  // Held, an arrow slides the strip freely.
  const Vec2 arrow = game.pointOf("*shiLaiMu_btn_left");
  game.down(0, arrow);
  game.wait(0.8f);
  game.up(0);
  game.wait(0.1f);
  // The strip set out from -837.4816, so it must have slid beyond -737.4816, yet not as far as the
  // first stop at 0.
  EXPECT_GT(stripX(), -837.4816f + 100);
  EXPECT_LT(stripX(), 0);
}

TEST(SlimeStrip, CountsAPositionAsTheStopItHasPassed) {
  // A position between two stops keeps the lower number until the next is counted: -168.5399 is
  // still 1 and -300 is 2. Beyond the last stop the answer stays 5.
  const std::array<std::pair<float, int>, 7> table{
      {{0, 1}, {-100, 1}, {-168.5399f, 1}, {-300, 2}, {-423.855f, 3}, {-837.4816f, 5}, {-2000, 5}}};
  for (const auto& [x, stop] : table) EXPECT_EQ(shiLaiMu_IPoint::GetCurrDangWei(x), stop) << x;
}

TEST(SlimeMesh, TheCubeSphereIsClosedAndFacesOutwards) {
  Fixture scene;
  for (const int g : {2, 5, 18}) {
    const Ref<CubeSphere> sphere =
        scene.spawn(R"({"name": "Ball", "MeshRenderer": {}, "CubeSphere": {"gridSize": )" + std::to_string(g) + "}}")
            ->get<CubeSphere>();
    const Mesh& mesh = *sphere->mesh;
    // A cube of g cells a side has (g - 1)² vertices inside each of 6 faces, g - 1 inside each of
    // 12 edges, and 8 corners. For g = 2 that is 6 + 12 + 8 = 26.
    ASSERT_EQ(int(mesh.positions.size()), 6 * (g - 1) * (g - 1) + 12 * g - 4) << g;
    ASSERT_EQ(mesh.parts.size(), 3u);
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    int inwards = 0, triangles = 0;
    for (const auto& part : mesh.parts) {
      // Six faces of g² squares, two triangles each, make 36g² indices, shared equally by three
      // parts. For g = 2 each part has 48.
      ASSERT_EQ(int(part.size()), 12 * g * g);
      for (std::size_t i = 0; i < part.size(); i += 3) {
        const Vec3 a = mesh.positions.at(part[i]), b = mesh.positions.at(part[i + 1]),
                   c = mesh.positions.at(part[i + 2]);
        // Clockwise fronts, seen from outside, in a left-handed space.
        inwards += dot(cross(b - a, c - a), a + b + c) < 0;
        ++triangles;
        // Edges are counted with their direction. Where two neighbours are wound alike, they run
        // along their common edge in opposite ways, so each direction turns up once and its
        // reverse exists too.
        for (int k = 0; k < 3; ++k) ++edges[{part[i + k], part[i + (k + 1) % 3]}];
      }
    }
    EXPECT_EQ(inwards, 0) << g;
    EXPECT_EQ(triangles, 12 * g * g);
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << g << ": edge " << edge.first << "-" << edge.second;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << g << ": every edge is shared by two faces";
    }
    for (const Vec3& vertex : mesh.positions) EXPECT_NEAR(glm::length(vertex), 1, 1e-4f);
    EXPECT_TRUE(sphere->get<SphereCollider>());
  }
}

}  // namespace
}  // namespace calm
