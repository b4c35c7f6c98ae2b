#include "engine/audio/Audio.h"
#include "engine/effects/Line.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kSwipeProgress{.step = 2};
constexpr std::int64_t kSwipeBuzzMilliseconds = 20;
/// Below this tilt, anticlockwise, the chime leans one way; above it the other.
constexpr float kLeansBackDegrees = 100;

/// 0 to 360.
float turnOf(const Object& object) {
  const float z = std::fmod(object.localEuler().z, 360.f);
  return z < 0 ? z + 360 : z;
}

}  // namespace

/// A wind chime on a string with a weight below it. A horizontal swipe anywhere, long enough, pushes the weight; the
/// chime swings and its tubes ring as they meet the clapper and each other.
class enterGame_zhuZi : public MiniGame {
 public:
  Ref<Object> fengLing;
  Ref<Body2D> fengLing_rb;
  Ref<Body2D> zhongWuRb;
  float forceStandVal = 10;
  float minSwipeDistance = 0.2f;
  float swipeDistance = 0;
  Vec3 startPosition;
  Asset<Clip> huaClip, fengLingClip;
  Vec2 horizontalForce;

  /// The pointer as a share of the screen's width and height.
  static Vec3 GetNormalizedMousePosition() { return Vec3(Input::pointer() / Screen::size(), 0); }

 private:
  void onUpdate() override {
    if (Progress::interrupted()) return;
    if (Input::pressed()) {
      startPosition = GetNormalizedMousePosition();
      swipeDistance = 0;
    }
    // The lift is read where the finger left the glass, so that a flick whose last move comes with the lift counts
    // as far as it went.
    if (Input::held() || Input::released()) swipeDistance = GetNormalizedMousePosition().x - startPosition.x;
    if (Input::released()) release();
  }

  void release() {
    if (std::abs(swipeDistance) < minSwipeDistance) return;
    const float length = std::min(std::abs(swipeDistance), 1.f);
    const float tilt = turnOf(*fengLing);
    swipeDistance = tilt <= kLeansBackDegrees ? -length : length;
    horizontalForce.x = forceStandVal * swipeDistance;
    zhongWuRb->addForce({horizontalForce.x, horizontalForce.y});
    MyAudios::Instance()->PlaySound(fengLingClip);
    MyAudios::Instance()->PlaySound(huaClip);
    MyGameManager::Vibrate(kSwipeBuzzMilliseconds);
    Progress::report(kSwipeProgress);
  }
};

CALM_COMPONENT(enterGame_zhuZi) {
  FIELDS(fengLing, fengLing_rb, zhongWuRb, forceStandVal, minSwipeDistance, swipeDistance, startPosition, huaClip,
         fengLingClip, horizontalForce);
}

/// Keeps a glowing trail under the pointer. Every little while the trail is handed on to a new one, so that the old
/// stretch stays where it was drawn and fades there.
class fengLing_TrailEffect : public Component {
 public:
  Ref<Object> trailTemplate;
  float trailSpawnInterval = 0.3f;
  float timeSinceLastTrail = 0;
  Ref<Object> currentTrail;
  Ref<Camera> camera;

  void CreateTrail() { handOn(true); }

 private:
  /// With `bridge`, the new stretch begins where the last one ended, so that the line has no gap.
  void handOn(bool bridge) {
    const Ref<Object> last = currentTrail;
    currentTrail = instantiate(trailTemplate, {.parent = object(), .position = object()->position()});
    currentTrail->setLocalEuler({});
    currentTrail->setActive(true);
    if (bridge && last) {
      currentTrail->setPosition(last->position());
      if (const Ref<Trail> trail = currentTrail->get<Trail>()) trail->beginStroke();
    }
  }

  void onStart() override {
    timeSinceLastTrail = 0;
    CreateTrail();
  }

  void onUpdate() override {
    timeSinceLastTrail += Time::delta();
    // A finger that comes down away from where the pointer was starts a stroke of its own, without a streak across.
    if (Input::pressed()) {
      handOn(false);
    } else if (timeSinceLastTrail + Time::kSlack >= trailSpawnInterval) {
      CreateTrail();
      timeSinceLastTrail = 0;
    }
    if (!currentTrail || !camera) return;
    const float depth = -camera->object()->position().z;
    Vec3 at = camera->screenToWorld({Input::pointer(), depth});
    at.z = 0;
    currentTrail->setPosition(at);
  }
};

CALM_COMPONENT(fengLing_TrailEffect) {
  FIELDS(trailTemplate, trailSpawnInterval, timeSinceLastTrail, currentTrail, camera);
}

/// A stretch of trail that lives for a while and goes.
class fengLing_TrailLife : public Component {
 public:
  float seconds = 1;

 private:
  void onStart() override { object()->destroy(seconds); }
};

CALM_COMPONENT(fengLing_TrailLife) { FIELDS(seconds); }

/// One tube of the chime: it rings its own note whenever something meets it hard enough, louder the harder.
class zhuZi_Tube : public Component, public ContactHandler2D {
 public:
  std::vector<Asset<Clip>> notes;
  /// Meetings slower than this are silent; at `loud` a note is at its fullest.
  float quiet = 0.15f, loud = 2.5f;
  /// A tube that chatters against another rings again only after this long.
  float rest = 0.09f;

 private:
  void onContactBegin(const Contact2D& contact) override {
    const float speed = glm::length(contact.relativeVelocity);
    if (speed <= quiet || Time::now() - lastRing_ < rest) return;
    lastRing_ = Time::now();
    const float volume = std::clamp((speed - quiet) / (loud - quiet), 0.12f, 1.f);
    MyAudios::Instance()->PlaySound(takes_.next(notes), false, volume);
  }

  Takes takes_;
  double lastRing_ = -1e9;
};

CALM_COMPONENT(zhuZi_Tube) { FIELDS(notes, quiet, loud, rest); }

}  // namespace calm
