#pragma once

#include "engine/scene/Component.h"

namespace calm {

enum class ComportamentoMorte { Disattiva, Destroy };
CALM_ENUM(ComportamentoMorte, Disattiva, Destroy);

/// A blob shadow that lies on the collider straight below `parent`, and hides where there is none.
class Ombra : public Component {
 public:
  Ref<Object> parent;
  float lunghezzaRaycast = 20, altezzaDalSuolo = 0.01f;
  LayerMask layerMask = LayerMask::only(Layers::kDefault);
  /// What becomes of the shadow when its owner is destroyed.
  ComportamentoMorte comportamentoSenzaParent = ComportamentoMorte::Disattiva;
  /// Tilts its up axis onto the ground's normal: at once, when the speed is 0.
  bool rotazione = false;
  float velocitaLerpRotazione = 0;
  /// Scales it by the curve, whose input reaches 1 when the owner is that far above.
  bool dissolviScala = false;
  float distanzaDissolviScalaCompleta = 10;
  Curve curvaDissolviScala{{{0, 1, -1, -1}, {1, 0, -1, -1}}};

 protected:
  void onStart() override { scalaIniziale = object()->localScale(); }
  void onLateUpdate() override;

 private:
  void shrinkWithHeight();
  bool lieOnGround();

  Vec3 scalaIniziale;
  bool hasParentOldFrame = false;
};

/// A shadow that only keeps its distance from `parent`.
class ShadowSprite : public Component {
 public:
  Ref<Object> parent;
  Vec3 offset;

 protected:
  void onLateUpdate() override;
};

}  // namespace calm
