/*
 * Registers the small prop components and lists their fields, bases and one handler; the behaviour
 * itself is in the header's inline methods, so nothing runs from here.
 */
#include "squid/common/Props.h"

namespace calm {

CALM_COMPONENT(TQ::CollierLister) {
  BASE(TQ::BaseGameComponent);
  FIELDS(m_ModelName, IsGoIn, t_goinCount);
}

CALM_COMPONENT(TQ::SpriteAnimation) {
  FIELDS(m_SpriteList, m_SpriteAngleList, m_AnimationSpeed, m_totaltime, IsStart, m_CurrentIndex);
  HANDLERS(onSetImageSprite);
}

CALM_COMPONENT(AniamationontrollerTQ) { FIELDS(m_speedtime, t_path); }

CALM_COMPONENT(GameraFollow) { FIELDS(curPlayer, offset); }

CALM_COMPONENT(GameraFollow1) { BASE(GameraFollow); }

}  // namespace calm
