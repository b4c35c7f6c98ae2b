// Effects that only templates use.
#include "engine/effects/Line.h"
#include "engine/effects/Particles.h"
#include "engine/render/MeshRenderer.h"

namespace calm {

/// Pulses the emission of its mesh's material, and so of every mesh that shares it.
class SpereGlowCtrl : public Component {
 public:
  float value = 0, speed = 15;

 protected:
  void onUpdate() override {
    constexpr float kBrightest = 5;
    value = pingPong(float(Time::now() * speed), kBrightest);
    get<MeshRenderer>()->material->setFloat("_Strength", value);
  }
};
CALM_COMPONENT(SpereGlowCtrl) { FIELDS(value, speed); }

/// Draws its WorldTrail over the rest of the world.
class TrailScript : public Component {
 protected:
  void onStart() override {
    constexpr int kTopSortingLayer = 100;
    get<WorldTrail>()->sortingLayer = kTopSortingLayer;
  }
};
CALM_COMPONENT(TrailScript) {}

/// Stretches a line between two objects.
class PufferBall : public Component {
 public:
  Ref<Object> startPoint, endPoint;
  Ref<Line> linea;

 protected:
  void onUpdate() override {
    linea->worldSpace = true;
    linea->points = {startPoint->position(), endPoint->position()};
  }
};
CALM_COMPONENT(PufferBall) { FIELDS(startPoint, endPoint, linea); }

/// Destroys its object when the last of its particles has gone.
class ParticleAutoDestroy : public Component {
 protected:
  void onUpdate() override {
    if (!get<Particles>()->playing()) object()->destroy();
  }
};
CALM_COMPONENT(ParticleAutoDestroy) {}

/// Destroys its object after one run of its particles.
class DestroyParticles : public Component {
 protected:
  void onStart() override { object()->destroy(get<Particles>()->duration); }
};
CALM_COMPONENT(DestroyParticles) {}

}  // namespace calm
