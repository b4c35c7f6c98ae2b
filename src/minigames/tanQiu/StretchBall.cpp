/*
 * Drives a soft ball that is stretched by one or two fingers, flung on release and drawn back to
 * the middle. The touch handlers record which fingers hold it and set its shape, position and
 * stretch; onUpdate then runs the flight, the return, the face and the scream from that shared
 * state. While isFliyng is set, new touches and drags are ignored, so each flight has to end by
 * clearing it. The scream is wound down by a delayed tween, which a new scream cancels.
 */
#include "minigames/tanQiu/StretchBall.h"

#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kHeldProgress{.step = 0.1f};
// Measured in allungamento, not in plain distance: one finger reaches it 0.8 units from centro,
// since that distance is divided by 1.6, but two fingers reach it 0.5 units apart.
constexpr float kWakingStretch = 0.5f;
/// A flung ball that has slowed below this, once its free flight is over, has landed.
constexpr float kStoppedSpeed = 0.05f;

}  // namespace

CALM_COMPONENT(enterGame_tanQiu) { FIELDS(leftSideObj, rightSideObj, floorObj, ceilingObj); }

void enterGame_tanQiu::onStart() {
  MyTool::Init_2dWorld_LeftRightSides(leftSideObj, rightSideObj, -5.38f, -4.923f, 5.38f, 4.923f);
  // A taller screen shows more of the room above and below.
  if (floorObj && ceilingObj) {
    const float half = MyTool::SetScreenRepairVal(9.1f, 11.5f);
    floorObj->setPosition({floorObj->position().x, -half, floorObj->position().z});
    ceilingObj->setPosition({ceilingObj->position().x, half, ceilingObj->position().z});
  }
}

CALM_COMPONENT(StretchBall) {
  FIELDS(pallaContainer, centro, meshPalla, textureSpaventata, textureDorme, myAudio, potenzaFrizione, maxVelocita,
         distanzaRitorno, maxTimerRitorno);
  FIELDS(timerRitorno, isFliyng, allungamento, isDeforming, toccoOn_0, toccoOn_1, posizioneTocco1, posizioneTocco2,
         hasStop, isStoping);
  HANDLERS(EntraTocco, Deforma, EsciTocco);
}

void StretchBall::onStart() {
  pallaContainerRigid = pallaContainer->get<Body>();
  // Checked once here, because the other methods use the body and the mesh without testing them.
  if (!pallaContainerRigid || !meshPalla) throw DataError("needs the ball's body and its mesh");
  // Has to come before the material is taken, so that changing the face alters this ball's own
  // copy.
  meshPalla->ownMaterial();
  materiale = meshPalla->material;
  showFace(false);
  if (MyGameManager::IsOpenSound()) {
    myAudio->play();
  } else {
    myAudio->stop();
  }
}

void StretchBall::showFace(bool scared) {
  const Asset<Texture>& face = scared ? textureSpaventata : textureDorme;
  if (materiale && materiale->matcap != face) materiale->matcap = face;
}

// Moves a blend weight part of the way to its target: from 10 to 0 with a factor of 0.2 it goes to
// 8, then 6.4. The factor is capped at 1 so that a long frame cannot overshoot.
void StretchBall::ease(int shape, float to, float factor) {
  const float weight = meshPalla->blendWeight(shape);
  if (weight == to) return;
  // Settled is settled, so that a ball at rest is not drawn again.
  const float eased = weight + (to - weight) * std::min(1.f, factor);
  meshPalla->setBlendWeight(shape, std::abs(eased - to) < 0.01f ? to : eased);
}

void StretchBall::EntraTocco(const Tocco& tocco) {
  if (isFliyng) return;
  if (tocco.indiceTocco == 0) toccoOn_0 = true;
  if (tocco.indiceTocco == 1) toccoOn_1 = true;
}

void StretchBall::Deforma(const Tocco& tocco) {
  if (isFliyng) return;
  // A second finger joins by moving while finger 0 holds the ball, even if it never entered the
  // ball itself.
  if (tocco.indiceTocco == 1 && toccoOn_0) toccoOn_1 = true;
  const float dt = Time::delta();
  if (toccoOn_0 && toccoOn_1) {
    (tocco.indiceTocco == 0 ? posizioneTocco1 : posizioneTocco2) = tocco.posizioneWorld;
    // Each call brings one finger's position, so the stretch is measured against the last one
    // stored for the other. Fingers 3 units apart give shape 1 a weight of 36.
    allungamento = glm::distance(posizioneTocco1, posizioneTocco2);
    meshPalla->setBlendWeight(0, 0);
    meshPalla->setBlendWeight(1, allungamento * 12);
    pallaContainer->lookAt(posizioneTocco1, kForward);
    const Vec3 middle = (posizioneTocco1 + posizioneTocco2) / 2.f;
    const Vec3 at = pallaContainer->position();
    pallaContainer->setPosition(at + (middle - at) * std::min(1.f, dt * 12));
  } else if ((tocco.indiceTocco == 0 && toccoOn_0) || (tocco.indiceTocco == 1 && toccoOn_1)) {
    // A lone finger keeps its place in finger 0's slot, whichever it is.
    posizioneTocco1 = tocco.posizioneWorld;
    allungamento = glm::distance(centro->position(), posizioneTocco1) / 1.6f;
    // With one finger the ball stays pinned to centro and only its shape reaches out; a finger 1.6
    // units away gives a stretch of 1 and a weight of 40.
    pallaContainer->setPosition(centro->position());
    pallaContainer->lookAt(posizioneTocco1, kForward);
    meshPalla->setBlendWeight(0, allungamento * 40);
    ease(1, 0, dt * 30);
  }
}

// Lifting either finger ends the hold for both, so the one left behind neither stretches nor
// flings the ball until it touches anew. Finger 0 needs a stretch above kWakingStretch to fling;
// finger 1 does not.
void StretchBall::EsciTocco(const Tocco& tocco) {
  if (tocco.indiceTocco == 0) {
    toccoOn_1 = false;
    if (toccoOn_0 && allungamento > kWakingStretch) fling(posizioneTocco1);
    toccoOn_0 = false;
  } else if (tocco.indiceTocco == 1) {
    toccoOn_0 = false;
    if (toccoOn_1) fling(posizioneTocco2);
    toccoOn_1 = false;
  }
}

void StretchBall::fling(Vec3 from) {
  const Vec3 away = centro->position() - from;
  // A finger exactly on centro gives no direction, and dividing by its zero distance would spoil
  // the velocity.
  const Vec3 direction = glm::length(away) > 0 ? away / glm::length(away) : Vec3(0);
  // At the default cap of 20, a stretch of 0.4 gives a speed of 12, and anything above about 0.67
  // gives 20. The stretch must be read here before it is cleared below.
  pallaContainerRigid->setVelocity(direction * std::min(maxVelocita, 30 * allungamento));
  isFliyng = true;
  allungamento = 0;
  timerRitorno = maxTimerRitorno;
}

void StretchBall::onUpdate() {
  const float dt = Time::delta();
  isDeforming = toccoOn_0 || toccoOn_1;
  if (isDeforming) Progress::report(kHeldProgress);

  if (!isDeforming) {
    if (!isFliyng) showFace(false);
    // After a fling the ball first flies freely until the timer runs out. Then it is braked if it
    // is within distanzaRitorno of centro, or stopped and drawn back if it is farther out.
    if (timerRitorno > 0) {
      timerRitorno -= dt;
    } else if (glm::distance(pallaContainer->position(), centro->position()) < distanzaRitorno) {
      const Vec3 velocity = pallaContainerRigid->velocity();
      // With a friction of 2 and 60 frames a second, a thirtieth of the speed goes each frame; the
      // cap keeps a long frame from reversing the ball.
      pallaContainerRigid->setVelocity(velocity * (1 - std::min(1.f, dt * potenzaFrizione)));
      // A weak fling that settles this near the middle is over too: the ball takes touches again.
      if (pallaContainerRigid->speed() < kStoppedSpeed) isFliyng = false;
    } else {
      isFliyng = false;
      pallaContainerRigid->setVelocity(Vec3(0));
      const Vec3 at = pallaContainer->position();
      pallaContainer->setPosition(at + (Vec3(0) - at) * std::min(1.f, dt * 12));
    }
    ease(0, 0, dt * 12);
    ease(1, 0, dt * 12);
  }

  if (!isFliyng && (allungamento < kWakingStretch || !isDeforming)) {
    showFace(false);
    // Reached on every quiet frame, so StopAudio itself has to ignore calls while a stop is
    // pending.
    StopAudio();
  } else if (!isFliyng && allungamento == kWakingStretch) {
    return;
  } else {
    showFace(true);
    // Once the scream has been silenced, a new one starts the clip from its beginning.
    if (hasStop) {
      myAudio->stop();
      myAudio->play();
      hasStop = isStoping = false;
    }
    // A stop still pending would mute the new scream partway through, so it is cancelled and the
    // clip plays on.
    if (soundStopTween.active()) {
      soundStopTween.kill();
      soundStopTween = {};
      isStoping = false;
    }
    // Held, the volume follows the stretch: 2 gives 0.6. In flight it is scaled from its last
    // value each frame, by about 0.98 at 60 frames a second.
    myAudio->volume = isFliyng ? (myAudio->volume * (1 - dt * 3)) * 1.03f : allungamento * 0.3f;
    if (PlatUtils::isWebPlayer()) {
      if (MyGameManager::IsOpenSound()) {
        if (!myAudio->isPlaying()) myAudio->play();
      } else {
        myAudio->stop();
      }
    }
  }
}

// Lets the clip play out before muting it: 3 seconds into a 4-second clip, the wait is 1 second.
// Without a clip the wait is zero.
void StretchBall::StopAudio() {
  if (isStoping) return;
  isStoping = true;
  const float length = myAudio->clip ? myAudio->clip->length() : 0;
  const float rest = std::clamp(length - myAudio->position(), 0.f, length);
  soundStopTween = MyTool::DelayToDo(whileAlive([this] {
                                       myAudio->volume = 0;
                                       soundStopTween = {};
                                       hasStop = true;
                                       isStoping = false;
                                       if (PlatUtils::isWebPlayer()) myAudio->stop();
                                     }),
                                     rest, &allTweens);
}

}  // namespace calm
