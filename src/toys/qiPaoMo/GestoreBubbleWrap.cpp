#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Task.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kPopVibrateMs = 3;
constexpr float kPopPitchJitter = 0.05f;

}  // namespace

class BollaImballaggio;

/// A sheet of bubble wrap in staggered rows. Every finger that passes over a whole bubble pops it; when the whole sheet
/// is popped it is applauded, and after a pause every bubble is whole again.
class GestoreBubbleWrap : public Component {
 public:
  int xRighe = 9, yColonne = 5;
  float marginLeft = 0, marginTop = 0, distanzaX = 1, distanzaY = 1;
  /// Copied for each bubble.
  Ref<Object> bolla;
  std::vector<Ref<Object>> bolle;
  std::vector<Ref<BollaImballaggio>> bolleImballaggio;
  int bolleDaGenerare = 0;
  int scoppiate = 0;
  int scoppiateTotale = 0;
  std::vector<Asset<Sprite>> spriteBolleSane, spriteBolleRotte;
  Ref<Text> scrittaBolle;
  std::vector<Asset<Clip>> suoniBolla;
  Asset<Clip> suonoApplauso;
  float tempoRigenerazione = 2;

  void Genera();
  void CreaBolla(int numBolla, int riga, int colonna);
  void AumentaScoppio();

 private:
  void onStart() override { Genera(); }
  Task RigeneraBolle();
};

/// One bubble of the sheet: it pops under any finger, whatever the finger is doing.
class BollaImballaggio : public Component {
 public:
  Ref<GestoreBubbleWrap> gestoreBolle;
  bool scoppiata = false;
  Ref<SpriteRenderer> spriteRenderer;
  int numero = 0;
  Ref<Collider2D> coll;
  Ref<Camera> teleCamera;

  void Inizializza(int num) {
    numero = num;
    spriteRenderer->sprite = gestoreBolle->spriteBolleSane.at(std::size_t(num));
  }

  void Scoppia() {
    numero = rng().below(int(gestoreBolle->spriteBolleRotte.size()));
    scoppiata = true;
    spriteRenderer->sprite = gestoreBolle->spriteBolleRotte.at(std::size_t(numero));
    gestoreBolle->AumentaScoppio();
  }

  void Rigenera(int num) {
    scoppiata = false;
    Inizializza(num);
  }

 private:
  void onUpdate() override {
    // The tap that opened the toy is still listed in the sheet's first frame, and pops nothing.
    if (std::exchange(primoFotogramma_, false) || scoppiata) return;
    for (const Touch& touch : Input::touches()) {
      const Vec3 point = teleCamera->screenToWorld({touch.position, 0});
      if (Physics2D::overlapPoint({point.x, point.y}) != coll) continue;
      // Two fingers on one bubble pop it once.
      Scoppia();
      return;
    }
  }

  bool primoFotogramma_ = true;
};

void GestoreBubbleWrap::Genera() {
  bolleDaGenerare = xRighe * yColonne - xRighe / 2;
  bolle.assign(std::size_t(bolleDaGenerare), {});
  bolleImballaggio.assign(std::size_t(bolleDaGenerare), {});
  int numBolla = 0;
  for (int riga = 0; riga < xRighe; ++riga) {
    const int inRow = riga % 2 == 0 ? yColonne : yColonne - 1;
    for (int colonna = 0; colonna < inRow; ++colonna) CreaBolla(numBolla++, riga, colonna);
  }
}

void GestoreBubbleWrap::CreaBolla(int numBolla, int riga, int colonna) {
  const float x = marginLeft + distanzaX * float(colonna) + (riga % 2 == 1 ? distanzaX / 2 : 0);
  const float y = marginTop + distanzaY * float(riga);
  const Ref<Object> made = instantiate(bolla, {.parent = object()});
  made->setLocalPosition({x, y, 0});
  made->setLocalRotation(Quat());
  made->name = "Bubble" + std::to_string(numBolla);
  made->setActive(true);
  bolle.at(std::size_t(numBolla)) = made;
  const Ref<BollaImballaggio> bubble = made->get<BollaImballaggio>();
  bolleImballaggio.at(std::size_t(numBolla)) = bubble;
  bubble->Inizializza(rng().below(int(spriteBolleSane.size())));
}

void GestoreBubbleWrap::AumentaScoppio() {
  MyGameManager::Vibrate(kPopVibrateMs);
  scrittaBolle->text = std::to_string(++scoppiateTotale);
  if (++scoppiate == bolleDaGenerare) {
    scoppiate = 0;
    // The applause has a channel of its own, so that the last bubble's pop does not cut it off.
    GestoreSuoni::Instance()->Play(suonoApplauso, {.channel = SoundChannel::Stroke});
    run(RigeneraBolle());
  }
  GestoreSuoni::Instance()->Play(rng().pick(suoniBolla), {.randomPitch = kPopPitchJitter});
}

Task GestoreBubbleWrap::RigeneraBolle() {
  co_await waitRealSeconds(tempoRigenerazione);
  for (const Ref<BollaImballaggio>& bubble : bolleImballaggio) {
    bubble->Rigenera(rng().below(int(spriteBolleSane.size())));
  }
}

CALM_COMPONENT(GestoreBubbleWrap) {
  FIELDS(xRighe, yColonne, marginLeft, marginTop, distanzaX, distanzaY, bolla, bolle, bolleImballaggio, bolleDaGenerare,
         scoppiate, scoppiateTotale, spriteBolleSane, spriteBolleRotte, scrittaBolle, suoniBolla, suonoApplauso,
         tempoRigenerazione);
}

CALM_COMPONENT(BollaImballaggio) { FIELDS(gestoreBolle, scoppiata, spriteRenderer, numero, coll, teleCamera); }

}  // namespace calm
