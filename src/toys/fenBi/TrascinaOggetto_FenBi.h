#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"

namespace calm {

class Pennello;

/// Carries the tool's cursor over the board under the first finger, and feeds the bar while the finger moves.
class TrascinaOggetto_FenBi : public Component {
 public:
  Ref<Object> oggetto;
  float z = 0;
  Ref<Camera> teleCamera;
  /// Milliseconds of vibration for each moving frame; 0 for none.
  float vibrazione = 0;
  /// Played on each moving frame, unless it is still playing.
  Asset<Clip> audioclip;
  /// The board's edges.
  Ref<Object> leftSideObj, rightSideObj;
  float minX = 0, xDis = 0;
  Ref<Pennello> pennello;

 private:
  void onWake() override { teleCamera = Camera::main(); }
  void onStart() override;
  void onUpdate() override;
};

}  // namespace calm
