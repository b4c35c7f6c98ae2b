#pragma once

#include "engine/render/MeshPose.h"
#include "engine/render/gl/MeshDeformer.h"
#include "engine/render/gl/MeshStore.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Textures.h"

namespace calm::gl {

/// Draws the meshes of one camera's picture: shadows first, then the solid ones, then the others in their turns.
class MeshPass {
 public:
  struct Item {
    const MeshRenderer* renderer;
    MeshPose pose;
    Bounds bounds;
    /// Of its middle.
    float depth;
    bool inView;
  };

  explicit MeshPass(Textures& textures);

  /// Takes the renderers that the camera may see, and draws their shadow map. Changes the bound buffer.
  void prepare(const View& view, std::span<const MeshRenderer* const> renderers);
  bool showsAnything() const { return std::ranges::any_of(items_, &Item::inView); }
  void drawSolids();
  /// The items in view that have a part which is not solid.
  std::vector<const Item*> seeThroughItems() const;
  void drawSeeThrough(const Item& item);
  /// Frees what has not been used since the last call.
  void trim();
  /// Frees all that it made for the meshes drawn so far, the programs with what the driver compiled of them among it.
  /// For when no mesh is left to draw: what is drawn later is made again.
  void forget();

 private:
  /// Parts that are drawn in one call.
  struct Batch {
    const MeshLevel* level;
    int part;
    const Material* material;
    std::vector<const Item*> items;
    /// Wholly, or all but its picture, grain and rim.
    bool perVertex = false, litAtVertices = false;
    /// The indices drawn: all of the part's, or those of its flat or its curved triangles.
    std::size_t first = 0, count = 0;
    /// Where the vertices of a skinned or shaped mesh are being worked out.
    const MeshDeformer::Job* deformed = nullptr;

    std::size_t triangles() const { return count / 3 * items.size(); }
  };
  struct Variant {
    std::unique_ptr<Program> program;
    /// The picture whose view and light it has been told.
    std::uint64_t picture = 0;
  };
  struct Lights {
    bool perVertex = false, atVertices = false;
  };
  /// Of a part's indices; by default all of them.
  struct Span {
    std::size_t first = 0, count = kWhole;
    static constexpr std::size_t kWhole = ~std::size_t(0);
  };
  class Batches;
  enum class Lighting { DepthOnly, Shadowed, Unshadowed };

  const Light& light() const { return light_ ? *light_ : defaultLight_; }
  /// Also places the shadow map.
  std::vector<Batch> shadowBatches();
  std::vector<Batch> solidBatches();
  void drawShadows(const std::vector<Batch>& batches);
  /// At its near end.
  float pixelsPerUnit(const Item& item) const;
  const MeshLevel& levelInView(const Item& item);
  Program& useVariant(unsigned features);
  void setScene(Program& program, bool depthOnly) const;
  void useMaterial(const Batch& batch, Lighting lighting);
  bool isFloor(const Batch& batch) const;
  void drawSolid(const Batch& batch);
  void handOver();
  /// Points the layout's attributes of each instance at the instance buffer.
  void describeInstances();
  void draw(const Batch& batch, GLenum culledSide);

  Textures& textures_;
  MeshStore store_;
  std::optional<ShadowMap> shadowMap_;
  Asset<Texture> grain_;
  std::map<unsigned, Variant> variants_;
  VertexArray layout_;
  Buffer instanceBuffer_, deformedBuffer_;
  std::vector<MeshPose::Vertex> deformed_;
  const Light defaultLight_;

  std::uint64_t picture_ = 0;
  std::size_t waitingTriangles_ = 0;
  View view_;
  Ref<Light> light_;
  Ref<Sky> foggySky_;
  Quat lightRotation_;
  std::optional<ShadowMap::Area> shadowArea_;
  /// Until the rasteriser has drawn the shadow map, once it is asked to.
  std::optional<Fence> shadowsDrawn_;
  std::vector<Item> items_;
  std::vector<Batch> solids_;
  /// Gone first, since its jobs read the items and the stored meshes.
  MeshDeformer deformer_;
};

}  // namespace calm::gl
