#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "gameplay/Takes.h"

namespace calm {

/// One die.
class Dado : public Component {
 public:
  Ref<Body> rigid;
  /// A marker on each face, from one to six.
  std::vector<Ref<Object>> numeri;
  Ref<AudioPlayer> audioSource;
  /// Takes of the knock, of which each knock plays one, never the same twice running.
  std::vector<Asset<Clip>> knocks;

  /// The face that points up.
  int GetNumero() const;
  /// Whether it lies still.
  bool IsFermo() const;
  /// Knocks as hard as the die moves, unless the last knock is still sounding.
  void Rumore();

 protected:
  void onWake() override { rigid = get<Body>(); }

 private:
  Takes takes_;
};

}  // namespace calm
