/*
 * Keeps shadows with their owners in onLateUpdate, once the frame's ordinary updates are done.
 * Ombra casts a ray down from its owner and lies on what it hits, while ShadowSprite just adds an
 * offset.
 */
#include "gameplay/effects/Shadows.h"

#include "engine/physics3d/Physics.h"
#include "engine/render/Renderer.h"

namespace calm {

CALM_COMPONENT(Ombra) {
  FIELDS(parent, lunghezzaRaycast, altezzaDalSuolo, layerMask, comportamentoSenzaParent, rotazione,
         velocitaLerpRotazione, dissolviScala, distanzaDissolviScalaCompleta, curvaDissolviScala);
}
CALM_COMPONENT(ShadowSprite) { FIELDS(parent, offset); }

void Ombra::onLateUpdate() {
  // Tells an owner that has gone from one that was never set: only the first leads to hiding or
  // destroying the shadow.
  const bool hadParent = std::exchange(hasParentOldFrame, bool(parent));
  if (parent) {
    if (dissolviScala) shrinkWithHeight();
    // Only the renderer is switched off, so this method keeps running and can show the shadow
    // again when the owner or the ground returns.
    get<Renderer>()->setEnabled(parent->activeInHierarchy() && lieOnGround());
  } else if (hadParent) {
    comportamentoSenzaParent == ComportamentoMorte::Destroy ? object()->destroy() : object()->setActive(false);
  }
}

void Ombra::shrinkWithHeight() {
  const float height = std::abs(object()->position().y - parent->position().y);
  object()->setLocalScale(scalaIniziale * curvaDissolviScala.at(inverseLerp(0, distanzaDissolviScalaCompleta, height)));
}

bool Ombra::lieOnGround() {
  const std::optional<RayHit> hit = Physics::raycast({parent->position(), -kUp}, lunghezzaRaycast, layerMask);
  object()->setPosition(hit ? hit->point + kUp * altezzaDalSuolo : parent->position());
  if (hit && rotazione) {
    const float share = velocitaLerpRotazione > 0 ? Time::delta() * velocitaLerpRotazione : 1;
    object()->setRotation(lerp(object()->rotation(), rotationBetween(kUp, hit->normal), share));
  }
  return hit.has_value();
}

void ShadowSprite::onLateUpdate() {
  if (parent) object()->setPosition(parent->position() + offset);
}

}  // namespace calm
