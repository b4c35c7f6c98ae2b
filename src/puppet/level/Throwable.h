#pragma once

#include "engine/physics3d/Physics.h"

namespace calm {

/// Something that waits in a holder (its parent at start, frozen in place) until a hand takes it or, with an
/// `autoFallTime`, until it falls by itself. Either way it leaves the holder once, for the level's scene, and leaves
/// exactly one copy of itself behind, so that a holder is never empty. The drag frees whatever it grabs.
class Puppet_ThrowObj : public Component {
 public:
  /// Seconds until it falls by itself; 0 waits for a hand.
  float autoFallTime = 0;
  /// The copy left behind falls after a time drawn from this range, when this one fell by itself or would have.
  Vec2 refallSeconds{6, 10};
  /// It has left its holder.
  bool isFreeStage = false;
  bool isDraging = false;
  Ref<Object> oldPar;

  /// Starts the fall timer, once.
  void SetAutoFall();
  /// Leaves the holder for the level's scene, with a copy in its place. Nothing once it is free.
  void leaveHolder();

 protected:
  void onStart() override;

 private:
  /// Seconds for which a new copy takes no contacts, so that it does not knock the one it replaces.
  static constexpr float kQuietSeconds = 1;
  bool timing_ = false;
};

}  // namespace calm
