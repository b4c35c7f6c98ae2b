/*
 * Implements the toys' stateless helpers for vectors, flags and logging, and a two-step scale
 * effect in which the end of the growing tween starts the returning one.
 */
#include "gameplay/toy/VintaroFramework.h"

#include <numeric>

#include "engine/physics3d/Collider.h"
#include "engine/tween/Tween.h"

namespace calm::VintaroFramework {

Vec3 AzzeraAsse(Vec3 vector3, Asse asseDaEscludere) {
  const int axis = int(asseDaEscludere);
  // A value outside the three axes leaves the vector whole, so Distanza2D then measures in 3D.
  if (axis >= 0 && axis < Vec3::length()) vector3[axis] = 0;
  return vector3;
}

float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere) { return glm::length(AzzeraAsse(a - b, asseDaEscludere)); }

Vec3 Centroide(const std::vector<Vec3>& vettori) {
  if (vettori.empty()) {
    Log::error("Centroide richiede un array di Vector3!");
    return {};
  }
  return std::accumulate(vettori.begin(), vettori.end(), Vec3(0)) / float(vettori.size());
}

// An empty array counts as true.
bool IsArrayTrue(const std::vector<bool>& array1) { return std::count(array1.begin(), array1.end(), false) == 0; }

void DebugArray(const std::vector<Ref<Collider>>& array) {
  for (const Ref<Collider>& collider : array) Log::info("{}", collider ? collider->object()->path() : "null");
}

void Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
           float tempoRitorno) {
  // Cancelling first keeps an earlier punch from scaling the same object at the same time. The
  // lambda copies its arguments, since it runs after this call has returned.
  toyTweens.cancel(myTransform);
  toyTweens.scale(myTransform, scalaPunch, tempoIngrandimento).onComplete([=] {
    PunchRitorna(myTransform, tempoRitorno, scalaIniziale);
  });
}

void PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale) {
  toyTweens.scale(oggetto, scalaIniziale, tempoRitorno);
}

}  // namespace calm::VintaroFramework
