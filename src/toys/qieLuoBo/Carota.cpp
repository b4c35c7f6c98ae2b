#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics3d/Body.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kCutMilliseconds = 10;
constexpr float kCutPitchJitter = 0.03f;
/// A cut piece leaves sideways and up to this many units a second.
constexpr float kFlingAcross = 4, kFlingUp = 4;
/// A shake throws the loose pieces about up to this fast in every direction.
constexpr float kShakeSpeed = 8;
/// The length of one piece, which is how far the camera steps along the carrot for each cut.
constexpr float kStep = 0.62f;
constexpr float kSliceSeconds = 0.1f, kReplaceDelay = 0.1f, kLeaveSeconds = 0.5f, kArriveSeconds = 0.3f;
constexpr const char* kChop = "chop";

}  // namespace

/// A carrot's pieces, in the order in which they are cut. They stay put until cut.
class CarotaPezzi : public Component {
 public:
  std::vector<Ref<Body>> pezziCarota;
};

CALM_COMPONENT(CarotaPezzi) { FIELDS(pezziCarota); }

/// A carrot cut slice by slice. Each cut drops the next piece, which tumbles off, and the camera with the knife moves
/// on along the carrot. The last piece is never cut: the carrot slides away, the counter goes up, and a new one comes.
class Carota : public Component {
 public:
  Ref<Object> telecamera;
  Vec3 posizioneIniziale;
  Ref<Animator> animazione;
  Asset<Clip> suonoTaglio;
  Ref<Object> carota;
  Ref<CarotaPezzi> scriptCarota;
  int tagli = 0;
  bool isSlicing = false, canSlice = false;
  /// Copied for each new carrot.
  Ref<Object> templateCarota;
  Ref<Object> posizioneCarotaEntra, posizioneCarotaSeduta, posizioneCarotaEsce;
  Ref<Text> scrittaPunti;
  int punti = 0;

  void Affetta() {
    if (canSlice && !isSlicing) run(Taglio());
  }

  void Rigenera() { run(Sostituzione()); }

  /// The loose pieces fly about; those still attached stay put.
  void Shake() {
    if (!scriptCarota) return;
    for (const Ref<Body>& piece : scriptCarota->pezziCarota) {
      if (!piece || !piece->isDynamic()) continue;
      piece->setVelocity({rng().range(-kShakeSpeed, kShakeSpeed), rng().range(-kShakeSpeed, kShakeSpeed),
                          rng().range(-kShakeSpeed, kShakeSpeed)});
    }
  }

 private:
  void onStart() override { posizioneIniziale = telecamera->position(); }

  Task Taglio() {
    isSlicing = true;
    MyGameManager::Vibrate(kCutMilliseconds);
    GestoreSuoni::Instance()->Play(suonoTaglio, {.channel = SoundChannel::Tap, .randomPitch = kCutPitchJitter});
    animazione->play(kChop, 0);
    const std::vector<Ref<Body>>& pieces = scriptCarota->pezziCarota;
    if (const Ref<Body> piece = pieces.at(std::size_t(tagli))) {
      piece->setKinematic(false);
      piece->setVelocity({rng().range(-kFlingAcross, kFlingAcross), rng().range(0.f, kFlingUp), 0});
    }
    ++tagli;
    // The carrot's last step leaves the camera to the replacement, which takes it back to the start.
    const bool last = tagli >= int(pieces.size()) - 1;
    if (last) Rigenera();
    co_await waitRealSeconds(kSliceSeconds);
    if (!last) {
      toyTweens.move(telecamera, Axis::Z, telecamera->position().z + kStep, kSliceSeconds).unscaled();
    }
    isSlicing = false;
  }

  Task Sostituzione() {
    co_await waitRealSeconds(kReplaceDelay);
    tagli = 0;
    canSlice = false;
    scrittaPunti->text = std::to_string(++punti);
    toyTweens.cancel(telecamera);
    toyTweens.move(telecamera, Axis::Z, posizioneIniziale.z, kLeaveSeconds).unscaled();
    toyTweens.move(carota, posizioneCarotaEsce->position(), kLeaveSeconds).unscaled();
    toyTweens.scale(carota, 0, kLeaveSeconds).unscaled();
    for (const Ref<Body>& piece : scriptCarota->pezziCarota) {
      if (!piece) continue;
      piece->stop();
      piece->setKinematic(true);
      for (const Ref<Collider>& collider : piece->object()->getAll<Collider>()) collider->setEnabled(false);
    }

    co_await waitRealSeconds(kLeaveSeconds);
    carota->destroy();
    carota =
        instantiate(templateCarota, {.position = posizioneCarotaEntra->position(), .rotation = fromEuler({0, 180, 0})});
    carota->setParent(object(), true);
    carota->setActive(true);
    scriptCarota = carota->get<CarotaPezzi>();
    toyTweens.move(carota, posizioneCarotaSeduta->position(), kArriveSeconds).unscaled();

    co_await waitRealSeconds(kArriveSeconds);
    canSlice = true;
  }
};

CALM_COMPONENT(Carota) {
  FIELDS(telecamera, posizioneIniziale, animazione, suonoTaglio, carota, scriptCarota, tagli, isSlicing, canSlice,
         templateCarota, posizioneCarotaEntra, posizioneCarotaSeduta, posizioneCarotaEsce, scrittaPunti, punti);
  HANDLERS(Affetta, Rigenera, Shake);
}

}  // namespace calm
