#pragma once

#include "engine/scene/Component.h"

namespace calm {

class Collider;

enum class Asse { x, y, z };
CALM_ENUM(Asse, x, y, z);

/// Small helpers of the toys.
namespace VintaroFramework {

/// From one range onto another, unclamped.
inline float Map(float valore, float min1, float max1, float min2, float max2) {
  return (valore - min1) / (max1 - min1) * (max2 - min2) + min2;
}
/// The vector with one component set to 0.
Vec3 AzzeraAsse(Vec3 vector3, Asse asseDaEscludere);
float Distanza2D(Vec3 a, Vec3 b, Asse asseDaEscludere);
/// Zero, and an error line, for no points.
Vec3 Centroide(const std::vector<Vec3>& vettori);

inline bool ComparaArray(const std::vector<bool>& array1, const std::vector<bool>& array2) { return array1 == array2; }
template <class T>
void CopiaArray(const std::vector<T>& from, std::vector<T>& to) {
  to = from;
}
bool IsArrayTrue(const std::vector<bool>& array1);
void DebugArray(const std::vector<Ref<Collider>>& array);

/// Scales to `scalaPunch` and back to `scalaIniziale`, in place of whatever toy tweens the object had.
void Punch(Ref<Object> myTransform, float scalaPunch, float scalaIniziale, float tempoIngrandimento,
           float tempoRitorno);
void PunchRitorna(Ref<Object> oggetto, float tempoRitorno, float scalaIniziale);

}  // namespace VintaroFramework
}  // namespace calm
