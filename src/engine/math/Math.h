#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>
#include <vector>

// Space is left-handed: x right, y up, +z away from the camera. Angles are degrees everywhere.
namespace calm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kToRadians = kPi / 180;
inline constexpr float kToDegrees = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Straight (not premultiplied) sRGB, unclamped. Templates write "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
  }
  static std::optional<Color> parse(std::string_view hex);
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool contains(Vec3 point) const;
  bool overlaps(const Bounds& other) const;
  void include(Vec3 point);
  Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  Vec3 at(float distance) const { return origin + direction * distance; }
  /// Where the ray meets a plane; nothing when it runs along it or away from it.
  std::optional<Vec3> hitPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

/// A keyframed curve with smooth (Hermite) spans, flat outside its keys.
/// Templates write [[time, value], ...] or [[time, value, slopeIn, slopeOut], ...].
struct Curve {
  struct Key {
    float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
  };
  std::vector<Key> keys;

  float at(float time) const;
};

inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Every lerp clamps t to [0, 1]; glm::mix does not.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
Color lerp(Color a, Color b, float t);
/// Along the shorter arc, at constant speed.
Quat lerp(Quat a, Quat b, float t);
inline float inverseLerp(float a, float b, float v) { return a == b ? 0 : clamp01((v - a) / (b - a)); }

/// `v` wrapped into [0, length).
float repeat(float v, float length);
float pingPong(float v, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach that takes about `smoothTime` seconds; `velocity` carries over between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Unit length, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec3 clampLength(Vec3 v, float maxLength);
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
/// Anticlockwise on screen from `a` to `b`, in [-180, 180].
float signedAngle(Vec2 a, Vec2 b);
float signedAngle(Vec3 a, Vec3 b, Vec3 axis);
bool isFinite(Vec3 v);

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360), with x folded into [0, 90] and [270, 360).
Vec3 toEuler(Quat rotation);
Quat rotationAround(Vec3 axis, float degrees);
/// Points +z along `forward`; the identity for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 transformPoint(const Mat4& m, Vec3 p) { return Vec3(m * Vec4(p, 1)); }

}  // namespace calm
