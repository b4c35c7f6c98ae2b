#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/effects/Particles.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/Takes.h"
#include "shell/MyAudios.h"

namespace calm {
namespace {

const Vec3 kAbove{0, 0, 1}, kUpHint{-1, 0, 0};
constexpr float kCameraZ = -10, kClosest = 5, kFarthest = 15;
constexpr const char* kGoalTag = "ColliderMonete";
/// A goal swells the dashed line, which then settles back within this time.
constexpr float kGoalFlashSeconds = 0.6f, kGoalFlashWidth = 1.6f;
constexpr int kSparkles = 16;
/// Struck at the speed along the contact's normal, in units a second: a touch ticks, a hard flick clacks. A glance
/// along a rail, with little speed into it, is barely heard.
constexpr SpeedCurve kCoinOnCoin{
    .quiet = 0.25f, .loud = 9, .leastVolume = 0.12f, .lowPitch = 0.94f, .highPitch = 1.06f};
constexpr SpeedCurve kCoinOnRail{
    .quiet = 0.35f, .loud = 10, .leastVolume = 0.15f, .lowPitch = 0.95f, .highPitch = 1.05f};
constexpr float kPitchJitter = 0.03f;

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
  /// A coin through the goal.
  Asset<Clip> suonoVittoria;
  /// The burst where a coin crosses the goal.
  Ref<Particles> scintille;
  float distanza = 0;

  void TagliaTraguardo(int index) {
    if (moneteGoal.at(1) == monete.at(index)) return;
    // A coin through the goal: the line swells and the goal sounds. A post that touches the line is not a goal.
    if (moneteGoal.at(0) != monete.at(index)) {
      flash_ = 1;
      MyAudios::Instance()->PlaySound(suonoVittoria);
      if (scintille) scintille->emitAt(monete.at(index)->position() - kAbove, kSparkles);
    }
    moneteGoal.at(0) = monete.at(index);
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
  void onWake() override {
    moneteGoal = {monete.at(1), monete.at(2)};
    lineWidth_ = linea->width;
    lineColor_ = linea->color;
  }

  void onLateUpdate() override {
    const Vec3 first = moneteGoal.at(0)->position(), second = moneteGoal.at(1)->position();
    const float apart = glm::distance(first, second);
    trigger->setPosition(first + kAbove);
    if (apart > 0) trigger->setRotation(lookRotation(second - first, kUpHint));
    trigger->setLocalScale({1, 1, apart});

    // The dash repeats every half unit, so the dashes keep their length however far apart the posts are.
    linea->worldSpace = true;
    linea->points = {first + kAbove, second + kAbove};
    flash_ = std::max(0.f, flash_ - Time::delta() / kGoalFlashSeconds);
    const float swell = flash_ * flash_;
    linea->width = lineWidth_ * (1 + (kGoalFlashWidth - 1) * swell);
    linea->color = lerp(lineColor_, Color::rgb(0xffe9a8, lineColor_.a), swell);

    distanza = std::max({distanceBetween(0, 1), distanceBetween(0, 2), distanceBetween(1, 2)});
    myCam->orthographicSize = std::clamp(distanza, kClosest, kFarthest);
    cam->setPosition(FindCentroid());
  }

  float distanceBetween(int a, int b) const {
    return glm::distance(monete.at(a)->position(), monete.at(b)->position());
  }

  float flash_ = 0, lineWidth_ = 1;
  Color lineColor_;
};

CALM_COMPONENT(CameraMonete) {
  FIELDS(monete, cam, myCam, linea, trigger, triggerCollider, moneteGoal, suonoVittoria, scintille, distanza);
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

/// A coin's voice: metal on metal where two coins meet, and the coin's knock on the wooden rail, each as loud as the
/// blow and in several takes.
class SuonoMoneta : public Component, public ContactHandler2D {
 public:
  std::vector<Asset<Clip>> suoniMoneta, suoniSponda;
  /// The hush of the coin sliding over the felt, as loud as it is fast.
  Ref<SpeedSound> strascico;
  /// Blows heard, for the tests.
  int colpi = 0;

  void onContactBegin(const Contact2D& contact) override {
    const Ref<SuonoMoneta> other = contact.object ? contact.object->get<SuonoMoneta>() : nullptr;
    // Both coins are told of their meeting: the one of the lower number sounds it.
    const Ref<TriggerMonete> mine = object()->get<TriggerMonete>(),
                             theirs = other ? other->object()->get<TriggerMonete>() : nullptr;
    if (mine && theirs && theirs->indice < mine->indice) return;
    const float speed = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
    const SpeedCurve& curve = other ? kCoinOnCoin : kCoinOnRail;
    const float volume = curve.volumeAt(speed);
    if (volume <= 0) return;
    ++colpi;
    const Asset<Clip> clip = (other ? coinTakes_ : railTakes_).next(other ? suoniMoneta : suoniSponda);
    MyAudios::Instance()->PlaySound(clip, false, volume,
                                    curve.pitchAt(speed) + rng().range(-kPitchJitter, kPitchJitter));
  }

 private:
  void onWake() override { body_ = object()->get<Body2D>(); }
  void onUpdate() override {
    if (strascico && body_) strascico->follow(glm::length(body_->velocity()));
  }

  Ref<Body2D> body_;
  Takes coinTakes_, railTakes_;
};

CALM_COMPONENT(SuonoMoneta) { FIELDS(suoniMoneta, suoniSponda, strascico, colpi); }

}  // namespace calm
