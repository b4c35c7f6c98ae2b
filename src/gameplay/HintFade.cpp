#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace calm {

/// Takes a toy's advice away once the player has touched the screen: `kit.hint(...) { UiGroup: {}, HintFade: {} }`.
class HintFade : public Component {
 public:
  /// Presses that the advice waits for.
  int touches = 1;
  float seconds = 0.3f;

 private:
  void onUpdate() override {
    if (!Input::pressed() || --touches != 0) return;
    tweens.fade(get<UiGroup>(), 0, seconds).onComplete([this] { object()->setActive(false); });
  }
};

CALM_COMPONENT(HintFade) { FIELDS(touches, seconds); }

}  // namespace calm
