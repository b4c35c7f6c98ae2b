/*
 * Spawns the mesh-building toy components from JSON and compares the meshes they produce with
 * hand-worked vertices, indices, texture coordinates and colours. Each test makes its own Fixture,
 * spawns objects and reads the mesh from the component or its MeshRenderer. Flat index lists are
 * regrouped into triangles so that winding and wrap-around can be checked. The cube tests also
 * look at the colliders, and one disc test goes as far as a captured picture.
 */
#include "gameplay/toy/MeshPieces.h"

#include <map>

#include "driver/Testing.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Graphics.h"

namespace calm {
namespace {

// Groups a flat index list in threes, keeping the winding; one or two indices left at the end are
// dropped. The bound is i + 2 < size() because size() - 2 would wrap around for an empty list.
std::vector<std::array<std::uint32_t, 3>> trianglesOf(const std::vector<std::uint32_t>& part) {
  std::vector<std::array<std::uint32_t, 3>> triangles;
  for (std::size_t i = 0; i + 2 < part.size(); i += 3) triangles.push_back({part[i], part[i + 1], part[i + 2]});
  return triangles;
}

TEST(PlaneFromPoly, FansOutFromTheMeanOfItsCornersAndBuildsAgainForNewOnes) {
  Fixture game;
  const Ref<Object> plane = game.spawn(R"({"PlaneFromPoly": {"poly": [[0, 0, 3], [2, 0, 3], [2, 2, 3], [0, 2, 3]]}})");
  PlaneFromPoly& piece = *plane->get<PlaneFromPoly>();
  ASSERT_TRUE(piece.rend && piece.rend == piece.mf && piece.rend->mesh == piece.mesh);
  const Mesh& mesh = *piece.mesh;
  // The mean of the corners is (1, 1, 3) and becomes vertex 0, at the origin. The corners are
  // flattened to z 0 before the mean is taken off, so (0, 0) ends at (-1, -1, -3).
  EXPECT_EQ(mesh.positions, (std::vector<Vec3>{{0, 0, 0}, {-1, -1, -3}, {1, -1, -3}, {1, 1, -3}, {-1, 1, -3}}));
  // Triangle i is (next corner, hub, corner i), and the last one wraps from corner 4 to corner 1.
  EXPECT_EQ(trianglesOf(mesh.parts.at(0)),
            (std::vector<std::array<std::uint32_t, 3>>{{2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {1, 0, 4}}));
  EXPECT_EQ(mesh.uvs, (std::vector<Vec2>{{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(piece.poly.front().z, 0) << "building flattens the corners";

  piece.AssegnaVertici({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
  // Three corners and the hub. The reference `mesh` belongs to the first build, so these checks go
  // through piece.mesh again.
  EXPECT_EQ(piece.mesh->positions.size(), 4u);
  EXPECT_EQ(piece.rend->mesh, piece.mesh);
  EXPECT_EQ(trianglesOf(piece.mesh->parts.at(0)).back(), (std::array<std::uint32_t, 3>{1, 0, 3}));
  // Two corners enclose no area, and the spawn itself reports it by throwing.
  EXPECT_THROW(game.spawn(R"({"PlaneFromPoly": {"poly": [[0, 0, 0], [1, 0, 0]]}})"), std::exception);
}

TEST(PlaneMeshObject, IsAQuadThatTakesFourCornerColoursOrNone) {
  Fixture game;
  const Mesh& plain = *game.spawn(R"({"MeshRenderer": {}, "PlaneMeshObject": {}})")->get<MeshRenderer>()->mesh;
  EXPECT_EQ(plain.positions, (std::vector<Vec3>{{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}));
  EXPECT_EQ(plain.uvs, (std::vector<Vec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  // Triangles 0-1-3 and 0-3-2 share the diagonal from 0 to 3 and both turn clockwise with x to the
  // right and y up.
  EXPECT_EQ(plain.parts, (std::vector<std::vector<std::uint32_t>>{{0, 1, 3, 0, 3, 2}}));
  EXPECT_TRUE(plain.colors.empty());

  // Three and five colours stand for one too few and one too many: any such list leaves the mesh
  // without vertex colours.
  for (const char* colours :
       {R"(["#ff0000", "#00ff00", "#0000ff"])", R"(["#ff0000", "#00ff00", "#0000ff", "#ffffff", "#000000"])"}) {
    const Ref<Object> quad =
        game.spawn(format(R"({{"MeshRenderer": {{}}, "PlaneMeshObject": {{"colors": {}}}}})", colours));
    EXPECT_TRUE(quad->get<MeshRenderer>()->mesh->colors.empty()) << colours;
  }
  const Ref<Object> quad = game.spawn(R"({"MeshRenderer": {}, "PlaneMeshObject": {
      "region": [0, 0, 4, 2], "scale": [0.5, 2, 1], "colors": ["#ff0000", "#ff0000", "#ff0000", "#ff0000"]}})");
  PlaneMeshObject& piece = *quad->get<PlaneMeshObject>();
  // The far corner of the region, (4, 2), times the scale (0.5, 2) gives (2, 4).
  EXPECT_EQ(quad->get<MeshRenderer>()->mesh->positions.back(), Vec3(2, 4, 0));
  const Asset<Mesh> before = quad->get<MeshRenderer>()->mesh;
  piece.setColor(piece.color());
  EXPECT_EQ(quad->get<MeshRenderer>()->mesh, before) << "the same colour builds nothing";
  piece.setColor({0, 0, 1, 1});
  EXPECT_EQ(quad->get<MeshRenderer>()->mesh->colors, std::vector<Color>(4, Color{0, 0, 1, 1}));
  EXPECT_EQ(piece.color(), (Color{0, 0, 1, 1}));
}

TEST(PlaneRoundSpotObject, IsADiscOrARingShadedFromInsideToOutside) {
  Fixture game;
  const Ref<Object> disc = game.spawn(R"({"MeshRenderer": {}, "PlaneRoundSpotObject": {}})");
  PlaneRoundSpotObject& spot = *disc->get<PlaneRoundSpotObject>();
  const Mesh* mesh = disc->get<MeshRenderer>()->mesh.get();
  // 36 rim vertices and the centre, which comes last; each rim step makes one triangle with it.
  ASSERT_EQ(mesh->positions.size(), 37u);
  EXPECT_EQ(mesh->parts.at(0).size(), 36u * 3);
  EXPECT_EQ(mesh->positions.back(), Vec3());
  EXPECT_EQ(mesh->colors.back(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(mesh->colors.front(), (Color{0, 0, 0, 1}));
  EXPECT_NEAR(glm::length(mesh->positions.front()), 1, 1e-5f);
  EXPECT_GT(mesh->positions.front().x, 0) << "from +y towards +x";

  spot.setColorOuterBlur({1, 0.5f, 0, 1});
  mesh = disc->get<MeshRenderer>()->mesh.get();
  // The blur keeps the given colour at full alpha in the centre and takes the same colour to alpha
  // 0 at the rim.
  EXPECT_EQ(mesh->colors.front(), (Color{1, 0.5f, 0, 0}));
  EXPECT_EQ(mesh->colors.back(), (Color{1, 0.5f, 0, 1}));
  spot.setColor({0, 1, 0, 1});
  EXPECT_EQ(disc->get<MeshRenderer>()->mesh->colors.front(), (Color{0, 1, 0, 1}));

  const Ref<Object> ring =
      game.spawn(R"({"MeshRenderer": {}, "PlaneRoundSpotObject": {"innerRadius": 0.5, "divideCount": 8}})");
  const Mesh& ringMesh = *ring->get<MeshRenderer>()->mesh;
  // With a hole there is no centre vertex: 8 divisions give 8 inner and 8 outer vertices, and 8
  // quads of 6 indices.
  EXPECT_EQ(ringMesh.positions.size(), 16u);
  EXPECT_EQ(ringMesh.parts.at(0).size(), 8u * 6);
  // Inner and outer vertices alternate, so even indices lie on the inner circle and odd ones on
  // the outer.
  EXPECT_NEAR(glm::length(ringMesh.positions[0]), 0.5f, 1e-5f);
  EXPECT_NEAR(glm::length(ringMesh.positions[1]), 1, 1e-5f);
  // The last division starts at inner vertex 14 and closes the ring against vertices 1 and 0.
  EXPECT_EQ(trianglesOf(ringMesh.parts[0]).back(), (std::array<std::uint32_t, 3>{14, 1, 0}));
}

// The box in which a disc is seen reaches its rim: a disc mostly beyond the picture's edge still shows the rest.
TEST(PlaneRoundSpotObject, ShowsWhatLiesInThePictureOfADiscMostlyOutsideIt) {
  Fixture game;
  game.spawn(R"({"name": "Camera", "position": [0, 0, -10],
      "Camera": {"orthographic": true, "orthographicSize": 5, "keepWidth": false, "background": "#2040ff"}})");
  // Centre -5.4 and radius 3 put the rim at x = -2.4, while the centre itself is far outside the
  // picture.
  const Ref<Object> disc = game.spawn(R"({"position": [-5.4, 0, 0], "MeshRenderer": {"material": {"shading": "Unlit"}},
      "PlaneRoundSpotObject": {"outerRadius": 3, "innerColor": "#ffffff", "outerColor": "#ffffff"}})");
  const Bounds seen = disc->get<MeshRenderer>()->mesh->bounds();
  // The box is a full diameter deep on every axis, z included, although the disc is flat.
  EXPECT_EQ(seen.size(), Vec3(6));
  game.frames();
  const Bitmap picture = Graphics::capture();
  // The picture is 2.81 wide on each side of its middle: the disc reaches 0.41 into it.
  const Pixel edge = picture.at(1, picture.height / 2);
  // The disc is white and the background has a red of 0x20, or 32, so a red above 200 can come
  // only from the disc.
  EXPECT_GT(edge.r, 200) << "the rim of the disc shows at the picture's edge";
}

// Cells along each axis, and the rounding in the same unit.
struct CubeSize {
  int x, y, z, roundness;
};

class RoundedCubes : public testing::TestWithParam<CubeSize> {};

// Every size gives a closed surface with every face turned the same way, in three parts, with its colliders.
TEST_P(RoundedCubes, AreClosedAndTurnedOneWay) {
  const auto [x, y, z, roundness] = GetParam();
  Fixture game;
  const Ref<Object> cube = game.spawn(
      format(R"({{"MeshRenderer": {{}}, "RoundedCube": {{"xSize": {}, "ySize": {}, "zSize": {}, "roundness": {}}}}})",
             x, y, z, roundness));
  const RoundedCube& piece = *cube->get<RoundedCube>();
  const Mesh& mesh = *cube->get<MeshRenderer>()->mesh;
  EXPECT_EQ(mesh.path, "Procedural Cube");
  ASSERT_EQ(mesh.parts.size(), 3u);
  // Two opposite faces of x * y quads with 6 indices each. A 3, 1, 2 cube has 36, 24 and 72
  // indices in its three parts.
  EXPECT_EQ(mesh.parts[0].size(), std::size_t(12 * x * y));
  EXPECT_EQ(mesh.parts[1].size(), std::size_t(12 * y * z));
  EXPECT_EQ(mesh.parts[2].size(), std::size_t(12 * x * z));
  EXPECT_EQ(mesh.positions.size(), piece.vertices.size());
  EXPECT_EQ(mesh.colors.size(), piece.vertices.size());

  // Each edge is walked once each way: no hole, no seam, no face turned over.
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> walked;
  // The edges of all three parts go into one map, so faces of different parts must share their
  // vertices where they meet; doubled vertices would leave edges without a partner.
  for (const auto& part : mesh.parts) {
    for (const auto& triangle : trianglesOf(part)) {
      for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t from = triangle[corner], to = triangle[(corner + 1) % 3];
        ASSERT_LT(std::max(from, to), mesh.positions.size());
        ++walked[{from, to}];
      }
    }
  }
  for (const auto& [edge, times] : walked) {
    EXPECT_EQ(times, 1) << edge.first << "-" << edge.second;
    EXPECT_EQ(walked.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
  }
  // The three boxes are there for every size; the capsules, one for each of a cube's 12 edges,
  // come only with rounding.
  EXPECT_EQ(cube->getAll<BoxCollider>().size(), 3u);
  EXPECT_EQ(cube->getAll<CapsuleCollider>().size(), roundness > 0 ? 12u : 0u);
}

// Covers sharp cubes, even and uneven, and rounded ones, including sides of exactly twice the
// roundness, where no flat strip is left: 4 with 2, and the y of 2 with 1.
INSTANTIATE_TEST_SUITE_P(, RoundedCubes,
                         testing::Values(CubeSize{2, 2, 2, 0}, CubeSize{3, 1, 2, 0}, CubeSize{4, 4, 4, 2},
                                         CubeSize{5, 3, 4, 1}, CubeSize{6, 2, 3, 1}));

TEST(RoundedCube, OfTwoCellsIsAPlainCubeAndRoundedToHalfIsABall) {
  Fixture game;
  const Ref<Object> plain = game.spawn(R"({"MeshRenderer": {}, "RoundedCube": {}})");
  const Mesh& cube = *plain->get<MeshRenderer>()->mesh;
  // A grid of 3 * 3 * 3 points less the one inside makes 26; six faces of 4 quads make 48
  // triangles.
  EXPECT_EQ(cube.positions.size(), 26u);
  EXPECT_EQ(cube.parts[0].size() + cube.parts[1].size() + cube.parts[2].size(), 48u * 3);
  // The cube grows from its object's origin and is not centred on it.
  EXPECT_EQ(cube.bounds().min, Vec3(0));
  EXPECT_EQ(cube.bounds().max, Vec3(2));

  const Ref<Object> ball =
      game.spawn(R"({"MeshRenderer": {}, "RoundedCube": {"xSize": 4, "ySize": 4, "zSize": 4, "roundness": 2}})");
  // With 4 cells and roundness 2 the rounding from opposite sides meets in the middle, so every
  // vertex lies 2 from the centre (2, 2, 2).
  for (const Vec3& vertex : ball->get<RoundedCube>()->vertices) EXPECT_NEAR(glm::distance(vertex, Vec3(2)), 2, 1e-4f);
  const Ref<CapsuleCollider> edge = ball->getAll<CapsuleCollider>().front();
  EXPECT_EQ(edge->axis, CapsuleCollider::Axis::x);
  EXPECT_EQ(edge->height, 4);
  EXPECT_EQ(edge->radius, 2);
  // The default side is 2, and a roundness of 2 would need at least 4, so the component refuses
  // it.
  EXPECT_THROW(game.spawn(R"({"MeshRenderer": {}, "RoundedCube": {"roundness": 2}})"), std::exception);
}

}  // namespace
}  // namespace calm
