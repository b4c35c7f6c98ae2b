#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// Runs calls after a delay in real time, also while the game is paused. They are dropped with the scene.
class Invoker : public Component {
 public:
  static Ref<Invoker> Instance();
  /// No earlier than the next frame. A component wraps its call in whileAlive().
  static void InvokeDelayed(Action func, float delaySeconds);
  float RealDeltaTime() const { return fRealDeltaTime; }

 protected:
  void onUpdate() override;

 private:
  struct InvokableItem {
    Action func;
    double executeAtTime;
    std::int64_t queuedInFrame;
  };

  static inline Ref<Invoker> _instance;
  double fRealTimeLastFrame = Time::real();
  float fRealDeltaTime = 0;
  std::vector<InvokableItem> invokeList;
};

}  // namespace calm
