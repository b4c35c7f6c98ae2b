#pragma once

#include "engine/tween/Ease.h"

namespace calm {

/// Up to four numbers that change with time. Skeletons, clips and effects all write a track as one of:
///   5                                             a constant
///   [[0, 0], [0.3, 40, "OutBack"], [1, 0]]        keys of [time, value] in rising time, flat outside them
///   {wave: 20, around: 5, cycles: 2, phase: 0.25} a sine that fits `cycles` times into the animation's length
/// A key's third item says how it is reached: an ease, or "Step" to jump at its time. Without one the curve flows
/// smoothly through the keys, rests at the first, the last and every turning point, and never overshoots.
class Track {
 public:
  /// Turns one written value into numbers.
  using Reader = Vec4 (*)(const Json&);
  static Vec4 number(const Json& json);
  /// true is 1.
  static Vec4 flag(const Json& json);
  /// [x, y] or [x, y, z].
  static Vec4 offset(const Json& json);
  /// Euler angles, or one number for a turn about z.
  static Vec4 angles(const Json& json);
  /// One number, [x, y] or [x, y, z].
  static Vec4 factors(const Json& json);
  static Vec4 color(const Json& json);

  Track() = default;
  /// Null gives an empty track. `rest` is what a wave swings around unless it says otherwise.
  Track(const Json& json, Reader read, Vec4 rest = {});

  explicit operator bool() const { return !keys_.empty(); }
  /// The time of the last key.
  float end() const { return keys_.empty() ? 0 : keys_.back().time; }
  /// `length` is the animation's, which a wave divides. An empty track gives its rest value.
  Vec4 at(float time, float length = 1) const;
  /// The value of the last key reached.
  Vec4 heldAt(float time) const;
  Color colorAt(float time, float length = 1) const;

 private:
  enum class Way : std::uint8_t { Smooth, Eased, Step };
  struct Key {
    float time = 0;
    Vec4 value, slope;
    Way way = Way::Smooth;
    Ease ease = Ease::Linear;
  };

  void readKeys(const Json& json, Reader read);
  void readWave(const Json& json, Reader read);
  void findSlopes();

  std::vector<Key> keys_;
  Vec4 rest_, swing_;
  float cycles_ = 0, phase_ = 0;
};

/// A track of one number, as a field; 1 when it is absent.
struct NumberTrack {
  Track track{Json(), Track::number, Vec4(1)};

  float at(float time) const { return track.at(time).x; }
};

/// A track of colours, as a field; white when it is absent.
struct ColorTrack {
  Track track{Json(), Track::color, Vec4(1)};

  Color at(float time) const { return track.colorAt(time); }
};

template <>
struct Codec<NumberTrack> {
  static void read(NumberTrack& value, const Json& json, const Linker&) { value = {{json, Track::number, Vec4(1)}}; }
  static Json write(const NumberTrack& value) { return value.at(0); }
};

template <>
struct Codec<ColorTrack> {
  static void read(ColorTrack& value, const Json& json, const Linker&) { value = {{json, Track::color, Vec4(1)}}; }
  static Json write(const ColorTrack& value) { return Codec<Color>::write(value.at(0)); }
};

}  // namespace calm
