/*
 * Steps the engine on a simulated clock and gives callers touches, gestures and queries on the
 * running game. Input calls only hand events to InputDevice, and time moves only in frames(), so
 * tap, stroke, key and shake mix the two. Queries walk the object tree from the scene's top level
 * without advancing it. State ties the engine to its data folder and remembers whether the first
 * scene has yet to load.
 */
#include "driver/Driver.h"

#include <fnmatch.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace calm {
namespace {

constexpr int kTapFrames = 3;
constexpr float kShakeSeconds = 0.5f;

// Rounds up, so that a wait lasts at least the time asked for, less a hundredth of a frame. That
// slack absorbs float error: a quotient of 30.001 gives 30 frames, while 30.5 gives 31.
int framesIn(float seconds) { return int(std::ceil(seconds / Time::kFrame - 0.01f)); }

/// A data folder for one run, made only when none was chosen.
class ScratchFolder {
 public:
  // Writes the new folder back into the caller's options. When a folder was named, path_ stays
  // empty and the destructor leaves that folder alone.
  explicit ScratchFolder(std::string& dataFolder) {
    if (!dataFolder.empty()) return;
    path_ = std::filesystem::temp_directory_path() / "calmbox-XXXXXX";
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary data folder");
    dataFolder = path_;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

void collectMatches(Object& object, const std::string& parentPath, const std::string& pattern,
                    std::vector<Ref<Object>>& matches) {
  const std::string path = parentPath + "/" + object.name;
  // With no flags, a star also matches slashes, so "*Home" finds an object at any depth.
  if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) matches.emplace_back(&object);
  for (const auto& child : object.ownChildren()) collectMatches(*child, path, pattern, matches);
}

}  // namespace

// The order of the members matters: scratch fills in options.dataFolder before the engine reads
// it, and at the end the engine is destroyed before the folder is deleted.
struct Driver::State {
  State(Options options, bool bootPending) : scratch(options.dataFolder), engine(options), bootPending(bootPending) {}

  ScratchFolder scratch;
  Engine engine;
  bool bootPending;
};

Driver::Driver(Options options, Boot boot) {
  options.simulated = true;
  if (options.window == Int2(0)) options.window = options.screen / 2;
  state_ = std::make_unique<State>(std::move(options), boot == Boot::Game);
}

// Defined here because unique_ptr can delete State only where the type is complete.
Driver::~Driver() = default;

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The flag is cleared before the load, so the first scene is loaded at most once.
    if (std::exchange(state_->bootPending, false)) Scene::loadFirst();
    state_->engine.advance();
  }
}

void Driver::wait(float seconds) { frames(framesIn(seconds)); }

// The condition is tested before the first frame and after each one. With a time of zero it is
// tested once and no frame runs.
bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = framesIn(seconds); !condition(); frames()) {
    if (left-- == 0) return false;
  }
  return true;
}

void Driver::setPaused(bool paused) { state_->engine.setPaused(paused); }

void Driver::down(int finger, Vec2 point) { InputDevice::fingerDown(finger, point); }
void Driver::move(int finger, Vec2 point) { InputDevice::fingerMove(finger, point); }
void Driver::up(int finger) { InputDevice::fingerUp(finger); }

void Driver::tap(Vec2 point) {
  down(0, point);
  frames(kTapFrames);
  up(0);
  frames();
}

// reached[i] is the length of the path up to point i, which keeps the speed even over unequal
// legs. For (0,0), (100,0), (100,300) it holds 0, 100, 400; in four steps the second is at 200, a
// third of the way along the second leg, at (100,100).
void Driver::stroke(const std::vector<Vec2>& points, float seconds) {
  std::vector<float> reached{0};
  for (std::size_t i = 1; i < points.size(); ++i)
    reached.push_back(reached.back() + distance(points[i - 1], points[i]));
  // An empty list throws here, before the finger goes down. A single point is pressed and lifted
  // without a move.
  down(0, points.at(0));
  frames();
  const int steps = std::max(1, framesIn(seconds));
  for (int step = 1, leg = 1; step <= steps && points.size() > 1; ++step) {
    const float along = reached.back() * float(step) / float(steps);
    while (leg + 1 < int(points.size()) && reached[leg] < along) ++leg;
    move(0, lerp(points[leg - 1], points[leg], inverseLerp(reached[leg - 1], reached[leg], along)));
    frames();
  }
  up(0);
  frames();
}

void Driver::key(const std::string& name) {
  for (const bool isDown : {true, false}) {
    InputDevice::key(name, isDown);
    frames();
  }
}

void Driver::tilt(Vec3 g) { InputDevice::accelerometer(g); }

void Driver::shake() {
  InputDevice::shake(kShakeSeconds);
  wait(kShakeSeconds);
}

std::vector<Ref<Object>> Driver::findAll(const std::string& pattern) {
  std::vector<Ref<Object>> matches;
  for (Ref<Object> top : Scene::topLevel()) collectMatches(*top, "", pattern, matches);
  return matches;
}

Ref<Object> Driver::find(const std::string& pattern) {
  for (Ref<Object> object : findAll(pattern)) {
    if (object->activeInHierarchy()) return object;
  }
  return {};
}

Vec2 Driver::pointOf(const std::string& pattern) {
  const Ref<Object> object = find(pattern);
  if (!object) throw std::runtime_error("no active object matches " + pattern);
  return pointOf(object);
}

Vec2 Driver::pointOf(Ref<Object> object) { return screenPointOf(object, {object->rect().center(), 0}); }

// The first matching object with such a component decides, inactive ones included. The name may be
// that of a base type, since isA is asked. A missing field throws instead of trying the next
// object.
Json Driver::field(const std::string& pattern, const std::string& componentName, const std::string& name) {
  for (Ref<Object> object : findAll(pattern)) {
    for (const auto& component : object->ownComponents()) {
      const ComponentType* type = ComponentType::of(typeid(*component));
      if (!type || !type->isA(componentName)) continue;
      if (const FieldInfo* info = type->field(name)) return info->type->write(info->address(*component));
      if (name == "enabled") return component->enabled();
      throw std::runtime_error(format("{} declares no field {}", componentName, name));
    }
  }
  throw std::runtime_error(format("no object with a {} matches {}", componentName, pattern));
}

namespace {

// The braces record the nesting, so A{B{}C{}} and A{B{C{}}} differ though they hold the same
// objects.
void describeTree(const Object& object, std::string& text) {
  Json fields = Json::array();
  for (const auto& component : object.ownComponents()) {
    const ComponentType* type = ComponentType::of(typeid(*component));
    if (!type) continue;
    Json values = Json::array({std::string(type->name), component->enabled()});
    for (const FieldInfo& field : type->fields) values.push(field.type->write(field.address(*component)));
    fields.push(std::move(values));
  }
  const Json node = Json::array({object.name, object.activeSelf(), Codec<Vec3>::write(object.localPosition()),
                                 Codec<Quat>::write(object.localRotation()), Codec<Vec3>::write(object.localScale()),
                                 Codec<Vec2>::write(object.size()), std::move(fields)});
  text += node.dump();
  text += '{';
  for (const std::unique_ptr<Object>& child : object.ownChildren()) describeTree(*child, text);
  text += '}';
}

}  // namespace

std::string Driver::hash() {
  std::string text;
  for (Ref<Object> top : Scene::topLevel()) describeTree(*top, text);
  // FNV-1a, which is the same on every machine.
  std::uint64_t digest = 14695981039346656037ull;
  // The cast gives bytes above 127 the same value whether char is signed or not.
  for (const char c : text) digest = (digest ^ std::uint8_t(c)) * 1099511628211ull;
  return format("{:016x}", digest);
}

Ref<Object> Driver::open(const std::string& path) {
  const Asset<Template> stored = Resources::load<Template>(path);
  if (!stored) throw std::runtime_error("there is no template " + path);
  for (const std::string& mistake : stored->mistakes()) throw std::runtime_error(mistake);
  // Cleared only after the template has passed its checks, so a failed open leaves the game still
  // due to boot.
  state_->bootPending = false;
  return instantiate(stored);
}

Bitmap Driver::picture() { return Graphics::capture(); }

void Driver::shot(const std::string& file) {
  if (!writeFile(file, picture().encodePng())) throw std::runtime_error("cannot write " + file);
}

}  // namespace calm
