#pragma once

#include <mutex>

#include "engine/scene/Scene.h"

namespace calm {

/// The name under which a component class is declared.
template <class T>
std::string componentName() {
  const ComponentType* type = ComponentType::of(typeid(T));
  return type ? std::string(type->name) : typeid(T).name();
}

/// Finds the scene's one T, or makes one that lasts for the whole run.
template <class T>
class Singleton {
 public:
  static Ref<T> Instance() {
    // Recursive, since a T that is being made may ask for the instance as it wakes.
    const std::lock_guard<std::recursive_mutex> guard(_lock);
    if (_instance) return _instance;
    const std::vector<Ref<T>> found = Scene::findAll<T>();
    if (found.size() > 1) {
      Log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
    }
    return _instance = found.empty() ? create() : found.front();
  }

 private:
  static Ref<T> create() {
    const Ref<Object> object = Object::create("(singleton) " + componentName<T>());
    object->keepAcrossScenes();
    Log::info("[Singleton] An instance of {} is needed in the scene, so '{}' was created and is kept across scenes.",
              componentName<T>(), object->name);
    return object->add<T>();
  }

  static inline Ref<T> _instance;
  static inline std::recursive_mutex _lock;
};

/// The base of a component T that must exist once: the first to wake is kept and later ones remove themselves.
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) instance = Scene::find<T>();
    if (!instance) {
      Log::warning("No instance of {}, a temporary one is created.", componentName<T>());
      instance = Object::create("Temp Instance of " + componentName<T>())->template add<T>();
      if (!instance) Log::error("Problem during the creation of {}", componentName<T>());
    }
    return instance;
  }

  bool IsValid() const { return Instance().get() == this; }
  void Idle() {}

 protected:
  /// Runs on the kept instance when it wakes.
  virtual void Init() {}

  void onWake() override {
    if (instance && instance.get() != this) {
      Log::error("Destory for SingletonComponent");
      destroyComponent();
      return;
    }
    instance = static_cast<T*>(this);
    Init();
  }
  void onQuit() override { instance = {}; }

 private:
  static inline Ref<T> instance;
};

}  // namespace calm
