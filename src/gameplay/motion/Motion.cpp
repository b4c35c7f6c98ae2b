/*
 * Works out positions, scales and rotations from the clock or from another object and writes them
 * straight to the transform. MuoviNuovo blends between two end points by a curve, while Muovi and
 * Scala swing by a sine around what they recorded at the start. Segui and LookAt wait for the late
 * update, so that they use where their target ended up in this frame.
 */
#include "gameplay/motion/Motion.h"

namespace calm {

CALM_COMPONENT(MuoviNuovo) {
  FIELDS(vettoreMovimento, velocita, timeIndipendent, curva, wrap, aggiornaPosizioni, posizioneFinale,
         posizioneInizialeTrans, callbackAnimazione, t);
}
CALM_COMPONENT(Muovi) { FIELDS(velocita); }
CALM_COMPONENT(MuoviVelocita) { FIELDS(velocita, tempo); }
CALM_COMPONENT(Scala) { FIELDS(scalaFinale, velocita); }
CALM_COMPONENT(Segui) { FIELDS(target, velocitaFollow, offset); }
CALM_COMPONENT(SeguiDistanza) { FIELDS(figlio, velocita); }
CALM_COMPONENT(LookAt) { FIELDS(target, asseLocalUp, invertiAsse, x, y, z); }
CALM_COMPONENT(ShineRotate) { FIELDS(xSpeed, ySpeed, zSpeed); }
CALM_COMPONENT(RestPos) {}

void MuoviNuovo::onStart() {
  posizioneIniziale = (posizioneInizialeTrans ? posizioneInizialeTrans : object())->position();
  // Must come before readEnds, which replaces it only when there is a posizioneFinale; otherwise
  // this end stays fixed, even if the start follows its object.
  posizioneFinaleVettore = posizioneIniziale + vettoreMovimento;
  readEnds();
}

void MuoviNuovo::readEnds() {
  if (posizioneInizialeTrans) posizioneIniziale = posizioneInizialeTrans->position();
  if (posizioneFinale) posizioneFinaleVettore = posizioneFinale->position();
}

void MuoviNuovo::onUpdate() {
  const double input = velocita * (timeIndipendent ? Time::unscaledNow() : Time::now());
  t = curveAt(float(input));
  if (callbackAnimazione.boundCount() > 0) announceCycle(float(std::fmod(input, 1)));
  if (aggiornaPosizioni) readEnds();
  object()->setPosition(glm::mix(posizioneIniziale, posizioneFinaleVettore, t));
}

float MuoviNuovo::curveAt(float input) const {
  if (wrap == Wrap::Clamp || curva.keys.size() < 2) return curva.at(input);
  const float first = curva.keys.front().time, length = curva.keys.back().time - first;
  // Folds the input into the keyed span: with keys from 1 to 3, an input of 3.5 becomes 1.5 for
  // Loop and 2.5 for PingPong.
  return curva.at(first + (wrap == Wrap::Loop ? repeat : pingPong)(input - first, length));
}

void MuoviNuovo::announceCycle(float currentKeyframe) {
  // The phase falls back at a whole number: at speed 2, going from 0.9 to 0.1 gives -0.8 * 2,
  // below 0, and fires. Negative speeds give negative phases, so both signs flip together.
  if ((currentKeyframe - std::exchange(oldKeyframe, currentKeyframe)) * velocita < 0) callbackAnimazione();
}

void Muovi::onUpdate() { object()->setPosition(_startPosition + float(std::sin(Time::now())) * reach()); }

void Scala::onUpdate() {
  object()->setLocalScale(scalaIniziale * lerp(1, scalaFinale, float(std::sin(Time::unscaledNow() * velocita))));
}

void Segui::onLateUpdate() {
  if (!target) return;
  const Vec3 goal = target->position() + offset;
  object()->setPosition(velocitaFollow == 0 ? goal : lerp(object()->position(), goal, Time::delta() * velocitaFollow));
}

void SeguiDistanza::onUpdate() {
  if (figlio) figlio->setPosition(lerp(figlio->position(), object()->position(), Time::delta() * velocita));
}

void LookAt::onLateUpdate() {
  if (!target) return;
  const Vec3 away = normalized((object()->position() - target->position()) * Vec3(!x, !y, !z));
  // With no offset left after the ignored axes are zeroed there is no direction, so the old
  // rotation stays.
  if (away == Vec3(0)) return;
  const Vec3 direction = invertiAsse ? -away : away;
  object()->setRotation(asseLocalUp == Asse::z ? lookRotation(direction)
                                               : rotationBetween(asseLocalUp == Asse::x ? kRight : kUp, direction));
}

}  // namespace calm
