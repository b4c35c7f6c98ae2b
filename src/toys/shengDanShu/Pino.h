#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "gameplay/motion/SpringBone.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

/// A glass bauble. It shatters when it meets anything fast enough, or when the tree it hangs on is shaken; the
/// shards are an object of their own, so they stay when the bauble is gone.
class PallaNatale : public Component, public ContactHandler {
 public:
  /// The speed of impact that shatters it.
  float sogliaRottura = 10;
  Asset<Clip> suonoPallaRotta;
  /// The whole bauble as drawn, and its shards, hidden until it breaks.
  Ref<Object> pallaIntera, pallaSpezzata;
  bool isRotta = false;

  /// `attaccata` for a bauble that hung on the tree: its shards burst out in front of the branches.
  void RompiPalla(bool attaccata);

 protected:
  void onContactBegin(const Contact& contact) override;
};

/// The shards of a bauble: shown, they burst apart from their middle and tumble down.
class Schegge : public Component {
 public:
  /// The speed at which they fly apart.
  float velocita = 2.5f;

 protected:
  void onEnable() override { burst_ = true; }
  void onUpdate() override;

 private:
  bool burst_ = false;
};

/// A fir that leans with the phone. Baubles are picked up, dragged and let go: one let go still over the branches
/// hangs there for good, one let go in motion is thrown. A bauble's own touch is off while it is held and stays off
/// while it hangs, so a hung bauble is left alone by the finger. A shake sets the tree swinging, flings the loose
/// baubles about and breaks every hanging one.
class Pino : public Component {
 public:
  std::vector<Ref<PallaNatale>> palleNatale;
  Ref<Object> pallaPresa;
  Ref<Body> pallaRigid;
  /// How quickly a held bauble catches up with the finger, each second.
  float velocitaDrag = 18;
  /// A throw's speed for each unit that the finger moved in its last frame, and the fastest throw.
  float potenzaThrow = 60, velocitaMassima = 24;
  /// A shake gives each loose bauble up to this speed along x and along y.
  float potenzaShake = 4;
  /// What the hang test looks for; only the branches' own layer holds a bauble.
  LayerMask layerMaskAlbero;
  Asset<Clip> suonoPallinaAttaccata;
  /// The push on the tree's bones: the phone's tilt sets its x.
  Vec3 gravita;
  Ref<SpringBone> ossa;

  void OnPress(Ref<Object> palla);
  void OnKeep(const Tocco& tocco);
  void OnRelease(const Tocco& tocco);
  void Shake();
  void StaccaPallina(const Tocco& tocco);

  /// The layer of the branches that a bauble may hang on.
  static constexpr int kLayerRami = 22;
  /// How far in front of the tree's middle a hanging bauble is.
  static constexpr float kZAttaccata = -2;

 protected:
  void onUpdate() override;
};

}  // namespace calm
