#include "engine/ui/Text.h"

namespace calm {

/// Keeps a page's text at the top of its page until it fills it, and from then on its newest lines at the foot, so
/// that the cursor never leaves the page.
class PaginaScritta : public Component {
 public:
  Ref<Text> scritta;

 private:
  void onLateUpdate() override {
    if (scritta->text == shown_) return;
    shown_ = scritta->text;
    scritta->align.y = scritta->naturalSize().y > scritta->object()->size().y ? 0 : 1;
  }

  std::string shown_;
};

CALM_COMPONENT(PaginaScritta) { FIELDS(scritta); }

}  // namespace calm
