/*
 * Turns a touch on a dynamic body into a spring pull. onUpdate looks for touches that begin, grab
 * ties the finger's spring to the body under it, and the DragObject task moves the spring's
 * kinematic end every frame until the finger lifts, the body goes or the game pauses. springJoints
 * and holds_ run in parallel, both indexed by finger id, and release empties a slot. The derived
 * kinds choose the joint, the way a body is picked and the pull point.
 */
#include "gameplay/drag/MultiDragRigidbody.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"
#include "platform/PlatUtils.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(MultiDragRigidbody) {
  FIELDS(maxTouch, layerMask, distance, dampingRatio, frequency, linearDrag, angularDrag, centerOfMass);
}
CALM_COMPONENT(MultiDragRigidbody2DNuovo) { BASE(MultiDragRigidbody); }
CALM_COMPONENT(MultiDragRigidbody2D) {
  BASE(MultiDragRigidbody);
  FIELDS(isIgnoreLayer);
}
CALM_COMPONENT(MultiDragRigidbody3D) { BASE(MultiDragRigidbody); }

namespace {

constexpr float kReach3D = 20, kProgressPerFrame = 0.1f;
constexpr const char* kGamesThatScoreDragging[] = {"enterGame_baiQiu", "enterGame_shuiLian", "enterGame_xueJing",
                                                   "enterGame_tieQiu", "enterGame_yingBi"};

void makeKinematic(BodyBase& body) { body.setKinematic(true); }

}  // namespace

/// A held body's own drags. All fingers on the body share one, and the last to let go puts them back.
class MultiDragRigidbody::Damping {
 public:
  static std::shared_ptr<Damping> of(Ref<BodyBase> body) {
    // Shared by all components, so two that hold one body also share its Damping. The weak
    // pointers keep nothing alive: only the fingers' holds do.
    static std::map<Ref<BodyBase>, std::weak_ptr<Damping>> held;
    std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Damping> damping = held[body].lock();
    if (!damping) held[body] = damping = std::make_shared<Damping>(body);
    return damping;
  }

  explicit Damping(Ref<BodyBase> held) : body(held), oldDrag(held->drag), oldAngularDrag(held->angularDrag) {}
  Damping(const Damping&) = delete;
  ~Damping() {
    if (!body) return;
    body->drag = oldDrag;
    body->angularDrag = oldAngularDrag;
  }

  const Ref<BodyBase> body;

 private:
  const float oldDrag, oldAngularDrag;
};

void MultiDragRigidbody::onStart() {
  teleCamera = Camera::main();
  for (int i = 0; i < maxTouch; ++i) {
    springJoints.push_back(addSpring(*Object::create(format("Dragger{}", i + 1), object())));
    springJoints.back()->autoAnchor = false;
    springJoints.back()->setEnabled(false);
  }
  // Fingers count only if their id is below this size. Until it is set, no touch is taken and
  // onDisable has nothing to release.
  holds_.resize(springJoints.size());
}

void MultiDragRigidbody::onUpdate() {
  if (Input::touchCount() == 0 || paused()) return;
  for (const Touch& touch : Input::touches()) {
    if (touch.id < int(holds_.size()) && touch.phase == TouchPhase::Began && canNextCode(touch)) grab(touch);
  }
}

void MultiDragRigidbody::onDisable() {
  for (int id = 0; id < int(holds_.size()); ++id) release(id);
}

Ref<BodyBase> MultiDragRigidbody::heldBy(int fingerId) const {
  const bool holds = fingerId >= 0 && fingerId < int(holds_.size()) && holds_[fingerId].damping;
  return holds ? holds_[fingerId].damping->body : nullptr;
}

void MultiDragRigidbody::grab(const Touch& touch) {
  // A new finger can take over an id in the very frame after the old one lifted.
  release(touch.id);
  const auto [body, point] = gripAlong(teleCamera->screenRay(touch.position));
  if (!body || !body->isDynamic()) return;

  JointBase& spring = *springJoints[touch.id];
  spring.object()->setPosition(point);
  spring.connectedAnchor = centerOfMass ? body->centerOfMass() : body->object()->toLocal(point);
  // The anchor is set before tie, which in 2D still alters it. The spring is enabled last, once
  // both of its ends are in place.
  tie(spring, body);
  spring.setEnabled(true);

  Hold& hold = holds_[touch.id];
  // Must come before the drags are changed, since a new Damping saves what it finds. With an own
  // drag of 0 and a linearDrag of 1, a second finger gets the Damping that already holds 0; a
  // fresh one would save 1, and the body could be left with that.
  hold.damping = Damping::of(body);
  body->drag = linearDrag;
  body->angularDrag = angularDrag;
  hold.task = run(DragObject(touch.id, glm::distance(body->object()->position(), teleCamera->object()->position())));
}

Task MultiDragRigidbody::DragObject(int Id, float length) {
  while (heldBy(Id) && !paused() && Fingers::find(Id)) {
    springJoints[Id]->object()->setPosition(
        pullPoint(teleCamera->screenRay(Fingers::find(Id)->position), length, *heldBy(Id)));
    // A sleeping body would not follow the moved spring.
    heldBy(Id)->wakeUp();
    pulled();
    co_await nextFrame();
  }
  release(Id);
}

void MultiDragRigidbody::release(int id) {
  // The slot is emptied first, so a repeated release finds nothing to undo. The local hold lives
  // until the function returns, and this finger's share in the Damping goes with it: the body's
  // own drags come back then, unless another finger still holds it.
  Hold hold = std::exchange(holds_[id], {});
  hold.task.stop();
  if (!hold.damping || !springJoints[id]) return;
  springJoints[id]->setEnabled(false);
  tie(*springJoints[id], {});
}

Ref<JointBase> MultiDragRigidbody2DNuovo::addSpring(Object& dragger) const {
  dragger.add<Body2D>(makeKinematic);
  return dragger.add<SpringJoint2D>([](SpringJoint2D& spring) { spring.autoDistance = false; });
}

MultiDragRigidbody::Grip MultiDragRigidbody2DNuovo::gripOn(const Ray& ray, LayerMask layers) {
  const std::optional<RayHit2D> hit = Physics2D::pick(ray, layers);
  return hit ? Grip{hit->body, Vec3(hit->point, 0)} : Grip{};
}

// In the body's own plane, so that it stays under the finger when the camera looks at that plane aslant.
Vec3 MultiDragRigidbody2DNuovo::pullPoint(const Ray& ray, float length, const BodyBase& body) const {
  return ray.hitPlane(body.object()->position(), kForward).value_or(ray.at(length));
}

void MultiDragRigidbody2DNuovo::tie(JointBase& joint, Ref<BodyBase> body) const {
  auto& spring = static_cast<SpringJoint2D&>(joint);
  // The touched point has z 0, while the body may lie at another depth: for an unturned, unscaled
  // body at z 5 the local anchor would have z -5.
  spring.connectedAnchor.z = 0;
  spring.distance = distance;
  spring.dampingRatio = dampingRatio;
  spring.frequency = frequency;
  spring.connect(body.as<Body2D>());
}

bool MultiDragRigidbody2D::paused() const { return ProjectStart::Instance && RankUI::Instance()->isStoppingMiniGame; }

// The web host can report one touch's beginning twice.
bool MultiDragRigidbody2D::canNextCode(const Touch& touch) {
  if (!PlatUtils::isWebPlayer()) return true;
  // The exchange stores this frame and returns the one noted before: the first report of a finger
  // in frame 120 finds an older number and passes, the second finds 120 and is refused.
  const bool isNew = std::exchange(hasTouchs[touch.id], Time::frame()) != Time::frame();
  Log::info("HHHHHHHHHHH: {}", isNew ? "True" : "False");
  return isNew;
}

void MultiDragRigidbody2D::pulled() const {
  // Runs per finger and per frame: two fingers that hold bodies for 10 frames add 2 in all.
  if (std::ranges::any_of(kGamesThatScoreDragging, &newUI_mainUI::runs)) {
    RankUI::Instance()->AddJieYaJinDuTiao(kProgressPerFrame);
  }
}

Ref<JointBase> MultiDragRigidbody3D::addSpring(Object& dragger) const {
  dragger.add<Body>(makeKinematic);
  return dragger.add<SpringJoint>();
}

MultiDragRigidbody::Grip MultiDragRigidbody3D::gripAlong(const Ray& ray) const {
  const std::optional<RayHit> hit = Physics::raycast(ray, kReach3D, layerMask);
  return hit ? Grip{hit->body, hit->point} : Grip{};
}

void MultiDragRigidbody3D::tie(JointBase& joint, Ref<BodyBase> body) const {
  auto& spring = static_cast<SpringJoint&>(joint);
  // Equal limits leave no slack, so the spring works towards exactly this length.
  spring.minDistance = spring.maxDistance = distance;
  spring.damper = dampingRatio;
  spring.spring = frequency;
  spring.connect(body.as<Body>());
}

}  // namespace calm
