#pragma once

#include "engine/render/Light.h"
#include "engine/render/TextureState.h"
#include "engine/render/View.h"
#include "engine/render/gl/Gl.h"

namespace calm::gl {

/// The depth of the scene as the key light sees it.
class ShadowMap {
 public:
  /// What the map covers in one picture.
  struct Area {
    /// Around the casters whose shadows can fall into view; nothing when there are none.
    static std::optional<Area> around(std::span<const Bounds> casters, const View& view, const Light& light,
                                      Quat lightRotation);

    /// The part of the picture outside which no shadow falls on a flat thing with these bounds.
    PixelBox pixelsReached(const Bounds& receiver, const View& view) const;

    Mat4 worldToClip;
    /// The corner of the map that is used.
    Int2 texels;
    /// In world units.
    float texelSize;
  };

  static constexpr int kSide = 1024;

  ShadowMap();

  /// Clears the map and sends drawing there.
  void begin(const Area& area);
  void bind(int unit) const { bindTexture(unit, depth_, comparing_); }

 private:
  TextureName depth_;
  Sampler comparing_;
  Framebuffer framebuffer_;
};

}  // namespace calm::gl
