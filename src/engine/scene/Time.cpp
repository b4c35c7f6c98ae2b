/*
 * Keeps the engine's clocks in one shared state. advanceClock moves game time and unscaled time on
 * once per frame, then beginPhysicsStep is called until it answers false, letting physics catch up
 * with game time in fixed steps. The functions in Time only read this state, apart from setScale.
 */
#include "engine/scene/Time.h"

#include <chrono>

#include "engine/scene/World.h"

namespace calm {
namespace {

/// The simulated wall clock starts at noon on 1 January 2026.
constexpr std::int64_t kSimulatedEpochMilliseconds = 1767268800000;
constexpr float kFastestScale = 100;

struct Clock {
  bool simulated = true, inStep = false;
  std::int64_t frame = 0, steps = 0;
  float scale = 1, delta = Time::kFrame, unscaledDelta = Time::kFrame;
  double now = 0, unscaledNow = 0, simulatedReal = 0;
  std::chrono::steady_clock::time_point started;

  // Multiplied from the count rather than summed, so rounding errors don't pile up over many
  // steps.
  double stepTime() const { return double(steps) * Time::kPhysicsStep; }
} state;

}  // namespace

void World::startClock(bool simulated) {
  state.simulated = simulated;
  state.started = std::chrono::steady_clock::now();
}

void World::advanceClock(float realSeconds) {
  // A frame of 0.25 s counts as 0.1 s here, or 0.2 s of game time at scale 2, while simulatedReal
  // takes the full 0.25 s.
  state.unscaledDelta = std::min(realSeconds, Time::kLongestFrame);
  state.delta = state.unscaledDelta * state.scale;
  // The first frame has its deltas set but leaves the clocks at 0.
  if (++state.frame == 1) return;
  state.now += state.delta;
  state.unscaledNow += state.unscaledDelta;
  state.simulatedReal += realSeconds;
}

bool World::beginPhysicsStep() {
  // A step is due once its end fits into game time: at 0.05 s, with steps of 0.02 s, two are taken
  // and the third, ending at 0.06 s, has to wait.
  state.inStep = state.stepTime() + Time::kPhysicsStep <= state.now + Time::kSlack;
  state.steps += state.inStep;
  return state.inStep;
}

namespace Time {

float delta() { return state.inStep ? kPhysicsStep : state.delta; }
float unscaledDelta() { return state.unscaledDelta; }
double now() { return state.now; }
double unscaledNow() { return state.unscaledNow; }
std::int64_t frame() { return state.frame; }
float scale() { return state.scale; }
// Negative values and NaN fail the comparison and become 0.
void setScale(float scale) { state.scale = scale > 0 ? std::min(scale, kFastestScale) : 0; }
// With two steps taken at 0.05 s this is 0.5. The clamp covers a step that the slack let in
// slightly early.
float stepFraction() { return clamp01(float(state.now - state.stepTime()) / kPhysicsStep); }

double real() {
  if (state.simulated) return state.simulatedReal;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.started).count();
}

std::int64_t wallMilliseconds() {
  using namespace std::chrono;
  if (state.simulated) return kSimulatedEpochMilliseconds + std::llround(state.simulatedReal * 1000);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Time
}  // namespace calm
