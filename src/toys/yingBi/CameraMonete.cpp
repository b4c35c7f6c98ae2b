#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace calm {
namespace {

const Vec3 kAbove{0, 0, 1}, kUpHint{-1, 0, 0};
constexpr float kCameraZ = -10, kClosest = 5, kFarthest = 15;
constexpr const char* kGoalTag = "ColliderMonete";

}  // namespace

/// Three coins on a table: two are the posts of a goal, drawn as a dashed line between them, and the third is
/// flicked through. A coin that crosses the line becomes the first post, and the post it replaces is the next to
/// flick. The camera keeps every coin in view.
class CameraMonete : public Component {
 public:
  std::vector<Ref<Object>> monete;
  Ref<Object> cam;
  Ref<Camera> myCam;
  Ref<WorldLine> linea;
  Ref<Object> trigger;
  Ref<BoxCollider2D> triggerCollider;
  std::vector<Ref<Object>> moneteGoal;
  /// Not played.
  Asset<Clip> suonoVittoria;
  float distanza = 0;

  void TagliaTraguardo(int index) {
    if (moneteGoal.at(1) != monete.at(index)) moneteGoal.at(0) = monete.at(index);
  }

  /// The middle of the smallest upright rectangle round every coin, at the camera's depth.
  Vec3 FindCentroid() const {
    Vec2 least{kUnlimited}, most{-kUnlimited};
    for (const Ref<Object>& coin : monete) {
      const Vec2 at = Vec2(smoothPosition(coin));
      least = glm::min(least, at);
      most = glm::max(most, at);
    }
    return {(least + most) / 2.f, kCameraZ};
  }

 private:
  void onWake() override { moneteGoal = {monete.at(1), monete.at(2)}; }

  void onLateUpdate() override {
    const Vec3 first = moneteGoal.at(0)->position(), second = moneteGoal.at(1)->position();
    const float apart = glm::distance(first, second);
    trigger->setPosition(first + kAbove);
    if (apart > 0) trigger->setRotation(lookRotation(second - first, kUpHint));
    trigger->setLocalScale({1, 1, apart});

    // The dash repeats every half unit, so the dashes keep their length however far apart the posts are.
    linea->worldSpace = true;
    linea->points = {first + kAbove, second + kAbove};

    distanza = std::max({distanceBetween(0, 1), distanceBetween(0, 2), distanceBetween(1, 2)});
    myCam->orthographicSize = std::clamp(distanza, kClosest, kFarthest);
    cam->setPosition(FindCentroid());
  }

  float distanceBetween(int a, int b) const {
    return glm::distance(monete.at(a)->position(), monete.at(b)->position());
  }
};

CALM_COMPONENT(CameraMonete) {
  FIELDS(monete, cam, myCam, linea, trigger, triggerCollider, moneteGoal, suonoVittoria, distanza);
  HANDLERS(TagliaTraguardo);
}

/// A coin that tells the table when it crosses the goal line.
class TriggerMonete : public Component, public TriggerHandler2D {
 public:
  int indice = 0;
  Ref<CameraMonete> scriptMonete;
  /// Crossings told, for the template's flourishes.
  int crossings = 0;

 private:
  void onTriggerEnter(Ref<Collider2D> other) override {
    if (!other || other->object()->tag != kGoalTag) return;
    ++crossings;
    scriptMonete->TagliaTraguardo(indice);
  }
};

CALM_COMPONENT(TriggerMonete) { FIELDS(indice, scriptMonete, crossings); }

}  // namespace calm
