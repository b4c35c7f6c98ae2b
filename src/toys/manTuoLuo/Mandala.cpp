#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "gameplay/Takes.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr std::int64_t kTapMilliseconds = 6;
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kSpreadSeconds = 0.8f;
/// The blot's picture is round to this share of its box.
constexpr float kBlotShare = 0.94f;

}  // namespace

/// A mandala to colour. It is put together from three rings, each one of three drawings; a tap fills a shape with
/// the chosen colour, or makes it white again when it already has that colour, and the last tap can be taken back.
/// The new colour runs out from under the finger to the shape's edges.
class Mandala : public Component {
 public:
  Color coloreAttivo;
  Ref<Object> content;
  std::vector<Ref<Object>> primoGirone, secondoGirone, terzoGirone;
  Ref<Object> selettoreColore;
  Ref<Object> pulsanteUndo;
  Ref<Image> lastImage;
  Color lastColor;

  /// What runs out over a shape: its old colour under a growing blot of the new one.
  Ref<Object> templateMacchia;
  std::vector<Asset<Clip>> suoniColore;
  Asset<Clip> suonoScelta, suonoFinito;
  Ref<Particles> scintille;

  void GeneraMandala() {
    for (std::vector<Ref<Object>>* girone : {&primoGirone, &secondoGirone, &terzoGirone}) {
      const int drawn = rng().below(3);
      if (drawn < int(girone->size()) && girone->at(drawn)) girone->at(drawn)->setActive(true);
    }
  }

  void Colora(Ref<Image> image) {
    if (!image) return;
    MyGameManager::Vibrate(kTapMilliseconds);
    const bool wasWhite = image->color == kWhite;
    lastImage = image;
    lastColor = image->color;
    image->color = image->color == coloreAttivo ? kWhite : coloreAttivo;
    if (pulsanteUndo) pulsanteUndo->setActive(true);
    spread(image, lastColor, fingerOn(image->object()));
    if (!suoniColore.empty()) {
      GestoreSuoni::Instance()->Play(takes_.next(suoniColore), {.channel = SoundChannel::Tap, .randomPitch = 0.08f});
    }
    if (wasWhite && image->color != kWhite) celebrateWhenDone();
  }

  void Undo() {
    if (lastImage) {
      const Color shown = lastImage->color;
      lastImage->color = lastColor;
      spread(lastImage, shown, Vec2());
      if (!suoniColore.empty()) {
        GestoreSuoni::Instance()->Play(takes_.next(suoniColore), {.channel = SoundChannel::Tap, .pitch = 0.85f});
      }
    }
    if (pulsanteUndo) pulsanteUndo->setActive(false);
  }

  void SendColor(Ref<Image> image) {
    if (!image) return;
    coloreAttivo = image->color;
    if (selettoreColore) selettoreColore->setAnchoredPosition(image->object()->anchoredPosition());
    if (suonoScelta)
      GestoreSuoni::Instance()->Play(suonoScelta, {.channel = SoundChannel::Stroke, .randomPitch = 0.1f});
  }

  void Scala(float value) {
    if (content) content->setLocalScale(value);
  }

 private:
  void onStart() override { GeneraMandala(); }

  /// Shows `from` over the shape and lets its own colour grow over it from `at`, in the shape's own space. The
  /// shape masks both while it runs, and is drawn itself again once the blot has reached every corner.
  void spread(Ref<Image> image, Color from, Vec2 at) {
    const Ref<Object> shape = image->object();
    const Ref<Mask> mask = shape->get<Mask>();
    if (!templateMacchia || !mask || from == image->color) return;
    if (const Ref<Object> running = shape->find(templateMacchia->name)) running->destroy();
    const Ref<Object> rig = instantiate(templateMacchia, {.parent = shape});
    rig->name = templateMacchia->name;
    rig->setActive(true);
    const Ref<Object> paint = rig->find("Paint"), blot = rig->find("Blot");
    if (!paint || !blot) return rig->destroy();
    paint->get<Image>()->sprite = image->sprite;
    paint->get<Image>()->color = from;
    blot->get<Image>()->color = image->color;
    blot->setAnchoredPosition(at);
    blot->setLocalEuler({0, 0, rng().range(0.0f, 360.0f)});
    const Rect box = shape->rect();
    float reach = 0;
    for (const Vec2& corner : {box.min(), box.max(), Vec2(box.min().x, box.max().y), Vec2(box.max().x, box.min().y)}) {
      reach = std::max(reach, glm::length(corner - at));
    }
    const float across = 2 * reach / kBlotShare;
    mask->setEnabled(true);
    toyTweens.value(rig, 0.03f, 1, kSpreadSeconds, [blot, across](float grown) { blot->setSize(Vec2(across * grown)); })
        .ease(Ease::OutQuad)
        .onComplete([rig, mask] {
          if (mask) mask->setEnabled(false);
          if (rig) rig->destroy();
        });
  }

  Takes takes_;

  /// Where on the shape, in its own space, the finger that tapped it lifted: among several fingers the one over it.
  static Vec2 fingerOn(const Ref<Object>& shape) {
    for (const Touch& touch : Input::touches()) {
      const std::optional<Vec2> at = localPointAt(shape, touch.position);
      if (at && shape->rect().contains(*at)) return *at;
    }
    return localPointAt(shape, Input::pointer()).value_or(Vec2());
  }

  /// Once no shape of the mandala is white, it sparkles and rings.
  void celebrateWhenDone() {
    if (!content) return;
    for (const Ref<Image>& image : content->getAllBelow<Image>()) {
      if (image->hittable && image->object()->activeInHierarchy() && image->color == kWhite) return;
    }
    if (scintille) scintille->play();
    if (suonoFinito) GestoreSuoni::Instance()->Play(suonoFinito, {.channel = SoundChannel::Finger});
  }
};

CALM_COMPONENT(Mandala) {
  FIELDS(coloreAttivo, content, primoGirone, secondoGirone, terzoGirone, selettoreColore, pulsanteUndo, lastImage,
         lastColor, templateMacchia, suoniColore, suonoScelta, suonoFinito, scintille);
  HANDLERS(Colora, Undo, SendColor, Scala);
}

}  // namespace calm
