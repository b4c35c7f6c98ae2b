#pragma once

#include <cstddef>

#include "engine/render/TextureState.h"

namespace calm::gl {

/// What a picture of the scene would show: the view of every camera, the triangles, text and masks that each renderer
/// paints, where each mesh and its bones are, its materials and blend shapes, the light, the sky, the post effects,
/// and the version of every texture that any of them reads. Where the painted things lie in the picture is kept
/// apart, in pixels, so that motion too slow to see can wait; everything else must match to the bit.
class Signature {
 public:
  /// Takes the signature of the scene as the pipeline would draw it now into a screen of `pixels`, and tells whether
  /// it needs a new picture: the first does, and so does one whose post effect reads its own last result. Motion
  /// waits while nothing has moved a pixel from where the last picture drawn showed it, and is drawn once it stops.
  bool differs(Int2 pixels);
  /// The scene as last taken has been drawn.
  void drawn() { drawn_ = foreseen_ ? previous_ : Taken{}; }
  /// The next call of differs() answers true.
  void forget() { drawn_ = {}; }
  /// Farther than this, in the picture's pixels, a painted point shows that it has moved.
  static constexpr float kSeenMotion = 1;

  /// After differs() has answered true: the part of the screen's picture outside which the last one drawn still holds,
  /// when that can be told.
  const std::optional<PixelBox>& changedPart() const { return changedPart_; }
  /// What share of the picture the things that changed cover, each taken apart: 1 where that cannot be told.
  float changedShare() const { return changedShare_; }
  /// Whether the pipeline may then draw that part alone over the last picture: not where meshes are shown.
  bool drawsPartAlone() const { return drawsPartAlone_; }
  /// Whether only the overlay changed, in that part, over a scene with meshes that is as it was: the pipeline may
  /// then draw the overlay alone there, over the scene that it kept.
  bool drawsOverlayAlone() const { return drawsOverlayAlone_; }

  struct Taken {
    /// A run of points that one call painted.
    struct Call {
      std::uint32_t first, end;
      /// Whether the triangles' corners bound all that it paints, as a text's box or a mask's rectangle do not.
      bool bounds;
      bool operator==(const Call&) const = default;
    };

    /// All but where things are painted.
    std::vector<std::byte> exact;
    /// Where painted vertices, boxes and masks lie in the screen's picture, or in a camera's target.
    std::vector<Vec2> points;
    std::vector<Call> calls;
    /// Where the overlay's calls begin, after those of the cameras.
    std::size_t overlayCalls = 0;
    /// Whether all its points lie in the screen's picture and what changes there stays near them: not with post
    /// effects or render targets.
    bool bounded = true;
    /// Whether a part of the picture can be drawn alone: not with meshes.
    bool inParts = true;
    /// The painted textures that have not been sent to the GPU yet.
    std::vector<const Texture*> unsent;
    bool operator==(const Taken&) const = default;
  };

  /// After differs(): the painted textures that the picture will be the first to send.
  std::span<const Texture* const> unsent() const { return previous_.unsent; }

 private:
  std::optional<PixelBox> changed(Int2 pixels);

  /// The last taken is `previous_`; `now_` is only the room for the next.
  Taken now_, previous_, drawn_;
  bool foreseen_ = false;
  std::optional<PixelBox> changedPart_;
  bool drawsPartAlone_ = false, drawsOverlayAlone_ = false;
  /// Whether what changed lies only in the overlay.
  bool onlyOverlayChanged_ = false;
  float changedShare_ = 1;
};

}  // namespace calm::gl
