#pragma once

#include "engine/input/Pointer.h"
#include "engine/physics/Solver.h"

namespace calm::physics {

/// A body as the physics last saw it.
struct BodyState {
  BodyBase* body = nullptr;
  int depth = 0;
  /// Its fields as they were read, and the same made safe.
  BodySettings given, settings;
  Pose pose;
  Vec3 localPosition;
  std::uint32_t version = 0;
  std::vector<Shape*> shapes;
  /// The bodies it is jointed to and does not collide with.
  std::vector<BodyState*> partners;
  Vec3 center, inertia{1};
  Vec3 force, torque;
  /// From its pose after the last step back to the one before.
  Vec3 lag, turnLag;
  std::unique_ptr<Solid> solid;
  bool stale = true, placed = false, refused = false, needsWeighing = true, needsRebuild = true;
  bool teleported = false, carried = false, jumps = false;

  bool dynamic() const { return placed && settings.type == BodyType::Dynamic; }
};

struct JointState {
  JointBase* joint = nullptr;
  BodyState *near = nullptr, *far = nullptr;
  bool separates = false, refused = false;
  /// Stands in for the far body when there is none.
  std::unique_ptr<Solid> scenery;
  std::unique_ptr<Link> link;
};

enum class Stage { Begin, Stay, End };

/// Two colliders that touch or overlap, seen from the first.
struct Meeting {
  Ref<ColliderBase> first, second;
  Vec3 point, normal, relativeVelocity, impulse;
  bool known = false, seen = false, awake = true;
};

/// A physics world, 2D or 3D. It keeps the object tree and a solver in step, finds the overlaps of triggers itself,
/// and reports both after the step. The solver exists only while there is a dynamic body.
class Space {
 public:
  virtual ~Space() = default;

  void add(BodyBase& body);
  void add(ColliderBase& collider);
  void add(JointBase& joint);
  void remove(BodyBase& body);
  void remove(ColliderBase& collider);
  void remove(JointBase& joint);
  void treeChanged() { treeChanged_ = true; }
  PhysicsCounts counts() const { return {int(bodies_.size()), int(shapes_.size()), int(joints_.size())}; }

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 gravity);
  bool layersCollide(int a, int b) const { return a < 0 || a >= 32 || layerMatrix_[a].has(b); }
  void setLayersCollide(int a, int b, bool collide);
  void resetSettings();
  float unitsPerMeter() const { return unitsPerMeter_; }
  void setUnitsPerMeter(float units);

  /// Catches up with what the game has changed. Every query begins with it.
  void refresh();
  std::span<const std::unique_ptr<Shape>> shapes() const { return shapes_; }
  /// The hit's normal is in world space.
  std::optional<Hit> cast(const Shape& shape, const Ray& ray, float length) const;
  std::vector<Ref<ColliderBase>> overlapping(const Geometry& geometry, const Pose& pose, LayerMask layers);
  static Shape* shapeOf(const ColliderBase& collider) { return collider.shape_; }
  static BodyState* stateOf(const BodyBase& body) { return body.state_; }
  /// The object's world pose; in 2D its rotation is cut down to a turn about z.
  Pose poseOf(const Object& object) const;

  // The frame
  void step();
  void report();
  void placeForDrawing();
  static Vec3 drawingLag(const BodyBase& body);

  // For the solver
  bool mayCollide(const Shape& a, const Shape& b) const;
  /// `normal` points from `b` to `a`. A touch that is not `firm` only keeps a contact going.
  void touch(const Shape& a, const Shape& b, Vec3 point, Vec3 normal, float impulse, bool firm = true);

 protected:
  explicit Space(bool flat) : flat_(flat) {}
  virtual std::unique_ptr<Solver> makeSolver() = 0;
  /// Calls the handlers of the meeting's first side.
  virtual void tellContact(Stage stage, const Meeting& meeting) = 0;
  virtual void tellOverlap(Stage stage, const Meeting& meeting) = 0;

  template <class Handler, class BodyT, class ColliderT, class Vector>
  static void tell(const Meeting& meeting, void (Handler::*method)(const BasicContact<BodyT, ColliderT, Vector>&)) {
    forHandlers<Handler>(meeting, "contact", [&](Handler& handler) {
      const Ref<ColliderT> other = meeting.second.as<ColliderT>();
      const Ref<BodyT> body = other->body();
      (handler.*method)({body ? body->object() : other->object(), other->object(), body, other,
                         meeting.first.as<ColliderT>(), Vector(meeting.point), Vector(meeting.normal),
                         Vector(meeting.relativeVelocity), Vector(meeting.impulse)});
    });
  }

  template <class Handler, class ColliderT>
  static void tell(const Meeting& meeting, void (Handler::*method)(Ref<ColliderT>)) {
    forHandlers<Handler>(meeting, "trigger",
                         [&](Handler& handler) { (handler.*method)(meeting.second.as<ColliderT>()); });
  }

 private:
  /// The active handlers on the first collider's object and on its body's, as long as the other side lasts.
  template <class Handler, class Call>
  static void forHandlers(const Meeting& meeting, std::string_view during, Call call) {
    const Ref<Object> object = meeting.first->object();
    std::vector<Ref<Handler>> handlers = object->getAll<Handler>();
    const Shape* shape = meeting.first->shape_;
    if (shape && shape->body && shape->body->body->object() != object) {
      for (Ref<Handler> handler : shape->body->body->object()->getAll<Handler>()) handlers.push_back(handler);
    }
    for (Ref<Handler> handler : handlers) {
      auto* component = dynamic_cast<Component*>(handler.get());
      if (component && component->isActive() && meeting.second) dispatch(component, during, [&] { call(*handler); });
    }
  }

  /// The ids of two shapes, the lesser first. Ids count up, so meetings are reported in the same order in every run.
  using Pair = std::pair<std::uint64_t, std::uint64_t>;
  using Meetings = std::map<Pair, Meeting>;

  // Space.cpp: following the tree
  void regroup();
  void refresh(BodyState& state);
  void refresh(Shape& shape);
  void place(Shape& shape, bool redefined);
  void weigh(BodyState& state) const;
  bool isSane(const Object& object) const;
  bool flattened(const Object& object) const;
  void reshaped(Shape& shape);
  void dropSolid(BodyState& state);
  void dropLink(JointState& state);
  void dropSolver();

  // SpaceStep.cpp: solving
  void coast();
  void solve();
  void prepareBody(BodyState& state);
  void prepareScenery(Shape& shape);
  void prepareJoint(JointState& state);
  void link(JointState& state, BodyState* near, BodyState* far);
  void drive(Solid& solid, const Pose& target, bool jumps);
  void writeBack(BodyState& state);
  void moveObject(BodyState& state, const Pose& pose);

  // SpaceMeetings.cpp: contacts and triggers
  bool layersMeet(const Shape& a, const Shape& b) const;
  void findOverlaps();
  void report(Meetings& meetings, void (Space::*tellSide)(Stage, const Meeting&));

  const bool flat_;
  Vec3 gravity_{0, -9.81f, 0};
  std::array<LayerMask, 32> layerMatrix_;
  float unitsPerMeter_ = 1;

  std::unique_ptr<Solver> solver_;
  std::vector<std::unique_ptr<BodyState>> bodies_;  // ancestors first
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<JointState>> joints_;
  std::uint64_t lastId_ = 0;
  bool treeChanged_ = false, wakeAll_ = false, diverged_ = false;

  std::vector<Solid*> stepping_;
  /// How ancestors have moved dynamic bodies since the last step.
  std::vector<Pose> carries_;
  Meetings contacts_, overlaps_;
  std::vector<Ref<JointBase>> broken_;
};

/// Calls `pick` with the ray through a screen point of each camera that has a ColliderPicker, the topmost first.
void forPickingCameras(Vec2 screenPoint,
                       const std::function<void(Ref<Camera>, const Ray& ray, LayerMask layers)>& pick);

}  // namespace calm::physics
