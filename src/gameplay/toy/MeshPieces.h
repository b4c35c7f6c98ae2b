#pragma once

#include "engine/render/MeshRenderer.h"

// Four pieces that build the mesh of their own object in code, in its local space, once when they wake. The first
// three build again when their public members are used. Templates attach them and set their fields.
namespace calm {

/// The points and faces of a box of whole cells, as a rounded cube and a ball made from a cube lay them out: the
/// rings of the four sides from the bottom up, then the inner points of the top and of the bottom.
struct CubeGrid {
  int x, y, z;

  int vertexCount() const;
  /// Calls `place(index, x, y, z)` for each point of the grid in order.
  void forEachPoint(const std::function<void(int, int, int, int)>& place) const;
  /// The faces across z, across x and across y, each an index list.
  std::array<std::vector<std::uint32_t>, 3> triangles() const;
};

/// A flat fan from a polygon's corners, centred on their mean. It adds its own renderer.
class PlaneFromPoly : public Component {
 public:
  Asset<Material> mat;
  /// The corners in order, at least three. Building flattens them onto z = 0.
  std::vector<Vec3> poly;
  /// The renderer that it adds, which holds the mesh as well.
  Ref<MeshRenderer> mf, rend;
  Asset<Mesh> mesh;

  /// Takes a copy of the corners and builds again. Only once the piece has woken.
  void AssegnaVertici(const std::vector<Vec3>& corners);

 private:
  void onLoaded() override;
  void onWake() override;
  void CreaMesh();
  void BuildUVs(Mesh& built) const;
};

/// A quad over a rectangle, with a rectangle of the texture and, with four of them, a colour at each corner.
class PlaneMeshObject : public Component {
 public:
  Rect region{-1, -1, 2, 2};
  Rect uv{0, 0, 1, 1};
  Vec3 scale{1};
  std::optional<std::vector<Color>> colors;

  /// The first corner's colour, or white without colours.
  Color color() const;
  /// Gives every corner the colour and builds again; nothing without colours or when it is already the colour.
  void setColor(Color value);

 private:
  void onLoaded() override;
  void onWake() override;
  void BuildMesh();
};

/// A disc, or a ring, shaded from its inner colour to its outer one.
class PlaneRoundSpotObject : public Component {
 public:
  /// Segments around.
  int divideCount = 36;
  /// At 0 or less it is a disc.
  float innerRadius = 0;
  float outerRadius = 1;
  Color innerColor{1, 1, 1, 1};
  Color outerColor{0, 0, 0, 1};

  Color color() const { return innerColor; }
  /// One colour throughout.
  void setColor(Color value);
  /// The colour at the inside, fading to clear at the outside.
  Color colorOuterBlur() const { return innerColor; }
  void setColorOuterBlur(Color value);

 private:
  void onLoaded() override;
  void onWake() override;
  void BuildMesh();
};

/// A box with rounded edges over a grid of cells, in three parts (the faces across z, across x and across y), with
/// colliders that follow its shape: three boxes and a capsule along each edge.
class RoundedCube : public Component {
 public:
  /// Cells along each axis: x and z at least 2, y at least 1.
  int xSize = 2, ySize = 2, zSize = 2;
  /// The edges' radius in cells, up to half the smallest size.
  int roundness = 0;
  Asset<Mesh> mesh;
  std::vector<Vec3> vertices, normals;
  /// Each vertex's grid coordinates, as bytes, which the mesh holds as its colours.
  std::vector<std::array<std::uint8_t, 4>> cubeUV;

 private:
  void onLoaded() override;
  void onWake() override;
  void Generate();
  void CreateVertices(Mesh& built);
  void SetVertex(int i, int x, int y, int z);
  void CreateColliders();
  void AddBoxCollider(Vec3 size);
  void AddCapsuleCollider(int direction, Vec3 center);
};

}  // namespace calm
