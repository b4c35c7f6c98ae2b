#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "gameplay/Flick.h"
#include "gameplay/SpeedSound.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kRunsOnAbove = 10, kStopsWithin = 0.1f, kBuzzesAbove = 5;
constexpr float kRayLength = 100;
constexpr std::int64_t kBuzzMilliseconds = 3;
const Vec3 kUpward{0, 1, 0}, kRightward{1, 0, 0};

float degreesApart(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

/// The single finger of this frame, if exactly one is down.
const Touch* onlyTouch() { return Input::touchCount() == 1 ? &Input::touches()[0] : nullptr; }

/// The touch's ray hits something on the layers within reach.
bool hits(const Camera& camera, Vec2 screenPoint, LayerMask layers) {
  const Ray ray = camera.screenRay(screenPoint);
  const std::optional<RayHit2D> hit = Physics2D::pick(ray, layers);
  return hit && glm::distance(ray.origin, Vec3(hit->point, hit->object->position().z)) <= kRayLength;
}

}  // namespace

/// A fidget spinner turned by one finger about its centre. Let go, it spins on at the speed of the finger's last
/// flick and slows by a steady braking; a touch while it spins fast lets it run on, and takes hold only after a short
/// hold.
class Spinner : public Component {
 public:
  int numTocchi = 0;
  bool inputGiu = false, inputSu = false, inputOn = false;
  Vec3 inputPosition;
  Ref<Camera> teleCamera;
  LayerMask layerMask;
  Vec3 posToccoStart, posizioneDragger;
  float angoloIniziale = 0, angoloCorrente = 0, angoloLastFrame = 0, deltaAngolo = 0;
  float timerToccato = 0, sogliaToccato = 0.3f;
  /// Degrees a frame.
  float clampInerzia = 40, modificatoreInerzia = 1;
  /// Degrees a frame lost in a second.
  float coefficenteFrenata = 3;
  float angoloInerzia = 0;
  Ref<Object> spinner;
  bool premuto = false, toccato = false;
  Ref<AudioPlayer> myAudio;

  /// The clockwise angle of `to` from `from`, in [0, 360): past 180 where `to` lies more than 90 degrees from
  /// `right`.
  static float Angle360(Vec3 from, Vec3 to, Vec3 right) {
    const float angle = degreesApart(from, to);
    return degreesApart(right, to) > 90 ? 360 - angle : angle;
  }

 private:
  void onStart() override {
    teleCamera = Camera::main();
    hum_ = myAudio ? myAudio->object()->get<SpeedSound>() : Ref<SpeedSound>();
  }

  void onUpdate() override {
    if (const Touch* touch = onlyTouch()) {
      inputGiu = touch->phase == TouchPhase::Began;
      inputSu = touch->lifted();
      inputOn = true;
      inputPosition = Vec3(touch->position, 0);
    } else {
      inputOn = false;
    }

    if (inputGiu && teleCamera && hits(*teleCamera, Vec2(inputPosition), layerMask)) {
      if (std::abs(angoloInerzia) > kRunsOnAbove) {
        toccato = true;
      } else {
        premuto = true;
        angoloInerzia = 0;
      }
      posToccoStart = flat(worldPoint());
      angoloIniziale = angoloLastFrame = angleAt(posToccoStart);
    }

    if (inputOn) {
      if (toccato) {
        timerToccato += Time::delta();
        if (timerToccato > sogliaToccato) {
          timerToccato = 0;
          premuto = true;
          toccato = false;
          angoloInerzia = 0;
        }
      }
      if (premuto) {
        posizioneDragger = flat(worldPoint());
        angoloCorrente = angleAt(posizioneDragger);
        deltaAngolo = angoloCorrente - angoloLastFrame;
        spinner->rotateLocal({0, 0, -deltaAngolo});
        followFlick();
      }
    }

    if (inputSu && premuto) {
      premuto = false;
      following_ = false;
      // The speed of the last moments of the turn, not of its last frame alone, which is nothing when the finger
      // lifts a frame after it last moved.
      const float perFrame = flick_.perSecond() * Time::kFrame;
      angoloInerzia = std::clamp(perFrame * modificatoreInerzia, -clampInerzia, clampInerzia);
    }

    if (angoloInerzia != 0) {
      spinner->rotateLocal({0, 0, -angoloInerzia});
      if (std::abs(angoloInerzia) > kStopsWithin) {
        angoloInerzia = moveTowards(angoloInerzia, 0.f, Time::delta() * coefficenteFrenata);
      } else {
        angoloInerzia = 0;
      }
    }

    angoloLastFrame = angoloCorrente;
    if (hum_) hum_->follow(std::abs(angoloInerzia));
  }

  /// Adds up the turn while held, the short way round each step, so that crossing the top is no leap.
  void followFlick() {
    if (!std::exchange(following_, true)) return flick_.start(turned_ = 0);
    turned_ += std::remainder(deltaAngolo, 360.f);
    flick_.follow(turned_);
  }

  static Vec3 flat(Vec3 point) { return {point.x, point.y, 0}; }
  Vec3 worldPoint() const {
    if (!teleCamera) return {};
    const Ray ray = teleCamera->screenRay(Vec2(inputPosition));
    return ray.hitPlane(spinner->position(), {0, 0, 1}).value_or(ray.origin);
  }
  float angleAt(Vec3 point) const { return Angle360(kUpward, point - flat(spinner->position()), kRightward); }

  Ref<SpeedSound> hum_;
  Flick<float> flick_;
  float turned_ = 0;
  bool following_ = false;
};

CALM_COMPONENT(Spinner) {
  FIELDS(numTocchi, inputGiu, inputSu, inputOn, inputPosition, teleCamera, layerMask, posToccoStart, posizioneDragger,
         angoloIniziale, angoloCorrente, angoloLastFrame, deltaAngolo, timerToccato, sogliaToccato, clampInerzia,
         modificatoreInerzia, coefficenteFrenata, angoloInerzia, spinner, premuto, toccato, myAudio);
}

/// The still cap in the spinner's middle: a finger resting on it while the spinner runs fast feels it buzz.
class CentroSpinner : public Component {
 public:
  Ref<Spinner> spinner;
  int numTocchi = 0;
  bool inputOn = false;
  Vec3 inputPosition;
  Ref<Camera> teleCamera;
  LayerMask layerMask;
  float velocita = 0, timer = 0, sogliaTimer = 0.2f;

 private:
  void onStart() override { teleCamera = Camera::main(); }

  void onUpdate() override {
    if (const Touch* touch = onlyTouch()) {
      inputOn = true;
      inputPosition = Vec3(touch->position, 0);
    } else {
      inputOn = false;
    }
    velocita = spinner->angoloInerzia;
    if (std::abs(velocita) > kBuzzesAbove && inputOn && teleCamera &&
        hits(*teleCamera, Vec2(inputPosition), layerMask)) {
      timer += Time::delta();
      if (timer > sogliaTimer) {
        MyGameManager::Vibrate(kBuzzMilliseconds);
        timer = 0;
      }
    }
  }
};

CALM_COMPONENT(CentroSpinner) {
  FIELDS(spinner, numTocchi, inputOn, inputPosition, teleCamera, layerMask, velocita, timer, sogliaTimer);
}

/// How a spinning spinner looks: the faster it goes, the more its arms blur into a ring. Its shadow turns with it.
class SpinnerLook : public Component {
 public:
  Ref<Spinner> spinner;
  Ref<SpriteRenderer> sharp, blur;
  Ref<Object> shadow;
  /// Degrees a frame at which the arms are all blur.
  float blurredAt = 30;

 private:
  void onLateUpdate() override {
    const float share = std::clamp(std::abs(spinner->angoloInerzia) / blurredAt, 0.f, 1.f);
    if (blur) blur->color.a = 0.85f * share;
    if (sharp) sharp->color.a = 1 - 0.55f * share;
    if (shadow) shadow->setRotation(spinner->spinner->rotation());
  }
};

CALM_COMPONENT(SpinnerLook) { FIELDS(spinner, sharp, blur, shadow, blurredAt); }

}  // namespace calm
