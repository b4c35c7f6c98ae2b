#pragma once

#include "engine/scene/Scene.h"

namespace calm {

/// The scene's inner workings, shared by the files of this folder and by Engine. Not for game code.
struct World {
  static inline std::vector<std::unique_ptr<Object>> topLevel;
  /// Counts the pictures drawn, so that a drawn pose lasts for one only.
  static inline std::uint32_t picture = 1;

  // Lifecycle
  static std::vector<std::unique_ptr<Object>>& siblingsOf(const Object& object);
  static std::unique_ptr<Object> detach(Object& object);
  /// A new object that stays asleep until refreshActivity.
  static Object& createAsleep(Object* parent);
  static void attachAsleep(Object& object, std::unique_ptr<Component> component);
  /// Brings a subtree's components in line with the active flags.
  static void refreshActivity(Object& object);
  static void refreshComponent(Component& component);
  static void tellParentChanged(Object& object);
  static void destroyLater(Ref<Living> target, float delay);
  static void destroy(Object& object);
  static void destroy(Component& component);

  // The frame
  static void runPhase(Phase phase);
  static void runStarts();
  static void runPhysicsStep();
  static void runUpdates();
  static void runLateUpdates();
  static void runTasks(Wait::When when);
  static void runDestroys();
  /// Frees what was destroyed; only while no callback is running.
  static void freeDestroyed();
  static void loadDueScenes();
  static void tellPaused(bool paused);
  static void quit();

  // Clocks
  static void startClock(bool simulated);
  static void advanceClock(float realSeconds);
  /// Enters the next physics step when one is due; otherwise leaves physics time and answers false.
  static bool beginPhysicsStep();

  // Building
  struct Builder;
  struct Cloner;
  static void spawnScene(const Template& scene);
  static void clearScene();

 private:
  static void runEach(void (Component::*callback)(), std::string_view name, std::uint8_t lacking);
  static void markActivity(Object& object, std::vector<Ref<Component>>& changed);
  static void tellDestroyed(Component& component);
};

}  // namespace calm
