#pragma once

#include "engine/render/TextureState.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/Textures.h"

namespace calm::gl {

/// Transforms triangles on the CPU and draws each run with one texture, blend and mask in a single call.
class BatchPainter final : public Painter {
 public:
  explicit BatchPainter(Textures& textures);

  /// `testsDepth` is for pictures with solid meshes in them.
  void begin(const View& view, bool testsDepth);
  /// The same, drawing only inside `within`.
  void begin(const View& view, bool testsDepth, PixelBox within);
  /// Puts back the transform and the blend, and ends masks that a renderer has left open.
  void nextTurn();
  /// Draws what is waiting. Between renderers' turns this leaves GL without scissor or stencil.
  void flush();
  /// Covers the picture's rows from `low` to `high` (fractions) behind everything that has depth.
  void fillRows(float low, float high, Color lowColor, Color highColor, std::optional<Binding> picture = {});

  const Camera* camera() const override { return view_.camera; }
  void setTransform(const Mat4& toWorld) override { toClip_ = view_.worldToClip * toWorld; }
  void setBlend(Blend blend) override { blend_ = blend; }
  void triangles(const Texture* texture, std::span<const PaintVertex> vertices,
                 std::span<const std::uint16_t> indices) override;
  void text(std::string_view text, const TextStyle& style, Rect box, Color color) override;
  void pushMask(Rect area) override;
  void pushMask(const Action& paintShape) override;
  void popMask() override;

 private:
  struct Vertex {
    Vec4 clip;
    Vec2 uv;
    Vec4 color;
  };
  /// What the masks so far leave of the picture: a box, and in it the pixels with this stencil value.
  struct Clip {
    PixelBox box;
    int stencil = 0;
    bool operator==(const Clip&) const = default;
  };
  enum class Purpose { Paint, AddMask, RemoveMask };
  /// What the triangles of one call share.
  struct Run {
    Binding binding;
    std::optional<Blend> blend;
    Clip clip;
    Purpose purpose = Purpose::Paint;
    bool operator==(const Run&) const = default;
  };

  Vec4 project(Vec2 point) const { return toClip_[0] * point.x + toClip_[1] * point.y + toClip_[3]; }
  Vec2 toPixels(Vec4 clip) const { return (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(view_.pixels); }
  Vec4 blended(Color color) const;
  bool isUpright() const;
  std::optional<Blend> blendFor(Binding binding, std::span<const Vertex> vertices) const;
  PixelBox coveredBy(std::span<const Vertex> vertices) const;
  bool accept(std::span<const Vertex> vertices);
  void append(Binding binding, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
  void appendQuad(Binding binding, const std::array<Vec4, 4>& corners, Vec2 uvLow, Vec2 uvHigh, Vec4 color);
  void paintGlyphs(const TextLayout& layout, float size, float grow, Color color);
  std::array<Vec4, 4> cornersOf(Rect area) const;
  std::array<Vec4, 4> cornersOfPixels(Rect area, float depth) const;

  Textures& textures_;
  GlyphAtlas glyphs_;
  Program paintProgram_;
  /// Compiled when a turned or shaped mask is first drawn, which most pictures never need.
  std::optional<Program> maskProgram_;
  VertexArray layout_;
  Buffer vertexBuffer_, indexBuffer_;

  View view_;
  bool testsDepth_ = false;
  Mat4 toClip_;
  Blend blend_ = Blend::Normal;
  std::vector<Clip> clips_;
  Purpose purpose_ = Purpose::Paint;
  PixelBox maskShape_;

  Run run_;
  std::vector<Vertex> vertices_, scratch_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace calm::gl
