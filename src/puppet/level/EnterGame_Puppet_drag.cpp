/*
 * Lets a press take hold of a body with a spring and carry it until release. grab() finds the
 * body, sets up a reusable dragger and starts DragObject, which moves the dragger once a frame and
 * puts the body's damping back at the end. The handle dragging_ admits one hold at a time, and
 * both sides share the joint and its line.
 */
#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/Throwable.h"
#include "shell/MyAudios.h"

namespace calm {
namespace {

constexpr float kReach = 100;
/// Limbs are thin, so a press tries these points around the finger, in this order.
const Vec2 kProbes[] = {{0, 1},        {0, -1},  {0, 0},         {-1, 0}, {1, 0},        {2, 0}, {1, -1},
                        {0, -2},       {-1, -1}, {-2, 0},        {-1, 1}, {0, 2},        {1, 1}, {3, 0},
                        {1.5f, -1.5f}, {0, -3},  {-1.5f, -1.5f}, {-3, 0}, {-1.5f, 1.5f}, {0, 3}, {1.5f, 1.5f}};

// Returns the first dynamic body in probe order, not the nearest to the finger. With a spacing of
// 54, a press at (500, 800) tries (500, 854) first and the finger's own point third.
std::optional<RayHit> findFreeBody(Vec2 pointer, float spacing, LayerMask layers) {
  for (const Vec2& probe : kProbes) {
    const auto hit = Physics::raycast(Camera::main()->screenRay(pointer + probe * spacing), kReach, layers);
    if (hit && hit->body && hit->body->isDynamic()) return hit;
  }
  return {};
}

}  // namespace

bool EnterGame_Puppet::grab() {
  // A finger can lift and come down again within one frame; the hold then simply goes on.
  if (!dragging_.done()) return false;
  const std::optional<RayHit> hit = findFreeBody(Input::pointer(), checkMousePosDis, rayLayers);
  if (!hit) return false;
  // The dragger is built at the first successful grab and reused by later ones.
  if (!m_SpringJoint) createDragger();
  // The dragger moves to the touched point before it is connected, so the spring does not start
  // out stretched from where the last hold ended.
  m_SpringJoint->object()->setPosition(hit->point);
  m_SpringJoint->spring = Spring;
  m_SpringJoint->damper = Damper;
  m_SpringJoint->maxDistance = Distance;
  m_SpringJoint->connect(hit->body);
  if (m_SpringRenderer) m_SpringRenderer->object()->setActive(true);
  if (!grabClips.empty()) MyAudios::Instance()->PlaySound(grabs.next(grabClips));
  UpdatePinnedSprings();
  dragging_ = run(DragObject(hit->distance));
  return true;
}

void EnterGame_Puppet::createDragger() {
  const Ref<Object> dragger = Object::create(format("Rigidbody dragger-{}", m_SpringCount++), dragObj);
  // Being kinematic, the dragger follows the pointer and is not pulled back by the body on the
  // spring.
  dragger->add<Body>([](Body& body) { body.setKinematic(true); });
  m_SpringJoint = dragger->add<SpringJoint>();
  if (SpringRenderer) m_SpringRenderer = instantiate(SpringRenderer, {.parent = dragger})->get<Line>();
}

Task EnterGame_Puppet::DragObject(float distance) {
  const Ref<Body> held = m_SpringJoint->connectedBody;
  const float oldDrag = std::exchange(held->drag, Drag), oldAngularDrag = std::exchange(held->angularDrag, AngularDrag);
  const Ref<PuppetPlayerMode_Part> bone = held->get<PuppetPlayerMode_Part>();
  const Ref<PuppetPlayerMode_Sum> puppet = bone ? bone->puppetPlayerMode_Sum : nullptr;
  const Ref<Puppet_ThrowObj> thrown = held->get<Puppet_ThrowObj>();
  // Leaving comes before the flag is set, because leaveHolder copies this object and the copy must
  // not start as dragged.
  if (thrown) {
    thrown->leaveHolder();
    thrown->isDraging = true;
  }
  onGrabbed(held);

  // The hold also ends when the body is destroyed, which is why held is tested again before its
  // damping is restored.
  while (Input::held() && canDrag && held) {
    // The distance runs along the pointer's ray: one unit of wheel at a sensitivity of 5 moves the
    // body 5 units farther away.
    distance += Input::wheel() * ScrollWheelSensitivity;
    m_SpringJoint->object()->setPosition(Camera::main()->screenRay(Input::pointer()).at(distance));
    // While this is set, PlayerModeAutoStandUp leaves the puppet alone, so the lift does not work
    // against the hand.
    if (puppet) puppet->isDraging = true;
    UpdatePinnedSprings();
    co_await nextFrame();
  }

  if (puppet) puppet->isDraging = false;
  if (thrown) thrown->isDraging = false;
  if (held) {
    held->drag = oldDrag;
    held->angularDrag = oldAngularDrag;
  }
  m_SpringJoint->connect(nullptr);
  if (m_SpringRenderer) m_SpringRenderer->object()->setActive(false);
}

void EnterGame_Puppet::UpdatePinnedSprings() {
  // createDragger makes the line after the joint, so testing the line first also covers a joint
  // that does not exist yet.
  if (!m_SpringRenderer || !m_SpringJoint->connectedBody) return;
  m_SpringRenderer->points = {m_SpringJoint->object()->position(), m_SpringJoint->worldConnectedAnchor()};
}

}  // namespace calm
