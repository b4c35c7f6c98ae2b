/*
 * Moves objects with one finger. The ColliderDrag kinds remember the finger, depth and offset at
 * the press, and target turns these into a world position, which Drag asks for each frame and
 * ObjectDragger each physics step. Draggable works directly in screen positions, and
 * TrascinaOggetto reads the first touch without needing a press on its object.
 */
#include "gameplay/drag/PointerDrags.h"

#include "engine/host/Options.h"
#include "engine/physics3d/Body.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"

namespace calm {

CALM_COMPONENT(Drag) { FIELDS(SmoothTime); }
CALM_COMPONENT(ObjectDragger) {}
CALM_COMPONENT(Draggable) { FIELDS(maxPosX_obj, minPosX_obj, maxPosY_obj, minPosY_obj); }
CALM_COMPONENT(TrascinaOggetto) { FIELDS(vibrazione, audioclip, leftSideObj, rightSideObj, minX, xDis); }

void ColliderDrag::onPointerDown(const PointerEvent& event) {
  // A second finger is ignored while the first still touches. If the first has vanished without an
  // onPointerUp, target is empty and the new press takes over.
  if (target()) return;
  const Camera& camera = *Camera::main();
  finger_ = event.id;
  depth_ = camera.worldToScreen(object()->position()).z;
  // Keeps the object from jumping to the finger: pressed at x 1.5 with the object at 2, the offset
  // is 0.5, and a finger at 3 puts it at 3.5.
  offset_ = object()->position() - camera.screenToWorld({event.position, depth_});
  grabbed();
}

void ColliderDrag::onPointerUp(const PointerEvent& event) {
  if (finger_ != event.id) return;
  finger_.reset();
  dropped();
}

std::optional<Vec3> ColliderDrag::target() const {
  const Touch* touch = finger_ ? Fingers::find(*finger_) : nullptr;
  if (!touch) return {};
  return Camera::main()->screenToWorld({touch->position, depth_}) + offset_;
}

void Drag::grabbed() {
  _underInertia = false;
  _curPosition = object()->position();
  _velocity = {};
}

void Drag::onUpdate() {
  if (const std::optional<Vec3> position = target()) {
    _velocity = *position - std::exchange(_curPosition, *position);
    object()->setPosition(*position);
  }
  // _velocity is a distance per frame, not per second. After a last move of 0.3, frames of 0.02 s
  // slide it by 0.3, 0.3, 0.294 and so on, as the growing _time damps each step more.
  if (_underInertia && _time <= SmoothTime) {
    object()->translateWorld(_velocity);
    _velocity = lerp(_velocity, Vec3(0), _time);
    _time += Time::delta();
  } else {
    _underInertia = false;
    _time = 0;
  }
}

void ObjectDragger::onWake() {
  body = get<Body>();
  // onLateUpdate writes newPosition every frame, held or not, so without this the object would
  // jump away before its first drag.
  newPosition = object()->position();
}

void ObjectDragger::onPhysicsStep() {
  const std::optional<Vec3> position = target();
  if (!position) return;
  newPosition = *position;
  // The speed that closes the gap in one step: 0.1 units in a step of 0.02 s gives 5 units a
  // second.
  if (body) body->setVelocity((newPosition - object()->position()) / Time::kPhysicsStep);
}

void Draggable::onPointerDown(const PointerEvent& event) {
  pointerOffset = event.position - Vec2(object()->position());
}

void Draggable::onDrag(const PointerEvent& event) {
  const Vec2 to = event.position - pointerOffset;
  // Missing bounds do not limit, and touching one counts as reaching it. A bound reached on one
  // axis refuses the move on both.
  const bool reachesBound =
      (maxPosX_obj && to.x >= maxPosX_obj->position().x) || (minPosX_obj && to.x <= minPosX_obj->position().x) ||
      (maxPosY_obj && to.y >= maxPosY_obj->position().y) || (minPosY_obj && to.y <= minPosY_obj->position().y);
  if (!reachesBound) object()->setPosition({to, 0});
}

void TrascinaOggetto::onStart() {
  constexpr float kSideAt16To9 = 2.8f, kSideAt20To9 = 2.25f;
  if (leftSideObj && rightSideObj) {
    MyTool::Init_2dWorld_LeftRightSides(leftSideObj, rightSideObj, -kSideAt16To9, -kSideAt20To9, kSideAt16To9,
                                        kSideAt20To9);
  }
  if (leftSideObj) minX = leftSideObj->position().x;
  if (rightSideObj) xDis = rightSideObj->position().x - minX;
}

void TrascinaOggetto::onUpdate() {
  constexpr float kBottom = -4, kHeight = 10;
  if (Input::touchCount() == 0) return;
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Moved) {
    if (vibrazione > 0) MyGameManager::Vibrate(int(vibrazione));
    if (audioclip)
      GestoreSuoni::Instance()->Play(audioclip,
                                     {.channel = SoundChannel::Stroke, .randomPitch = 0.2f, .waitForComplete = true});
  }
  // With sides at -2.8 and 2.8, minX is -2.8 and xDis 5.6, so a touch in the middle of the screen
  // gives x 0 and y 1.
  const Vec2 fraction = touch.position / Screen::size();
  object()->setPosition({minX + fraction.x * xDis, kBottom + fraction.y * kHeight, 0});
}

}  // namespace calm
