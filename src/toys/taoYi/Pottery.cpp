/*
 * Turns a finger's drag on a spinning vase into blend shape weights. A touch picks the ring, each
 * held frame slides the clay and changes that ring's pair of weights, and onUpdate hands the
 * weights to the mesh. Progress is separate: it depends on the pointer moving while held, not on
 * whether the clay changes.
 */
#include "toys/taoYi/Pottery.h"

#include "engine/input/Input.h"
#include "gameplay/SpeedSound.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr float kLowestY = -2.5f, kHighestY = 0;
constexpr float kRingScaleY = 3, kLeastRingScale = 1, kMostRingScale = 3;
constexpr float kOpeningSeconds = 0.5f, kSampleSeconds = 0.1f, kLeastMovePixels = 2;
constexpr ProgressStep kMovingProgress{.step = 0.07f};

}  // namespace

CALM_COMPONENT(Pottery) {
  FIELDS(vaso, meshVaso, containerCollider, velocitaRotazione, scalaColliderIniziale, dampingDeformazione,
         modificatoreSuGiu, maxDeformazione, modificatoreShrink, colliderScala, mesh, blendShapes, colliders);
  FIELDS(indiceCollider, indiceBlendShape, colliderPremuto, tipoTocco, blendShapeCount, isMouseMoving, canCheckMouse);
  HANDLERS(Toccato, Premuto, Lasciato);
}

// Later code indexes the weights by mesh shape in every update and by 2k + 1 for a pressed ring k,
// so both must fit: twelve rings need at least 24 weights even if the mesh has fewer shapes.
void Pottery::onLoaded() {
  if (!mesh || !mesh->mesh) throw DataError("needs the vase's mesh");
  if (blendShapes.size() < std::max(mesh->mesh->blendShapes.size(), 2 * colliders.size())) {
    throw DataError("needs a weight for each of the mesh's blend shapes, and two for each ring");
  }
}

void Pottery::onStart() {
  blendShapeCount = int(mesh->mesh->blendShapes.size());
  after(kOpeningSeconds, [this] { canCheckMouse = true; });
  if (PlatUtils::isWebPlayer() && !MyGameManager::IsOpenSound()) get<AudioPlayer>()->stop();
}

void Pottery::onUpdate() {
  for (int shape = 0; shape < blendShapeCount; ++shape) mesh->setBlendWeight(shape, blendShapes.at(shape));
  vaso->rotateLocal(kUp * velocitaRotazione * Time::delta());
  if (const Ref<SpeedSound> hum = get<SpeedSound>()) hum->follow(std::abs(velocitaRotazione));
  CheckJieYaZhi();
}

void Pottery::Toccato(const Tocco& tocco) {
  const auto ring = std::ranges::find_if(colliders, [&](Ref<Object> it) { return it && it == tocco.oggettoTocco; });
  if (ring != colliders.end()) {
    indiceCollider = int(ring - colliders.begin());
    colliderPremuto = true;
    ringUnderFinger = *ring;
  }
  // A touch that matches no ring keeps the earlier choice. Ring 5 uses weights 10 and 11.
  indiceBlendShape = 2 * indiceCollider;
}

void Pottery::Premuto(const Tocco& tocco) {
  // Every ring reports every held frame, but only the one under the finger knows how it moved.
  if (!colliderPremuto || !tocco.isOnObject) return;
  // A ring that the finger has just slid onto measures from wherever it was touched last, which would jerk the clay.
  if (std::exchange(ringUnderFinger, tocco.oggettoTocco) != tocco.oggettoTocco) return;

  slide(tocco.deltaWorld.y * Time::delta() * modificatoreSuGiu);
  shapeRing(tocco.deltaWorld.x, tocco.posizioneWorld.x);
  // Has to come before the width is read, as shapeRing can leave a weight below 0 or above the
  // maximum. With the default scales a widening of 50 gives 1.25 + 50 * 0.02 = 2.25.
  ClampaVaso();
  const float widening = blendShapes.at(indiceBlendShape + 1);
  const float width = std::clamp(scalaColliderIniziale + widening * colliderScala, kLeastRingScale, kMostRingScale);
  colliders.at(indiceCollider)->setLocalScale({width, kRingScaleY, width});
}

void Pottery::slide(float distance) {
  for (const Ref<Object>& part : {containerCollider, meshVaso}) {
    Vec3 position = part->position();
    position.y = std::clamp(position.y + distance, kLowestY, kHighestY);
    part->setPosition(position);
  }
}

/// A ring goes back to its neutral width before it gives the other way.
void Pottery::shapeRing(float dx, float px) {
  if (dx == 0) {
    tipoTocco = TipoTocco::Fermo;
    return;
  }
  tipoTocco = (dx > 0) == (px > 0) ? TipoTocco::Expand : TipoTocco::Shrink;
  float &narrowing = blendShapes.at(indiceBlendShape), &widening = blendShapes.at(indiceBlendShape + 1);
  // Positive means away from the axis on both sides: at px = -2, a dx of -0.1 counts as +0.1
  // before scaling.
  const float outwards = (px >= 0 ? dx : -dx) * Time::delta() * dampingDeformazione;
  // Widening first uses up the ring's narrowing, and narrowing its widening. A step that
  // overshoots 0 is cut off by ClampaVaso; the remainder is not carried over to the other weight.
  if (tipoTocco == TipoTocco::Expand ? narrowing > 0 : widening <= 0) {
    narrowing -= outwards * modificatoreShrink;
  } else {
    widening += outwards;
  }
}

void Pottery::ClampaVaso() {
  for (int shape = 0; shape < blendShapeCount; ++shape) {
    blendShapes.at(shape) = std::max(std::min(blendShapes.at(shape), maxDeformazione), 0.f);
  }
}

void Pottery::CheckJieYaZhi() {
  if (!canCheckMouse) return;
  if (!Input::held()) {
    isMouseMoving = false;
  } else if (std::exchange(canCheckIsMove, false)) {
    // canCheckIsMove stays false until this timer fires, so one sample at most is pending. Its
    // result holds until the next sample or the release, and progress is reported on every frame
    // in between.
    after(kSampleSeconds, [this, from = Input::pointer()] {
      isMouseMoving = glm::distance(from, Input::pointer()) >= kLeastMovePixels;
      canCheckIsMove = true;
    });
  }
  if (isMouseMoving) Progress::report(kMovingProgress);
}

}  // namespace calm
