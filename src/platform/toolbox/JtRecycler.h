#pragma once

#include "engine/effects/Line.h"

namespace calm {

enum class RECYCLE_STATE { ABANDONED, PREPARED, OCCUPIED };
CALM_ENUM(RECYCLE_STATE, ABANDONED, PREPARED, OCCUPIED);

/// The base of effect objects that can be put away and brought back.
class JtRecycler : public Component {
 public:
  RECYCLE_STATE State = RECYCLE_STATE::PREPARED;

  bool IsPrepared() const { return false; }
  virtual void Release() { object()->setActive(false); }
  virtual void Reset() { object()->setActive(true); }
  virtual void DoDataExchange() {}
};

/// An effect that is used once: hiding it destroys it.
class OneShotEffect : public JtRecycler {
 public:
  void Destroy() { object()->destroy(); }

 protected:
  void onDisable() override { Destroy(); }
  void destroyWhenPlayed();
};

class BurningSmallHandler : public OneShotEffect {
 public:
  void Play() { destroyWhenPlayed(); }
};

class PaintChangeHandler : public OneShotEffect {
 public:
  void StartAnimation() { destroyWhenPlayed(); }
};

class PaintMatchEffectHandler : public PaintChangeHandler {};

/// Pops up and floats away.
class RemainPlusMinusHandler : public OneShotEffect {
 public:
  void SetData(int /*count*/) { DoDataExchange(); }
  void DoDataExchange() override;
};

class CopyShineHandler : public JtRecycler {};

class TailParticleHandler : public JtRecycler {
 public:
  Ref<Trail> tr;

  void Clear() { tr->clear(); }
};

class GuideArea : public JtRecycler {
 public:
  Ref<Object> guideArea, guideAreaEmpty;

  void ShowGuideArea() { show(guideArea); }
  void ShowGuideAreaEmpty() { show(guideAreaEmpty); }
  void TurnOff() { show({}); }

 private:
  void show(Ref<Object> only);
};

}  // namespace calm
