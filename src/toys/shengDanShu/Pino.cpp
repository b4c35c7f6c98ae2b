/*
 * Takes a bauble from the grip through the drag to hanging, flying or breaking. OnPress, OnKeep
 * and OnRelease share the held bauble and its body, and OnRelease either pins it to a branch or
 * lets StaccaPallina throw it. A pinned bauble is kinematic, and that state is how Shake later
 * tells it from a loose one. Breaking swaps the whole bauble for its shards, which set themselves
 * flying on their next update.
 */
#include "toys/shengDanShu/Pino.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "gameplay/toy/VintaroFramework.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

/// A tilt of the whole of g leans the tree by this push.
constexpr float kTiltPush = 0.02f;
/// The shake's own push on the tree, either way.
constexpr float kShakePush = 0.2f;
/// The hang test looks this far behind the bauble.
constexpr float kHangRay = 300;
/// A finger that moved less than this in its last frame has stopped.
constexpr float kStillFinger = 0.08f;
/// The shards' pivot lies this far behind the bauble's middle; those of a hanging bauble come out in front.
constexpr float kShardsBehind = 1.3f, kShardsOfHanging = -4.42f;
constexpr std::int64_t kHangMilliseconds = 6, kBreakMilliseconds = 18;

}  // namespace

CALM_COMPONENT(PallaNatale) {
  FIELDS(sogliaRottura, suonoPallaRotta, pallaIntera, pallaSpezzata, isRotta);
  HANDLERS(RompiPalla);
}

CALM_COMPONENT(Pino) {
  FIELDS(palleNatale, pallaPresa, pallaRigid, velocitaDrag, potenzaThrow, velocitaMassima, potenzaShake,
         layerMaskAlbero, suonoPallinaAttaccata, gravita, ossa);
  HANDLERS(OnPress, OnKeep, OnRelease, Shake, StaccaPallina);
}

CALM_COMPONENT(Schegge) { FIELDS(velocita); }

// The pieces' bodies join the world as they are shown, so they are set flying in the first frame after.
void Schegge::onUpdate() {
  // Clears the flag as it reads it, so the pieces are pushed once for each time the shards are
  // shown.
  if (!std::exchange(burst_, false)) return;
  std::vector<Ref<Body>> pieces;
  Vec3 middle;
  for (const Ref<Object>& child : object()->children()) {
    if (const Ref<Body> body = child->get<Body>()) {
      pieces.push_back(body);
      middle += child->position();
    }
  }
  // Without pieces the division below would be by zero.
  if (pieces.empty()) return;
  middle /= float(pieces.size());
  constexpr float kSpin = 540, kLift = 1.5f;
  for (const Ref<Body>& piece : pieces) {
    const Vec3 out = piece->object()->position() - middle;
    // A piece right at the middle has no direction, and normalizing a zero length would give NaN,
    // so it goes straight up.
    const Vec3 way = glm::length(out) > 1e-4f ? glm::normalize(out) : Vec3(0, 1, 0);
    // With the default velocita of 2.5 a piece leaves at 1.5 to 3.25 units a second, plus the
    // lift.
    piece->setVelocity(way * velocita * rng().range(0.6f, 1.3f) + Vec3(0, kLift, 0));
    piece->setAngularVelocity({rng().range(-kSpin, kSpin), rng().range(-kSpin, kSpin), rng().range(-kSpin, kSpin)});
  }
}

void PallaNatale::onContactBegin(const Contact& contact) {
  // The flag keeps a further contact from breaking the same bauble twice. An impact exactly at the
  // threshold breaks it.
  if (!isRotta && glm::length(contact.relativeVelocity) >= sogliaRottura) RompiPalla(false);
}

void PallaNatale::RompiPalla(bool attaccata) {
  // Nothing here tests whether the bauble is already broken; onContactBegin and Shake do so before
  // they call.
  isRotta = true;
  GestoreSuoni::Instance()->Play(suonoPallaRotta, {.channel = SoundChannel::Stroke});
  MyGameManager::Vibrate(kBreakMilliseconds);
  const Vec3 at = pallaIntera->position();
  // The shards are placed and turned before they are shown, because their bodies join the world at
  // that moment.
  pallaSpezzata->setPosition(attaccata ? Vec3(at.x, at.y, kShardsOfHanging) : at + Vec3(0, 0, kShardsBehind));
  pallaSpezzata->setRotation(pallaIntera->rotation());
  pallaSpezzata->setActive(true);
  pallaIntera->setActive(false);
  object()->destroy();
}

void Pino::OnPress(Ref<Object> palla) {
  if (!palla) return;
  pallaPresa = palla;
  pallaRigid = palla->get<Body>();
  palla->get<Touchable>()->setEnabled(false);
  // Gravity and any leftover speed would pull the bauble away from the finger while it is dragged.
  pallaRigid->useGravity = false;
  pallaRigid->setVelocity({});
}

void Pino::OnKeep(const Tocco& tocco) {
  if (!pallaPresa || !pallaRigid) return;
  const Vec3 at = pallaPresa->position();
  // Keeps the bauble's own z, so the drag moves it only across the screen.
  const Vec3 finger{tocco.posizioneWorld.x, tocco.posizioneWorld.y, at.z};
  // Covers a share of the remaining gap: at 18 and 1/60 s that is 0.3 of it. In a frame longer
  // than 1/18 s the share would pass 1 and overshoot, hence the clamp.
  pallaPresa->setPosition(glm::mix(at, finger, std::clamp(velocitaDrag * Time::delta(), 0.f, 1.f)));
}

void Pino::OnRelease(const Tocco& tocco) {
  if (!pallaPresa || !pallaRigid) {
    pallaPresa = {};
    return;
  }
  const Vec3 from = pallaPresa->position();
  // The ray runs along +z, from a bauble in front of the tree into it. The mask may admit other
  // layers, so the layer is tested again below.
  const std::optional<RayHit> hit = Physics::raycast({from, {0, 0, 1}}, kHangRay, layerMaskAlbero);
  const bool still = glm::length(VintaroFramework::AzzeraAsse(tocco.deltaWorld, Asse::z)) < kStillFinger;
  if (hit && hit->object->layer == kLayerRami && still) {
    // Kinematic, it no longer falls, and Shake recognises it as hanging.
    pallaRigid->setKinematic(true);
    pallaRigid->setVelocity({});
    pallaPresa->setParent(hit->object);
    pallaPresa->setLocalRotation(Quat());
    const Vec3 p = pallaPresa->position();
    // Set after the change of parent and in world space, so every hung bauble has the same depth,
    // whichever branch holds it.
    pallaPresa->setPosition({p.x, p.y, kZAttaccata});
    GestoreSuoni::Instance()->Play(suonoPallinaAttaccata, {.channel = SoundChannel::Tap});
    MyGameManager::Vibrate(kHangMilliseconds);
  } else {
    StaccaPallina(tocco);
  }
  // Cleared last, since StaccaPallina still needs the held bauble.
  pallaPresa = {};
}

void Pino::StaccaPallina(const Tocco& tocco) {
  if (!pallaPresa || !pallaRigid) return;
  pallaPresa->get<Touchable>()->setEnabled(true);
  pallaRigid->useGravity = true;
  Vec3 velocity = potenzaThrow * tocco.deltaWorld;
  // The cap shortens the throw but keeps its direction. At the defaults a move of 0.3 in a frame
  // gives 18, while 1.0 would give 60 and is cut to 24.
  if (glm::length(velocity) > velocitaMassima) velocity = glm::normalize(velocity) * velocitaMassima;
  pallaRigid->setVelocity(velocity);
}

void Pino::Shake() {
  gravita.x = rng().range(-kShakePush, kShakePush);
  for (const Ref<PallaNatale>& palla : palleNatale) {
    // Entries can be empty or already broken, and both are passed over.
    if (!palla || palla->isRotta) continue;
    const Ref<Body> body = palla->object()->get<Body>();
    if (!body) continue;
    if (!body->isDynamic()) {
      palla->RompiPalla(true);
    } else {
      body->setVelocity({rng().range(-potenzaShake, potenzaShake), rng().range(-potenzaShake, potenzaShake), 0});
    }
  }
}

void Pino::onUpdate() {
  // The bones get the push before the tilt overwrites it. The other way round, the random push
  // from Shake would be lost before it reached them.
  if (ossa) ossa->externalForce = gravita;
  gravita.x = Input::acceleration().x * kTiltPush;
}

}  // namespace calm
