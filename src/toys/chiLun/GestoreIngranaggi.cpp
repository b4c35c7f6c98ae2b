#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr float kWarmUpSeconds = 0.1f, kTimerCap = 10;
constexpr float kClickProgress = 2;
constexpr std::int64_t kClickMilliseconds = 5;
const Vec2 kStraightUp{0, 1};

/// The unsigned angle in degrees between two vectors; 0 when either has no length.
float unsignedAngle(Vec2 from, Vec2 to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths <= 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

}  // namespace

/// A crank and a train of gears: the crank's angle about its pivot sets every gear's turn, each at its own ratio,
/// and every so many degrees of cranking click, buzz and feed the bar.
class GestoreIngranaggi : public Component {
 public:
  Asset<Clip> suono;
  float angolo = 0, angoloFake = 0;
  Ref<Object> manovella, pernoManovella;
  std::vector<Ref<Object>> ingranaggi;
  /// Each gear's turn per degree of crank; the sign is its direction.
  std::vector<float> damping;
  float velocitaManovella = 0;
  float angoliSomma = 0, oldAngolo = 0;
  Ref<Body2D> manovellaRigid;
  float sogliaSuono = 20;
  float timer = 0;

  /// Degrees clockwise from straight up of where the handle is about the pivot, in [0, 360).
  static float CrankAngle(Vec2 handle, Vec2 pivot) {
    const Vec2 v = handle - pivot;
    const float angle = unsignedAngle(kStraightUp, v);
    return v.x < 0 ? 360 - angle : angle;
  }

 private:
  void onUpdate() override {
    if (timer < kTimerCap) timer += Time::delta();
    const Vec2 v = Vec2(manovella->position() - pernoManovella->position());
    angoloFake = unsignedAngle(kStraightUp, v);
    angolo = CrankAngle(Vec2(manovella->position()), Vec2(pernoManovella->position()));
    // Without wrapping: going over the top counts almost a whole turn at once.
    angoliSomma += std::abs(angolo - oldAngolo);
    if (timer < kWarmUpSeconds) angoliSomma = 0;
    if (angoliSomma > sogliaSuono) {
      GestoreSuoni::Instance()->Play(suono, {.channel = SoundChannel::Tap, .randomPitch = 0.1f});
      MyGameManager::Vibrate(kClickMilliseconds);
      angoliSomma = 0;
      RankUI::Instance()->AddJieYaJinDuTiao(kClickProgress, {}, true);
    }
    oldAngolo = angolo;
    for (std::size_t i = 0; i < ingranaggi.size(); ++i) {
      const Ref<Object>& gear = ingranaggi.at(i);
      const Vec3 euler = gear->euler();
      gear->setEuler({euler.x, euler.y, 360 - angolo * damping.at(i)});
    }
    if (manovellaRigid) velocitaManovella = glm::length(manovellaRigid->velocity());
  }
};

CALM_COMPONENT(GestoreIngranaggi) {
  FIELDS(suono, angolo, angoloFake, manovella, pernoManovella, ingranaggi, damping, velocitaManovella, angoliSomma,
         oldAngolo, manovellaRigid, sogliaSuono, timer);
}

/// Marks a gear of the train.
class Ingranaggi : public Component {};

CALM_COMPONENT(Ingranaggi) {}

}  // namespace calm
