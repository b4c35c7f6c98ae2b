/*
 * Sews a grid of sequins from one template and turns them as a brush sweeps over them. OnPress
 * sets the brush down, Tocca records where the finger is and onUpdate draws the brush there; after
 * a lift FinisciTrattoTask moves it instead. The trigger callbacks keep the list of what the brush
 * covers, and onPhysicsStep compares the brush's place with oldTransPosition to decide whether
 * those sequins turn. Cancella must come before a second Genera, as in Rigenera, or the old
 * sequins stay among the new.
 */
#include "toys/liangPianBu/Sequin.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "gameplay/toy/VintaroFramework.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"

namespace calm {
namespace {

constexpr float kUpDegrees = 90, kDownDegrees = -90, kTurnSeconds = 0.1f, kSinkSeconds = 0.15f;
constexpr std::int64_t kVibrationMs = 8;
constexpr float kSampleSeconds = 0.1f, kRustlePixels = 5;
/// The run-out after a lift ends within this distance of the lift point.
constexpr float kRunOutDistance = 1;
constexpr int kGlints = 6;
/// Degrees that a sequin may hang askew.
constexpr float kAskew = 9;
constexpr float kGlareAlpha = 0.1f, kGlareTravel = 10, kGlareDepth = 2.45f, kTiltSmoothing = 3;

/// The signed turn about x of a pose that turns about x alone.
float pitchOf(Quat rotation) {
  // The turned up vector has the sine of the turn along quarter and the cosine in y, so the angle
  // is signed: a sequin lying back up reads -90, not 270, and turns to 90 through 0.
  static const Vec3 quarter = fromEuler({kUpDegrees, 0, 0}) * kUp;
  const Vec3 up = rotation * kUp;
  return glm::degrees(std::atan2(glm::dot(up, quarter), up.y));
}

}  // namespace

CALM_COMPONENT(Sequin) {
  FIELDS(templateSequin, listaSequinToccati, direzioneOrientatoInBasso, direzioneOrientatoInAlto, myTrans, angoloAltoSx,
         angoloBassoDx, numeroSequin, listaSequin, gapTraRighe, distanzaTraFili, containerSequin, colore);
  FIELDS(coloriCausali, sogliaY, dampingRotazione, velocitaFinisciTratto, velocitaLerp, raggioSequin, materialeSequin,
         riflesso, riflessoSprite, trasparenzaRiflesso, altezzaRiflesso, accelerazione, wantedPos, oldTransPosition);
  FIELDS(isTouching, diametroTrigger, vibra, timerVibra, sogliaVibra, audioClip, fruscii, isPlaying, timer,
         lastMousePos, scintilla, suggerimento);
  HANDLERS(Genera, Cancella, Rigenera, OnPress, Tocca, FinisciTratto);
}

bool Sequin::isTurnedUp(const Object& sequin) {
  const float x = sequin.localEuler().x;
  return x > 80 && x < 100;
}

void Sequin::Genera() {
  if (!coloriCausali.empty()) colore = coloriCausali.at(std::size_t(rng().below(int(coloriCausali.size()))));
  if (const Ref<Camera> camera = Camera::main()) camera->background = colore;
  if (materialeSequin) materialeSequin->color = colore;

  // The places first, row by row with every odd row shifted by a radius, then one sequin for each.
  std::vector<Vec3> places;
  const Vec3 topLeft = angoloAltoSx->position(), bottomRight = angoloBassoDx->position();
  const float across = distanzaTraFili + raggioSequin, depth = containerSequin->position().z;
  // A row gap or step of zero or less leaves the cloth empty; without these checks the loops would
  // never end.
  for (int row = 0; gapTraRighe > 0 && across > 0 && topLeft.y - float(row) * gapTraRighe > bottomRight.y; ++row) {
    const float y = topLeft.y - float(row) * gapTraRighe, shift = row % 2 == 1 ? raggioSequin : 0;
    for (float x = topLeft.x; x < bottomRight.x; x += across)
      places.push_back({x + shift, y, float(row) * 0.01f + depth});
  }
  numeroSequin = int(places.size());

  listaSequin.clear();
  listaSequin.reserve(places.size());
  const Quat up = direzioneOrientatoInAlto->rotation();
  for (const Vec3& place : places) {
    const Ref<Object> sequin = instantiate(templateSequin, {.parent = containerSequin});
    sequin->setPosition(place);
    sequin->setRotation(up);
    sequin->setPosition({place.x, place.y, CoordinataZ(sequin, false)});
    // The foil hangs askew, not the sequin itself, whose rotation must stay a pure x turn for
    // pitchOf and isTurnedUp to read.
    if (const Ref<Object> foil = sequin->find("Foil")) {
      foil->setLocalEuler({rng().range(-kAskew, kAskew), 0, rng().range(-kAskew, kAskew)});
    }
    sequin->setActive(true);
    listaSequin.push_back(sequin);
  }
  templateSequin->setActive(false);
}

void Sequin::Cancella() {
  const std::vector<Ref<Object>> sequins = containerSequin->children();
  for (auto it = sequins.rbegin(); it != sequins.rend(); ++it) (*it)->destroyNow();
  // What the brush covered has gone with the cloth; the next stroke must not turn it.
  listaSequinToccati.clear();
  listaSequin.clear();
}

// t runs from 0 at the bottom corner to 1 at the top, and the two branches slope opposite ways.
// With a top depth of 0 and a bottom depth of 1, a sequin a quarter of the way up gets 0.25 plain
// and 0.75 + 3 = 3.75 inverted.
float Sequin::CoordinataZ(Ref<Object> sequin, bool invertita) const {
  const float bottom = angoloBassoDx->position().y, top = angoloAltoSx->position().y;
  const float t = clamp01(VintaroFramework::Map(sequin->position().y, bottom, top, 0, 1));
  const float topZ = angoloAltoSx->position().z, bottomZ = angoloBassoDx->position().z;
  return invertita ? lerp(bottomZ, topZ, t) + 3 : lerp(topZ, bottomZ, t);
}

void Sequin::OrientaSequin(Ref<Object> sequin, bool direzione) {
  if (isTurnedUp(*sequin) == direzione) return;
  vibra = true;
  if (suggerimento && suggerimento->activeSelf()) suggerimento->setActive(false);
  // The old turn is dropped before the angle is read, so an interrupted sequin goes on from where
  // it is and no two turns fight over it.
  toyTweens.cancel(sequin);
  const float from = pitchOf(sequin->localRotation()), to = direzione ? kUpDegrees : kDownDegrees;
  toyTweens.value(sequin, from, to, kTurnSeconds, [sequin](float degrees) {
    sequin->setLocalRotation(fromEuler({degrees, 0, 0}));
  });
  toyTweens.move(sequin, Axis::Z, CoordinataZ(sequin, direzione), kSinkSeconds);
}

void Sequin::OnPress(const Tocco& tocco) {
  runOut_.stop();
  myTrans->setPosition(VintaroFramework::AzzeraAsse(tocco.posizioneWorld, Asse::z));
  // Taking the new place as the old one keeps the jump to the finger from counting as a stroke in
  // onPhysicsStep.
  oldTransPosition = myTrans->position();
  isTouching = true;
  wantedPos = tocco.posizioneWorld;
  if (scintilla) scintilla->emitAt({oldTransPosition.x, oldTransPosition.y, kGlareDepth - 0.1f}, kGlints);
}

void Sequin::Tocca(const Tocco& tocco) {
  wantedPos = VintaroFramework::AzzeraAsse(tocco.posizioneWorld, Asse::z);
  // The sample is renewed about every tenth of a second, so a rustle needs more than 5 pixels
  // within that time: at 40 pixels a second the finger gains about 4 and stays silent, at 100 it
  // passes 5 halfway.
  timer += Time::delta();
  if (timer >= kSampleSeconds) {
    timer = 0;
    lastMousePos = Input::pointer();
  }
  if (isPlaying || glm::distance(Input::pointer(), lastMousePos) <= kRustlePixels) return;
  if (!fruscii.empty()) audioClip = rng().pick(fruscii);
  if (!audioClip) return;
  isPlaying = true;
  MyAudios::Instance()->PlaySound(audioClip, false, 1, 1);
  MyTool::DelayToDo([this] { isPlaying = false; }, audioClip->length(), &allTweens);
}

void Sequin::FinisciTratto(const Tocco& tocco) {
  // The finger that opened the toy lifts on the cloth without having stroked it.
  if (!isTouching) return;
  isTouching = false;
  runOut_.stop();
  runOut_ = run(FinisciTrattoTask(tocco.posizioneWorld));
}

Task Sequin::FinisciTrattoTask(Vec3 pos) {
  float distance = 0;
  do {
    distance = VintaroFramework::Distanza2D(myTrans->position(), pos, Asse::z);
    step(pos, velocitaFinisciTratto);
    co_await nextFrame();
  } while (distance > kRunOutDistance);
}

void Sequin::step(Vec3 to, float rate) {
  const Vec3 from = myTrans->position();
  // Far off, the brush goes a fixed diametroTrigger a frame; nearer, it eases, covering a sixth of
  // the gap at rate 10 and 60 frames a second. The clamp keeps a long frame from overshooting.
  myTrans->setPosition(glm::distance(from, to) < diametroTrigger ? lerp(from, to, clamp01(Time::delta() * rate))
                                                                 : moveTowards(from, to, diametroTrigger));
}

void Sequin::onUpdate() {
  const float dt = Time::delta();
  const Vec3 raw = Input::acceleration();
  accelerazione = lerp(accelerazione, raw, clamp01(dt * kTiltSmoothing));
  trasparenzaRiflesso = (1 - std::abs(raw.x)) * kGlareAlpha;
  if (riflessoSprite) riflessoSprite->color = Color(1, 1, 1, trasparenzaRiflesso);
  altezzaRiflesso = accelerazione.y * kGlareTravel;
  if (riflesso) riflesso->setPosition({0, altezzaRiflesso, kGlareDepth});
  if (isTouching) MuoviTrigger();
  // The timer runs only while a buzz is due, so sequins that turn within sogliaVibra of one
  // another share one.
  if (vibra && (timerVibra += dt) > sogliaVibra) {
    MyGameManager::Vibrate(kVibrationMs);
    vibra = false;
    timerVibra = 0;
  }
}

void Sequin::onPhysicsStep() {
  const Vec3 position = myTrans->position();
  if (position == oldTransPosition) return;
  const Vec3 moved = position - oldTransPosition;
  // At the default threshold a step of (0.1, -0.25) turns the covered sequins back up; (0.3, 0.25)
  // is too sideways and (0, 0.15) too short.
  if (std::abs(moved.y) > sogliaY && std::abs(moved.y) > std::abs(moved.x)) {
    // A copy: a turn may not change the list, but a handler further down the step might.
    const std::vector<Ref<Object>> covered = listaSequinToccati;
    for (const Ref<Object>& sequin : covered) {
      if (sequin->name != "Trigger") OrientaSequin(sequin, moved.y > 0);
    }
  }
  // Short steps are forgotten too, not added up, so a slow stroke turns nothing however far it
  // goes.
  oldTransPosition = position;
}

void Sequin::onTriggerEnter(Ref<Collider> other) {
  const Ref<Object> entered = other->object();
  if (std::ranges::find(listaSequinToccati, entered) == listaSequinToccati.end()) listaSequinToccati.push_back(entered);
}

void Sequin::onTriggerExit(Ref<Collider> other) {
  const Ref<Object> left = other->object();
  if (left->name != "Trigger") std::erase(listaSequinToccati, left);
}

}  // namespace calm
