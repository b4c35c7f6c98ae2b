/*
 * Registers the effect components and holds their longer methods: a delayed removal, a
 * pop-and-float animation and a switch between two guide areas.
 */
#include "platform/toolbox/JtRecycler.h"

#include "engine/tween/Tween.h"

namespace calm {
namespace {

constexpr float kEffectSeconds = 2;
constexpr float kPopSeconds = 0.15f, kFloatSeconds = 0.3f, kFloatHeight = 0.5f;

}  // namespace

CALM_COMPONENT(JtRecycler) {
  FIELDS(State);
  HANDLERS(Release, Reset, DoDataExchange);
}
CALM_COMPONENT(BurningSmallHandler) {
  // Names JtRecycler because OneShotEffect, the direct parent, has no registration here.
  BASE(JtRecycler);
  HANDLERS(Play);
}
CALM_COMPONENT(PaintChangeHandler) {
  BASE(JtRecycler);
  HANDLERS(StartAnimation, Destroy);
}
CALM_COMPONENT(PaintMatchEffectHandler) { BASE(PaintChangeHandler); }
CALM_COMPONENT(RemainPlusMinusHandler) {
  BASE(JtRecycler);
  HANDLERS(SetData);
}
CALM_COMPONENT(CopyShineHandler) { BASE(JtRecycler); }
CALM_COMPONENT(TailParticleHandler) {
  BASE(JtRecycler);
  FIELDS(tr);
  HANDLERS(Clear);
}
CALM_COMPONENT(GuideArea) {
  BASE(JtRecycler);
  FIELDS(guideArea, guideAreaEmpty);
  HANDLERS(ShowGuideArea, ShowGuideAreaEmpty, TurnOff);
}

// Hiding the object sooner destroys it at once, through onDisable.
void OneShotEffect::destroyWhenPlayed() { object()->destroy(kEffectSeconds); }

// Grows from half size to 1.2, settles at 1, rises by 0.5 and is destroyed, after 0.15 + 0.15 +
// 0.3 = 0.6 seconds. The target height is worked out when this is called, not when the rise
// begins.
void RemainPlusMinusHandler::DoDataExchange() {
  object()->setLocalScale(0.5f);
  widgetTweens.sequence()
      .ownedBy(this)
      .append(widgetTweens.scale(object(), 1.2f, kPopSeconds).ease(Ease::OutBack))
      .append(widgetTweens.scale(object(), 1, kPopSeconds))
      .append(widgetTweens.move(object(), object()->position() + kUp * kFloatHeight, kFloatSeconds))
      .onComplete([this] { Destroy(); });
}

void GuideArea::show(Ref<Object> only) {
  // The empty reference from TurnOff equals neither area, so both are hidden.
  for (const Ref<Object>& area : {guideArea, guideAreaEmpty}) area->setActive(area == only);
}

}  // namespace calm
