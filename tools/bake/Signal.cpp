/*
 * Shapes and measures stereo sounds held as vectors of frames. Most operations change the signal
 * in place and may alter its length, while resample returns a new one. Durations in seconds go
 * through framesIn, which rejects those out of range, and a filter's moving frequency comes from a
 * Contour. Reverberation runs a mono mix through a network of delays, then sets its level by
 * comparing energies.
 */
#include "Signal.h"

#include <numbers>

#include "engine/io/Log.h"

namespace calm {
namespace {

constexpr float kLongestSeconds = 300;
// As an amplitude ratio this is -60 dB. Decay times and the trimming of tails both build on it.
constexpr float kSilence = 0.001f;

float energyOf(Vec2 frame) { return glm::dot(frame, frame) / 2; }
float levelOf(Vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

double energyOf(const Signal& signal) {
  double sum = 0;
  for (Vec2 frame : signal) sum += energyOf(frame);
  return sum;
}

// A ring buffer in which `out` gives the sample stored frames() calls of `in` ago. For each frame,
// `out` must come before `in`, which overwrites that sample.
class Delay {
 public:
  explicit Delay(std::size_t frames) : ring_(frames) {}
  float out() const { return ring_[at_]; }
  void in(float sample) {
    // Denormal numbers are slow, and a dying tail is full of them.
    ring_[at_] = std::abs(sample) < 1e-15f ? 0 : sample;
    if (++at_ == ring_.size()) at_ = 0;
  }
  std::size_t frames() const { return ring_.size(); }

 private:
  std::vector<float> ring_;
  std::size_t at_ = 0;
};

/// All-pass filters that smear each echo, feeding eight damped delays that all feed each other.
class Room {
 public:
  explicit Room(float decaySeconds) {
    const float size = std::clamp(decaySeconds, 0.3f, 1.6f);
    for (int frames : {601, 773, 941, 1129, 1327, 1543, 1777, 2003}) {
      // Setting the lowest bit makes each length odd: 601 frames at size 0.3 give 180, then 181.
      const Delay delay(std::size_t(frames * size) | 1);
      // A longer delay loses more per pass, so all walls fade at the same rate. For a decay of 1
      // s, 601 frames give 0.001^(601/44100), about 0.91.
      walls_.push_back({delay, float(std::pow(decayPerFrame(decaySeconds), delay.frames()))});
    }
  }

  Vec2 echo(float sample) {
    constexpr float kSmear = 0.62f, kBrightness = 0.6f;
    for (Delay& diffuser : diffusers_) {
      const float delayed = diffuser.out(), fed = sample + kSmear * delayed;
      diffuser.in(fed);
      sample = delayed - kSmear * fed;
    }
    Vec2 heard(0);
    float sum = 0;
    for (std::size_t i = 0; i < walls_.size(); ++i) {
      Wall& wall = walls_[i];
      // Moves 60% of the way to the new value, a low-pass filter that makes high frequencies die
      // away sooner.
      wall.damped += kBrightness * (wall.delay.out() * wall.gain - wall.damped);
      sum += wall.damped;
      // Even walls go left and odd ones right, with signs changing every two walls, so the two
      // sides differ.
      heard[i % 2] += i & 2 ? wall.damped : -wall.damped;
    }
    // Taking away twice the mean of all walls mixes them without changing their total energy, so
    // the echoes die out through gain and damping alone. It needs the full sum, hence a second
    // loop.
    for (Wall& wall : walls_) wall.delay.in(sample + wall.damped - sum * 2 / walls_.size());
    return heard;
  }

 private:
  struct Wall {
    Delay delay;
    float gain, damped = 0;
  };
  std::vector<Delay> diffusers_{Delay(53), Delay(131), Delay(211), Delay(337)};
  std::vector<Wall> walls_;
};

}  // namespace

std::size_t framesIn(float seconds) {
  // Written as a negation so that NaN is rejected too.
  if (!(seconds >= 0 && seconds <= kLongestSeconds)) {
    throw DataError(format("a time of {} s is not between 0 and {}", seconds, kLongestSeconds));
  }
  return std::lround(double(seconds) * kSampleRate);
}

float fromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

double decayPerFrame(float decaySeconds) {
  // At least one frame is assumed, so a decay of 0 s does not divide by zero.
  return std::pow(double(kSilence), 1.0 / std::max<std::size_t>(framesIn(decaySeconds), 1));
}

Contour::Contour(const Json& json, Scale scale) : scale_(scale) {
  const Json::Array items = json.isArray() ? json.items() : Json::Array{json};
  if (items.empty()) throw DataError("a curve needs a value");
  for (const Json& item : items) {
    // Three plain numbers land at 0, 0.5 and 1; a single one lands at 0.
    const float evenPlace = float(points_.size()) / std::max<std::size_t>(items.size() - 1, 1);
    Vec2 point =
        item.isArray() ? Vec2(item[std::size_t(0)].asFloat(), item[1].asFloat()) : Vec2(evenPlace, item.asFloat());
    if (scale == Scale::Ratio) {
      if (point.y <= 0) throw DataError("a frequency, rate or speed must be above 0");
      // Interpolating logarithms gives equal ratios: halfway between 100 and 400 lies 200. `at`
      // turns them back.
      point.y = std::log(point.y);
    }
    points_.push_back(point);
  }
}

// Expects points in rising order, and holds the first and last values beyond the ends. Of two
// points at the same place the later wins, which gives a jump without dividing by zero.
float Contour::at(float fraction) const {
  const auto after = std::ranges::find_if(points_, [&](Vec2 point) { return point.x > fraction; });
  float value = after == points_.end() ? points_.back().y : after->y;
  if (after != points_.begin() && after != points_.end()) {
    value = std::lerp(after[-1].y, after->y, (fraction - after[-1].x) / (after->x - after[-1].x));
  }
  return scale_ == Scale::Ratio ? std::exp(value) : value;
}

/// A state-variable filter, which stays stable while its frequency sweeps.
void filter(Signal& signal, Pass pass, const Contour& frequency, float q) {
  constexpr std::size_t kFramesPerTuning = 8;
  constexpr float kAgainstDenormals = 1e-18f;
  if (q <= 0) throw DataError("q must be above 0");
  const float damping = 1 / q;
  Vec2 bandState(0), lowState(0);
  float g = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kFramesPerTuning == 0) {
      // The tangent grows without bound towards half the sample rate, so the frequency stops at
      // 0.47 of the rate. Retuning every eighth frame saves most of the costly calls.
      g = std::tan(std::numbers::pi_v<float> * std::min(frequency.at(i, signal.size()) / kSampleRate, 0.47f));
    }
    const Vec2 high = (signal[i] + kAgainstDenormals - (g + damping) * bandState - lowState) / (1 + g * (g + damping));
    const Vec2 band = g * high + bandState, low = g * band + lowState;
    bandState = g * high + band;
    lowState = g * band + low;
    // Multiplying by the damping gives the band a gain of 1 at its centre, whatever q is.
    signal[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
  }
}

void scale(Signal& signal, Vec2 gain) {
  for (Vec2& frame : signal) frame *= gain;
}

void mixInto(Signal& signal, const Signal& added, std::size_t start, Vec2 gain) {
  signal.resize(std::max(signal.size(), start + added.size()));
  for (std::size_t i = 0; i < added.size(); ++i) signal[start + i] += added[i] * gain;
}

// Both fades start from the outermost frame, which becomes 0. The closing one covers at most half
// the sound.
void fadeEnds(Signal& signal, float inSeconds, float outSeconds) {
  auto fade = [](auto frame, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) *frame++ *= glm::smoothstep(0.f, 1.f, float(i) / count);
  };
  fade(signal.begin(), std::min(framesIn(inSeconds), signal.size()));
  fade(signal.rbegin(), std::min(framesIn(outSeconds), signal.size() / 2));
}

Signal resample(const Signal& signal, float speed) {
  if (speed == 1 || signal.empty()) return signal;
  // A speed of 2 halves the length. A speed so low that the result exceeds the longest time throws
  // here.
  Signal result(framesIn(float(signal.size()) / kSampleRate / speed));
  auto frame = [&](std::ptrdiff_t i) { return i >= 0 && i < std::ssize(signal) ? signal[i] : Vec2(0); };
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double place = double(i) * speed;
    const auto whole = std::ptrdiff_t(place);
    const float t = float(place - whole);
    const Vec2 a = frame(whole - 1), b = frame(whole), c = frame(whole + 1), d = frame(whole + 2);
    // A Catmull-Rom curve, which passes through b at t = 0 and c at t = 1, with a and d setting
    // the slopes.
    result[i] = b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  }
  return result;
}

void addRoom(Signal& signal, float amount, float decaySeconds) {
  // The sound is lengthened first, to give the echoes room to fade.
  signal.resize(signal.size() + framesIn(decaySeconds));
  Room room(decaySeconds);
  Signal echoes;
  for (Vec2 frame : signal) echoes.push_back(room.echo((frame.x + frame.y) / 2));
  // Silence has no echoes to scale and would divide by zero.
  if (const double energy = energyOf(echoes); energy > 0) {
    mixInto(signal, echoes, 0, Vec2(amount * std::sqrt(energyOf(signal) / energy)));
  }
}

void trimSilence(Signal& signal) {
  // A wholly silent signal has a threshold of 0 and is trimmed to nothing.
  const float threshold = peakOf(signal) * kSilence;
  while (!signal.empty() && levelOf(signal.back()) <= threshold) signal.pop_back();
}

float peakOf(const Signal& signal) {
  float peak = 0;
  for (Vec2 frame : signal) peak = std::max(peak, levelOf(frame));
  return peak;
}

float loudnessOf(Signal signal) {
  constexpr float kMomentSeconds = 0.15f, kBassHertz = 110;
  filter(signal, Pass::High, Contour(kBassHertz, Contour::Scale::Ratio), 0.5f);
  const std::size_t moment = framesIn(kMomentSeconds);
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Keeps a running sum over the last 6615 frames by adding the newest and taking off the one
    // that leaves.
    sum += energyOf(signal[i]) - (i >= moment ? energyOf(signal[i - moment]) : 0);
    loudest = std::max(loudest, sum);
  }
  // Dividing by the whole moment even for shorter sounds makes a brief click count as quieter than
  // a sustained tone of equal level.
  return float(std::sqrt(loudest / moment));
}

}  // namespace calm
