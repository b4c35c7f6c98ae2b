#include "engine/scene/Component.h"

// Components that a template may carry and that do nothing.
namespace calm {

struct ContextPoolAdapter : Component {
  static void LoadAllContext() {}
  static void SaveAllContext() {}
  static void Reset() {}
};
class FixProject : public Component {};
class MyFixProject : public Component {};
class SetBanner : public Component {};
class TolbrinContext : public Component {};

CALM_COMPONENT(ContextPoolAdapter) {}
CALM_COMPONENT(FixProject) {}
CALM_COMPONENT(MyFixProject) {}
CALM_COMPONENT(SetBanner) {}
CALM_COMPONENT(TolbrinContext) {}

}  // namespace calm
