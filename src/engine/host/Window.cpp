/*
 * Opens an SDL window with an OpenGL ES 3 context, passes SDL's events to InputDevice, and plays
 * the engine at 60 frames a second. Each turn of run() sleeps until the next frame is due, handles
 * the waiting events, advances the engine by the frames owed and shows one picture. The event
 * handlers only set flags for closing and hiding, which the loop then acts on. show() sends the
 * picture to the window's own surface or through a ScreenPane laid over the screen's area.
 * Positions from the mouse and from fingers go through toScreen(), which uses the same area as the
 * drawing.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/host/ScreenPane.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

#ifdef __SANITIZE_ADDRESS__
/// The desktop's message bus, which SDL opens for the window, keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace calm {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// Whole nanoseconds, 16,666,666 of them, so that adding frames to the due time gathers no
// floating-point error.
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// Where drawing cannot keep up, this many frames of logic may pass for one picture.
constexpr int kMostFramesPerPicture = 4;
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestShare = 6;
constexpr int kHiddenWakeMilliseconds = 250;

/// SDL would otherwise fall back on a driver that shows nothing, and the game would run unseen.
bool chooseVideoDriver() {
  // A variable that is set but empty counts as not set.
  auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  if (isSet("SDL_VIDEODRIVER")) return true;
  // SDL tries the listed drivers in order, so X11 remains a second choice under Wayland.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  return isSet("WAYLAND_DISPLAY") || isSet("DISPLAY");
}

Int2 sizeToFitDisplay(Int2 screen) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen / 2;
  // A screen of 1080 by 1920 on a display with 1920 by 1000 usable has room for factors of 1.6 and
  // 0.46875. The smaller one wins and gives a window of 506 by 900. The 1 below keeps a small
  // screen from being enlarged.
  const Vec2 room = kShareOfDisplay * Vec2(usable.w, usable.h) / Vec2(screen);
  return glm::round(Vec2(screen) * std::min({room.x, room.y, 1.f}));
}

/// They close with SDL.
void openSensors() {
  // Sensors are optional: without them the game simply keeps the resting values.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
    if (SDL_SensorOpen(i) && type == SDL_SENSOR_ACCEL) InputDevice::setHasMotionSensor(true);
  }
}

void handleSensor(const SDL_SensorEvent& event) {
  const Vec3 reading(event.data[0], event.data[1], event.data[2]);
  if (SDL_SensorGetType(SDL_SensorFromInstanceID(event.which)) == SDL_SENSOR_ACCEL) {
    // SDL reports a device lying flat as about +9.8 on z, the push against gravity. Input counts
    // gravity itself, in g, so that reading becomes -1.
    InputDevice::accelerometer(reading / -SDL_STANDARD_GRAVITY);
  } else {
    // openSensors() opens just two kinds, so what is not an accelerometer is a gyroscope.
    InputDevice::gyroscope(reading);
  }
}

void handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const bool down = event.state == SDL_PRESSED;
  // Both keys share one name, so the modifier state decides: releasing one while the other is down
  // leaves "Ctrl" held.
  if (key == SDLK_LCTRL || key == SDLK_RCTRL) return InputDevice::key("Ctrl", event.keysym.mod & KMOD_CTRL);
  const char* name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDL_Keycode(SDLK_RETURN) : key);
  // Only deleting repeats while its key is held.
  if (event.repeat && key != SDLK_BACKSPACE) return;
  // InputDevice ignores a press of a key that it already holds, so a repeat is passed on as a
  // release and a new press.
  if (event.repeat) InputDevice::key(name, false);
  InputDevice::key(name, down);
}

void handleButton(const SDL_MouseButtonEvent& event) {
  // The place in this list is the game's number for the button: right is 1 and middle is 2,
  // whereas SDL numbers them the other way round. Other buttons are ignored.
  constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  const auto found = std::ranges::find(kButtons, event.button);
  if (found != kButtons.end()) InputDevice::mouseButton(int(found - kButtons.begin()), event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const Options& options, const std::string& title) : screen_(options.screen) {
  // SDL would otherwise make mouse events out of touches, and a single touch would reach the game
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front then also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Through EGL a missing driver is an error that SDL reports; through GLX, Xlib ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Comes before SDL_Init because it also chooses the driver that SDL_Init will open.
  requireDisplay();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");

  // These choose the window's pixel format as well as the context, so they must precede
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Int2 size = options.window.x > 0 ? options.window : sizeToFitDisplay(screen_);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // A window that failed to open leaves the context null too, so one test covers both.
  if (!context_) fail("OpenGL ES 3 is not available");

  // A screen of 1080 by 1920 allows shrinking to 180 by 320. A window asked for at less than that
  // keeps its own size as the limit.
  const Int2 smallest = glm::min(size, screen_ / kSmallestShare);
  SDL_SetWindowMinimumSize(window_, smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  // Graphics is told, and the pane destroyed, while the context and the display connection still
  // exist; SDL takes both down in the calls that follow.
  if (context_) Graphics::releasingContext();
  pane_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Called from the constructor, where throwing means that the destructor will not run, so SDL is
// closed here. The error text is read first, because SDL_Quit may clear it.
void Window::fail(const std::string& what) {
  const std::string line = format("{} ({})", what, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(line);
}

void Window::requireDisplay() {
  if (!chooseVideoDriver()) throw std::runtime_error("there is no display to open a window on");
}

Bitmap Window::iconPixels(const std::string& path) {
  const Asset<Sprite> sprite = Resources::load<Sprite>(path);
  return sprite ? sprite->copyPixels() : Bitmap();
}

void Window::setIcon(const Bitmap& icon) {
  if (icon.pixels.empty()) return;
  std::vector<Pixel> topDown;
  // Bitmap rows run from the bottom, SDL's from the top.
  for (int y = icon.height - 1; y >= 0; --y) {
    for (int x = 0; x < icon.width; ++x) topDown.push_back(icon.at(x, y));
  }
  // The surface borrows the memory of `topDown`, which therefore has to outlive it.
  // SDL_SetWindowIcon makes its own copy.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32, icon.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

int Window::run(Engine& engine, bool firstFrameAdvanced) {
  openSensors();
  // The clock paces the frames and the display only delays their showing, so any refresh rate plays alike.
  Clock::time_point due = Clock::now();
  if (firstFrameAdvanced) {
    show();
    // The frame just shown has used up its turn, so the next is due one frame later.
    due += kFrameTime;
  }
  while (!closed_ && !Engine::exitCode()) {
    std::this_thread::sleep_until(due);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (hidden_) {
      waitWhileHidden(engine);
      continue;
    }
    // Waking 40 ms late makes 2 whole frames missed and 1 due, so 3 are owed. The due time then
    // moves on by 50 ms, which always puts it past the time just read.
    const auto owed = 1 + (Clock::now() - due) / kFrameTime;
    due += owed * kFrameTime;
    if (owed > kMostFramesPerPicture) {
      // Far behind, the time is made up in one long step: 6 frames owed become a single advance of
      // 0.1 seconds.
      engine.advance(Seconds(owed * kFrameTime).count());
    } else {
      // The exit code is tested between frames, so that no further frame is played once the game
      // has ended.
      for (int frame = 0; frame < owed && !Engine::exitCode(); ++frame) engine.advance();
    }
    show();
  }
  return Engine::exitCode().value_or(0);
}

void Window::waitWhileHidden(Engine& engine) {
  // The releases of keys and buttons may go elsewhere while the window is hidden, and they would
  // otherwise seem held on return.
  InputDevice::releaseAll();
  engine.setPaused(true);
  while (hidden_ && !closed_) {
    SDL_Event event;
    // Sleeps until an event comes or the time runs out, so that a hidden game takes next to no
    // processor time.
    if (SDL_WaitEventTimeout(&event, kHiddenWakeMilliseconds)) handle(event);
  }
  if (!closed_) engine.setPaused(false);
}

void Window::show() {
  Int2 pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  const Rect area = screenArea(pixels);
  const auto swap = [&] {
    SDL_GL_SwapWindow(window_);
    // Set only when the window's own surface is swapped, which has to happen once before a pane is
    // tried.
    swapped_ = true;
  };
  // The screen's pictures go through a pane of their own, so that the display is sent only the screen's pixels, and
  // where the pane can be shown pixels straight, only those that changed. It is laid once the window has shown its
  // first picture, which it does not delay; a pane just laid or moved is drawn whole, and the window whole beside it.
  if (swapped_ && !std::exchange(triedPane_, true)) {
    // Tried once only: after a null the window is used for the rest of the run.
    pane_ = ScreenPane::inside(window_);
    // SDL holds back native events by default, and isExposedBy() depends on them.
    if (pane_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  // The pane pays off in two cases: there are margins to leave out, or finished pixels can be put
  // without GL.
  const bool margins = area.size() != Vec2(pixels), puts = pane_ && pane_->puts() && Graphics::drawsOnTheCpu();
  if (!pane_ || !(margins || puts)) {
    if (pane_ && pane_->shown()) {
      pane_->hide();
      // The window's surface has missed the pictures that went to the pane, so it must be drawn
      // afresh.
      Graphics::reshow();
    }
    return Graphics::present(area, swap);
  }
  if (!pane_->place(area, pixels)) Graphics::reshow();
  const ScreenPane& pane = *pane_;
  // These refer to locals of this call, so they must not be kept after present() returns.
  Graphics::Pane shown{[&](bool inPane) { pane.use(inPane); }, [&] { pane.swap(); }, nullptr};
  if (puts) shown.put = [&](std::span<const Pixel> pixels, PixelBox part) { pane_->put(pixels, part); };
  Graphics::present(area, swap, shown);
}

Rect Window::screenArea(Int2 windowSize) const {
  const Vec2 room = Vec2(windowSize) / Vec2(screen_);
  // In a window of 1600 by 960, a screen of 1080 by 1920 is scaled by 0.5 to 540 by 960, with its
  // corner at (530, 0). At least one pixel is kept each way, since toScreen() divides by this
  // size.
  const Vec2 size = glm::max(glm::round(Vec2(screen_) * std::min(room.x, room.y)), 1.f);
  const Vec2 corner = glm::floor((Vec2(windowSize) - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::toScreen(Vec2 fraction) const {
  Int2 pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  const Rect area = screenArea(pixels);
  // In that same window the fraction (0.5, 0.25) is the pixel (800, 720), and so the screen
  // position (540, 1440). Points over the margins give positions outside the screen; they are not
  // clamped.
  return (Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - area.min()) / area.size() * Vec2(screen_);
}

void Window::moveMouse(int x, int y) const {
  // On a high-DPI display the mouse counts in larger units than the picture.
  Int2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // The half aims at the middle of the unit that the mouse is on, not at its corner.
  InputDevice::mouseMove(toScreen((Vec2(x, y) + 0.5f) / Vec2(size)));
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the close button, Ctrl-C or a request to terminate
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window.event);
    case SDL_MOUSEMOTION:
      return moveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The press takes its position from the last mouse move, so the move has to come first.
      moveMouse(event.button.x, event.button.y);
      return handleButton(event.button);
    case SDL_MOUSEWHEEL:
      return InputDevice::mouseWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return InputDevice::fingerDown(event.tfinger.fingerId, toScreen({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION:
      return InputDevice::fingerMove(event.tfinger.fingerId, toScreen({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP:
      return InputDevice::fingerUp(event.tfinger.fingerId);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_TEXTINPUT:
      return InputDevice::type(event.text.text);
    case SDL_SENSORUPDATE:
      return handleSensor(event.sensor);
    case SDL_SYSWMEVENT:
      if (pane_ && pane_->isExposedBy(event)) Graphics::reshow();
      return;
  }
}

void Window::handleWindow(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Key releases go to whichever window has the focus, so what is held now would otherwise
      // stay held.
      return InputDevice::releaseAll();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The window's old pixels are lost or no longer fit, so the picture is shown again even if
      // nothing in it changed.
      return Graphics::reshow();
  }
}

}  // namespace calm
