/*
 * Moves a UI element between its rest state and a shifted, scaled, faded or turned one. onEnable
 * records the rest state; Appari puts the element at its start values and tweens it to rest, and
 * Scompari tweens it away from there. Both go through animate, which works out the total time
 * first, and then queue their callback in the Invoker for that time. The tweens and the Invoker
 * use real time, so a paused game does not hold them up.
 */
#include "gameplay/ui/TransizioniUI.h"

#include "engine/ui/Image.h"
#include "gameplay/ui/Invoker.h"

namespace calm {

CALM_COMPONENT(TransizioniUI) {
  FIELDS(animazioneInEntrata, animazioneInUscita, onStart_, onEnable_, disattivaAllUscita, callbackAppari,
         callbackScompari);
  FIELDS(scalaAppari, scalaInizialeAppari, easingScalaAppari, delayScalaAppari, tempoScalaAppari);
  FIELDS(opacitaAppari, opacitaInizialeAppari, easingOpacitaAppari, delayOpacitaAppari, tempoOpacitaAppari);
  FIELDS(movimentoAppari, vettoreMovimentoAppari, easingMovimentoAppari, delayMovimentoAppari, tempoMovimentoAppari);
  FIELDS(rotazioneAppari, gradiRotazioneAppari, easingRotazioneAppari, delayRotazioneAppari, tempoRotazioneAppari);
  FIELDS(scalaScompari, scalaFinaleScompari, easingScalaScompari, delayScalaScompari, tempoScalaScompari);
  FIELDS(opacitaScompari, opacitaFinaleScompari, easingOpacitaScompari, delayOpacitaScompari, tempoOpacitaScompari);
  FIELDS(movimentoScompari, vettoreMovimentoScompari, easingMovimentoScompari, delayMovimentoScompari,
         tempoMovimentoScompari);
  FIELDS(rotazioneScompari, gradiRotazioneScompari, easingRotazioneScompari, delayRotazioneScompari,
         tempoRotazioneScompari);
  HANDLERS(Appari, Scompari, Resetta, Disattiva, TestaAppari, TestaScompari, TESSST);
}

void TransizioniUI::onEnable() {
  // Recorded before Appari moves anything, since the start and end values are worked out from it.
  PrendiReference();
  if (onEnable_) Appari();
}

void TransizioniUI::onStart() {
  if (onStart_) Appari();
}

// The Image wins when the element has both; with neither the result is null, and callers skip the
// opacity.
Ref<Tintable> TransizioniUI::opacity() const {
  if (const Ref<Image> image = get<Image>()) return image;
  return get<UiGroup>();
}

void TransizioniUI::setAlpha(float alpha) {
  if (const Ref<Tintable> target = opacity()) target->setTint(target->tint().withAlpha(alpha));
}

void TransizioniUI::PrendiReference() {
  rotazioneIniziale = object()->rotation();
  posizioneIniziale = object()->anchoredPosition();
  scalaIniziale = object()->localScale();
  if (opacity()) opacitaIniziale = opacity()->tint().a;
}

// The order of scale, opacity, movement and rotation is what animate() unpacks by position. Each
// Timing refers to a curve of this component, so the array must not outlive it.
std::array<TransizioniUI::Timing, 4> TransizioniUI::timings(TipoAnimazione tipo) const {
  if (tipo == TipoAnimazione::apparizione) {
    return {{{scalaAppari, easingScalaAppari, delayScalaAppari, tempoScalaAppari},
             {opacitaAppari, easingOpacitaAppari, delayOpacitaAppari, tempoOpacitaAppari},
             {movimentoAppari, easingMovimentoAppari, delayMovimentoAppari, tempoMovimentoAppari},
             {rotazioneAppari, easingRotazioneAppari, delayRotazioneAppari, tempoRotazioneAppari}}};
  }
  return {{{scalaScompari, easingScalaScompari, delayScalaScompari, tempoScalaScompari},
           {opacitaScompari, easingOpacitaScompari, delayOpacitaScompari, tempoOpacitaScompari},
           {movimentoScompari, easingMovimentoScompari, delayMovimentoScompari, tempoMovimentoScompari},
           {rotazioneScompari, easingRotazioneScompari, delayRotazioneScompari, tempoRotazioneScompari}}};
}

// Adds the longest delay to the longest duration, taken separately over the parts switched on.
// Delays of 0.3 and 0 with durations of 0.1 and 0.5 give 0.8, though the last part ends at 0.5.
// With no part on the total is 0, and the callback comes in the next frame.
void TransizioniUI::CalcolaTempoAnimazione(TipoAnimazione tipo) {
  float delay = 0, seconds = 0;
  for (const Timing& part : timings(tipo)) {
    if (!part.on) continue;
    delay = std::max(delay, part.delay);
    seconds = std::max(seconds, part.seconds);
  }
  (tipo == TipoAnimazione::apparizione ? tempoTotaleApparizione : tempoTotaleScomparsa) = delay + seconds;
}

void TransizioniUI::animate(TipoAnimazione tipo, Vec3 scale, float alpha, Vec2 position, float degrees) {
  CalcolaTempoAnimazione(tipo);
  const auto [scaling, fading, moving, turning] = timings(tipo);
  if (scaling.on) scaling.shape(toyTweens.scale(object(), scale, scaling.seconds));
  if (fading.on && opacity()) fading.shape(toyTweens.fade(opacity(), alpha, fading.seconds));
  if (moving.on) moving.shape(toyTweens.moveAnchored(object(), position, moving.seconds));
  if (turning.on) turning.shape(toyTweens.spin(object(), kForward, degrees, turning.seconds));
}

void TransizioniUI::Appari() {
  if (!animazioneInEntrata || toyTweens.isTweening(object())) return;
  // Has to come before the start values are set: waking the object can run onEnable, which would
  // otherwise record the shifted state as rest.
  object()->setActive(true);
  if (scalaAppari) object()->setLocalScale(scalaInizialeAppari);
  if (opacitaAppari) setAlpha(opacitaInizialeAppari);
  // Starts one vector before rest: a rest of (0, 500) and a vector of (100, 0) give (-100, 500).
  if (movimentoAppari) object()->setAnchoredPosition(posizioneIniziale - vettoreMovimentoAppari);
  // Turned back by the angle that the spin then adds: 90 degrees run from -90 to 0.
  if (rotazioneAppari) object()->setLocalEuler({Vec2(object()->localEuler()), -gradiRotazioneAppari});
  // Showing the object may have begun an appearance already, whose turn would add to this one's.
  toyTweens.cancel(object());
  animate(TipoAnimazione::apparizione, scalaIniziale, 1, posizioneIniziale, gradiRotazioneAppari);
  // Queued after animate(), which has just set the total. whileAlive drops the call if the element
  // is destroyed in the meantime.
  Invoker::InvokeDelayed(whileAlive([this] { CallbakAppari(); }), tempoTotaleApparizione);
}

void TransizioniUI::Scompari(bool disableOnEnd) {
  if (!animazioneInUscita) return;
  animate(TipoAnimazione::scomparsa, scalaFinaleScompari, opacitaFinaleScompari,
          posizioneIniziale + vettoreMovimentoScompari, gradiRotazioneScompari);
  Invoker::InvokeDelayed(whileAlive([this] { CallbakScompari(); }), tempoTotaleScomparsa);
  // Queued behind the callback, so callbackScompari runs while the element is still in its end
  // state and active.
  if (disableOnEnd) Invoker::InvokeDelayed(whileAlive([this] { Disattiva(); }), tempoTotaleScomparsa);
}

void TransizioniUI::Disattiva() {
  // Back to rest before going inactive, so that the next onEnable records the rest state and not
  // the end of the disappearance.
  Resetta();
  object()->setActive(false);
}

void TransizioniUI::Resetta() {
  // A tween still running would write over the values restored below.
  toyTweens.cancel(object());
  object()->setRotation(rotazioneIniziale);
  object()->setAnchoredPosition(posizioneIniziale);
  object()->setLocalScale(1);
  setAlpha(opacitaIniziale);
}

}  // namespace calm
