#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// A cube to fidget with, a control on every part of it: five push buttons, a rolling ball, a rocker switch, thumb
/// wheels, a joystick, a dial and a smooth pad to rub. The template binds each control's touch events here.
class FidgetCube : public Component {
 public:
  std::vector<Color> coloriCasuali;
  Asset<Material> materialePlastica;

  std::vector<Ref<Object>> bottoni;
  /// A press lasts this many frames each way, and pushes a button in this far.
  float velocitaBottoni = 10, rientranzaBottoni = 0.2f;
  Asset<Clip> suonoBottone;
  std::array<bool, 5> isBottoneAnimating{};

  Ref<Object> sfera, sferaY;
  float velocitaRotazioneSferaY = 0, velocitaRotazioneSferaX = 0;
  Asset<Clip> suonoSfera;

  Ref<Object> interruttore;
  float velocitaInterruttore = 0.3f;
  bool interruttoreAcceso = true;
  Asset<Clip> suonoInterrutore;
  Ref<BoxCollider> boxColliderInterruttoreSu, boxColliderInterruttoreGiu;

  std::vector<Ref<Object>> ingranaggi;
  float velocitaIngranaggio = 0;
  int ingranaggioAttivo = 0;
  Asset<Clip> suonoIngranaggio;

  Ref<Object> joystick, centroJoystick;
  float inclinazioneJoystick = 0.3f;
  Ref<AudioPlayer> audioSourceJoystick;
  bool joystickToccato = false;

  Ref<Object> girello, centroGirello;
  float angoloGirello = 0;
  Ref<AudioPlayer> audioSourceGirello;
  bool girelloToccato = false;

  Ref<AudioPlayer> audioSourceBreathe;
  bool breatheToccato = false;

  void PremiBottone(int tasto);
  void RilasciaBottone(int tasto);
  void GiraSfera(const Tocco& tocco);
  void AzionaInterruttore();
  void PrendiIngranaggio(int val) { ingranaggioAttivo = val; }
  void GiraIngranaggio(const Tocco& tocco);
  void EntraJoystick() { joystickToccato = true; }
  void KeepJoystick(const Tocco& tocco) { hum(audioSourceJoystick, joystickToccato, tocco); }
  void GiraJoystick(const Tocco& tocco);
  void LasciaJoystick();
  void EntraGirello() { girelloToccato = true; }
  void KeepGirello(const Tocco& tocco) { hum(audioSourceGirello, girelloToccato, tocco); }
  void GiraGirello(const Tocco& tocco);
  void LasciaGirello();
  void EntraBreathe() { breatheToccato = true; }
  void KeepBreathe(const Tocco& tocco) { hum(audioSourceBreathe, breatheToccato, tocco); }
  void Breathe(const Tocco& tocco);
  void LasciaBreathe();
  void Vibra(std::int64_t milli);
  void Prova();

 private:
  void onStart() override;
  /// A held control hums as loud as the finger moves, and is silent off the control.
  static void hum(const Ref<AudioPlayer>& player, bool held, const Tocco& tocco);
};

}  // namespace calm
