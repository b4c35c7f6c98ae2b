#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/SmoothCurve.h"

namespace calm {

enum class TipoAnimazione { apparizione, scomparsa };

/// Brings a UI element in and out by any of scale, opacity, movement and rotation, also while the game is paused.
/// Opacity is that of the element's Image, or else of its UiGroup.
class TransizioniUI : public Component {
 public:
  bool animazioneInEntrata = false, animazioneInUscita = false;
  /// When it appears by itself.
  bool onStart_ = true, onEnable_ = false;
  bool disattivaAllUscita = true;

  // Appearing. Each part has a switch, where it starts from, and its timing.
  bool scalaAppari = false;
  Vec3 scalaInizialeAppari{1};
  Curve easingScalaAppari = smoothCurve();
  float delayScalaAppari = 0.01f, tempoScalaAppari = 0.5f;
  bool opacitaAppari = false;
  float opacitaInizialeAppari = 1;
  Curve easingOpacitaAppari = smoothCurve();
  float delayOpacitaAppari = 0.01f, tempoOpacitaAppari = 0.5f;
  bool movimentoAppari = false;
  Vec2 vettoreMovimentoAppari;
  Curve easingMovimentoAppari = smoothCurve();
  float delayMovimentoAppari = 0.01f, tempoMovimentoAppari = 0.5f;
  bool rotazioneAppari = false;
  float gradiRotazioneAppari = 0;
  Curve easingRotazioneAppari = smoothCurve();
  float delayRotazioneAppari = 0.01f, tempoRotazioneAppari = 0.5f;

  // Disappearing. Each part has a switch, where it ends, and its timing.
  bool scalaScompari = false;
  Vec3 scalaFinaleScompari{1};
  Curve easingScalaScompari = smoothCurve();
  float delayScalaScompari = 0.01f, tempoScalaScompari = 0.5f;
  bool opacitaScompari = false;
  float opacitaFinaleScompari = 1;
  Curve easingOpacitaScompari = smoothCurve();
  float delayOpacitaScompari = 0.01f, tempoOpacitaScompari = 0.5f;
  bool movimentoScompari = false;
  Vec2 vettoreMovimentoScompari;
  Curve easingMovimentoScompari = smoothCurve();
  float delayMovimentoScompari = 0.01f, tempoMovimentoScompari = 0.5f;
  bool rotazioneScompari = false;
  float gradiRotazioneScompari = 0;
  Curve easingRotazioneScompari = smoothCurve();
  float delayRotazioneScompari = 0.01f, tempoRotazioneScompari = 0.5f;

  Event<> callbackAppari, callbackScompari;
  /// The lengths of the last two transitions.
  float tempoTotaleApparizione = 0, tempoTotaleScomparsa = 0;

  /// Does nothing while the element has a toy tween.
  void Appari();
  void Scompari(bool disableOnEnd);
  /// Back to rest at once, at scale 1.
  void Resetta();
  /// Takes the present state as the rest state.
  void PrendiReference();
  void Disattiva();
  void CalcolaTempoAnimazione(TipoAnimazione tipo);
  void CallbakAppari() { callbackAppari(); }
  void CallbakScompari() { callbackScompari(); }
  void TestaAppari() { Appari(); }
  void TestaScompari() { Scompari(disattivaAllUscita); }
  void TESSST() { Log::info("sakdjk"); }

 protected:
  void onEnable() override;
  void onStart() override;

 private:
  struct Timing {
    bool on;
    const Curve& easing;
    float delay, seconds;

    void shape(Tween tween) const { tween.ease(easing).delay(delay).unscaled(); }
  };

  /// Of scale, opacity, movement and rotation.
  std::array<Timing, 4> timings(TipoAnimazione tipo) const;
  void animate(TipoAnimazione tipo, Vec3 scale, float alpha, Vec2 position, float degrees);
  Ref<Tintable> opacity() const;
  void setAlpha(float alpha);

  Vec2 posizioneIniziale;
  Quat rotazioneIniziale;
  Vec3 scalaIniziale{1};
  float opacitaIniziale = 1;
};

}  // namespace calm
