/*
 * Builds meshes from recipe text and compares them with values worked out by hand. Solids are
 * checked by their signed volume and by how well their normals agree with their faces; the other
 * tests look at single vertices, bones, offsets or error messages. Tests that pick a vertex by
 * number depend on the order in which the shapes lay out their rows.
 */
#include "engine/render/MeshRecipe.h"

#include "driver/Testing.h"

namespace calm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Mesh build(const std::string& recipe) { return buildMesh(Json::parse(recipe)); }

/// Positive when the faces point outwards. It is measured from far off, so that any hole or fold spoils it.
double volumeOf(const Mesh& mesh) {
  // Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
  // surface the shift of (31, 17, 23) cancels out; across a hole it leaves a large remainder.
  double volume = 0;
  for (const auto& part : mesh.parts) {
    for (std::size_t i = 0; i < part.size(); i += 3) {
      const auto corner = [&](int k) { return glm::dvec3(mesh.positions[part[i + k]]) + glm::dvec3(31, 17, 23); };
      volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
  }
  return volume;
}

TEST(MeshRecipe, SolidsAreClosedAndFaceOutwards) {
  // The volumes come from geometry. The rounded box of size 2 is a core of 1, six slabs of 0.5,
  // twelve quarter cylinders worth 0.75 pi and eight corners that make a ball of pi / 6. The
  // lathed cup is a cylinder of 8 pi less a hollow of pi, and the L-shaped outline has an area of
  // 18 less two holes of 1, times a depth of 2.
  const std::pair<const char*, double> solids[] = {
      {R"({"shape": "box", "size": [1, 2, 3]})", 6},
      {R"({"shape": "box", "size": 2, "radius": 0.5, "detail": 3})", 1 + 3 + 0.75 * kPi + kPi / 6},
      {R"({"shape": "sphere", "radius": 1, "sides": 64, "scale": [-1, 2, 1]})", 8 * kPi / 3},
      {R"({"shape": "capsule", "radius": 1, "height": 4, "sides": 64})", 2 * kPi + 4 * kPi / 3},
      {R"({"shape": "cylinder", "radius": 1, "topRadius": 0, "height": 3, "sides": 64})", kPi},
      {R"({"shape": "torus", "radius": 2, "thickness": 0.5, "sides": 96})", kPi * kPi},
      {R"({"shape": "lathe", "sides": 64, "profile": [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]]})", 7 * kPi},
      {R"({"shape": "extrusion", "depth": 2, "outline": [[0, 0], [0, 5], [2, 5], [2, 2], [6, 2], [6, 0]],
           "holes": [[[0.5, 3], [1.5, 3], [1.5, 4], [0.5, 4]], [[3, 0.5], [4, 0.5], [4, 1.5], [3, 1.5]]]})",
       32},
      {R"({"shape": "extrusion", "depth": 2, "bevel": 0.2, "round": 0.1, "outline": [[0, 0], [4, 0], [4, 4], [0, 4]]})",
       31.7},
      {R"({"shape": "tube", "radius": 0.5, "sides": 48, "round": 2, "detail": 2, "path": [[0, 0, 0], [0, 5, 0], [0, 5, 5]]})",
       9.246 * kPi / 4 + kPi / 6},
      {R"({"shape": "group", "mirror": true, "pieces": [[{"shape": "box", "position": [2, 0, 0], "faceted": true,
           "repeat": {"count": 3, "position": [0, 2, 0]}}], null]})",
       6},
      {R"({"shape": "box", "inside": true})", -1},
  };
  for (const auto& [recipe, volume] : solids) {
    SCOPED_TRACE(recipe);
    const Mesh mesh = build(recipe);
    // The tolerance allows for flat sides: a ring of 64 has about 0.16 % less area than its
    // circle. std::abs keeps it positive for the box that is turned inside out.
    EXPECT_NEAR(volumeOf(mesh), volume, std::abs(volume) * 0.01);
    Mesh byFaces = mesh;
    byFaces.computeNormals();
    float leastAgreement = 1;
    for (std::uint32_t i : mesh.parts[0])
      leastAgreement = std::min(leastAgreement, glm::dot(mesh.normals[i], byFaces.normals[i]));
    // No stored normal may be more than about 45 degrees from the one that the faces give. Each of
    // these recipes puts all its triangles in part 0.
    EXPECT_GT(leastAgreement, 0.7f);
  }
}

TEST(MeshRecipe, HeightFieldInterpolatesItsRows) {
  const Mesh mesh = build(R"({"shape": "plane", "size": [4, 2], "cells": 2, "heights": [[0, 0], [2, 6]]})");
  // Two cells make three rows of three vertices, so number 4 is the middle: halfway between a row
  // at 0 and a row whose middle is 4. Number 8 is the last corner, with the last height.
  EXPECT_THAT(mesh.positions[4], IsNear(Vec3(0, 2, 0), 1e-5f));
  EXPECT_THAT(mesh.positions[8], IsNear(Vec3(2, 6, 1), 1e-5f));
  // The ground rises towards +z, so its normal leans back towards -z.
  EXPECT_LT(mesh.normals[4].z, -0.5f);
}

TEST(MeshRecipe, GroupsKeepColoursPartsAndBones) {
  const Mesh mesh = build(R"({"shape": "group", "bone": "arm", "position": [1, 0, 0], "rotation": 90, "pieces": [
      {"shape": "box", "color": "#ff0000"},
      {"shape": "box", "bone": "hand", "position": [2, 0, 0], "scale": 3, "part": 1}]})");
  ASSERT_EQ(mesh.parts.size(), 2u);
  const std::uint32_t onArm = mesh.parts[0][0], onHand = mesh.parts[1][0];
  EXPECT_EQ(mesh.colors[onArm], Color::rgb(0xff0000));
  // The group's bone takes only the first box, as the second has its own.
  EXPECT_EQ(mesh.boneNames[mesh.skin[onArm].bones[0]], "arm");
  const int hand = mesh.skin[onHand].bones[0];
  EXPECT_EQ(mesh.boneNames[hand], "hand");
  // The hand rests at (1, 2, 0), since the group turns (2, 0, 0) to (0, 2, 0) and then moves it by
  // 1 in x. A point one unit above it lies along the hand's own x. The scale of 3 leaves the bind
  // pose alone.
  EXPECT_THAT(transformPoint(mesh.bindPoses[hand], {1, 3, 0}), IsNear(Vec3(1, 0, 0), 1e-5f));
}

TEST(MeshRecipe, BlendShapesOneReachApartAddUpEvenly) {
  const Mesh mesh = build(R"({"shape": "lathe", "profile": [[1, 0], [1, 1]], "smooth": 8, "blendShapes": [
      {"name": "low", "reach": [0, 1, 0], "scale": [2, 1, 2]},
      {"name": "high", "center": [0, 1, 0], "reach": [0, 1, 0], "push": 1},
      {"name": "wide", "to": {"shape": "lathe", "profile": [[2, 0], [2, 1]], "smooth": 8}}]})");
  const auto& shapes = mesh.blendShapes;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Both shapes push a wall of radius 1 outwards by 1, faded by height. At y = 0.25 the shares
    // are 0.84 and 0.16, and everywhere they sum to the whole step from radius 1 to 2.
    ASSERT_THAT(shapes[0].positionOffsets[i] + shapes[1].positionOffsets[i],
                IsNear(shapes[2].positionOffsets[i], 1e-4f));
  }
  EXPECT_THAT(shapes[1].positionOffsets.front(), IsNear(Vec3(), 1e-6f));
  // Halfway up, the low shape makes the wall narrow towards the top, so its normals tip upwards.
  EXPECT_GT(shapes[0].normalOffsets[mesh.positions.size() / 2].y, 0.5f);
}

TEST(MeshRecipe, MistakesAreNamed) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"shape": "group", "pieces": [{"shape": "sphere", "size": 1}]})", "size"},
      {R"({"shape": "blob"})", "blob"},
      {R"({"shape": "box", "scale": [1, 0, 1]})", "zero"},
      {R"({"shape": "tube", "path": [[1, 1], [1, 1]]})", "too few"},
      {R"({"shape": "group", "pieces": [{"shape": "box"}, {"shape": "box", "bone": "a"}]})", "every piece"},
      {R"({"shape": "box", "blendShapes": [{"name": "ball", "to": {"shape": "sphere"}}]})", "vertices"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { build(mistake.first); }, ThrowsMessage<DataError>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace calm
