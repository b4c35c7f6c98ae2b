#pragma once

#include "engine/ui/Canvas.h"

namespace calm {

/// A strip of peel seen from above. It leaves its object along y, skin side up, and winds into a corkscrew.
class PeelRibbon : public Graphic {
 public:
  /// The strip runs up these pictures.
  Asset<Sprite> skin, flesh, shadow;
  /// Pixels.
  float length = 0, width = 104, coilRadius = 70;
  /// How far it moves along x for each pixel of its length.
  float drift = -0.42f;
  /// 1 to set off upwards and -1 downwards; between them it is turning over.
  float heading = 1;
  /// Degrees that it has risen already where it begins.
  float pitch = 20;
  /// Pixels above what its shadow falls on.
  float lift = 0;
  /// Its middle is at the object, and not its beginning.
  bool centred = false;

  void paint(Painter& painter, Color tint) override;

 private:
  /// A line across the strip.
  struct Rung {
    Vec3 middle;   // z is the height
    float along;   // 0 to 1
    float upness;  // 1 with the skin straight up, -1 with the flesh
  };

  std::vector<Rung> rungs() const;
  void paintSpan(Painter& painter, const Sprite& picture, std::array<Rung, 2> ends, float halfWidth,
                 std::array<Color, 2> tints) const;
};

}  // namespace calm
