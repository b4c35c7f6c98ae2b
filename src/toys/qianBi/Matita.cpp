#include "toys/qianBi/Matita.h"

#include "engine/math/Random.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {

void Matita::onUpdate() {
  if (!matitaInserita) return;
  const Vec3 body = manico->localScale();
  manico->setLocalScale({body.x, body.y, lunghezza});
  ombraMatita->setLocalScale({body.x, body.y, lunghezza * 0.25f});
  telecamera->setPosition(lerp(posCameraInizio->position(), posCameraFine->position(), lunghezzaNormalizzata));
}

void Matita::Gira(const Tocco& tocco) {
  if (!matitaInserita) return;
  const Vec3 centre = centroAngolo->position(), finger = tocco.posizioneWorld - centre;
  deltaTocco = signedAngle(centroAngolo->up(), finger, centroAngolo->forward());
  if (oldTocco) {
    angolo = oldDeltaTocco - deltaTocco;
    // A finger that has crossed over the centre turns the other way.
    if (glm::dot(finger, oldTocco->posizioneWorld - centre) < 0) angolo = -angolo;
    containerMatita->rotateLocal({0, 0, -angolo * modificatoreRotazione});
  }
  if (angolo > 0 && angolo < sharpener::kLongestStep) {
    girataAttuale += angolo;
    if (girataAttuale > sharpener::kLearnedDegrees && istruzioniAttive) {
      toyTweens.scale(istruzioni, 0, sharpener::kInstructionsSeconds).ease(curvaInserimento);
      istruzioniAttive = false;
    }
    girataAttuale = std::clamp(girataAttuale, 0.0f, maxGirata);
    lunghezzaNormalizzata = girataAttuale / maxGirata;
    lunghezza = sharpener::kFullLength + (sharpener::kSharpenedLength - sharpener::kFullLength) * lunghezzaNormalizzata;
    if (girataAttuale >= maxGirata) {
      TogliMatita();
    } else {
      Tempera(angolo);
    }
  }
  oldTocco = tocco;
  oldDeltaTocco = deltaTocco;
}

void Matita::Tempera(float angle) {
  angoloTempera += angle;
  if (angoloTempera < sogliaTempera) return;
  MyGameManager::Vibrate(sharpener::kShavingsMilliseconds);
  angoloTempera = 0;
  particelle->play();
  if (suoniTempera.empty()) return;
  GestoreSuoni::Instance()->Play(
      rng().pick(suoniTempera),
      {.channel = SoundChannel::Tap, .randomPitch = sharpener::kShavingsPitchJitter, .waitForComplete = true});
}

void Matita::MettiMatita() {
  toyTweens.move(containerMatita, matitaNelTemperino->position(), velocitaInserimento)
      .ease(curvaInserimento)
      .ownedBy(this)
      .onComplete([this] { matitaInserita = true; });
}

void Matita::TogliMatita() {
  toyTweens.move(containerMatita, matitaFuoriDalTemperino->position(), velocitaUscita * 2)
      .ease(curvaUscita)
      .ownedBy(this)
      .onComplete([this] { MatitaTolta(); });
  matitaInserita = false;
  ++matiteAppuntite;
}

void Matita::MatitaTolta() {
  toyTweens.move(telecamera, posCameraInizio->position(), velocitaUscita)
      .ease(curvaUscita)
      .ownedBy(this)
      .onComplete([this] { MettiMatita(); });
  const Vec3 body = manico->localScale();
  manico->setLocalScale({body.x, body.y, sharpener::kFullLength});
  ombraMatita->setLocalScale({body.x, body.y, 1});
  lunghezzaNormalizzata = 0;
  girataAttuale = 0;
  lunghezza = sharpener::kFullLength;
  scrittaPunti->text = std::to_string(matiteAppuntite);
}

void PencilEnd::onLateUpdate() {
  if (!body) return;
  const Vec3 at = object()->localPosition();
  object()->setLocalPosition({at.x, at.y, body->localPosition().z - body->localScale().z});
}

CALM_COMPONENT(Matita) {
  FIELDS(manico, ombraMatita, containerMatita, lunghezza, particelle, suoniTempera, centroAngolo, modificatoreRotazione,
         deltaTocco, oldDeltaTocco, angolo, maxGirata, girataAttuale, matitaInserita, angoloTempera, sogliaTempera,
         telecamera, posCameraInizio, posCameraFine, scrittaPunti, matiteAppuntite, istruzioniAttive,
         lunghezzaNormalizzata, matitaNelTemperino, matitaFuoriDalTemperino, velocitaInserimento, velocitaUscita,
         curvaInserimento, curvaUscita, istruzioni);
  HANDLERS(Tocca, Gira, MettiMatita);
}

CALM_COMPONENT(PencilEnd) { FIELDS(body); }

}  // namespace calm
