#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

namespace calm {

/// Something a task can co_await. The task resumes at the first later look at which it is ready.
class Wait {
 public:
  enum class When { AfterUpdates, AfterPhysicsStep, EndOfFrame };

  Wait() = default;
  explicit Wait(std::function<bool()> ready, When when = When::AfterUpdates) : ready(std::move(ready)), when(when) {}

  std::function<bool()> ready;
  When when = When::AfterUpdates;
};

Wait nextFrame();
Wait nextPhysicsStep();
Wait endOfFrame();
Wait waitSeconds(float gameSeconds);
Wait waitRealSeconds(float seconds);
Wait waitUntil(std::function<bool()> condition);

/// The result type of a coroutine; Component::run starts it. It can co_await a Wait, another Task, or any
/// handle with `bool done() const` (a tween, a request, a running task).
/// Write tasks as member functions with parameters by value: a lambda's captures die at the first wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Task(Frame frame) : frame_(frame) {}
  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }
  Frame frame() const { return frame_; }

 private:
  Frame frame_;
};

struct Task::promise_type {
  Wait wait;
  std::unique_ptr<Task> inner;
  std::exception_ptr error;

  Task get_return_object() { return Task(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(Wait next) {
    wait = std::move(next);
    return {};
  }
  std::suspend_always await_transform(Task&& task) {
    inner = std::make_unique<Task>(std::move(task));
    return {};
  }
  template <class Handle>
  requires requires(const Handle& handle) { handle.done(); }
  std::suspend_always await_transform(const Handle& handle) {
    return await_transform(Wait([handle] { return handle.done(); }));
  }
};

struct Routine;

/// A started task. Stopping is safe at any time, from inside the task too.
class RunningTask {
 public:
  RunningTask() = default;
  explicit RunningTask(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

  bool done() const;
  void stop();

 private:
  std::weak_ptr<Routine> routine_;
};

}  // namespace calm
