#pragma once

#include "engine/ui/Image.h"
#include "gameplay/SmoothCurve.h"

namespace calm {

class Clip;

/// A button that plays pictures as it is pressed, released or left, and fires `evento` on release.
class Bottone : public Component, public PressHandler, public HoverHandler, public DragHandler {
 public:
  /// Real seconds for each picture.
  float velocitaAnimazione = 0;
  Asset<Clip> suonoPremuto, suonoLasciato;
  float randomPitchPremuto = 0, randomPitchLasciato = 0;
  /// Shrinks while the button is held, and returns along `curvaIcona`.
  Ref<Object> icona;
  Curve curvaIcona = smoothCurve();
  Ref<Image> sfondo;
  std::vector<Asset<Sprite>> spritePremuto, spriteRelease, spriteCancel;
  /// Which pictures are playing.
  bool isPressing = false, isReleasing = false, isCancelling = false;
  bool premuto = false, canPress = true;
  Event<> evento;

  void Premuto();
  void Lasciato();
  void Cancellato();
  void CancellaAnimazioni();
  void PrintaStatus();

  void onPointerDown(const PointerEvent&) override { Premuto(); }
  void onPointerUp(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;

 private:
  Task animate(std::vector<Asset<Sprite>> frames, bool* running);
  void letGo(const std::vector<Asset<Sprite>>& frames, bool* running);
};

/// Swaps an image between two pictures.
class BottoneSwitch : public Component {
 public:
  Asset<Sprite> spriteOff, spriteOn;
  Ref<Image> immagine;

  void CambiaSprite() { immagine->sprite = immagine->sprite == spriteOff ? spriteOn : spriteOff; }
};

}  // namespace calm
