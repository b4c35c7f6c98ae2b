/*
 * Turns touches into furrows in the sand and lets a wave wipe them. Each frame first checks
 * whether the rake has moved, then hands every touch to follow(), which ties a finger to one of
 * two slots and moves that slot's marker with the furrow attached to it. Drawing and raking share
 * one depth, incremento.z, which only falls, so later marks lie in front. Cancella() starts the
 * wave, a timed task that clears the trails while isAnimating holds off a second one.
 */
#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"

namespace calm {
namespace {

/// The depth that a second of drawing or raking brings each new furrow nearer to the camera.
constexpr float kDepthPerSecond = 0.2f;
/// How long the sand's sound holds off another start.
constexpr float kSandSoundSeconds = 2;
// A larger number needs more than this line: isDown() and furrow() send every slot but 0 to the
// second pair, ditaObj needs a marker for each slot, and a third entry of fingerOf_ would start at
// 0, not at the free value -1.
constexpr int kFingers = 2;

Vec3 withZ(Vec3 point, float z) { return {point.x, point.y, z}; }

}  // namespace

/// A garden of raked sand. One or two fingers draw furrows, each newer furrow over the older ones; the rake, moved by
/// its own component, deepens the stack too. The clear button sends a wave over the sand that smooths every furrow.
class ZenGarden : public Component {
 public:
  Ref<Object> rastrello, struttura, ondaTrans;
  Ref<SpriteRenderer> onda;
  std::vector<Ref<SpriteRenderer>> sassi;
  Ref<Object> ondaAlto, ondaBasso;
  std::vector<Ref<Object>> ditaObj;
  LayerMask layerMaskRastrello, layerMaskBottoneCancellaOnda;
  Curve ondaEntra, ondaEsci;
  float tempoOndaEntra = 0, tempoOndaEsci = 0, tempoSu = 0;
  Ref<Object> templateScia;
  Ref<Object> nuovaScia, nuovaScia1;
  bool isAnimating = false;
  bool tocco1isDown = false, tocco2isDown = false;
  Vec3 incremento{0}, posizioneOld{0};
  Ref<Camera> teleCamera;
  bool audioIsPlaying = false;
  Vec3 rastrelloStartPosition{0}, strutturaStartPosition{0};
  Asset<Clip> suonoSabbia, suonoOnda;

  void Cancella() {
    if (isAnimating) return;
    GestoreSuoni::Instance()->Play(suonoOnda, {.randomPitch = 0.1f});
    // The last wave ended by fading this sprite to 0, so it has to be made opaque again before the
    // next.
    onda->setTint(onda->tint().withAlpha(1));
    run(wave());
  }

 private:
  /// Which finger draws each furrow; -1 while its slot is free. A lifted or cancelled finger ends its own furrow,
  /// whichever of the fingers lifts first.
  std::array<int, kFingers> fingerOf_{-1, -1};

  void onStart() override {
    // The starting depths are the base to which advance() adds. With posizioneOld equal to the
    // rake's position, the first frame does not count as raking.
    posizioneOld = rastrelloStartPosition = rastrello->position();
    strutturaStartPosition = struttura->position();
    teleCamera = Camera::main();
  }

  void onUpdate() override {
    if (rastrello->position() != posizioneOld) {
      advance();
      // Read after advance(), which changes the rake's z itself. Saved before it, the next frame
      // would take that change for raking and the depth would run on with nobody touching.
      posizioneOld = rastrello->position();
    }
    const std::span<const Touch> touches = Input::touches();
    // Only the first touch in the list may press the clear button.
    for (std::size_t i = 0; i < touches.size(); ++i) follow(touches[i], i == 0);
    if (Input::keyPressed("B")) Cancella();
  }

  bool& isDown(int slot) { return slot == 0 ? tocco1isDown : tocco2isDown; }
  Ref<Object>& furrow(int slot) { return slot == 0 ? nuovaScia : nuovaScia1; }

  void follow(const Touch& touch, bool mayClear) {
    const auto slot = std::ranges::find(fingerOf_, touch.id);
    if (touch.phase == TouchPhase::Began && slot == fingerOf_.end()) {
      begin(touch, mayClear);
    } else if (slot != fingerOf_.end()) {
      const int index = int(slot - fingerOf_.begin());
      if (touch.lifted()) {
        // The finished furrow moves from the marker to the garden, or the next finger to use this
        // slot would drag it along.
        furrow(index)->setParent(object());
        isDown(index) = false;
        *slot = -1;
      } else if (touch.phase == TouchPhase::Moved) {
        // Comes before the marker is placed, so that the marker gets the new depth.
        advance();
        ditaObj[index]->setPosition(withZ(worldPoint(touch.position), incremento.z));
      }
    }
  }

  void begin(const Touch& touch, bool mayClear) {
    const Vec3 point = worldPoint(touch.position);
    // A touch on this layer never starts a furrow. The button is tested only in here, so a press
    // needs a collider under both masks.
    if (Physics2D::overlapPoint(Vec2(point), layerMaskRastrello)) {
      if (mayClear && Physics2D::overlapPoint(Vec2(point), layerMaskBottoneCancellaOnda)) Cancella();
      return;
    }
    const auto free = std::ranges::find(fingerOf_, -1);
    // A further finger is ignored until it lands again, since a slot is taken only when a touch
    // begins.
    if (free == fingerOf_.end()) return;
    const int index = int(free - fingerOf_.begin());
    *free = touch.id;
    isDown(index) = true;
    const Ref<Object> marker = ditaObj[index];
    // The marker goes to the finger first, because the new furrow takes its position from it.
    marker->setPosition(withZ(point, incremento.z));
    furrow(index) =
        instantiate(templateScia, {.parent = marker, .position = marker->position(), .rotation = Quat(1, 0, 0, 0)});
    furrow(index)->setActive(true);
  }

  Vec3 worldPoint(Vec2 pixels) const { return withZ(teleCamera->screenToWorld({pixels, 0}), 0); }

  void deepen() {
    // Scaled by time, not by calls: a frame of 0.05 s brings the depth 0.01 nearer. Calls add up,
    // so two fingers moving in that frame make it 0.02.
    incremento += Vec3(0, 0, 1) * -kDepthPerSecond * Time::delta();
    // The depth has already changed here; only the sound is held back.
    if (audioIsPlaying) return;
    audioIsPlaying = true;
    GestoreSuoni::Instance()->Play(suonoSabbia, {.randomPitch = 0.2f});
    run(soundWindow());
  }

  void advance() {
    deepen();
    // Set from the starting depth rather than added to the current one: a start of 5 and an
    // increment of -0.4 give 4.6, however often this runs.
    rastrello->setPosition(withZ(rastrello->position(), rastrelloStartPosition.z + incremento.z));
    struttura->setPosition(withZ(struttura->position(), strutturaStartPosition.z + incremento.z));
  }

  Task soundWindow() {
    co_await waitSeconds(kSandSoundSeconds);
    audioIsPlaying = false;
  }

  // With 1 s to come in and 0.4 s up, the first two sassi start to fade in at 0.7 s, the furrows
  // are cleared at 1.4 s, and then the wave leaves.
  Task wave() {
    isAnimating = true;
    toyTweens.moveLocal(ondaTrans, Axis::Y, ondaAlto->position().y, tempoOndaEntra).ease(ondaEntra);
    co_await waitSeconds(tempoOndaEntra * 0.5f + tempoSu * 0.5f);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, sassi.size()); ++i)
      toyTweens.fade(sassi[i], 1, tempoOndaEntra * 0.5f);
    co_await waitSeconds(tempoOndaEntra * 0.5f + tempoSu * 0.5f);
    // Searching by tag also reaches furrows that have left their markers; tagged objects without a
    // trail are passed over.
    for (const Ref<Object>& furrow : Scene::findAllTagged("ScieSabbiose")) {
      if (const Ref<WorldTrail> trail = furrow->get<WorldTrail>()) trail->clear();
    }
    toyTweens.moveLocal(ondaTrans, Axis::Y, ondaBasso->position().y, tempoOndaEsci).ease(ondaEsci);
    toyTweens.fade(onda, 0, tempoOndaEsci);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, sassi.size()); ++i)
      toyTweens.fade(sassi[i], 0, tempoOndaEsci * 0.5f);
    // The flag is released only once the wave is out, so Cancella() does nothing until then.
    co_await waitSeconds(tempoOndaEsci);
    isAnimating = false;
  }
};

CALM_COMPONENT(ZenGarden) {
  FIELDS(rastrello, struttura, ondaTrans, onda, sassi, ondaAlto, ondaBasso, ditaObj, layerMaskRastrello,
         layerMaskBottoneCancellaOnda, ondaEntra, ondaEsci, tempoOndaEntra, tempoOndaEsci, tempoSu, templateScia,
         nuovaScia, nuovaScia1, isAnimating, tocco1isDown, tocco2isDown, incremento, posizioneOld, teleCamera,
         audioIsPlaying, rastrelloStartPosition, strutturaStartPosition, suonoSabbia, suonoOnda);
  HANDLERS(Cancella);
}

}  // namespace calm
