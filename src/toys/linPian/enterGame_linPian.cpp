#include "gameplay/MiniGame.h"
#include "platform/PlatUtils.h"

namespace calm {
namespace {

constexpr float kWebStartSeconds = 0.3f;

}  // namespace

/// Lets the stroke's trigger loose when the board is up: on the web build a moment later.
class enterGame_linPian : public MiniGame {
 public:
  Ref<Object> trigerObj;

 private:
  void onStart() override {
    if (PlatUtils::isWebPlayer()) {
      after(kWebStartSeconds, [this] { trigerObj->setActive(true); });
    } else {
      trigerObj->setActive(true);
    }
  }
};

CALM_COMPONENT(enterGame_linPian) { FIELDS(trigerObj); }

}  // namespace calm
