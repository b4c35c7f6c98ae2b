#pragma once

#include "engine/render/MeshRenderer.h"
#include "gameplay/MiniGame.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

enum class TipoTocco { Fermo, Shrink, Expand };
CALM_ENUM(TipoTocco, Fermo, Shrink, Expand);

/// A vase on a wheel whose axis is x = 0. It is a stack of rings, each with a collider and two blend shapes: a finger
/// that moves away from the axis widens the ring it pressed, and one that moves towards the axis narrows it.
class Pottery : public MiniGame {
 public:
  /// The part that turns; the clay, which slides up and down; and the rings' parent, which slides with it.
  Ref<Object> vaso, meshVaso, containerCollider;
  /// Degrees a second.
  float velocitaRotazione = 0;
  float scalaColliderIniziale = 1.25f, colliderScala = 0.02f;
  float dampingDeformazione = 100, modificatoreSuGiu = 100, modificatoreShrink = 1;
  float maxDeformazione = 50;
  Ref<MeshRenderer> mesh;
  /// Weight 2k narrows ring k, and weight 2k + 1 widens it.
  std::vector<float> blendShapes;
  std::vector<Ref<Object>> colliders;

  int indiceCollider = 0, indiceBlendShape = 0, blendShapeCount = 0;
  bool colliderPremuto = false;
  TipoTocco tipoTocco = TipoTocco::Fermo;
  bool canCheckIsMove = true, isMouseMoving = false, canCheckMouse = false;

  void Toccato(const Tocco& tocco);
  void Premuto(const Tocco& tocco);
  void Lasciato(const Tocco&) { colliderPremuto = false; }
  void ClampaVaso();
  void CheckJieYaZhi();

 private:
  void onLoaded() override;
  void onStart() override;
  void onUpdate() override;

  void slide(float distance);
  void shapeRing(float dx, float px);

  Ref<Object> ringUnderFinger;
};

}  // namespace calm
