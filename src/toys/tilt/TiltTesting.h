#pragma once

#include "driver/Testing.h"
#include "engine/input/Input.h"

// What the play tests of the tilted and shaken toys share.
namespace calm {

/// Holds a key down for a while, as a player at a keyboard holds an arrow to tilt the phone.
inline void holdKey(Driver& game, const char* name, float seconds) {
  InputDevice::key(name, true);
  game.wait(seconds);
  InputDevice::key(name, false);
}

/// Where the objects that fit the pattern are, on average, from left to right in the world.
inline float meanX(Driver& game, const std::string& pattern) {
  const std::vector<Ref<Object>> found = game.findAll(pattern);
  float sum = 0;
  for (const Ref<Object>& object : found) sum += object->position().x;
  return found.empty() ? 0 : sum / float(found.size());
}

/// The toys without a key of their own are launched from the older menu.
inline Options olderMenu(Options options) {
  options.settings["isNewUI"] = "false";
  return options;
}

}  // namespace calm
