/*
 * Derives every draw from one 64-bit state that next() advances, so the number and order of
 * earlier draws decide what a later caller gets.
 */
#include "engine/math/Random.h"

namespace calm {

std::uint64_t Random::next() {
  // SplitMix64.
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// Keeps 24 bits, as many as a float holds exactly, so the greatest result is (2^24 - 1) / 2^24 and
// no rounding lifts it to 1.
float Random::value() { return float(next() >> 40) / (1 << 24); }

float Random::range(float low, float high) { return low + (high - low) * value(); }

int Random::between(int low, int high) {
  if (high < low) std::swap(low, high);
  return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low + 1)));
}

int Random::below(int count) { return count > 0 ? between(0, count - 1) : 0; }

Vec2 Random::inCircle() {
  const float angle = range(0, 2 * kPi);
  // The square root spreads points evenly over the area: a quarter of them fall within half the
  // radius.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 Random::inSphere() {
  const float radius = std::cbrt(value());
  return direction() * radius;
}

Vec3 Random::direction() {
  const float z = range(-1, 1), angle = range(0, 2 * kPi);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Quat Random::rotation() {
  const Quat aim = rotationBetween(kForward, direction());
  return aim * rotationAround(kForward, range(0, 360));
}

Random& rng() {
  static Random generator(1);
  return generator;
}

}  // namespace calm
