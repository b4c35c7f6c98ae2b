/*
 * Runs coroutines as tasks for components. Component::run wraps a Task in a Routine, resumes it at
 * once up to its first wait and hands back a weak handle; after that World::runTasks looks at the
 * shared list once per kind of moment and resumes what is ready. Stopping sets a flag or outdates
 * the epoch, and the coroutine frames stay in the list until the end-of-frame sweep, so a task can
 * stop itself while it is running.
 */
#include "engine/scene/Task.h"

#include "engine/scene/World.h"

namespace calm {

/// A started task, with the tasks it awaits chained inside it.
struct Routine {
  Ref<Component> owner;
  std::uint32_t epoch;
  Task task;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool ended = false;

  Routine(Component& component, Task started)
      : owner(&component), epoch(component.taskEpoch_), task(std::move(started)) {}

  bool live() const { return !ended && owner && owner->taskEpoch_ == epoch; }

  bool ready(Wait::When when) const {
    // A task that began its wait in this frame is passed over after the updates, so even an empty
    // wait or waitSeconds(0) lasts until the next frame.
    if (wait.when != when || (when == Wait::When::AfterUpdates && waitingSince == Time::frame())) return false;
    return !wait.ready || wait.ready();
  }

  /// Runs to the next wait. An error in an awaited task ends the whole chain.
  void resume() {
    while (live()) {
      Task::promise_type* outer = nullptr;
      Task::Frame frame = task.frame();
      // Walks down to the innermost awaited task, the one that can go on; `outer` ends as the
      // promise that awaits it, or null for the task itself.
      while (frame.promise().inner) {
        outer = &frame.promise();
        frame = outer->inner->frame();
      }
      frame.resume();
      Task::promise_type& promise = frame.promise();
      if (promise.error) std::rethrow_exception(promise.error);
      if (frame.done()) {
        ended |= !outer;
        // Dropping the finished inner task lets the next turn of the loop resume the one that
        // awaited it, without waiting for another frame.
        if (outer) outer->inner.reset();
      } else if (!promise.inner) {
        wait = std::move(promise.wait);
        waitingSince = Time::frame();
        return;
      }
    }
  }

  template <class Step>
  void guarded(Step step) {
    bool finished = false;
    dispatch(owner.get(), "a task", [&] {
      step();
      finished = true;
    });
    // A step cut short by an exception leaves `finished` false, which ends the task.
    ended |= !finished;
  }
};

namespace {

std::vector<std::shared_ptr<Routine>> routines;

}  // namespace

RunningTask Component::run(Task task) {
  if (!alive() || !object_->activeInHierarchy()) return {};
  // The local shared pointer keeps the routine in place when its first stretch starts other tasks
  // and the list reallocates.
  const auto routine = routines.emplace_back(std::make_shared<Routine>(*this, std::move(task)));
  routine->guarded([&] { routine->resume(); });
  return RunningTask(routine);
}

void World::runTasks(Wait::When when) {
  // The count is taken beforehand, so tasks started during this pass are first looked at in a
  // later one.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    Routine& routine = *routines[i];
    if (!routine.live()) continue;
    routine.guarded([&] {
      if (routine.ready(when)) routine.resume();
    });
  }
  if (when == Wait::When::EndOfFrame) std::erase_if(routines, [](const auto& routine) { return !routine->live(); });
}

bool RunningTask::done() const {
  const auto routine = routine_.lock();
  return !routine || !routine->live();
}

void RunningTask::stop() {
  if (const auto routine = routine_.lock()) routine->ended = true;
}

Wait nextFrame() { return {}; }
Wait nextPhysicsStep() { return Wait({}, Wait::When::AfterPhysicsStep); }
Wait endOfFrame() { return Wait({}, Wait::When::EndOfFrame); }
Wait waitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

Wait waitSeconds(float gameSeconds) {
  // Started at 2 s, a wait of 0.5 s is over at the first look with a clock of at least 2.49999 s.
  return Wait([end = Time::now() + gameSeconds - Time::kSlack] { return Time::now() >= end; });
}

Wait waitRealSeconds(float seconds) {
  return Wait([end = Time::unscaledNow() + seconds - Time::kSlack] { return Time::unscaledNow() >= end; });
}

}  // namespace calm
