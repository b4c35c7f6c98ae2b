#pragma once

#include <vector>

#include "engine/io/Json.h"
#include "engine/math/Math.h"

// The signal processing that sound recipes are made of.
namespace calm {

/// Frames of left and right.
using Signal = std::vector<Vec2>;

inline constexpr int kSampleRate = 44100;

/// Throws DataError for a negative or absurd time.
std::size_t framesIn(float seconds);
float fromDecibels(float decibels);
/// What a sound that falls by 60 dB in `decaySeconds` is multiplied by in each frame.
double decayPerFrame(float decaySeconds);

/// A value along a sound, from 0 to 1: a number, evenly spaced numbers, or [where, value] points.
class Contour {
 public:
  /// Frequencies and rates move by equal ratios rather than equal steps.
  enum class Scale { Linear, Ratio };
  Contour(const Json& json, Scale scale);

  float at(float fraction) const;
  float at(std::size_t index, std::size_t count) const { return at(count > 1 ? float(index) / (count - 1) : 0); }

 private:
  std::vector<Vec2> points_;
  Scale scale_;
};

enum class Pass { Band, Low, High };

void filter(Signal& signal, Pass pass, const Contour& frequency, float q = 0.707f);
void scale(Signal& signal, Vec2 gain);
/// Grows `signal` as needed.
void mixInto(Signal& signal, const Signal& added, std::size_t start, Vec2 gain);
void fadeEnds(Signal& signal, float inSeconds, float outSeconds);
Signal resample(const Signal& signal, float speed);
/// `amount` is the reverberation's level against the signal's.
void addRoom(Signal& signal, float amount, float decaySeconds);
/// Cuts off the end that lies more than 60 dB under the peak.
void trimSilence(Signal& signal);

float peakOf(const Signal& signal);
/// The root mean square of the loudest moment, with the bass discounted as the ear does.
float loudnessOf(Signal signal);

}  // namespace calm
