#pragma once

#include "engine/anim/Track.h"
#include "engine/effects/Effect.h"
#include "engine/math/Random.h"

namespace calm {

/// A number drawn afresh each time. Templates write [low, high], or one number.
struct Range {
  float low = 0, high = 0;
};

template <>
struct Codec<Range> {
  static void read(Range& value, const Json& json, const Linker&) {
    const auto ends = decode<Vec2>(json);
    value = {ends.x, ends.y};
  }
  static Json write(Range value) { return Codec<Vec2>::write({value.low, value.high}); }
};

/// Throws out small pictures that face the camera. Templates write the members below in a UiParticles or a
/// WorldParticles; content/effects.libsonnet has ready ones. Hiding the object clears them.
class Particles : public Effect {
 public:
  struct Burst {
    float time = 0;
    int count = 0;
    CALM_RECORD(time, count);
  };

  // When. One run lasts `duration` seconds.
  bool playOnEnable = true;
  float duration = 1;
  bool loop = false;
  /// Particles a second, and for each unit that the object moves.
  float rate = 0, ratePerDistance = 0;
  /// Particles at the start of each run, and later in it.
  int burst = 0;
  std::vector<Burst> bursts;
  int maxCount = 1000;
  /// Destroys the object once a run is over and its last particle gone.
  bool destroyWhenDone = false;
  bool unscaledTime = false;

  // Where. A particle starts inside `box`, up to `radius` along its way, and flies at most `spread` degrees from
  // `direction`: 180 is every way.
  Vec3 box;
  float radius = 0;
  Vec3 direction = kUp;
  float spread = 180;
  /// Keeps to the object's xy plane, as on a canvas.
  bool flat = false;
  /// Particles move with the object, and are not left behind by it.
  bool local = false;

  // Each particle
  Range lifetime{1, 1}, speed{1, 1}, width{1, 1};
  /// Degrees, and degrees a second.
  Range angle, spin;
  /// Turns a second about its own x axis, like a falling scrap of paper.
  Range flutter;
  /// Above 0, the picture's top points the way it flies, and it is longer by this many seconds of flight.
  float stretch = 0;
  /// Acceleration along the world's axes, and the share of speed lost, per second.
  Vec3 gravity;
  float drag = 0;
  /// Each takes one of `sprites` (else `sprite`), and `startColor` times one of `colors`.
  std::vector<Asset<Sprite>> sprites;
  Color startColor;
  std::vector<Color> colors;
  /// Tracks from 0, birth, to 1.
  NumberTrack sizeOverLife, alphaOverLife;
  ColorTrack colorOverLife;

  /// Begins a run, unless one is going on; the same for the effects below this object.
  void play();
  /// Ends the run, here and below. Living particles fly on.
  void stop();
  /// Removes the living particles, here and below.
  void clear();
  void emit(int count);
  /// As if the object stood at a world point.
  void emitAt(Vec3 point, int count);

  bool emitting() const { return emitting_; }
  /// Emitting, or some particle is still alive.
  bool playing() const { return emitting_ || !particles_.empty(); }
  int count() const { return int(particles_.size()); }
  void advance() override;

 protected:
  void paintShapes(Painter& painter, const View& view, Color tint) const override;
  Bounds extent() const override;
  void shown() override;
  void hidden() override;

 private:
  /// In the object's space when `local`, else in the world's.
  struct Particle {
    Vec3 position, velocity;
    float unit, age, life, width, angle, spin, flutter;
    Color color;
    int sprite;
  };

  void begin();
  void emitFor(float seconds);
  void emitBursts(float from, float to);
  void move(float seconds);
  float pick(Range range) { return random_.range(range.low, range.high); }
  Vec3 pickHeading();
  Mat4 toWorld() const { return local ? object()->drawnMatrix() : Mat4(1); }
  void addQuad(Shape& shape, const Particle& particle, const Mat4& toWorld, const View& view, Color tint) const;
  const Sprite* picture(int index) const { return (index < int(sprites.size()) ? sprites[index] : sprite).get(); }

  std::vector<Particle> particles_;
  Random random_{0};
  bool seeded_ = false, emitting_ = false, used_ = false;
  float time_ = 0, owed_ = 0, around_ = 0;
  std::optional<Vec3> lastPosition_;
};

using UiParticles = OnCanvas<Particles>;
using WorldParticles = InWorld<Particles>;

}  // namespace calm
