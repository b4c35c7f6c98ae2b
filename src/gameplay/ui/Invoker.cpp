#include "gameplay/ui/Invoker.h"

namespace calm {

CALM_COMPONENT(Invoker) {}

Ref<Invoker> Invoker::Instance() {
  if (!_instance) _instance = Object::create("_TamblorInvoker")->add<Invoker>();
  return _instance;
}

void Invoker::InvokeDelayed(Action func, float delaySeconds) {
  // Start-up may have taken any time, so a delay given in the first frame counts from the start of the run.
  const double from = Time::unscaledNow() == 0 ? 0 : Time::real();
  Instance()->invokeList.push_back({std::move(func), from + delaySeconds, Time::frame()});
}

void Invoker::onUpdate() {
  fRealDeltaTime = float(Time::real() - std::exchange(fRealTimeLastFrame, Time::real()));
  // The calls leave the list before they run, since they may add to it.
  std::vector<Action> due;
  for (InvokableItem& item : std::exchange(invokeList, {})) {
    if (item.queuedInFrame == Time::frame() || Time::real() + Time::kSlack < item.executeAtTime) {
      invokeList.push_back(std::move(item));
    } else if (item.func) {
      due.push_back(std::move(item.func));
    }
  }
  for (const Action& call : due) dispatch(this, "a delayed call", call);
}

}  // namespace calm
