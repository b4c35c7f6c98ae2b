#pragma once

#include "engine/physics3d/Body.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Task.h"
#include "engine/tween/Tween.h"
#include "gameplay/bodies/StoneToy.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

class SassiZen;

/// One stone of the pile, of one of four kinds.
class Pietra : public Component {
 public:
  Ref<Body> myRigid;
  int tipoPietra = 0;
  Ref<SassiZen> controllerSassi;
  Ref<Touchable> scriptTocco;
  Ref<MeshRenderer> meshFilter;
  Ref<MeshCollider> meshCollider;

  /// Takes the shape of kind `numSasso`, to the eye and to the touch.
  void CreaSasso(int numSasso, Ref<SassiZen> creatore);
};

/// Stones to stack. They come in one at a time at a point in the sky; a finger takes one and lets it fall onto the
/// ground or onto the pile. A shake knocks the free ones about. Once a stone has touched the ground, any other stone
/// but the first that touches it loses the round, and the toy starts afresh.
class SassiZen : public Component, public StoneToy {
 public:
  Ref<Pietra> pietraPresa;
  float potenzaDrag = 2, velocitaRotazione = 1;
  int numeroSassi = 10;
  int pietreMesse = 0;
  std::vector<Ref<Object>> sassi;
  Ref<Object> posizionePietraCielo;
  float potenzaShake = 2;
  Ref<SpriteRenderer> sassiZenTutorial;
  Ref<Object> containerSassi;
  /// Shows the advice at the start and the tip when a round is lost.
  Ref<Object> scrittaTutorial;
  std::vector<Asset<Mesh>> meshSassi, colliderSassi;
  Ref<Object> sassoTemplate;
  Vec3 offsetTocco;
  int oldRandomPietra = -1;
  bool dragIniziato = false;
  /// Kept empty: the stones' motions are tweens of their own.
  TweenList allTweens{this};

  void ShowTip(const std::string& str) override;
  void PrendiPietra(Ref<Pietra> pietra);
  void OnBeginDrag(const Tocco& tocco);
  void OnKeep(const Tocco& tocco);
  void LasciaPietra();
  void Shake();
  /// Brings the next stone in at the point in the sky, while any are left.
  void EntraPietra();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  Task Crea();
  void setText(const std::string& text);
  Ref<Body> held() const { return pietraPresa ? pietraPresa->myRigid : nullptr; }
};

}  // namespace calm
