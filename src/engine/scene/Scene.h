#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace calm {

/// A stored tree of objects; docs/content.md describes the format.
class Template : public Resource {
 public:
  static std::shared_ptr<Template> load(const std::string& path);
  static std::shared_ptr<Template> fromJson(const Json& json);

  /// Builds the objects without waking them and lists every mistake as "/object/path: Component.field: what".
  std::vector<std::string> mistakes() const;

  Json root;
};

/// Where a new copy goes. It keeps the original's local pose unless a world position or rotation is given.
struct Placement {
  Ref<Object> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// The copy is named with "(Clone)" and, when it is active, wakes inside the call.
Ref<Object> instantiate(const Asset<Template>& stored, const Placement& placement = {});
/// Copies a subtree with the current values of its declared fields; links inside it point into the copy.
Ref<Object> instantiate(Ref<Object> original, const Placement& placement = {});

/// A scene that loads at the end of a later frame, once it is allowed to.
class SceneLoad {
 public:
  struct State;
  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void allowActivation(bool allowed);
  /// 0.9 while it is read and held back, 1 when it is up.
  float progress() const;
  bool done() const;

 private:
  std::shared_ptr<State> state_;
};

/// Scenes are the templates "scenes/<name>", whose root's children become the top-level objects. The resource
/// "scenes/order" lists their names by index. A scene that is missing is logged and the current one stays.
namespace Scene {

/// The names by index when "scenes/order" is missing or damaged. Set while the program starts.
void setBuiltInOrder(std::vector<std::string> names);
enum class StartFailure {
  /// The first scene cannot be loaded.
  FilesDamaged,
  /// Another copy of the game has the data folder.
  FolderTaken,
};
/// Tells the player why the run cannot start, and ends it. Set while the program starts; without it, such a run ends
/// at once with exit code 1.
void whenStartFails(std::function<void(StartFailure)> handler);
/// Loads scene 0 to start the run, unless the run cannot start.
void loadFirst();

/// Replaces, at the end of the frame, every object that is not kept across scenes.
void load(const std::string& name);
void load(int index);
SceneLoad loadInBackground(const std::string& name);
SceneLoad loadInBackground(int index);
const std::string& name();

std::vector<Ref<Object>> topLevel();
/// Every object, in tree order.
std::vector<Ref<Object>> objects(bool includeInactive = false);
int objectCount();

// These look at active objects only.

/// By name anywhere, by "name/child/..." from such an object, or by "/top/child/..." from the top level.
Ref<Object> find(std::string_view nameOrPath);
Ref<Object> findTagged(std::string_view tag);
std::vector<Ref<Object>> findAllTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> findAll() {
  std::vector<Ref<T>> all;
  for (Ref<Object> top : topLevel()) {
    for (Ref<T> found : top->getAllBelow<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> find() {
  for (Ref<Object> top : topLevel()) {
    if (Ref<T> found = top->getBelow<T>()) return found;
  }
  return {};
}

}  // namespace Scene
}  // namespace calm
