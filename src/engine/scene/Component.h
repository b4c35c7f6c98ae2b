#pragma once

#include "engine/io/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

namespace calm {

/// Behaviour attached to an object. ComponentType.h shows how a component declares its fields and handlers.
class Component : public Living {
 public:
  Ref<Object> object() const { return object_; }
  /// Another component of the same object.
  template <class T>
  Ref<T> get() const {
    return object_->get<T>();
  }

  /// Every component has the field "enabled". A disabled one still wakes, but gets no other callback.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool isActive() const { return enabled_ && object_->activeInHierarchy(); }

  /// Removes this component, not its object, at the end of the frame.
  void destroyComponent(float delay = 0);
  void destroyComponentNow();

  /// Runs a task up to its first wait. It ends when the object is hidden, and does not start on a hidden one.
  RunningTask run(Task task);
  void stopTasks() { ++taskEpoch_; }

  /// Wraps a callback that is handed to someone who may outlive this component; it then does nothing.
  template <class Callback>
  auto whileAlive(Callback callback) const {
    return [life = life(), callback](auto&&... arguments) {
      if (life.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  /// Once, when the object first becomes active.
  virtual void onWake() {}
  virtual void onEnable() {}
  /// Once, before the first update.
  virtual void onStart() {}
  // The frame's callbacks. Where a component reaches one of these empty bodies, it is not called for it again: an
  // override that calls its base must not reach them.
  virtual void onPhysicsStep() { lacks_ |= kLacksPhysicsStep; }
  virtual void onUpdate() { lacks_ |= kLacksUpdate; }
  virtual void onLateUpdate() { lacks_ |= kLacksLateUpdate; }
  virtual void onDisable() {}
  /// Only for a component that has woken. Links into the dying subtree still hold.
  virtual void onDestroy() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}

  /// Fields and links are set and nothing of the new subtree has woken. Runs on inactive objects too, and in the
  /// bake: throw DataError here for a mistake in the template, and touch nothing outside the subtree.
  virtual void onLoaded() {}
  /// On a clone, before onLoaded, for state that is not in a declared field.
  virtual void onCopied(const Component& /*original*/) {}
  /// The object or one of its ancestors has a new parent.
  virtual void onParentChanged() {}

 private:
  friend class Object;
  friend struct World;
  friend struct Routine;

  enum : std::uint8_t { kLacksPhysicsStep = 1, kLacksUpdate = 2, kLacksLateUpdate = 4 };
  static constexpr std::array<std::uint8_t, 3> kFrameCallbacks{kLacksPhysicsStep, kLacksUpdate, kLacksLateUpdate};

  Object* object_ = nullptr;
  bool enabled_ = true, woken_ = false, running_ = false, started_ = false, listed_ = false, dying_ = false;
  /// The frame's callbacks that its class leaves empty, as far as they have been called.
  std::uint8_t lacks_ = 0;
  std::uint32_t taskEpoch_ = 0;
};

/// A component whose colour the colour and fade tweens can drive.
class Tintable {
 public:
  virtual Color tint() const = 0;
  virtual void setTint(Color color) = 0;

 protected:
  ~Tintable() = default;
};

template <class T>
Ref<T> Object::get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return {found, component->life()};
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::getAll() const {
  std::vector<Ref<T>> all;
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->life());
  }
  return all;
}

template <class T>
Ref<T> Object::getAbove() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (Ref<T> found = object->get<T>()) return found;
  }
  return {};
}

template <class T>
Ref<T> Object::getBelow(bool includeInactive) {
  for (Ref<Object> object : subtree(includeInactive)) {
    if (Ref<T> found = object->get<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::getAllBelow(bool includeInactive) {
  std::vector<Ref<T>> all;
  for (Ref<Object> object : subtree(includeInactive)) {
    for (Ref<T> found : object->getAll<T>()) all.push_back(found);
  }
  return all;
}

template <class T, class SetUp>
Ref<T> Object::add(SetUp setUp) {
  auto component = std::make_unique<T>();
  Ref<T> added = component.get();
  static_cast<Component&>(*component).object_ = this;
  setUp(*component);
  attach(std::move(component));
  return added;
}

}  // namespace calm
