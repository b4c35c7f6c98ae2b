#pragma once

#include <exception>
#include <string_view>

namespace calm {

class Component;

/// Where the engine's systems join the frame, in the order in which they run.
enum class Phase {
  Startup,  // once, before the first frame
  Input,
  Services,  // finished requests and other messages from outside
  // starts; then, for each physics step, the components' onPhysicsStep and:
  StepTweens,
  Solve,
  Contacts,
  Pointer,
  // the components' onUpdate
  Tweens,
  // tasks
  Animation,
  // the components' onLateUpdate
  Effects,  // particles and trails
  // destroys
  Layout,
  Sound,
  BeforeDraw,  // only in frames that are drawn
  Shutdown,    // once, after every object is gone
};

/// Joins a system to the frame: `const FrameHook hook(Phase::Solve, solve);` at file scope.
struct FrameHook {
  FrameHook(Phase phase, void (*run)());
};

/// Logs and counts a callback that an exception cut short.
void reportError(const Component* where, std::string_view during, const std::exception& error);
/// Callbacks abandoned so far. Tests fail on any.
int errorCount();

/// Runs game code so that an exception abandons that one callback and nothing more.
template <class Callback>
void dispatch(const Component* where, std::string_view during, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    reportError(where, during, error);
  }
}

}  // namespace calm
