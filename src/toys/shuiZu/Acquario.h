#pragma once

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace calm {
namespace aquarium {

/// A tap this close to a fish startles it, and food this close across makes it stop and eat.
inline constexpr float kStartleReach = 3, kFeedingReach = 2;
/// Rays from the camera reach this far.
inline constexpr float kRayLength = 100;
/// The box rides this high over the stream, and shakes up and down by `kShake` this many radians a second.
inline constexpr float kBoxHeight = 0.87f, kShake = 0.5f, kShakeRate = 20;
/// A fish darts to the wall in this many seconds divided by its distance to the nearer wall.
inline constexpr float kDartSpan = 3;

/// How long a fish darts for, `distance` from the nearer wall: quick far from the walls, and never longer than
/// one crossing, however close to one it starts.
float dartSeconds(float distance, float crossing);

}  // namespace aquarium

/// A tank of fish that swim from wall to wall. A knock on the glass scatters the fish near it; the box of food on
/// the rim pours while a finger holds it and follows the finger along the tank, and the fish under it stop to eat.
/// The water's surface and the fishes' bodies ripple by their first blend shape.
class Acquario : public Component {
 public:
  std::vector<Ref<Object>> pesci;
  /// One for each fish.
  std::vector<Ref<MeshRenderer>> pesciSkin;
  /// Seconds for one crossing, one for each fish; also how fast its body ripples.
  std::vector<float> velocitaPesci;
  /// Each fish takes one of these skins.
  std::vector<Asset<Material>> materiali;
  /// Only the right wall's x sets the swim, which is the same on both sides of the middle.
  Ref<Object> limiteDx, limiteSx;
  Ref<MeshRenderer> acquarioOndoso;
  float velocitaOnde = 1;
  /// The food stream, with the box riding on it.
  Ref<Object> ciboTrans, ciboScatola;
  Ref<Particles> ciboParticle;
  bool isFeeding = false;
  Asset<Clip> suonoTap, suonoCibo;
  std::vector<bool> isFleeing;
  /// For each fish: its swim and its dart, whichever runs, and its tween along the tank.
  std::vector<RunningTask> camminate, fughe;
  std::vector<Tween> movimenti;
  /// This frame's single touch: it began, it ended, it is down; and where it is on the screen.
  bool inputGiu = false, inputSu = false, inputOn = false;
  Vec3 inputPosition;
  Ref<Camera> teleCamera;
  LayerMask layerMaskVetro, layerMaskCibo;

  /// Sets a fish heading the way `d` says: -1 towards the left (the model as drawn), +1 towards the right.
  void CambiaScala(int n, int d);
  /// Sends a fish to the wall on side `d`, there to turn and swim back, for ever.
  void Cammina(int n, int d);
  /// Sends a fish darting from `x0` to the wall on its side of it.
  void Scappa(int n, float x0);
  /// A fish stops to eat the food at `x`, facing it.
  void Mangia(int n, float x);

 private:
  void onStart() override;
  void onUpdate() override;
  void press(Vec3 world);
  void feed(Vec3 world);
  void ripple();
  Task Camminata(int n, int d);
  Task Fuga(int n, float x0);
  float crossing(int n) const { return velocitaPesci.at(std::size_t(n)); }
  float wallX() const { return std::abs(limiteDx->position().x); }
};

}  // namespace calm
