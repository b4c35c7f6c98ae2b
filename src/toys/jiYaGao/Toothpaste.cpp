#include "toys/jiYaGao/Toothpaste.h"

#include "gameplay/touch/Touchable.h"

namespace calm {

CALM_COMPONENT(Toothpaste) {
  FIELDS(mesh, velocitaSgonfio, pastaUscita, settori, materialeDentifricio, materialeOmbra, gruppoDentifricio,
         telecamera, suoni, pastaDentro, isRecharging);
  HANDLERS(PremiTubo, Suona, ResetTubo);
}

/// Tells, every frame that a finger rests on this part of the tube, that it is held. A finger's keep comes wherever
/// the finger is, so the part asks whether it is the one under it.
class SettoreTubo : public Component {
 public:
  Event<> tenuto;

  void Tieni(const Tocco& tocco) {
    if (tocco.isOnObject) tenuto();
  }
};

CALM_COMPONENT(SettoreTubo) {
  FIELDS(tenuto);
  HANDLERS(Tieni);
}

}  // namespace calm
