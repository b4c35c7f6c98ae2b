#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "toys/songBo/SingingBowl.h"

namespace calm {
namespace {

/// How far out a wave has gone when it fades away, as a multiple of the rim.
constexpr float kWidest = 2.3f;
/// Once the finger lets go, its light fades out in a quarter of a second.
constexpr float kMarkerFade = 4;

}  // namespace

/// Waves of sound that ride out from the rim: a steady stream of faint rings while the bowl sings, as strong as its
/// song, and one bright ring at every strike that dies away as the strike does. A soft light also shows where the
/// finger holds the bowl.
class BowlHalo : public Component {
 public:
  Ref<SingingBowl> bowl;
  /// The rings that stream out while it sings, and the one that each strike sends.
  std::vector<Ref<MeshRenderer>> anelli;
  Ref<MeshRenderer> anelloColpo;
  /// On the marker.
  Ref<MeshRenderer> segno;
  Color colore;
  /// Rings a second, and the seconds in which a strike's ring fades.
  float frequenza = 0.7f, durataColpo = 2.4f;
  float fase = 0, tempoColpo = 1000, luceSegno = 0;
  int colpiVisti = 0;

 protected:
  void onUpdate() override {
    if (!bowl) return;
    const float dt = Time::delta();
    const float song = bowl->suono ? bowl->suono->volume : 0;
    fase = repeat(fase + dt * frequenza * (0.6f + song), 1);
    for (std::size_t i = 0; i < anelli.size(); ++i) {
      const float along = repeat(fase + float(i) / float(anelli.size()), 1);
      show(anelli[i], along, song * (1 - along) * std::min(1.f, along * 6));
    }
    if (bowl->colpi != colpiVisti) {
      colpiVisti = bowl->colpi;
      tempoColpo = 0;
    }
    tempoColpo += dt;
    const float struck = clamp01(tempoColpo / durataColpo);
    show(anelloColpo, std::sqrt(struck), (1 - struck) * (1 - struck));
    const bool held = bowl->toccato && bowl->inputOn;
    luceSegno = held ? 1 : std::max(0.f, luceSegno - dt * kMarkerFade);
    if (segno) {
      segno->object()->setActive(luceSegno > 0);
      segno->color = {colore.r, colore.g, colore.b, colore.a * luceSegno};
    }
  }

 private:
  void show(const Ref<MeshRenderer>& ring, float along, float strength) {
    if (!ring) return;
    ring->object()->setActive(strength > 0.01f);
    ring->object()->setLocalScale({1 + along * (kWidest - 1), 1, 1 + along * (kWidest - 1)});
    ring->color = {colore.r, colore.g, colore.b, colore.a * clamp01(strength)};
  }
};

CALM_COMPONENT(BowlHalo) {
  FIELDS(bowl, anelli, anelloColpo, segno, colore, frequenza, durataColpo, fase, tempoColpo, luceSegno, colpiVisti);
}

}  // namespace calm
