#pragma once

#include <memory>
#include <string>

#include "engine/host/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace calm {

/// Plays the game without a window, on a simulated clock. Input enters where a device's would.
/// Methods throw std::runtime_error when they cannot do what is asked. docs/driver.md lists the commands.
class Driver {
 public:
  enum class Boot {
    Game,        // the first scene loads at the first step of time, so a save can be prepared before
    EmptyScene,  // for fixtures
  };

  explicit Driver(Options options = {}, Boot boot = Boot::Game);
  ~Driver();

  /// One command line; the reply has "ok", and "error" in place of an exception.
  Json run(const std::string& line);

  void frames(int count = 1);
  void wait(float seconds);
  /// Advances until the condition holds; false when it still does not after `seconds`.
  bool waitUntil(const std::function<bool()>& condition, float seconds = 10);

  /// As when the window is minimised and comes back.
  void setPaused(bool paused);

  // A finger, seen in the next frame.
  void down(int finger, Vec2 point);
  void move(int finger, Vec2 point);
  void up(int finger);
  void tap(Vec2 point);
  void tap(const std::string& pattern) { tap(pointOf(pattern)); }
  void drag(Vec2 from, Vec2 to, float seconds) { stroke({from, to}, seconds); }
  /// One finger through the points, at an even speed.
  void stroke(const std::vector<Vec2>& points, float seconds);
  void key(const std::string& name);
  void tilt(Vec3 g);
  void shake();

  /// Objects whose full path fits the glob, in tree order, inactive ones too.
  std::vector<Ref<Object>> findAll(const std::string& pattern);
  /// The first active match; empty when there is none.
  Ref<Object> find(const std::string& pattern);
  /// Where the middle of the first active match, or of the object, is on the screen.
  Vec2 pointOf(const std::string& pattern);
  Vec2 pointOf(Ref<Object> object);
  Json field(const std::string& pattern, const std::string& component, const std::string& name);

  /// A digest of every live object's name, activity, transform and size, and of its components' declared fields.
  /// The same seed and the same input give the same digest in any run.
  std::string hash();

  Bitmap picture();
  void shot(const std::string& file);
  /// Waits, five real seconds at most, until no request is in flight; then one frame.
  void net();

  /// Instantiates a baked template, such as a test's stage. Before the game has booted, the game is not booted at
  /// all and the template is the whole scene; afterwards it goes on top of what is there.
  Ref<Object> open(const std::string& path);

  // These need the shell.
  std::vector<std::string> keys();
  void launch(const std::string& key);
  void home();
  /// When the ranking popup is up or on its way, waits for it and taps it shut.
  void closePopup();
  Json state();
  /// Seeded random touching, which leaves the game only with `all`.
  void monkey(float seconds, bool all = false);
  Json bench(float seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The processor time that the calling thread has taken so far, in milliseconds: for the drawing thread, what it
/// spends preparing and sending what the rasteriser's threads then draw.
double threadMs();

}  // namespace calm
