/*
 * Runs the stone stacking toy: a start-up task fills the pool of stones, then they enter one by
 * one, each released by the fall of the one before. A held stone is steered by velocity with its
 * gravity off, so it still collides on its way. The touch handlers rely on their order: taking a
 * stone, beginning the drag, keeping it, letting go. The count of entered stones is also the index
 * of the next one.
 */
#include "toys/dieShi/SassiZen.h"

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/Controller.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(Pietra) { FIELDS(myRigid, tipoPietra, controllerSassi, scriptTocco, meshFilter, meshCollider); }

CALM_COMPONENT(SassiZen) {
  FIELDS(pietraPresa, potenzaDrag, velocitaRotazione, numeroSassi, pietreMesse, sassi, posizionePietraCielo,
         potenzaShake, sassiZenTutorial, containerSassi, scrittaTutorial, meshSassi, colliderSassi, sassoTemplate,
         offsetTocco, oldRandomPietra, dragIniziato, stoneIsTouchDownDie, firstStone);
  HANDLERS(PrendiPietra, OnBeginDrag, OnKeep, LasciaPietra, Shake);
}

namespace {

// Kinds run from 0 to 3, and the mesh lists need an entry for each, since CreaSasso looks them up
// with a checked index.
constexpr int kKinds = 4;
/// Where the tip stands, from the toy's root.
const Vec3 kTipPosition{0.02f, 5.44f, 6.84f};
constexpr float kTipSeconds = 1, kAdviceSeconds = 0.5f, kAdviceHideSeconds = 0.2f, kTutorialFadeSeconds = 1.5f;
constexpr float kStoneGrowSeconds = 0.25f;
/// Nearer than this to the finger, a held stone slows down instead of chasing it.
constexpr float kRestingReach = 0.1f, kRestingSlowdown = 0.95f;

Vec3 flat(Vec3 v) { return {v.x, v.y, 0}; }

}  // namespace

// One index picks both meshes, so the shape that collides matches the one shown. Either component
// may be absent.
void Pietra::CreaSasso(int numSasso, Ref<SassiZen> creatore) {
  tipoPietra = numSasso;
  if (meshCollider) meshCollider->mesh = creatore->colliderSassi.at(std::size_t(numSasso));
  if (meshFilter) meshFilter->mesh = creatore->meshSassi.at(std::size_t(numSasso));
  controllerSassi = creatore;
}

void SassiZen::onStart() { run(Crea()); }

Task SassiZen::Crea() {
  // A negative count gives an empty pool. The null entries let Shake run while the stones are
  // still being made, one per frame.
  sassi.assign(std::size_t(std::max(numeroSassi, 0)), nullptr);
  for (int i = 0; i < numeroSassi; ++i) {
    const Ref<Object> stone = instantiate(sassoTemplate, {.position = Vec3(0), .rotation = Quat(1, 0, 0, 0)});
    if (i == 0) firstStone = stone;
    sassi[std::size_t(i)] = stone;
    stone->setParent(containerSassi, true);
    co_await nextFrame();
  }
  if (sassiZenTutorial) toyTweens.fade(sassiZenTutorial, 0, kTutorialFadeSeconds);
  setText(MyGameManager::isChinese() ? "拖石头" : "Drag Stone");
  co_await waitSeconds(0.9f);
  toyTweens.scale(scrittaTutorial, 1, kAdviceSeconds);
  co_await waitSeconds(0.3f);
  EntraPietra();
}

void SassiZen::setText(const std::string& text) {
  if (const Ref<Text> shown = scrittaTutorial->getBelow<Text>(true)) shown->text = text;
}

// Reuses the object that carried the opening advice, which PrendiPietra shrinks away, so its
// place, turn and size are set afresh before it grows.
void SassiZen::ShowTip(const std::string& str) {
  scrittaTutorial->setLocalPosition(kTipPosition);
  scrittaTutorial->setLocalRotation(Quat(1, 0, 0, 0));
  scrittaTutorial->setLocalScale(0);
  setText(str);
  Controller::AddTween(toyTweens.scale(scrittaTutorial, 1, kTipSeconds));
}

void SassiZen::EntraPietra() {
  if (pietreMesse >= numeroSassi - 1) return;
  const Ref<Object> stone = sassi.at(std::size_t(pietreMesse));
  stone->setPosition(posizionePietraCielo->position());
  stone->setLocalScale(0);
  stone->setActive(true);
  int kind = 0;
  do kind = rng().below(kKinds);
  while (kind == oldRandomPietra);
  // Redrawing until the kind differs keeps two neighbours in the sequence from matching: after a
  // 2, draws of 2 and 0 give 0. The initial -1 leaves the first stone free to be any kind.
  oldRandomPietra = kind;
  if (const Ref<Pietra> pietra = stone->get<Pietra>()) pietra->CreaSasso(kind, this);
  toyTweens.scale(stone, 1, kStoneGrowSeconds);
  ++pietreMesse;
}

void SassiZen::onUpdate() {
  if (pietreMesse <= 0) return;
  // With the sky point at height 8, the next stone enters once the latest is below 7. The newcomer
  // then becomes the latest, up at the sky point, so one drop brings in one stone.
  const Ref<Object>& latest = sassi.at(std::size_t(pietreMesse - 1));
  if (latest && latest->position().y < posizionePietraCielo->position().y - 1) EntraPietra();
}

void SassiZen::PrendiPietra(Ref<Pietra> pietra) {
  if (!pietra || !pietra->myRigid) return;
  if (pietreMesse == 1) toyTweens.scale(scrittaTutorial, 0, kAdviceHideSeconds);
  // A kinematic body would ignore the velocities that OnKeep sets. Gravity stays off until
  // LasciaPietra so the stone does not sink in the hand.
  pietra->myRigid->setKinematic(false);
  pietraPresa = pietra;
  pietra->myRigid->useGravity = false;
  pietra->myRigid->setAngularVelocity(Vec3(0));
}

void SassiZen::OnBeginDrag(const Tocco& tocco) {
  const Ref<Body> body = held();
  if (!body) return;
  // Remembers where on the stone the finger took hold, so the stone does not jump to centre itself
  // under it.
  offsetTocco = flat(tocco.posizioneWorld - body->object()->position());
  dragIniziato = true;
}

void SassiZen::OnKeep(const Tocco& tocco) {
  const Ref<Body> body = held();
  if (!body || !dragIniziato) return;
  const Vec3 at = body->object()->position();
  // Speed grows with the gap: finger at x 5, offset 1, stone at 2 and a drag power of 2 give 4
  // units a second. Within reach, each call keeps 95 % of the speed, about 60 % after ten.
  if (glm::length(flat(tocco.posizioneWorld - at)) > kRestingReach)
    body->setVelocity(flat(tocco.posizioneWorld - offsetTocco - at) * potenzaDrag);
  else
    body->setVelocity(body->velocity() * kRestingSlowdown);
}

// The velocity is left alone, so the stone flies on with the speed of the drag. Clearing the flag
// makes the next grab wait for its own OnBeginDrag.
void SassiZen::LasciaPietra() {
  const Ref<Body> body = held();
  if (!body) return;
  body->useGravity = true;
  pietraPresa = nullptr;
  dragIniziato = false;
}

void SassiZen::Shake() {
  const Ref<Body> grabbed = held();
  for (const Ref<Object>& stone : sassi) {
    if (!stone || !stone->activeSelf()) continue;
    const Ref<Body> body = stone->get<Body>();
    // The held stone is passed over because the finger steers it. The others have their velocity
    // replaced, not added to, so a falling stone loses its fall speed.
    if (!body || body == grabbed) continue;
    const float u = rng().range(-potenzaShake, potenzaShake), v = rng().range(-potenzaShake, potenzaShake);
    body->setVelocity({u, v, 0});
  }
}

}  // namespace calm
