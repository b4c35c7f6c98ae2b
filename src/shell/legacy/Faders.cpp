/*
 * Runs two separate screen fades. Fader is the boot screen: boot grows its picture, starts
 * loadMain beside itself and then lowers the alpha until the screen can be turned off.
 * GUISceneFader keeps a colour that a tween changes and onLateUpdate copies to a full-screen
 * image.
 */
#include "shell/legacy/Faders.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace calm {

CALM_COMPONENT(Fader) { FIELDS(velocita, fader, faderGroup); }
CALM_COMPONENT(GUISceneFader) { FIELDS(fadeColor); }

Task Fader::boot() {
  constexpr float kGrowSeconds = 0.1f, kHoldSeconds = 0.4f, kStepSeconds = 0.016f;
  // The object must survive the change to "Main", as the fade is still running then.
  object()->keepAcrossScenes();
  co_await waitSeconds(kGrowSeconds);
  toyTweens.scale(fader, 1, kGrowSeconds);
  run(loadMain());
  co_await waitSeconds(kHoldSeconds);
  while (faderGroup->alpha != 0) {
    // Alpha follows the time since the run began, not since this loop: at `velocita` 1 it starts
    // near 0.5 after half a second and is 0 at one second. The clamp makes it reach exactly 0,
    // which ends the loop; `velocita` must be above 0 for that.
    faderGroup->alpha = 1 - clamp01(float(Time::now()) * velocita);
    co_await waitSeconds(kStepSeconds);
  }
  object()->setActive(false);
}

Task Fader::loadMain() {
  constexpr float kLoaded = 0.89f;
  SceneLoad load = Scene::loadInBackground("Main");
  load.allowActivation(false);
  while (load.progress() <= kLoaded) co_await nextFrame();
  load.allowActivation(true);
}

void GUISceneFader::FadeOut(float sec, float alpha) {
  const Ref<GUISceneFader> fader = Instance();
  // An earlier fade would go on writing the same colour, so it is stopped first. The new one
  // starts from whatever colour that left.
  widgetTweens.cancel(fader->object());
  widgetTweens.value(fader, 0.f, 1.f, sec, [fader, from = fader->fadeColor, alpha](float share) {
    fader->fadeColor = lerp(from, Color{0, 0, 0, alpha}, share);
  });
}

void GUISceneFader::onStart() {
  veil_ = instantiate(Resources::require<Template>("legacy/veil"), {.parent = object()})->getBelow<Image>();
}

void GUISceneFader::onLateUpdate() {
  veil_->color = fadeColor;
  veil_->setEnabled(fadeColor.a > 0);
}

}  // namespace calm
