#include <numbers>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

/// Nearer than this across, the direction to the finger is too steep to follow.
constexpr float kLeastAcross = 0.01f;

Color fromHsv(float hue, float saturation, float value) {
  const float sector = (hue - std::floor(hue)) * 6;
  const int whole = int(sector) % 6;
  const float part = sector - std::floor(sector);
  const float p = value * (1 - saturation), q = value * (1 - saturation * part),
              t = value * (1 - saturation * (1 - part));
  switch (whole) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

}  // namespace

/// One hair. While the finger's marker is over it, it turns to point at the marker, and it keeps that direction once
/// the marker has gone.
class Pelo : public Component, public TriggerHandler2D {
 public:
  /// What turns; the hair's length runs along its up.
  Ref<Object> mesh;
  Ref<Object> tocco;
  Ref<SpriteRenderer> spriteRend;

  void CambiaColore(float r, float g, float b, float a) {
    if (spriteRend) spriteRend->color = {r, g, b, a};
  }

  void onTriggerStay(Ref<Collider2D> /*other*/) override {
    if (!mesh || !tocco) return;
    const Vec3 from = mesh->position(), to = tocco->position();
    if (std::abs(to.x - from.x) <= kLeastAcross) return;
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float> - 90;
    mesh->setEuler({0, 0, degrees});
  }
  void onTriggerEnter(Ref<Collider2D> other) override { onTriggerStay(other); }
};

/// A patch of fur in one colour, the camera's background the same: a hair every `offset` across and up, from the
/// top-left marker to the bottom-right one, the right and top edges left out.
class ControllerPeli : public Component {
 public:
  Ref<Camera> telecamera;
  float offset = 0.3f;
  Ref<Object> altoSx, bassoDx, container, templatePelo, tocco;
  Color colore;

  void GeneraPetali() {
    if (!altoSx || !bassoDx || !templatePelo || offset <= 0) return;
    const Vec3 topLeft = altoSx->position(), bottomRight = bassoDx->position();
    // Counted steps, so that rounding cannot add or drop a row.
    const int across = int(std::ceil((bottomRight.x - topLeft.x) / offset - 1e-4f));
    const int up = int(std::ceil((topLeft.y - bottomRight.y) / offset - 1e-4f));
    for (int column = 0; column < across; ++column) {
      for (int row = 0; row < up; ++row) {
        const Ref<Object> hair = instantiate(templatePelo, {.parent = container});
        hair->setPosition({topLeft.x + float(column) * offset, bottomRight.y + float(row) * offset, 0});
        hair->setEuler({0, 0, 0});
        hair->setActive(true);
        if (const Ref<Pelo> pelo = hair->get<Pelo>()) {
          pelo->tocco = tocco;
          pelo->CambiaColore(colore.r, colore.g, colore.b, colore.a);
        }
      }
    }
  }

 private:
  void onStart() override {
    Random& random = rng();
    const float hue = random.value(), saturation = random.range(0.6f, 0.7f), value = random.range(0.5f, 1);
    colore = fromHsv(hue, saturation, value);
    if (telecamera) telecamera->background = colore;
    GeneraPetali();
  }
};

/// Keeps the marker under the first finger, and far off the patch while no finger is down.
class SeguiDito : public Component {
 public:
  Ref<Camera> telecamera;
  Vec3 riposo{0, 100, 0};

 private:
  void onStart() override { object()->setPosition(riposo); }

  void onUpdate() override {
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty() || touches.front().lifted() || !telecamera) {
      object()->setPosition(riposo);
      return;
    }
    const Vec2 pixels = touches.front().position;
    const Vec3 world = telecamera->screenToWorld({pixels.x, pixels.y, 0});
    object()->setPosition({world.x, world.y, 0});
  }
};

CALM_COMPONENT(Pelo) { FIELDS(mesh, tocco, spriteRend); }
CALM_COMPONENT(ControllerPeli) {
  FIELDS(telecamera, offset, altoSx, bassoDx, container, templatePelo, tocco, colore);
  HANDLERS(GeneraPetali);
}
CALM_COMPONENT(SeguiDito) { FIELDS(telecamera, riposo); }

}  // namespace calm
