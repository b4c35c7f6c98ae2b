#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kPullVibrateMs = 7;
constexpr float kPullPitchJitter = 0.1f;
constexpr float kGrowSeconds = 0.5f;
/// A falling petal is drawn behind the flower; a grown one in front of or behind its neighbours.
constexpr int kFallingOrder = -1, kFrontOrder = 2, kBackOrder = 1;

}  // namespace

/// A daisy whose petals come off one by one under the finger and fall away. When the last has fallen out of sight
/// the flower grows back whole, in a new colour.
class GestoreMargherita : public Component {
 public:
  std::vector<Ref<Object>> petali;
  Ref<Object> containerPetali;
  std::vector<Color> colori;
  Asset<Clip> suono;
  int strappati = 0;
  std::vector<Vec3> posizioniIniziali;
  std::vector<Quat> rotazioniIniziali;
  /// One for each petal: it has not yet fallen out of sight.
  std::vector<bool> visibili;
  bool tuttiNascosti = false;

  void Colora() {
    const Color colour = rng().pick(colori);
    for (const Ref<Object>& petal : petali) petal->get<SpriteRenderer>()->color = colour;
  }

  void Strappa() {
    ++strappati;
    GestoreSuoni::Instance()->Play(suono, {.randomPitch = kPullPitchJitter});
  }

  void ResetPetali() {
    Colora();
    visibili.assign(petali.size(), true);
    tuttiNascosti = false;
    strappati = 0;
    for (std::size_t i = 0; i < petali.size(); ++i) {
      const Ref<Object>& petal = petali[i];
      petal->setParent(object());
      petal->setPosition(posizioniIniziali.at(i));
      petal->setRotation(rotazioniIniziali.at(i));
      const Ref<Body2D> body = petal->get<Body2D>();
      body->gravityScale = 0;
      body->stop();
      // A lifted finger took its drag away as it fell; it falls slowly again while a finger stays down.
      body->drag = dragIniziali_.at(i);
      petal->get<SpriteRenderer>()->sortingOrder = rng().range(0.f, 1.f) < 0.5f ? kFrontOrder : kBackOrder;
      petal->setParent(containerPetali);
    }
    containerPetali->setLocalScale(Vec3(0));
    tweens.scale(containerPetali, 1, kGrowSeconds).ease(Ease::Linear);
  }

  void Nascosto(int indice) { visibili.at(std::size_t(indice)) = false; }

 private:
  void onStart() override {
    Colora();
    visibili.assign(petali.size(), true);
    posizioniIniziali.clear();
    rotazioniIniziali.clear();
    for (const Ref<Object>& petal : petali) {
      posizioniIniziali.push_back(petal->position());
      rotazioniIniziali.push_back(petal->rotation());
      dragIniziali_.push_back(petal->get<Body2D>()->drag);
    }
  }

  void onUpdate() override {
    tuttiNascosti = std::ranges::none_of(visibili, [](bool visible) { return visible; });
    if (!tuttiNascosti) return;
    ResetPetali();
    Log::info("SS");
  }

  std::vector<float> dragIniziali_;
};

/// One petal: a finger that comes down on it while it is attached pulls it off. While any finger stays down it falls
/// slowly, held back by its drag; once a finger lifts it drops freely.
class PetaloMargherita : public Component, public TriggerHandler2D {
 public:
  int indice = 0;
  Ref<GestoreMargherita> gestoreMargherita;
  float gravita = 1;
  Ref<Collider2D> col;
  Ref<Body2D> rigid;

  void onTriggerEnter(Ref<Collider2D>) override { gestoreMargherita->Nascosto(indice); }

 private:
  void onStart() override {
    col = object()->get<Collider2D>();
    rigid = object()->get<Body2D>();
  }

  void onUpdate() override {
    for (const Touch& touch : Input::touches()) {
      if (touch.phase == TouchPhase::Began && rigid->gravityScale == 0) {
        const Vec3 point = Camera::main()->screenToWorld({touch.position, 0});
        if (Physics2D::overlapPoint({point.x, point.y}) != col) continue;
        gestoreMargherita->Strappa();
        rigid->gravityScale = gravita;
        object()->get<SpriteRenderer>()->sortingOrder = kFallingOrder;
        MyGameManager::Vibrate(kPullVibrateMs);
      } else if (touch.lifted() && rigid->gravityScale != 0) {
        rigid->drag = 0;
        rigid->gravityScale = gravita;
      }
    }
  }
};

CALM_COMPONENT(GestoreMargherita) {
  FIELDS(petali, containerPetali, colori, suono, strappati, posizioniIniziali, rotazioniIniziali, visibili,
         tuttiNascosti);
  HANDLERS(Colora, Strappa, ResetPetali);
}
CALM_COMPONENT(PetaloMargherita) { FIELDS(indice, gestoreMargherita, gravita, col, rigid); }

}  // namespace calm
