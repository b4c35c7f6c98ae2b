#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics2d/Physics2D.h"

namespace calm {

class enterGame_muKuai;

/// A piece that knocks when it hits something and rustles when it slides without turning.
class CubettoLegno : public Component, public ContactHandler2D {
 public:
  Ref<CircleCollider2D> circleCollider2d;
  Ref<Body2D> rigid;
  /// `trans`, a shadow for instance, is kept just behind `parent` and `distanza` above it.
  Ref<Object> parent, trans;
  bool noVibrazione = false;
  float distanza = 0;
  Asset<Clip> suonoCubetto, suonoSlide;
  /// Seconds: how long it has slid, and how long it must before it rustles.
  float slideTime = 0, sogliaSlide = 0;
  /// A contact faster than this is a knock.
  float sogliaRumore = 0;
  /// The table under a piece that is seen from above is no collider, but it rubs all the same.
  bool liesOnTable = false;
  /// Only in the box of blocks.
  Ref<enterGame_muKuai> enterGame_MuKuai_1;

 protected:
  void onPhysicsStep() override;
  void onUpdate() override;
  void onContactBegin(const Contact2D& contact) override;
  void onContactStay(const Contact2D&) override;
  void onContactEnd(const Contact2D&) override { slideTime = 0; }

 private:
  void rub();
  void knock(float speed);
  void rustle();
  bool knocksCount() const;

  /// Seconds that its last rustle still sounds.
  float rustling_ = 0;
};

}  // namespace calm
