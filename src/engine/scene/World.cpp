/*
 * Carries objects and components through their lives and calls their callbacks each frame. A
 * change of activity first sets the flags of a whole subtree and then refreshes each component,
 * which may wake, enable or disable it and enter it in the lists that the frame passes walk.
 * Destroying tells the components, ends their lives and parks the memory until freeDestroyed.
 * Since a callback may enable, destroy or start anything, lists hold checked handles and are
 * walked by index or as copies, and are thinned out only at the end of the frame.
 */
#include "engine/scene/World.h"

#include <bit>

namespace calm {
namespace {

struct Doomed {
  Ref<Living> target;
  double time;
};

std::vector<Ref<Component>> running, starting;
/// Of the running components, in the same order, those that may have each of the frame's callbacks, by the bit that
/// marks a component as lacking it: one that has shown its class to leave it empty goes from the list at the end of
/// the frame.
std::array<std::vector<Ref<Component>>, 3> callers;
// Each callback's mark is a single bit, and its position is the index: 1, 2 and 4 give the lists
// 0, 1 and 2.
std::vector<Ref<Component>>& callersOf(std::uint8_t lacking) { return callers[std::countr_zero(lacking)]; }
bool callersChanged = false;
/// Whether a component has stopped running since the lists were last cleared of those that did.
bool someStopped = false;
std::vector<Doomed> doomed;
// Dead objects and components wait here because one of their own callbacks may still be running.
std::vector<std::unique_ptr<Living>> destroyed;
int abandonedCallbacks = 0;

std::vector<void (*)()>& hooks(Phase phase) {
  // A static inside the function is made on first use, so hooks that other files register during
  // static initialisation find it ready.
  static std::array<std::vector<void (*)()>, int(Phase::Shutdown) + 1> all;
  return all[int(phase)];
}

// Takes an item out of its owning list. The item must be in that list, as the search result is
// used without a test.
template <class T>
std::unique_ptr<T> extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  auto owned = std::move(*place);
  list.erase(place);
  return owned;
}

}  // namespace

FrameHook::FrameHook(Phase phase, void (*run)()) { hooks(phase).push_back(run); }

void reportError(const Component* where, std::string_view during, const std::exception& error) {
  ++abandonedCallbacks;
  const ComponentType* type = where ? ComponentType::of(typeid(*where)) : nullptr;
  // The owner is asked for its path only while the component is alive; otherwise the message goes
  // without one.
  const std::string path = where && where->alive() ? where->object()->path() : "";
  Log::error("abandoned {} {} {}: {}", path, type ? type->name : "", during, error.what());
}

int errorCount() { return abandonedCallbacks; }

std::vector<std::unique_ptr<Object>>& World::siblingsOf(const Object& object) {
  return object.parent_ ? object.parent_->children_ : topLevel;
}

std::unique_ptr<Object> World::detach(Object& object) {
  // The parent has to be cleared after this, because siblingsOf reads it to find the right list.
  auto owned = extract(siblingsOf(object), object);
  object.parent_ = nullptr;
  return owned;
}

Object& World::createAsleep(Object* parent) {
  std::unique_ptr<Object> object(new Object);
  object->parent_ = parent;
  object->layOut();
  return *siblingsOf(*object).emplace_back(std::move(object));
}

void World::attachAsleep(Object& object, std::unique_ptr<Component> component) {
  component->object_ = &object;
  object.components_.push_back(std::move(component));
}

void World::markActivity(Object& object, std::vector<Ref<Component>>& changed) {
  // A dying object counts as inactive, so destroying goes through the same steps as switching off.
  const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
  // If the flag stays as it is, nothing below can change through this object, and the descent ends
  // here.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  for (const auto& component : object.components_) {
    // Tasks end while the flags are being set, before any onDisable runs.
    if (!active) component->stopTasks();
    changed.emplace_back(component.get());
  }
  for (const auto& child : object.children_) markActivity(*child, changed);
}

void World::refreshActivity(Object& object) {
  // All flags first, so that a waking parent finds its children active although their turn is still to come.
  std::vector<Ref<Component>> changed;
  markActivity(object, changed);
  for (Ref<Component> component : changed) {
    if (component) refreshComponent(*component);
  }
}

// Brings one component in line with its flags: it wakes once, then is enabled or disabled only if
// its running state changes. The first onStart is left to runStarts.
void World::refreshComponent(Component& c) {
  if (!c.woken_ && !c.dying_ && c.object_->activeInHierarchy_) {
    c.woken_ = true;
    dispatch(&c, "wake", [&] { c.onWake(); });
  }
  // Worked out after onWake, which may have disabled or destroyed the component.
  const bool shouldRun = c.alive() && !c.dying_ && c.isActive();
  if (shouldRun == c.running_) return;
  // Set before the callbacks, so that a nested refresh from inside one finds the state settled and
  // returns.
  c.running_ = shouldRun;
  someStopped = someStopped || !shouldRun;
  if (!shouldRun) return dispatch(&c, "disable", [&] { c.onDisable(); });
  // A component that stops and runs again within a frame is still listed, and adding it twice
  // would call it twice.
  if (!std::exchange(c.listed_, true)) {
    running.emplace_back(&c);
    for (const std::uint8_t lacking : Component::kFrameCallbacks) {
      if (!(c.lacks_ & lacking)) callersOf(lacking).emplace_back(&c);
    }
  }
  if (!c.started_) starting.emplace_back(&c);
  dispatch(&c, "enable", [&] { c.onEnable(); });
}

void World::tellParentChanged(Object& object) {
  for (Ref<Component> c : object.getAllBelow<Component>(true)) {
    if (c) dispatch(c.get(), "reparenting", [&] { c->onParentChanged(); });
  }
}

// The delay counts in game time, so it stands still while the scale is 0.
void World::destroyLater(Ref<Living> target, float delay) { doomed.push_back({target, Time::now() + delay}); }

void World::tellDestroyed(Component& c) {
  // The flag lets each component through once, even if its own callbacks ask for its destruction
  // again.
  if (std::exchange(c.dying_, true)) return;
  c.stopTasks();
  // Now that it is dying, a running component gets onDisable here, ahead of onDestroy.
  refreshComponent(c);
  if (c.woken_) dispatch(&c, "destroy", [&] { c.onDestroy(); });
}

void World::destroy(Object& object) {
  if (!object.alive() || std::exchange(object.dying_, true)) return;
  refreshActivity(object);
  for (Ref<Component> component : object.getAllBelow<Component>(true)) {
    if (component) tellDestroyed(*component);
  }
  if (!object.alive()) return;  // a callback has destroyed an ancestor
  // Lives end only after every callback has run, so an onDestroy can still reach the other objects
  // of the subtree.
  for (Ref<Object> handle : object.subtree()) {
    Object& dying = *handle;
    for (const auto& component : dying.components_) component->endLife();
    dying.endLife();
  }
  destroyed.push_back(detach(object));
}

void World::destroy(Component& component) {
  if (!component.alive() || component.dying_) return;
  tellDestroyed(component);
  if (!component.alive()) return;
  component.endLife();
  destroyed.push_back(extract(component.object_->components_, component));
}

void World::runPhase(Phase phase) {
  for (auto* hook : hooks(phase)) dispatch(nullptr, "an engine system", hook);
}

void World::runStarts() {
  // By index: a start may enable more components, which start in the same pass.
  for (std::size_t i = 0; i < starting.size(); ++i) {
    Component* c = starting[i].get();
    // One that has stopped since is skipped and enters the list again when next enabled.
    // Duplicates do no harm, because started_ lets only the first through.
    if (c && c->running_ && !std::exchange(c->started_, true)) dispatch(c, "start", [&] { c->onStart(); });
  }
  starting.clear();
}

// Starts run first, so onStart comes before a component's first frame callback.
void World::runEach(void (Component::*callback)(), std::string_view name, std::uint8_t lacking) {
  runStarts();
  const std::vector<Ref<Component>>& list = callersOf(lacking);
  // Components enabled by a callback join the end of the list and have to wait for the next pass.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* c = list[i].get();
    if (!c || !c->running_ || !c->started_ || (c->lacks_ & lacking)) continue;
    dispatch(c, name, [&] { (c->*callback)(); });
    // A bit newly set by this call asks freeDestroyed to thin the lists.
    callersChanged = callersChanged || (c->lacks_ & lacking);
  }
}

void World::runPhysicsStep() { runEach(&Component::onPhysicsStep, "physics step", Component::kLacksPhysicsStep); }
void World::runUpdates() { runEach(&Component::onUpdate, "update", Component::kLacksUpdate); }
void World::runLateUpdates() { runEach(&Component::onLateUpdate, "late update", Component::kLacksLateUpdate); }

// Walks by index up to the current size, so requests without delay made by an onDisable or
// onDestroy are met in this same pass.
void World::runDestroys() {
  std::vector<Doomed> later;
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // A copy, because destroying may add to `doomed` and move its entries.
    const Doomed entry = doomed[i];
    if (!entry.target) continue;
    if (entry.time > Time::now() + Time::kSlack) {
      later.push_back(entry);
    } else if (Ref<Object> object = entry.target.as<Object>()) {
      destroy(*object);
    } else {
      destroy(*entry.target.as<Component>());
    }
  }
  doomed = std::move(later);
}

void World::freeDestroyed() {
  // A component leaves the lists only once it has stopped, and it stops before it goes.
  const bool stopped = std::exchange(someStopped, false);
  // The assignment inside the test also clears listed_ for those that leave, so that they can be
  // listed again later. The callers' lists are filtered after this because they go by that flag.
  if (stopped) std::erase_if(running, [](Ref<Component> c) { return !c || !(c->listed_ = c->running_); });
  if (std::exchange(callersChanged, false) || stopped) {
    for (const std::uint8_t lacking : Component::kFrameCallbacks) {
      std::erase_if(callersOf(lacking), [&](Ref<Component> c) { return !c || !c->listed_ || (c->lacks_ & lacking); });
    }
  }
  while (!destroyed.empty()) std::exchange(destroyed, {});
}

void World::tellPaused(bool paused) {
  for (Ref<Component> c : std::vector(running)) {
    if (c && c->running_) dispatch(c.get(), "pause", [&] { c->onPause(paused); });
  }
}

void World::quit() {
  for (Ref<Component> c : std::vector(running)) {
    if (c && c->running_) dispatch(c.get(), "quit", [&] { c->onQuit(); });
  }
  // Newest first, so that a game still finds the services it was built on.
  while (!topLevel.empty()) destroy(*topLevel.back());
  // Sweeps out the tasks of the destroyed components before the memory of their owners is freed.
  runTasks(Wait::When::EndOfFrame);
  freeDestroyed();
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking, only the flag is stored; the component is looked at when its object becomes
  // active.
  if (woken_) World::refreshComponent(*this);
}

void Component::destroyComponent(float delay) { World::destroyLater(this, delay); }
void Component::destroyComponentNow() { World::destroy(*this); }

}  // namespace calm
