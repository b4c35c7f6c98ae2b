#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr std::int64_t kFlickMilliseconds = 8;
constexpr float kCricketsVolume = 0.1f, kCricketsRise = 0.05f, kSmoothing = 8;

}  // namespace

/// A wall switch: drag its lever from one end of its slot to the other and the room's light goes on or off. One
/// held finger may switch it back and forth at every crossing. Crickets come up in the dark, and the room leans
/// a little with the phone.
class InterruttoreRompitratta : public Component {
 public:
  Ref<Object> pulsante, posizioneOn, posizioneOff;
  float velocitaPulsante = 0.12f;
  Ease curvaPulsante = Ease::OutBack;
  bool acceso = false, canTurnOff = false, canTurnOn = false;
  Asset<Material> materiale;
  Color coloreAcceso, coloreSpento;
  std::vector<Asset<Clip>> suoni;
  Ref<Text> scrittaPunti;
  int punti = 0;
  Ref<AudioPlayer> grilli;
  Ref<Object> pernoCamera;
  float angolo = 6;
  Vec3 smoothAcceleration;

  void OnPressOnPosition(const Tocco&) {
    if (acceso) canTurnOff = true;
  }
  void OnPressOffPosition(const Tocco&) {
    if (!acceso) canTurnOn = true;
  }
  void OnEnterOffPosition(const Tocco&) {
    if (!canTurnOff) return;
    SpegniLuce();
    canTurnOff = false;
    canTurnOn = true;
  }
  void OnEnterOnPosition(const Tocco&) {
    if (!canTurnOn) return;
    AccendiLuce();
    canTurnOn = false;
    canTurnOff = true;
  }
  void OnRelease(const Tocco&) { canTurnOff = canTurnOn = false; }

  void CancellaAzioni() { toyTweens.cancel(pulsante); }

  void SpegniLuce() {
    materiale->setColor("_Color", coloreSpento);
    flick(posizioneOff);
    acceso = false;
    click(SoundChannel::Tap, 0.9f);
  }

  void AccendiLuce() {
    materiale->setColor("_Color", coloreAcceso);
    grilli->volume = 0;
    flick(posizioneOn);
    acceso = true;
    click(SoundChannel::Stroke, 1);
  }

 private:
  void flick(const Ref<Object>& to) {
    CancellaAzioni();
    toyTweens.move(pulsante, to->position(), velocitaPulsante).ease(curvaPulsante);
  }

  void click(SoundChannel channel, float pitch) {
    GestoreSuoni::Instance()->Play(rng().pick(suoni), {.channel = channel, .pitch = pitch});
    scrittaPunti->text = std::to_string(++punti);
    MyGameManager::Vibrate(kFlickMilliseconds);
  }

  // The paint is shared with every launch of the toy, so it is set to the light's starting state here.
  void onStart() override { materiale->setColor("_Color", acceso ? coloreAcceso : coloreSpento); }

  void onUpdate() override {
    const float dt = Time::delta();
    smoothAcceleration += (Input::acceleration() - smoothAcceleration) * std::clamp(kSmoothing * dt, 0.0f, 1.0f);
    const Vec3 euler = pernoCamera->localEuler();
    pernoCamera->setLocalEuler({euler.x, euler.y, smoothAcceleration.x * angolo});
    if (!acceso && grilli->volume < kCricketsVolume) grilli->volume += dt * kCricketsRise;
  }
};

CALM_COMPONENT(InterruttoreRompitratta) {
  FIELDS(pulsante, posizioneOn, posizioneOff, velocitaPulsante, curvaPulsante, acceso, canTurnOff, canTurnOn, materiale,
         coloreAcceso, coloreSpento, suoni, scrittaPunti, punti, grilli, pernoCamera, angolo, smoothAcceleration);
  HANDLERS(OnPressOnPosition, OnPressOffPosition, OnEnterOffPosition, OnEnterOnPosition, OnRelease);
}

}  // namespace calm
