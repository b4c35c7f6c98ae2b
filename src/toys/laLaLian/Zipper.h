#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/Flick.h"
#include "gameplay/touch/Touchable.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace zipper {

inline constexpr const char* kClip = "Animazione_Zip";
inline constexpr float kClosed = 0.1f, kTravel = 0.49f;
inline constexpr float kDropHeight = 15, kDropSeconds = 0.8f, kFinishSeconds = 0.3f, kPastTheEnd = 2;
inline constexpr float kFinishSpeed = 0.3f, kFinishPitchJitter = 0.1f;
inline constexpr float kCameraTurn = 0.1f;
inline constexpr float kPitchStep = 0.07f, kHighestPitch = 1.9f, kFlickSpeed = 10, kFlickStops = 0.1f;
inline constexpr std::int64_t kToothMilliseconds = 7, kFinishMilliseconds = 13;
/// Euler angles of a tab that hangs from the slider.
inline constexpr Vec3 kHanging{90, 180, 0};

}  // namespace zipper

/// A zipper to pull open. The finger holds the tab, which turns to point at it; a pull in the way it points takes
/// the slider along, down to open or up to close, and the teeth part or meet behind it. Each few millimetres tick a
/// tooth, higher while the pull goes one way. Let go fast and the slider runs on a little. Past a mark near the
/// bottom the zipper springs open, and a new one of another colour drops in from above.
class Zipper : public Component {
 public:
  float range = zipper::kClosed;
  std::vector<Color> colori;
  Asset<Material> materiale;
  Ref<Object> container;
  /// The two rows of teeth, each with the clip that parts them from top to bottom.
  Ref<Animator> myAnimation, myAnimation2;
  Ref<Object> pirulinoChiuso, pirulinoAperto, pirulino;
  Ref<Object> catena, catenaSu, catenaGiu, fineCatena;
  bool pirulinoToccato = false;
  float velocitaGravita = 3;
  bool canInput = false;
  Quat rotazioneLasciato;
  Ref<Object> limiteGiu;
  bool isFineCerniera = false, nonCambiare = false;
  Asset<Clip> suono;
  /// The tooth's tick, and the sound of the zipper springing open.
  Ref<AudioPlayer> altoparlante, altoparlante2;
  float accumulatoreRumore = 0, sogliaRumore = 0.15f;
  int dentiFatti = 0;
  float vecchiaDirezione = 0;
  Ref<Text> scrittaPunti;
  int cerniereTirate = 0;
  float distanzaDaPercorrere = 0, velocitaInerzia = 0;

  void ToccaPull(const Tocco& tocco) {
    if (!canInput) return;
    pirulinoToccato = true;
    flick_.start(tocco.posizioneWorld.y);
  }

  void MuoviPull(const Tocco& tocco) {
    if (!canInput || !pirulinoToccato) return;
    flick_.follow(tocco.posizioneWorld.y);
    catena->setRotation(lookRotation(tocco.posizioneWorld - catena->position(), Vec3(0, 0, -1)));
    const float dy = tocco.deltaWorld.y;
    if (dy == 0) return;
    const float end = fineCatena->position().y;
    if ((dy > 0 && end > catenaSu->position().y) || (dy < 0 && end < catenaGiu->position().y)) {
      pirulino->setPosition(pirulino->position() + Vec3(0, dy, 0));
      Rumore(dy);
      vecchiaDirezione = dy;
    }
  }

  /// The slider runs on by the finger's last movement. That is taken from the last stretch of its motion rather
  /// than from its very last frame, which is often still when a finger lifts.
  void LasciaPull(const Tocco& tocco) {
    if (pirulinoToccato) {
      flick_.follow(tocco.posizioneWorld.y);
      distanzaDaPercorrere = flick_.perSecond() * Time::delta();
    }
    pirulinoToccato = false;
    dentiFatti = 0;
  }

  void EntraZipper() {
    distanzaDaPercorrere = 0;
    scrittaPunti->object()->setLocalScale(Vec3(1));
    container->setPosition({0, zipper::kDropHeight, 0});
    toyTweens.move(container, Axis::Y, 0, zipper::kDropSeconds).ease(Ease::InOutSine);
    scrittaPunti->text = std::to_string(++cerniereTirate);
    if (!colori.empty()) materiale->setColor("_Color", rng().pick(colori));
  }

  /// Shows the teeth parted as far as the slider has gone.
  void CambiaRange() {
    if (nonCambiare) return;
    const float open = pirulinoAperto->position().y, closed = pirulinoChiuso->position().y;
    const Vec3 at = pirulino->position();
    const float y = std::clamp(at.y, std::min(open, closed), std::max(open, closed));
    if (y != at.y) pirulino->setPosition({at.x, y, at.z});
    range = (1 - (y - open) / (closed - open)) * zipper::kTravel + zipper::kClosed;
    for (const Ref<Animator>& row : {myAnimation, myAnimation2}) {
      row->speed = 0;
      row->sample(zipper::kClip, range);
    }
  }

  void Rumore(float distance) {
    accumulatoreRumore += std::abs(distance);
    if (vecchiaDirezione * distance < 0) dentiFatti = 0;
    if (accumulatoreRumore <= sogliaRumore) return;
    ++dentiFatti;
    MyGameManager::Vibrate(zipper::kToothMilliseconds);
    accumulatoreRumore = 0;
    if (!altoparlante->isPlaying()) {
      altoparlante->pitch = std::clamp(1 + zipper::kPitchStep * float(dentiFatti), 1.0f, zipper::kHighestPitch);
      altoparlante->play();
    }
  }

  Task FineCerniera() {
    if (isFineCerniera) co_return;
    altoparlante2->pitch = 1 + rng().range(-zipper::kFinishPitchJitter, zipper::kFinishPitchJitter);
    altoparlante2->play();
    MyGameManager::Vibrate(zipper::kFinishMilliseconds);
    isFineCerniera = true;
    pirulinoToccato = false;
    dentiFatti = 0;
    canInput = false;
    const float open = pirulinoAperto->position().y;
    toyTweens.move(pirulino, Axis::Y, open, zipper::kFinishSeconds);
    co_await waitSeconds(zipper::kFinishSeconds);

    nonCambiare = true;
    toyTweens.move(pirulino, Axis::Y, open - zipper::kPastTheEnd, zipper::kFinishSeconds);
    for (const Ref<Animator>& row : {myAnimation, myAnimation2}) {
      row->speed = zipper::kFinishSpeed;
      row->play(zipper::kClip);
    }
    toyTweens.scale(scrittaPunti->object(), 0, zipper::kFinishSeconds).ease(Ease::InOutBack);
    co_await waitSeconds(zipper::kFinishSeconds);

    EntraZipper();
    isFineCerniera = false;
    ResetCerniera();
  }

  void ResetCerniera() {
    canInput = true;
    pirulino->setPosition(pirulinoChiuso->position());
    nonCambiare = false;
    CambiaRange();
    range = zipper::kClosed;
    for (const Ref<Animator>& row : {myAnimation, myAnimation2}) {
      row->speed = 0;
      row->sample(zipper::kClip, 0);
    }
    CambiaRange();
  }

  /// A tooth for every `sogliaRumore` of travel, at most one each tenth of a second. Nothing starts it.
  Task Suona() {
    while (accumulatoreRumore > sogliaRumore) {
      ++dentiFatti;
      accumulatoreRumore = std::max(0.0f, accumulatoreRumore - sogliaRumore);
      altoparlante->pitch = std::clamp(1 + zipper::kPitchStep * float(dentiFatti), 1.0f, zipper::kHighestPitch);
      altoparlante->play();
      co_await waitRealSeconds(0.1f);
    }
  }

 private:
  void onStart() override {
    canInput = true;
    EntraZipper();
    ResetCerniera();
  }

  void onUpdate() override {
    const float dt = Time::delta();
    // On a desktop, the middle button turns the view a little about the camera's own up.
    if (Input::buttonHeld(2)) {
      if (const Ref<Camera> camera = Camera::main()) camera->object()->rotateLocal({0, zipper::kCameraTurn, 0});
    }
    CambiaRange();
    if (!pirulinoToccato) {
      catena->setLocalRotation(lerp(catena->localRotation(), fromEuler(zipper::kHanging), dt * velocitaGravita));
    }
    if (pirulino->position().y < limiteGiu->position().y) run(FineCerniera());
    float& d = distanzaDaPercorrere;
    if (canInput) {
      if (d < 0) {
        pirulino->setPosition(pirulino->position() - Vec3(0, dt * std::abs(zipper::kFlickSpeed * d), 0));
        d += dt;
        Rumore(dt * zipper::kFlickSpeed * d);
      } else if (d > 0) {
        pirulino->setPosition(pirulino->position() + Vec3(0, dt * std::abs(zipper::kFlickSpeed * d), 0));
        d -= dt;
        Rumore(dt * zipper::kFlickSpeed * d);
      }
    }
    if (std::abs(d) < zipper::kFlickStops) d = 0;
  }

  Flick<float> flick_;
};

}  // namespace calm
