/*
 * Moves an object out of its holder into the level's gameScene and refills the holder with a copy.
 * The fall timer and the drag both end in leaveHolder, where isFreeStage lets only the first of
 * them act.
 */
#include "puppet/level/Throwable.h"

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "puppet/level/EnterGame_Puppet.h"

namespace calm {

CALM_COMPONENT(Puppet_ThrowObj) { FIELDS(autoFallTime, refallSeconds, isFreeStage, isDraging, oldPar); }

void Puppet_ThrowObj::onStart() {
  if (!oldPar) oldPar = object()->parent();
  if (autoFallTime > 0) SetAutoFall();
}

void Puppet_ThrowObj::SetAutoFall() {
  if (std::exchange(timing_, true) || isFreeStage) return;
  const Ref<EnterGame_Puppet> level = object()->getAbove<EnterGame_Puppet>();
  level->after(autoFallTime, whileAlive([this] { leaveHolder(); }));
}

void Puppet_ThrowObj::leaveHolder() {
  if (isFreeStage) return;
  const Ref<EnterGame_Puppet> level = object()->getAbove<EnterGame_Puppet>();
  const Ref<Object> copy = instantiate(object(), {.parent = oldPar});
  copy->name = object()->name;
  const Ref<Puppet_ThrowObj> next = copy->get<Puppet_ThrowObj>();
  next->oldPar = oldPar;
  // A copy of something that waits for a hand keeps 0 and waits for one too.
  next->autoFallTime = autoFallTime > 0 ? rng().range(refallSeconds.x, refallSeconds.y) : 0;
  for (const Ref<Collider>& collider : copy->getAllBelow<Collider>()) {
    collider->setEnabled(false);
    level->after(kQuietSeconds, next->whileAlive([collider] {
      if (collider) collider->setEnabled(true);
    }));
  }

  // Set only after the copy is made, so that the copy starts in its holder and can leave it in
  // turn.
  isFreeStage = true;
  object()->setParent(level->gameScene);
  if (const Ref<Body> body = get<Body>()) {
    body->unfreeze();
    body->setKinematic(false);
  }
}

}  // namespace calm
