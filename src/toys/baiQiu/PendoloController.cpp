#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr float kSwingDegrees = 30, kHalfSwingSeconds = 1.5f, kCreakPast = 15;
constexpr float kSlowestTime = 1, kFastestTime = 5, kTapSpeedUp = 0.2f, kCalmPerStep = 0.01f;
constexpr float kTapProgress = 2;
constexpr std::int64_t kTapMilliseconds = 20;
constexpr float kMostShadowAlpha = 0.6f;

/// Degrees in (-180, 180].
float signedAngle(float degrees) {
  degrees = std::fmod(degrees, 360.f);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

/// The knocker that swings beside the cradle without end and strikes the row of balls at the end of each forward
/// swing. A tap swings it faster, up to five times, and it calms back to its own pace.
class PendoloController : public Component {
 public:
  Ref<Object> tip, pen;
  float time = 0;
  Asset<Clip> shengZiClip;
  bool t1CanPlaySound = true, t2CanPlaySound = true;
  TweenList allTweens{this};

  void AumentaVelocita() {
    if (tip) tip->setActive(false);
    MyGameManager::Vibrate(kTapMilliseconds);
    RankUI::Instance()->AddJieYaJinDuTiao(kTapProgress, {}, true);
    time = std::min(kFastestTime, time + kTapSpeedUp);
  }

 private:
  void onStart() override {
    pen->setLocalEuler({0, 0, -kSwingDegrees});
    forward_ = toyTweens.rotateLocal(pen, {0, 0, kSwingDegrees}, kHalfSwingSeconds).onComplete([this] {
      t1CanPlaySound = true;
    });
    back_ = toyTweens.rotateLocal(pen, {0, 0, -kSwingDegrees}, kHalfSwingSeconds).onComplete([this] {
      t2CanPlaySound = true;
    });
    sequenceView_ = toyTweens.sequence().append(forward_).append(back_).loops(-1).ownedBy(this).in(allTweens);
  }

  void onUpdate() override {
    sequenceView_.timeScale(time);
    const float angle = signedAngle(pen->localEuler().z);
    // The sequence's first half turns the knocker forwards, its second back.
    const bool goingForward = std::fmod(sequenceView_.elapsed(), 2 * kHalfSwingSeconds) < kHalfSwingSeconds;
    if (goingForward && angle >= -kCreakPast && t1CanPlaySound) {
      t1CanPlaySound = false;
      MyAudios::Instance()->PlaySound(shengZiClip, false, 1, 1);
    } else if (!goingForward && angle <= kCreakPast && t2CanPlaySound) {
      t2CanPlaySound = false;
      MyAudios::Instance()->PlaySound(shengZiClip, false, 1, 1);
    }
  }

  void onPhysicsStep() override { time = std::max(kSlowestTime, time - kCalmPerStep); }

  Tween forward_, back_, sequenceView_;
};

CALM_COMPONENT(PendoloController) {
  FIELDS(tip, pen, time, shengZiClip, t1CanPlaySound, t2CanPlaySound);
  HANDLERS(AumentaVelocita);
}

/// Marks a ball of the cradle.
class Pendolo : public Component {
 public:
  float velocita = 0, angolo = 0, angoloIniziale = 0;
  Asset<Clip> suono;
  Ref<Object> trans;
  bool suonato = false;
};

CALM_COMPONENT(Pendolo) { FIELDS(velocita, angolo, suono, trans, angoloIniziale, suonato); }

/// A ball's shadow on the cradle's base: it follows the ball across and fades as the ball rises.
class OmbraCradle : public Component {
 public:
  float quota = 0;
  Ref<Object> parent;
  float yParentIniziale = 0, yParentMassima = 0, distParent = 0, yParentAttuale = 0;

 private:
  void onStart() override {
    sprite_ = object()->get<SpriteRenderer>();
    yParentIniziale = parent->position().y;
    distParent = std::abs(yParentMassima - yParentIniziale);
  }

  void onUpdate() override {
    const Vec3 ball = smoothPosition(parent);
    yParentAttuale = distParent > 0 ? (ball.y - yParentIniziale) / distParent : 0;
    object()->setPosition({ball.x, quota, object()->position().z});
    if (!sprite_) return;
    Color color = sprite_->tint();
    color.a = lerp(0.f, kMostShadowAlpha, std::clamp(1 - yParentAttuale, 0.f, 1.f));
    sprite_->setTint(color);
  }

  Ref<SpriteRenderer> sprite_;
};

CALM_COMPONENT(OmbraCradle) { FIELDS(quota, parent, yParentIniziale, yParentMassima, distParent, yParentAttuale); }

/// A steel ball of the cradle. It clacks when it meets another or the knocker, louder the harder they meet; of a pair
/// of balls only the left one sounds, so that each meeting is heard once. The air holds it back the more the faster it
/// goes, so that a frantic knocker throws the balls about a little and they soon settle into an even swing again.
class BigliaCradle : public Component, public ContactHandler2D {
 public:
  std::vector<Asset<Clip>> clacks;
  /// The drag per unit of speed, so that it grows with the square of the speed.
  float airDrag = 0;
  /// Closing speed, in the template's units a second, from barely heard to full.
  float quiet = 0.05f, loud = 2.5f;
  int clacked = 0;

 private:
  void onContactBegin(const Contact2D& contact) override {
    if (contact.object && contact.object->get<BigliaCradle>() &&
        contact.object->position().x < object()->position().x) {
      return;
    }
    const float speed = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
    const SpeedCurve curve{.quiet = quiet, .loud = loud, .leastVolume = 0.15f, .lowPitch = 0.97f, .highPitch = 1.03f};
    if (speed <= quiet || clacks.empty()) return;
    ++clacked;
    GestoreSuoni::Instance()->Play(takes_.next(clacks), {.channel = SoundChannel::Tap,
                                                         .pitch = curve.pitchAt(speed),
                                                         .randomPitch = 0.03f,
                                                         .volume = curve.volumeAt(speed)});
  }

  void onStart() override { body_ = object()->get<Body2D>(); }

  void onPhysicsStep() override {
    if (!body_ || airDrag <= 0) return;
    const Vec2 velocity = body_->velocity();
    body_->addForce(-airDrag * glm::length(velocity) * velocity, ForceMode::Acceleration);
  }

  Takes takes_;
  Ref<Body2D> body_;
};

CALM_COMPONENT(BigliaCradle) { FIELDS(clacks, quiet, loud, airDrag, clacked); }

}  // namespace calm
