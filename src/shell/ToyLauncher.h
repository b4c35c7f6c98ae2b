#pragma once

#include "engine/scene/Object.h"

namespace calm {

/// What the older menu needs of the toy framework, which lives in a layer above the shell.
class ToyLauncher {
 public:
  /// The button's name is the toy's key.
  virtual void EnterGame(Ref<Object> btnObj) = 0;

 protected:
  ~ToyLauncher() = default;
};

/// Shows a toggle button's child "on" and hides its child "off", or the reverse.
inline void showSwitch(Ref<Object> button, bool on) {
  button->find("on")->setActive(on);
  button->find("off")->setActive(!on);
}

}  // namespace calm
