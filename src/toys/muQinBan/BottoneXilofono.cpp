#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kStrikeMilliseconds = 9;
constexpr float kVolume = 0.7f;
/// The burst shows in front of the bars.
constexpr float kBurstDepth = -2;

}  // namespace

/// One bar of the xylophone. It reads the touches itself: a lone finger that comes onto the bar strikes it once, and
/// the bar is struck again only after the finger has left it or lifted.
class BottoneXilofono : public Component {
 public:
  float pitch = 1;
  /// Takes of the bar's own note, one chosen for each strike.
  std::vector<Asset<Clip>> suono;
  Ref<Collider2D> myCollider;
  Ref<Object> particella;
  bool toccato = false;

  void Suona() {
    MyGameManager::Vibrate(kStrikeMilliseconds);
    if (suono.empty()) return;
    const Asset<Clip>& take = rng().pick(suono);
    GestoreSuoni& sounds = *GestoreSuoni::Instance();
    sounds.Play(take, {.channel = SoundChannel::Tap, .pitch = pitch, .volume = kVolume});
    // Doubled on the second channel, so that a quick run keeps the last two notes ringing.
    if (sounds.channel(SoundChannel::Tap).isPlaying()) {
      sounds.Play(take, {.channel = SoundChannel::Stroke, .pitch = pitch, .volume = kVolume});
    }
  }

 private:
  void onUpdate() override {
    if (Input::touchCount() != 1) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Touch& touch = Input::touches().front();
    const Vec3 world = camera->screenToWorld({touch.position.x, touch.position.y, 0});
    if (myCollider && Physics2D::overlapPoint({world.x, world.y}) == myCollider) {
      // A finger that lifts strikes nothing: the tap that opened the toy lifts in its first frame, over a bar.
      if (!toccato && !touch.lifted()) strike(world);
    } else {
      toccato = false;
    }
    if (touch.lifted()) toccato = false;
  }

  void strike(Vec3 where) {
    toccato = true;
    if (particella) {
      particella->setPosition({where.x, where.y, kBurstDepth});
      particella->setActive(true);
      if (const Ref<WorldParticles> burst = particella->get<WorldParticles>()) burst->play();
    }
    Suona();
  }
};

CALM_COMPONENT(BottoneXilofono) {
  FIELDS(pitch, suono, myCollider, particella, toccato);
  HANDLERS(Suona);
}

}  // namespace calm
