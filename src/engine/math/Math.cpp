/*
 * Implements colours, boxes, rays, curves, easing and rotations on top of glm. The functions keep
 * no state: smoothDamp's velocity belongs to the caller, who passes it back on each step. Angles
 * pass through `repeat` to be wrapped, and directions through `normalized`, whose zero result for
 * tiny vectors the rotation builders test for.
 */
#include "engine/math/Math.h"

#include <charconv>

namespace calm {
namespace {

constexpr float kShortest = 1e-6f;

template <class T>
T damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T pull = (velocity + omega * (from - to)) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  return to + (from - to + pull) * decay;
}

float toFullTurn(double radians) {
  const float degrees = repeat(float(radians * 180 / 3.141592653589793), 360);
  // Rounding noise just below zero must not read as 359.9999.
  return degrees > 359.9995f ? 0 : degrees;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 4 && hex.size() != 7 && hex.size() != 9)) return {};
  unsigned value = 0;
  // Parsing has to reach the end, so "#12g" is refused.
  if (std::from_chars(hex.begin() + 1, hex.end(), value, 16).ptr != hex.end()) return {};
  // One hex digit per channel, each divided by 15: "#f80" gives 1, 0.533 and 0.
  if (hex.size() == 4) return Color{float(value >> 8) / 15, float(value >> 4 & 15) / 15, float(value & 15) / 15};
  return hex.size() == 7 ? rgb(value) : rgb(value >> 8, float(value & 255) / 255);
}

// Treats the point as a box without size, so points on a face count as inside.
bool Bounds::contains(Vec3 point) const { return overlaps({point, point}); }

bool Bounds::overlaps(const Bounds& other) const {
  return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  const Vec3 middle = transformPoint(matrix, center()), half = size() * 0.5f;
  // Absolute values add up how far each turned axis reaches, which encloses all eight corners. A
  // box of half size 1 by 1, turned 45 degrees about z, reaches 1.414 in x and y.
  const Vec3 reach = abs(Vec3(matrix[0])) * half.x + abs(Vec3(matrix[1])) * half.y + abs(Vec3(matrix[2])) * half.z;
  return {middle - reach, middle + reach};
}

std::optional<Vec3> Ray::hitPlane(Vec3 pointOnPlane, Vec3 normal) const {
  const float approach = dot(direction, normal);
  if (std::abs(approach) < kShortest) return {};
  // From height 5 straight down to a plane at 0, -5 / -1 gives 5. A negative result lies behind
  // the origin.
  const float distance = dot(pointOnPlane - origin, normal) / approach;
  if (distance < 0) return {};
  return at(distance);
}

float Curve::at(float time) const {
  if (keys.empty()) return 0;
  // Written as a negation so that NaN ends here too, instead of reaching the search.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Needs keys sorted by time. The key found is strictly later than `time` and the one before it
  // is not, so `span` is above zero even when keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
  return u * u * ((1 + 2 * t) * a.value + t * span * a.slopeOut) +
         t * t * ((1 + 2 * u) * b.value - u * span * b.slopeIn);
}

Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Quat lerp(Quat a, Quat b, float t) { return normalize(glm::slerp(a, b, clamp01(t))); }

float repeat(float v, float length) {
  // -30 in 360 becomes 330. A tiny negative `v` can round up to `length` itself, which the next
  // line turns into 0.
  const float wrapped = v - std::floor(v / length) * length;
  return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

// With length 5, 7 comes back as 5 - |7 - 5| = 3.
float pingPong(float v, float length) { return length - std::abs(repeat(v, 2 * length) - length); }

float deltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; the other way, 340 becomes -20.
  const float turn = repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
  return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 normalized(Vec2 v) { return normalized(Vec3(v, 0)); }

Vec3 normalized(Vec3 v) {
  const float size = length(v);
  return size > kShortest ? v / size : Vec3(0);
}

Vec3 clampLength(Vec3 v, float maxLength) { return length(v) > maxLength ? normalized(v) * maxLength : v; }

// atan2 stays accurate near 0 and 180 degrees and needs no unit vectors. Adding 0 turns a negative
// zero positive; otherwise a zero vector could give 180.
float angleBetween(Vec3 a, Vec3 b) { return std::atan2(length(cross(a, b)), dot(a, b) + 0.f) * kToDegrees; }

float angleBetween(Quat a, Quat b) {
  const Quat turn = conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
  // result stays within 180.
  return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kToDegrees;
}

float signedAngle(Vec2 a, Vec2 b) { return signedAngle(Vec3(a, 0), Vec3(b, 0), kForward); }

float signedAngle(Vec3 a, Vec3 b, Vec3 axis) { return angleBetween(a, b) * (dot(axis, cross(a, b)) < 0 ? -1 : 1); }

bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat fromEuler(Vec3 degrees) {
  return rotationAround(kUp, degrees.y) * rotationAround(kRight, degrees.x) * rotationAround(kForward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
  const glm::dmat3 m = mat3_cast(normalize(glm::dquat(rotation)));
  // The matrix is indexed by column, then row. `cosine` is never negative, which is what confines
  // x to its two quarter turns.
  const double sine = -m[2][1], cosine = std::hypot(m[0][1], m[1][1]);
  // Straight up or down, y and z turn about the same line: all of the turn is given to y.
  if (cosine < 1e-4) return {sine > 0 ? 90 : 270, toFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
  return {toFullTurn(std::atan2(sine, cosine)), toFullTurn(std::atan2(m[2][0], m[2][2])),
          toFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Quat rotationAround(Vec3 axis, float degrees) {
  axis = normalized(axis);
  return axis == Vec3(0) || degrees == 0 ? Quat() : glm::angleAxis(degrees * kToRadians, axis);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  forward = normalized(forward);
  const Vec3 right = normalized(cross(up, forward));
  if (right == Vec3(0)) return rotationBetween(kForward, forward);
  // `up` is only a hint: the real up axis is rebuilt square to the other two.
  return normalize(quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
  from = normalized(from);
  to = normalized(to);
  Vec3 axis = cross(from, to);
  // Equal or opposite directions leave no axis, so one square to `from` is made, using an axis
  // that `from` is not close to.
  if (length(axis) <= kShortest) axis = cross(from, std::abs(from.x) < 0.9f ? kRight : kForward);
  return rotationAround(axis, angleBetween(from, to));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  // 30 of 90 degrees gives a third of the way. A zero angle never divides here unless `maxDegrees`
  // is negative.
  return angle <= maxDegrees ? to : lerp(from, to, maxDegrees / angle);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = mat3_cast(rotation);
  // Columns of the matrix: a point is scaled first, then turned, then moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace calm
