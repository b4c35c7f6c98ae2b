#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace calm {

/// What particles, lines and trails share. Each comes as two components, one for canvases and one for the world
/// (UiTrail, WorldTrail); code and links name the effect itself (`Ref<Trail>`) and work with either.
/// Lengths are in the object's own units, pixels on a canvas, and grow with its scale.
class Effect {
 public:
  virtual Ref<Object> object() const = 0;

  /// White when empty.
  Asset<Sprite> sprite;
  Blend blend = Blend::Normal;

  /// The engine calls this once a frame.
  virtual void advance() {}

 protected:
  /// The directions of the picture, in world space.
  struct View {
    Vec3 right = kRight, up = kUp, forward = kForward;
    /// Only for a perspective camera.
    std::optional<Vec3> eye;
  };
  /// World-space triangles.
  struct Shape {
    std::vector<PaintVertex> vertices;
    std::vector<std::uint16_t> indices;

    /// Corners in order around it.
    void quad(const std::array<PaintVertex, 4>& corners);
  };

  virtual ~Effect() = default;
  /// Hands its triangles to draw(), in as many shapes as it needs.
  virtual void paintShapes(Painter& painter, const View& view, Color tint) const = 0;
  virtual Bounds extent() const = 0;
  virtual void shown() {}
  virtual void hidden() {}

  void paintEffect(Painter& painter, Color tint) const;
  /// Draws the shape and empties it.
  static void draw(Painter& painter, const Sprite* picture, Shape& shape);
  /// The object's size in the world.
  float unit() const;
  void join(Component& owner);

  bool onCanvas_ = false;
};

template <class Kind>
class OnCanvas final : public Graphic, public Kind {
 public:
  OnCanvas() { this->onCanvas_ = true; }
  Ref<Object> object() const override { return Graphic::object(); }
  void paint(Painter& painter, Color tint) override { this->paintEffect(painter, tint); }

 protected:
  void onEnable() override {
    Graphic::onEnable();
    this->join(*this);
  }
  void onDisable() override {
    Graphic::onDisable();
    this->hidden();
  }
};

template <class Kind>
class InWorld final : public Renderer, public Tintable, public Kind {
 public:
  Color color;

  Ref<Object> object() const override { return Renderer::object(); }
  Bounds bounds() const override { return this->extent(); }
  void paint(Painter& painter) override { this->paintEffect(painter, color); }
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }

 protected:
  void onEnable() override {
    Renderer::onEnable();
    this->join(*this);
  }
  void onDisable() override {
    Renderer::onDisable();
    this->hidden();
  }
};

/// Declares Ui`Kind` and World`Kind` with the same fields.
#define CALM_EFFECT(Kind, ...)    \
  CALM_COMPONENT(Ui##Kind) {      \
    BASE(Graphic);                \
    FIELDS(sprite, blend);        \
    __VA_ARGS__;                  \
  }                               \
  CALM_COMPONENT(World##Kind) {   \
    BASE(Renderer);               \
    FIELDS(sprite, blend, color); \
    __VA_ARGS__;                  \
  }

}  // namespace calm
