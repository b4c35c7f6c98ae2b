#include "platform/QxUtils.h"

namespace calm {

/// The button that opens the native page of more games.
class MoreGameWidget : public Component {
 public:
  void OnBtnClickListener() {
    if (QxUtils::qxTool) QxUtils::qxTool->jumpMoreGame();
  }
};

CALM_COMPONENT(MoreGameWidget) { HANDLERS(OnBtnClickListener); }

}  // namespace calm
