/*
 * Collects device events as they arrive and turns them into input that holds still for a whole
 * frame. The InputDevice functions queue touches and gather key changes, text and wheel turns; the
 * hook on Phase::Input moves these into the values that the Input functions return. The mouse's
 * left button is played as a finger, and arrow keys and X stand in for tilting, turning and
 * shaking. All of it shares one `state` without a lock, so the device calls and the frame must run
 * on the same thread.
 */
#include "engine/input/Input.h"

#include <array>
#include <map>
#include <set>
#include <utility>

#include "engine/host/Options.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

namespace calm {
namespace {

// Device numbers for the touches that the mouse makes.
constexpr std::int64_t kMouseFinger = INT64_MIN, kMirroredFinger = INT64_MIN + 1;

// At this speed a held arrow reaches its full tilt in 0.7 / 3.5 = 0.2 seconds.
constexpr float kKeyTiltG = 0.7f, kKeyTiltGPerSecond = 3.5f;
constexpr float kKeyTurnRadiansPerSecond = 1.5f;
constexpr float kShakeG = 3, kShakesPerSecond = 7, kKeyShakeSeconds = 0.5f;

struct FingerEvent {
  std::int64_t finger;
  TouchPhase phase;
  // Not filled in when a finger lifts; the touch then keeps its last position.
  Vec2 position;
};

/// Keys and mouse buttons. One that goes down and up between two frames is still seen pressed.
struct Switches {
  using Names = std::set<std::string, std::less<>>;
  // `held` changes at once, while `pressed` and `released` describe the current frame and the
  // coming sets gather for the next. A quick tap is thus pressed without being held.
  Names held, pressed, released, comingPressed, comingReleased;

  void set(std::string_view name, bool down) {
    // A repeated press or release changes nothing, so it never counts as a new one.
    if (down == held.contains(name)) return;
    (down ? comingPressed : comingReleased).emplace(name);
    down ? void(held.emplace(name)) : void(held.erase(std::string(name)));
  }
  void beginFrame() {
    pressed = std::exchange(comingPressed, {});
    released = std::exchange(comingReleased, {});
  }
};

struct State {
  std::vector<FingerEvent> queue;
  // Kept in order of id, which the insertion in apply() relies on.
  std::vector<Touch> touches;
  // Holds only fingers that are down. A lifted touch leaves this map at once but stays in
  // `touches` until the next frame.
  std::map<std::int64_t, int> touchOfFinger;
  bool multiTouch = true;

  Vec2 mouse, pointer, pointerDelta;
  bool mouseDown = false, mirrored = false, mouseInUse = false;
  float wheel = 0, comingWheel = 0;
  Switches switches;
  std::string typed, comingTyped;

  bool hasSensor = false;
  // At rest gravity is 1 g along negative z, as for a device lying on its back.
  Vec3 sensorG{0, 0, -1}, sensorTurn, acceleration{0, 0, -1}, turnRate;
  Vec2 keyTilt;
  float sensorHeading = 0, keyHeading = 0, shakeLeft = 0;
} state;

std::string buttonName(int button) { return "Mouse" + std::to_string(button); }

Touch* touchWithId(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

/// False when the event must wait for the next frame, so that the game sees every phase of every touch.
bool apply(const FingerEvent& event) {
  const auto known = state.touchOfFinger.find(event.finger);
  if (known == state.touchOfFinger.end()) {
    // Moves and lifts of a finger without a touch are dropped: it was turned away when it came
    // down, or it has already been lifted.
    if (event.phase != TouchPhase::Began) return true;
    // Waiting for lifted fingers to leave gives a quick second tap the same id as the first.
    if (std::ranges::any_of(state.touches, &Touch::lifted)) return false;
    // A finger too many is dropped for good, not kept waiting; it has to come down again to count.
    if (int(state.touches.size()) >= (state.multiTouch ? Input::kMaxTouches : 1)) return true;
    int id = 0;
    while (touchWithId(id)) ++id;
    // The id is the lowest one free, and with the touches in order it is also the index: beside
    // touches 0 and 2, a new finger becomes 1 and goes between them.
    state.touches.insert(state.touches.begin() + id, {id, TouchPhase::Began, event.position, {}});
    state.touchOfFinger[event.finger] = id;
    return true;
  }
  Touch& touch = *touchWithId(known->second);
  // A tap that begins and ends between two frames therefore shows Began in one frame and Ended in
  // the next.
  if (touch.phase == TouchPhase::Began) return false;
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
    touch.phase = event.phase;
    state.touchOfFinger.erase(known);
  } else if (event.position != touch.position) {
    touch.phase = TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 15 and back to 12 gives a delta of 5 - 3 = 2.
    touch.delta += event.position - std::exchange(touch.position, event.position);
  }
  return true;
}

void readTouches() {
  // Lifted touches have had their one frame. This must precede the queue, because apply() holds
  // back new fingers while a lifted touch remains.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};
  // Once one event of a finger waits, its later ones wait too, or a lift could overtake a move.
  // Other fingers go on.
  std::set<std::int64_t> waiting;
  for (const FingerEvent& event : std::exchange(state.queue, {})) {
    if (!waiting.contains(event.finger) && apply(event)) continue;
    waiting.insert(event.finger);
    state.queue.push_back(event);
  }
  const Touch* primary = touchWithId(0);
  const Vec2 pointer = primary ? primary->position : state.mouseInUse ? state.mouse : state.pointer;
  // The touch's own delta is zero in its first frame, so a finger landing far from the last
  // pointer does not look like a drag.
  state.pointerDelta = primary ? primary->delta : pointer - state.pointer;
  state.pointer = pointer;
}

void readMotion() {
  const float seconds = Time::unscaledDelta();
  // Each difference is -1, 0 or 1, and opposite arrows held together cancel out.
  const Vec2 arrows(Input::keyHeld("Right") - Input::keyHeld("Left"), Input::keyHeld("Up") - Input::keyHeld("Down"));
  state.keyTilt = moveTowards(Vec3(state.keyTilt, 0), Vec3(arrows * kKeyTiltG, 0), kKeyTiltGPerSecond * seconds);
  state.acceleration = state.sensorG;
  if (state.keyTilt != Vec2(0)) {
    // While any key tilt is left, it replaces the sensor. z completes a length of 1 g: a tilt of
    // 0.7 leaves -sqrt(1 - 0.49), about -0.71. The max keeps the root from a negative number.
    state.acceleration = {state.keyTilt, -std::sqrt(std::max(0.f, 1 - dot(state.keyTilt, state.keyTilt)))};
  }
  state.turnRate = state.sensorTurn - kForward * arrows.x * kKeyTurnRadiansPerSecond;
  state.keyHeading += arrows.x * kKeyTurnRadiansPerSecond * kToDegrees * seconds;

  // `pressed` is tested too, for a tap already over by this frame. The max keeps a longer shake
  // under way from being cut short.
  if (Input::keyHeld("X") || Input::keyPressed("X")) state.shakeLeft = std::max(state.shakeLeft, kKeyShakeSeconds);
  if (state.shakeLeft <= 0) return;
  state.shakeLeft -= seconds;
  // Seven turns a second; only the fraction of the current turn is kept, so the angle stays below
  // a full circle.
  const float angle = float(std::fmod(Time::unscaledNow() * kShakesPerSecond, 1)) * 2 * kPi;
  state.acceleration += Vec3(std::cos(angle), std::sin(angle), 0.4f * std::sin(2 * angle)) * kShakeG;
}

const FrameHook reading(Phase::Input, [] {
  // The switches come first because readMotion() asks for keys pressed in this frame.
  state.switches.beginFrame();
  state.wheel = std::exchange(state.comingWheel, 0);
  state.typed = std::exchange(state.comingTyped, {});
  readTouches();
  readMotion();
});

}  // namespace

namespace Input {

std::span<const Touch> touches() { return state.touches; }
bool multiTouch() { return state.multiTouch; }
void setMultiTouch(bool on) { state.multiTouch = on; }

bool pressed() { return touchWithId(0) && touchWithId(0)->phase == TouchPhase::Began; }
// In the frame of its lift a touch is still listed but counts as released, not held.
bool held() { return touchWithId(0) && !touchWithId(0)->lifted(); }
bool released() { return touchWithId(0) && touchWithId(0)->lifted(); }
Vec2 pointer() { return state.pointer; }
Vec2 pointerDelta() { return state.pointerDelta; }
bool mouseInUse() { return state.mouseInUse; }
// Button 0 is the touch with id 0, so a real finger answers for it as the left button does.
bool buttonPressed(int button) { return button == 0 ? pressed() : keyPressed(buttonName(button)); }
bool buttonHeld(int button) { return button == 0 ? held() : keyHeld(buttonName(button)); }
bool buttonReleased(int button) { return button == 0 ? released() : keyReleased(buttonName(button)); }
float wheel() { return state.wheel; }

bool keyPressed(std::string_view key) { return state.switches.pressed.contains(key); }
bool keyHeld(std::string_view key) { return state.switches.held.contains(key); }
bool keyReleased(std::string_view key) { return state.switches.released.contains(key); }
const std::string& typed() { return state.typed; }

Vec3 acceleration() { return state.acceleration; }
Vec3 turnRate() { return state.turnRate; }
float compassHeading() { return repeat(state.sensorHeading + state.keyHeading, 360); }
bool hasMotionSensor() { return state.hasSensor; }

}  // namespace Input

namespace InputDevice {

void fingerDown(std::int64_t finger, Vec2 position) {
  // The mouse's two finger numbers are the lowest there are, so this is true for them and false
  // for a real finger.
  state.mouseInUse = finger <= kMirroredFinger;
  state.queue.push_back({finger, TouchPhase::Began, position});
}

void fingerMove(std::int64_t finger, Vec2 position) { state.queue.push_back({finger, TouchPhase::Moved, position}); }

void fingerUp(std::int64_t finger, bool canceled) {
  state.queue.push_back({finger, canceled ? TouchPhase::Canceled : TouchPhase::Ended, {}});
}

void mouseButton(int button, bool down) {
  if (button != 0) return state.switches.set(buttonName(button), down);
  // After releaseAll() the button already counts as up, so its real release, when it comes, is
  // ignored.
  if (std::exchange(state.mouseDown, down) == down) return;
  if (down) {
    fingerDown(kMouseFinger, state.mouse);
    // Decided at the press and kept until the release, so that letting go of Ctrl during a drag
    // does not leave the second finger down.
    state.mirrored = state.switches.held.contains("Ctrl");
    // Mirrored through the screen's centre: on 1080 by 1920, a mouse at (300, 500) puts the second
    // finger at (780, 1420).
    if (state.mirrored) fingerDown(kMirroredFinger, Screen::size() - state.mouse);
  } else {
    fingerUp(kMouseFinger);
    if (state.mirrored) fingerUp(kMirroredFinger);
  }
}

void mouseMove(Vec2 position) {
  state.mouse = position;
  state.mouseInUse = true;
  if (!state.mouseDown) return;
  fingerMove(kMouseFinger, position);
  if (state.mirrored) fingerMove(kMirroredFinger, Screen::size() - position);
}

// Turns add up until the next frame takes them.
void mouseWheel(float notches) { state.comingWheel += notches; }
void key(std::string_view name, bool down) { state.switches.set(name, down); }
void type(std::string_view text) { state.comingTyped += text; }
void accelerometer(Vec3 g) { state.sensorG = g; }
void gyroscope(Vec3 radiansPerSecond) { state.sensorTurn = radiansPerSecond; }
void compass(float degrees) { state.sensorHeading = degrees; }
void shake(float seconds) { state.shakeLeft = seconds; }
void setHasMotionSensor(bool present) { state.hasSensor = present; }

void releaseAll() {
  // Cleared before the cancels are queued. A finger whose start was still waiting vanishes without
  // the game having seen it.
  state.queue.clear();
  state.mouseDown = false;
  for (const auto& entry : state.touchOfFinger) fingerUp(entry.first, true);
  // Goes through a copy, because set() erases from `held` itself.
  for (const std::string& name : Switches::Names(state.switches.held)) state.switches.set(name, false);
}

}  // namespace InputDevice
}  // namespace calm
