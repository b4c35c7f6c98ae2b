#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace calm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  /// The smallest number that was free when the finger came down.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Screen pixels from the bottom-left.
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. UI never swallows any of it.
namespace Input {

inline constexpr int kMaxTouches = 10;

/// By rising id. A lifted finger is listed in its last frame. The mouse makes a touch too.
std::span<const Touch> touches();
inline int touchCount() { return int(touches().size()); }
bool multiTouch();
/// While off, a finger that comes down beside another is ignored.
void setMultiTouch(bool on);

// The primary button is touch 0.
bool pressed();
bool held();
bool released();
/// Touch 0, or else where the mouse or the last touch was.
Vec2 pointer();
Vec2 pointerDelta();
/// The mouse moved more recently than a finger came down, so the pointer hovers between presses.
bool mouseInUse();
/// The mouse's other buttons: 1 right, 2 middle. 0 is the primary button.
bool buttonPressed(int button);
bool buttonHeld(int button);
bool buttonReleased(int button);
/// Notches turned in this frame, positive away from the player.
float wheel();

// Keys go by name: "A", "1", "Space", "Escape", "Left", "Return", "Backspace"...
bool keyPressed(std::string_view key);
bool keyHeld(std::string_view key);
bool keyReleased(std::string_view key);
/// UTF-8 typed in this frame.
const std::string& typed();

/// In g; lying flat it is (0, 0, -1). The arrow keys tilt it and X shakes it.
Vec3 acceleration();
/// Radians a second about the device's axes. The left and right arrow keys turn it about z.
Vec3 turnRate();
/// Degrees clockwise from north.
float compassHeading();
/// False where tilting and shaking come from the keyboard, so that a toy can say which keys do it.
bool hasMotionSensor();

}  // namespace Input

/// Where the window and the driver put input; the game sees it in the next frame.
namespace InputDevice {

/// `finger` is any number that the device keeps for the length of the touch.
void fingerDown(std::int64_t finger, Vec2 position);
void fingerMove(std::int64_t finger, Vec2 position);
void fingerUp(std::int64_t finger, bool canceled = false);
/// Button 0 makes a touch, and with Ctrl held a second one mirrored through the screen's centre.
void mouseButton(int button, bool down);
void mouseMove(Vec2 position);
void mouseWheel(float notches);
/// "Ctrl" stands for either control key.
void key(std::string_view name, bool down);
void type(std::string_view text);
void accelerometer(Vec3 g);
void gyroscope(Vec3 radiansPerSecond);
void compass(float degrees);
void shake(float seconds);
void setHasMotionSensor(bool present);
/// Cancels every touch and lets go of every key, as when the window loses the focus.
void releaseAll();

}  // namespace InputDevice
}  // namespace calm
