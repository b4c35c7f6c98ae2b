#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kChangeProgress{.step = 5};
/// The visible layer is done fading below this alpha.
constexpr float kFadedOut = 0.05f;
constexpr float kPauseSeconds = 1;

Color whiteAt(float alpha) { return Color{1, 1, 1, alpha}; }

}  // namespace

/// Turns its object about its own z axis, as fast as it is told.
class Rotazione : public Component {
 public:
  /// Degrees a second, anticlockwise.
  float velocita = 0;
  Ref<Object> trans;

 private:
  void onWake() override { trans = object(); }
  void onUpdate() override {
    trans->setLocalRotation(trans->localRotation() * angleAxis(glm::radians(velocita * Time::delta()), kForward));
  }
};

/// The hypnotic spiral: the sideways tilt sets its speed, and each tap melts it into the next picture.
class AccelerometroValore : public Component {
 public:
  Ref<Rotazione> rotazioneScript;
  /// Degrees a second for each g of sideways tilt, and the speed on a level phone.
  float velocitaLerp = 0, startVelocity = 0;
  float velocitaTransizione = 0;
  std::vector<Asset<Sprite>> listaSprite;
  Ref<SpriteRenderer> forward, backward;
  int indiceSprite = 0, indiceSpriteSuccessivo = 1;
  bool forwardAttivo = true, isFading = false;
  /// The loop's hum, which rises with the spin.
  Ref<SpeedSound> ronzio;

  void CambiaSprite() {
    if (isFading) return;
    run(TaskCambiaSprite());
    Progress::report(kChangeProgress);
  }

  Task TaskCambiaSprite() {
    isFading = true;
    SpriteRenderer& shown = forwardAttivo ? *forward : *backward;
    SpriteRenderer& hidden = forwardAttivo ? *backward : *forward;
    shown.color = whiteAt(1);
    hidden.color = whiteAt(0);
    shown.object()->setActive(true);
    hidden.object()->setActive(true);
    shown.sprite = listaSprite.at(std::size_t(indiceSprite));
    hidden.sprite = listaSprite.at(std::size_t(indiceSpriteSuccessivo));
    while (shown.color.a >= kFadedOut) {
      const float fadeOut = std::clamp(Time::delta() * velocitaTransizione * (1.1f - shown.color.a), 0.f, 1.f);
      const float fadeIn = std::clamp(Time::delta() * velocitaTransizione * (hidden.color.a + 0.1f), 0.f, 1.f);
      shown.color.a = lerp(shown.color.a, 0.f, fadeOut);
      hidden.color.a = lerp(hidden.color.a, 1.f, fadeIn);
      co_await nextFrame();
    }
    shown.object()->setActive(false);
    forwardAttivo = !forwardAttivo;
    const int count = int(listaSprite.size());
    indiceSprite = (indiceSprite + 1) % count;
    indiceSpriteSuccessivo = (indiceSprite + 1) % count;
    co_await waitSeconds(kPauseSeconds);
    isFading = false;
  }

 private:
  // After the child's player has started by itself.
  void onStart() override {
    if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) {
      if (const Ref<Object> source = object()->find("Audio Source")) source->get<AudioPlayer>()->stop();
    }
  }

  void onUpdate() override {
    rotazioneScript->velocita = startVelocity + Input::acceleration().x * velocitaLerp;
    if (ronzio) ronzio->follow(std::abs(rotazioneScript->velocita));
    if (Input::pressed() && !Progress::interrupted()) CambiaSprite();
  }
};

CALM_COMPONENT(Rotazione) { FIELDS(velocita, trans); }
CALM_COMPONENT(AccelerometroValore) {
  FIELDS(rotazioneScript, velocitaLerp, startVelocity, velocitaTransizione, listaSprite, forward, backward,
         indiceSprite, indiceSpriteSuccessivo, forwardAttivo, isFading, ronzio);
  HANDLERS(CambiaSprite);
}

}  // namespace calm
