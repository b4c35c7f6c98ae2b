/*
 * Keeps a queue of requested scenes and swaps them in when World::loadDueScenes runs: objects that
 * are not kept are destroyed, then the template is spawned. Requests come by name or by an index
 * into the scene order. A SceneLoad shares its state with the queue, so the caller can hold a load
 * back and follow it. The lookups walk World::topLevel afresh on each call.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

#include "engine/host/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"

namespace calm {

struct SceneLoad::State {
  Asset<Template> scene;
  std::int64_t dueFrame = 0;
  bool allowed = true, done = false;
};

namespace {

constexpr float kHeldProgress = 0.9f;

std::vector<std::shared_ptr<SceneLoad::State>> loads;
std::string currentScene;

/// Set from other files' static initialisers, so made at its first use.
std::function<void(Scene::StartFailure)>& startFailure() {
  static std::function<void(Scene::StartFailure)> handler;
  return handler;
}

void failToStart(Scene::StartFailure why) {
  if (startFailure()) return startFailure()(why);
  Engine::quit(1);
}

std::vector<std::string>& builtInOrder() {
  static std::vector<std::string> names;
  return names;
}

/// The order as the resource gives it, or the built-in one, with a word in the log once.
std::vector<std::string> sceneOrder() {
  const std::optional<Json> order = Json::tryParse(Resources::text("scenes/order").value_or(""));
  std::vector<std::string> names;
  if (order && order->isArray()) {
    // An entry that is not text becomes an empty name, which rejects the whole list below;
    // skipping it would shift the indices after it.
    for (const Json& name : order->items()) names.push_back(name.isText() ? name.asText() : "");
  }
  if (!names.empty() && std::ranges::none_of(names, &std::string::empty)) return names;
  static bool told = false;
  if (!std::exchange(told, true)) Log::error("The list of scenes is damaged, so the built-in one is used");
  return builtInOrder();
}

std::string sceneAt(int index) {
  const std::vector<std::string> order = sceneOrder();
  // An index outside the order turns into its digits: 7 with three scenes asks for "scenes/7".
  return index >= 0 && index < std::ssize(order) ? order[index] : std::to_string(index);
}

SceneLoad request(const std::string& name, std::int64_t dueFrame) {
  auto load =
      std::make_shared<SceneLoad::State>(SceneLoad::State{Resources::load<Template>("scenes/" + name), dueFrame});
  // A template that did not load counts as done and is not queued, so the current scene stays.
  load->done = !load->scene;
  if (load->scene) loads.push_back(load);
  return SceneLoad(load);
}

}  // namespace

void SceneLoad::allowActivation(bool allowed) {
  if (state_) state_->allowed = allowed;
}

// done() also covers an empty SceneLoad, so state_ is not null further on.
float SceneLoad::progress() const { return done() ? 1 : Time::frame() >= state_->dueFrame ? kHeldProgress : 0; }
bool SceneLoad::done() const { return !state_ || state_->done; }

void World::clearScene() {
  const auto objects = Scene::topLevel();
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    // The handle is checked first because destroying one object may run code that destroys
    // another.
    if (*object && !(*object)->kept_) (*object)->destroyNow();
  }
}

void World::loadDueScenes() {
  // The queue is emptied first, so a load requested by code that runs during the swap lands in the
  // new queue and waits for the next call.
  for (const auto& load : std::exchange(loads, {})) {
    if (!load->allowed || load->dueFrame > Time::frame()) {
      loads.push_back(load);
      continue;
    }
    clearScene();
    // Set before spawning, so objects that wake with the scene already read its name.
    currentScene = load->scene->name();
    spawnScene(*std::exchange(load->scene, {}));
    load->done = true;
  }
}

namespace Scene {

void setBuiltInOrder(std::vector<std::string> names) { builtInOrder() = std::move(names); }
void whenStartFails(std::function<void(StartFailure)> handler) { startFailure() = std::move(handler); }

void load(const std::string& name) { request(name, 0); }

void loadFirst() {
  if (Store::folderTaken()) return failToStart(StartFailure::FolderTaken);
  const std::string name = sceneAt(0);
  // Done straight after the request means that the template did not load, since a queued load
  // waits for loadDueScenes.
  if (!request(name, 0).done()) return;
  Log::error("The first scene, \"{}\", cannot be loaded, so there is nothing to show", name);
  failToStart(StartFailure::FilesDamaged);
}

void load(int index) { load(sceneAt(index)); }
// Asked for in frame 10, it is due from frame 11 and its progress reads 0 until then.
SceneLoad loadInBackground(const std::string& name) { return request(name, Time::frame() + 1); }
SceneLoad loadInBackground(int index) { return loadInBackground(sceneAt(index)); }
const std::string& name() { return currentScene; }

std::vector<Ref<Object>> topLevel() {
  std::vector<Ref<Object>> all;
  for (const auto& object : World::topLevel) all.emplace_back(object.get());
  return all;
}

std::vector<Ref<Object>> objects(bool includeInactive) {
  std::vector<Ref<Object>> all;
  for (const auto& top : World::topLevel) std::ranges::copy(top->subtree(includeInactive), std::back_inserter(all));
  return all;
}

int objectCount() { return int(objects(true).size()); }

Ref<Object> find(std::string_view path) {
  const bool fromTop = path.starts_with('/');
  path.remove_prefix(fromTop);
  const std::size_t slash = path.find('/');
  // "/menu/play" looks for "menu" at the top level and for "play" below it; "menu/play" starts
  // from any active "menu". A candidate without an active match is passed over, so a later one of
  // the same name can still answer.
  for (Ref<Object> object : fromTop ? topLevel() : objects()) {
    if (object->name != path.substr(0, slash)) continue;
    const Ref<Object> found = slash == path.npos ? object : object->find(path.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
  }
  return {};
}

std::vector<Ref<Object>> findAllTagged(std::string_view tag) {
  auto all = objects();
  std::erase_if(all, [&](Ref<Object> object) { return object->tag != tag; });
  return all;
}

Ref<Object> findTagged(std::string_view tag) {
  const auto all = findAllTagged(tag);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Scene
}  // namespace calm
