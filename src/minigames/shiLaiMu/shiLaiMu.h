#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/MiniGame.h"

namespace calm {

/// A ball of slime to knead, and a strip of materials below it: a pick is confirmed in a dialog before it is put on.
class shiLaiMu : public MiniGame {
 public:
  std::vector<Asset<Material>> materialsOrigins;
  /// A copy of each of `materialsOrigins`, made at the start, so that the slime never changes a shared material.
  std::vector<Asset<Material>> materials;
  Ref<Object> tanChuang;
  /// Shows the dialog's choice, in the picture of its button.
  Ref<Image> tanChuangPreview;
  Ref<MeshRenderer> meshRenderer;
  Asset<Material> curMaterial;
  /// The slime takes touches; not while the dialog asks.
  bool canPlay = true;
  std::vector<Ref<Object>> cnObjs, enObjs;
  int curSelect = 0, lastSelect = 0;
  /// The strip's stop, from 1 to 5.
  int contentDangWei = 3;
  Ref<Object> lastHuan, curSelectHuan;

  /// A material's button, named "btnShiLaiMuSelect_" and its index.
  void Btn_Select(Ref<Object> go);
  void Btn_Sure();
  void Btn_Close();

 private:
  void onStart() override;
};

/// One of the strip's two arrows: a tap pages the strip by one stop, a long press slides it.
class shiLaiMu_IPoint : public Component, public PressHandler {
 public:
  bool isLeft = false, isLonngPress = false;
  Ref<Object> content;
  Ref<shiLaiMu> shiLaiMu_1;
  Ref<ScrollView> scrollRect;
  bool isTest = false, isPressing = false;

  /// The stop, from 1 to 5, that a position of the content counts as.
  static int GetCurrDangWei(float contentX);
  /// Where the content stands at a stop.
  static float StopX(int stop);

  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;

 private:
  void onPhysicsStep() override;
  void onUpdate() override;
};

/// Takes the pointer's presses on a material's button, and does nothing with them.
class shiLaiMu_IPoint_select : public Component, public PressHandler {};

/// Springy vertices: pushes dent the mesh, and every vertex is pulled back to where it rests.
class MeshDeformer : public Component {
 public:
  float springForce = 20, damping = 5;
  Asset<Mesh> deformingMesh;
  std::vector<Vec3> originalVertices, displacedVertices, vertexVelocities;
  float uniformScale = 1;

  /// A push at a point in the world, weakening with the square of the distance.
  void AddDeformingForce(Vec3 point, float force);
  void AddForceToVertex(int i, Vec3 point, float force);
  void UpdateVertex(int i);

 private:
  void onStart() override;
  void onUpdate() override;
};

/// Every finger on the slime pushes it where its ray meets it.
class MeshDeformerInput : public Component {
 public:
  float force = 10, forceOffset = 0.1f;
  Ref<MeshDeformer> deformer;
  Asset<Clip> audioClippo;
  Ref<shiLaiMu> shiLai_1;

 private:
  void onUpdate() override;
};

/// A sphere made from a subdivided cube, whose vertices lie evenly over it.
class CubeSphere : public Component {
 public:
  int gridSize = 16;
  float radius = 1;
  Asset<Mesh> mesh;
  std::vector<Vec3> vertices, normals;
  /// The vertices' whole-numbered places on the cube.
  std::vector<std::array<std::uint8_t, 4>> cubeUV;

  void Generate();

 private:
  void onWake() override { Generate(); }
  void SetVertex(int i, int x, int y, int z);
  void CreateColliders();
};

}  // namespace calm
