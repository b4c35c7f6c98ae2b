#pragma once

#include <deque>

#include "engine/anim/Track.h"
#include "engine/effects/Effect.h"
#include "engine/math/Polyline.h"

namespace calm {

/// A band along a row of points that faces the camera. The sprite's x runs along it and its y across.
class Ribbon : public Effect {
 public:
  float width = 1;
  /// Tracks from 0 (a line's first point, a trail's newest) to 1. They multiply `width` and the component's colour.
  NumberTrack widthAlong, alphaAlong;
  ColorTrack colorAlong;
  bool roundCaps = true;
  /// Above 0, the sprite repeats at this length; otherwise it is stretched over the whole.
  float tileLength = 0;
  /// Lies in the object's xy plane in place of facing the camera.
  bool flat = false;

 protected:
  /// The rows of points, in world space.
  virtual std::vector<Polyline> strokes() const = 0;
  void paintShapes(Painter& painter, const View& view, Color tint) const override;
  Bounds extent() const override;

 private:
  struct Joint;

  /// What stands in for an empty `sprite`.
  const Sprite& plainBand(const Camera* camera, Vec3 place) const;
  std::vector<Joint> joints(const Polyline& points, const View& view, float fullWidth, Color tint) const;
  void addSpan(Shape& shape, const Joint& from, const Joint& to) const;
  static void addFan(Shape& shape, const Joint& joint, Vec3 start, float degrees);

  mutable Asset<Sprite> band_;
};

/// Templates write a UiLine or a WorldLine.
class Line : public Ribbon {
 public:
  Polyline points;
  /// Otherwise the points are in the object's space.
  bool worldSpace = false;
  bool closed = false;

 protected:
  std::vector<Polyline> strokes() const override;
};

/// Follows its object. Templates write a UiTrail or a WorldTrail. Hiding the object clears it.
class Trail : public Ribbon {
 public:
  /// How long a point stays; 0 is for ever.
  float seconds = 0.5f;
  /// The least distance between two points.
  float spacing = 0.1f;
  /// While off, the object leaves a gap.
  bool emitting = true;
  /// Destroys the object when the last of its trail has faded.
  bool destroyWhenDone = false;

  void clear();
  /// Starts emitting a new stroke from where the object is now, so that a jump later in this frame is drawn.
  void beginStroke();
  int pointCount() const { return int(marks_.size()); }
  void advance() override;

 protected:
  std::vector<Polyline> strokes() const override;
  void hidden() override { clear(); }

 private:
  struct Mark {
    Vec3 position;
    double time;
    bool startsStroke;
  };

  void fade();

  /// Oldest first.
  std::deque<Mark> marks_;
  bool penDown_ = false, hasDrawn_ = false;
};

using UiLine = OnCanvas<Line>;
using WorldLine = InWorld<Line>;
using UiTrail = OnCanvas<Trail>;
using WorldTrail = InWorld<Trail>;

}  // namespace calm
