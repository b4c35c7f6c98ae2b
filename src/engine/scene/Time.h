#pragma once

#include <cstdint>

/// The only clocks game code may read: under the driver all of them are simulated.
namespace calm::Time {

inline constexpr float kFrame = 1.f / 60;
inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;
/// How far short of its length a wait may end, so that rounding never costs a whole frame.
inline constexpr double kSlack = 1e-5;

/// Game seconds since the last frame; kPhysicsStep inside a physics step.
float delta();
float unscaledDelta();
/// Game seconds since the first frame, in which it is 0.
double now();
double unscaledNow();
/// Seconds since start-up, long frames and pauses included.
double real();
/// Milliseconds since 1970.
std::int64_t wallMilliseconds();
/// 1 in the first frame.
std::int64_t frame();

/// 0 stops physics, scaled tweens and scaled waits, and nothing else.
float scale();
void setScale(float scale);
/// How far game time has run into the next physics step, 0 to 1.
float stepFraction();

}  // namespace calm::Time
