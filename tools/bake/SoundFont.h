#pragma once

#include "Signal.h"

namespace calm {

struct Note {
  float start;
  int key;
  float held;
  int velocity;
};

/// Plays notes of the Fluid sound fonts until they have died away. Bank 128 is the drums.
Signal playNotes(int bank, int program, const std::vector<Note>& notes);

}  // namespace calm
