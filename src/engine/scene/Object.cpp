/*
 * Keeps the tree of scene objects, their poses, their layout and the messages sent to their
 * components. Local position, rotation and scale are what is stored; setters mark the world pose
 * stale through moved(), and worldMatrix() rebuilds it on demand, parents first. layOut() turns
 * anchors and the parent's rectangle into a size and a local position, and so feeds the same path.
 * A drawn pose may replace the world pose for one picture. Creation, activity and destruction go
 * through World.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

namespace calm {
namespace {

// An axis of zero scale gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vec3 divideOrZero(Vec3 a, Vec3 b) { return {b.x ? a.x / b.x : 0, b.y ? a.y / b.y : 0, b.z ? a.z / b.z : 0}; }

/// How far `matrix` stretches along the axes of `rotation`.
Vec3 scaleAlong(Quat rotation, const Mat4& matrix) {
  // The matrix's first three columns are the stretched axes. Their dot products with the
  // unstretched ones keep the sign, so a mirrored axis gives a negative scale; shear is lost.
  const glm::mat3 axes = mat3_cast(rotation);
  return {dot(axes[0], Vec3(matrix[0])), dot(axes[1], Vec3(matrix[1])), dot(axes[2], Vec3(matrix[2]))};
}

// Parents come before their children. An inactive child cuts off its whole branch, active
// descendants included; the first object is added unchecked, so subtree() tests it beforehand.
void collect(Object& object, bool includeInactive, std::vector<Ref<Object>>& all) {
  all.emplace_back(&object);
  for (const auto& child : object.ownChildren()) {
    if (includeInactive || child->activeSelf()) collect(*child, includeInactive, all);
  }
}

// A layer's number is its position in this list, which is built once, on first use. A file
// replaces the whole list; if it cannot be decoded, the built-in names stay.
const std::vector<std::string>& layerNames() {
  static const auto names = [] {
    std::vector<std::string> list{"Default", "", "NoRays", "", "", "UI"};
    if (!Resources::hasFile("layers.json")) return list;
    try {
      list = decode<std::vector<std::string>>(Json::parse(Resources::readFile("layers.json")));
    } catch (const DataError& error) {
      Resources::logFailure("layers", error);
    }
    return list;
  }();
  return names;
}

}  // namespace

int Layers::number(std::string_view name) {
  const auto found = std::ranges::find(layerNames(), name);
  return name.empty() || found == layerNames().end() ? -1 : int(found - layerNames().begin());
}

// As an unsigned size a negative number becomes huge, so one comparison covers both ends of the
// range.
std::string Layers::name(int number) { return std::size_t(number) < layerNames().size() ? layerNames()[number] : ""; }

// The parent's layer is copied once, at creation. Activity is refreshed last, when name and layer
// are in place.
Ref<Object> Object::create(std::string name, Ref<Object> parent) {
  Object& object = World::createAsleep(parent.get());
  object.name = std::move(name);
  object.layer = parent ? parent->layer : Layers::kDefault;
  World::refreshActivity(object);
  return &object;
}

Object::~Object() = default;

std::string Object::path() const { return (parent_ ? parent_->path() : "") + "/" + name; }

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::refreshActivity(*this);
}

void Object::destroy(float delay) { World::destroyLater(this, delay); }
void Object::destroyNow() { World::destroy(*this); }

Ref<Object> Object::root() { return parent_ ? parent_->root() : this; }

// Does nothing for the present parent or for a dead or dying object. The new place is last among
// the siblings.
void Object::setParent(Ref<Object> parent, bool keepWorldPose) {
  if (parent.get() == parent_ || !alive() || dying_) return;
  if (parent && parent->isBelow(this)) throw std::logic_error("cannot put " + path() + " below itself");
  // The world pose has to be read while the old parent still counts.
  const Mat4 world = worldMatrix();
  const Quat worldRotation = rotation();
  auto self = World::detach(*this);
  parent_ = parent.get();
  World::siblingsOf(*this).push_back(std::move(self));
  layOut();
  moved();
  if (keepWorldPose) {
    setPosition(Vec3(world[3]));
    setRotation(worldRotation);
    // Scale comes after rotation because it is measured along the new local axes. A world scale of
    // 2 under a parent scaled by 4 becomes 0.5. A flattened parent has no inverse, so the local
    // scale then stays as it is.
    const Mat4 space = parent_ ? parent_->worldMatrix() : Mat4();
    if (determinant(space) != 0) setLocalScale(scaleAlong(localRotation_, inverse(space) * world));
  }
  World::tellParentChanged(*this);
  World::refreshActivity(*this);
}

Ref<Object> Object::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::children() const {
  std::vector<Ref<Object>> all;
  for (const auto& child : children_) all.emplace_back(child.get());
  return all;
}

std::vector<Ref<Object>> Object::subtree(bool includeInactive) {
  std::vector<Ref<Object>> all;
  if (includeInactive || activeSelf_) collect(*this, includeInactive, all);
  return all;
}

int Object::siblingIndex() const {
  const auto& siblings = World::siblingsOf(*this);
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Rotating the range keeps the others in order: in a, b, c, d, moving a to 2 gives b, c, a, d, and
// moving d to 1 gives a, d, b, c. An index out of range goes to the nearest end.
void Object::setSiblingIndex(int index) {
  if (!alive()) return;
  auto& siblings = World::siblingsOf(*this);
  const auto from = siblings.begin() + siblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

// An object counts as below itself, which setParent() relies on to refuse an object as its own
// parent. A null ancestor gives false.
bool Object::isBelow(Ref<Object> ancestor) const {
  return ancestor.get() == this || (parent_ && parent_->isBelow(ancestor));
}

Ref<Object> Object::find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (step == ".") return find(rest);
  if (step == "..") return parent_ ? parent_->find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name != step) continue;
    // Siblings may share a name, so a dead end in one leads on to the next.
    if (Ref<Object> found = child->find(rest)) return found;
  }
  return {};
}

// Goes depth first: a match deep inside the first child wins over the second child itself.
Ref<Object> Object::findBelow(std::string_view wanted) {
  if (name == wanted) return this;
  for (const auto& child : children_) {
    if (Ref<Object> found = child->findBelow(wanted)) return found;
  }
  return {};
}

// A failure in onLoaded() is reported, and the component stays attached and is still refreshed.
void Object::attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  World::attachAsleep(*this, std::move(component));
  dispatch(&added, "loading", [&] { added.onLoaded(); });
  World::refreshComponent(added);
}

// True means that some component has such a handler, even if its call failed. A handler without an
// argument is called whatever was sent.
bool Object::send(std::string_view handlerName, Argument argument) {
  bool received = false;
  for (Ref<Component> component : getAll<Component>()) {
    Component* receiver = component.get();
    const ComponentType* type = receiver ? ComponentType::of(typeid(*receiver)) : nullptr;
    const HandlerInfo* handler = type ? type->handler(handlerName) : nullptr;
    if (!handler) continue;
    received = true;
    // The type check sits inside the dispatch, so a mismatch is reported for this component and
    // the others still get the message.
    dispatch(receiver, handlerName, [&] {
      if (handler->argument && (!argument.type || *handler->argument != *argument.type)) {
        throw std::logic_error("the message's argument is not of the handler's type");
      }
      handler->call(*receiver, argument.value);
    });
  }
  return received;
}

void Object::moved() {
  // A stale object's descendants are stale already.
  if (std::exchange(worldStale_, true)) return;
  for (const auto& child : children_) child->moved();
}

void Object::setLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) moved();
}

void Object::setLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  // Unit length matters because setRotation() and toLocal() use the conjugate as the inverse.
  localRotation_ = normalize(rotation);
  moved();
}

void Object::setLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) moved();
}

const Mat4& Object::worldMatrix() const {
  if (worldStale_) {
    world_ = compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
      // Asking the parent first also refreshes its worldRotation_, read on the next line. It
      // leaves no stale ancestor above a fresh object, which is what lets moved() stop early.
      world_ = parent_->worldMatrix() * world_;
      worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    worldStale_ = false;
    ++worldVersion_;
  }
  return world_;
}

Quat Object::rotation() const { return worldMatrix(), worldRotation_; }
Vec3 Object::worldScale() const { return scaleAlong(rotation(), worldMatrix()); }
void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Object::setRotation(Quat rotation) {
  setLocalRotation(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
}

// Undoes each object's position, rotation and scale from the top down. For a top-level object at x
// = 10 with scale 2 and no rotation, world x = 14 becomes 2.
Vec3 Object::toLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
  return divideOrZero(conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// The turn is applied in world space: half a turn about z around (1, 0, 0) takes (3, 0, 0) to (-1,
// 0, 0).
void Object::orbit(Vec3 center, Vec3 axis, float degrees) {
  const Quat turn = rotationAround(axis, degrees);
  setPosition(center + turn * (position() - center));
  setRotation(turn * rotation());
}

void Object::lookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = normalized(point - position());
  if (direction != Vec3(0)) setRotation(lookRotation(direction, up));
}

// Decided once per picture and then kept, so setDrawnPose() on an ancestor must come before a
// descendant is asked in the same picture.
const Mat4& Object::drawnMatrix() const {
  if (drawnPicture_ != World::picture) {
    drawnPicture_ = World::picture;
    drawnApart_ = parent_ && (parent_->drawnMatrix(), parent_->drawnApart_);
    if (drawnApart_) drawn_ = parent_->drawn_ * compose(localPosition_, localRotation_, localScale_);
  }
  return drawnApart_ ? drawn_ : worldMatrix();
}

void Object::setDrawnPose(Vec3 position, Quat drawnRotation) {
  // Turning the world matrix by the difference between the two rotations keeps its scale. It also
  // turns the translation, which is why that column is overwritten next.
  drawn_ = mat4_cast(drawnRotation * conjugate(rotation())) * worldMatrix();
  drawn_[3] = Vec4(position, 1);
  drawnApart_ = true;
  drawnPicture_ = World::picture;
}

void Object::layOut(bool pivotMoved) {
  const Rect frame = parent_ ? parent_->rect() : Rect{};
  const Vec2 anchorPoint = frame.min() + frame.size() * mix(anchorMin_, anchorMax_, pivot_);
  if (anchorPoint != anchorPoint_) {
    // The offset is read against the old anchor point and set again from the new one, so the
    // object keeps its distance from the anchor.
    const Vec2 offset = anchoredPosition();
    anchorPoint_ = anchorPoint;
    setAnchoredPosition(offset);
  }
  // In a frame 100 wide, anchors at 0 and 1 with an extra size of -20 give a width of 80. Children
  // are laid out again only if this size changed or the pivot moved.
  const Vec2 size = extraSize_ + frame.size() * (anchorMax_ - anchorMin_);
  if (std::exchange(size_, size) == size && !pivotMoved) return;
  for (const auto& child : children_) child->layOut();
}

// Solves the size formula of layOut() for the extra part: 80 wide in a parent of 100 with anchors
// at 0 and 1 stores -20.
void Object::setSize(Vec2 size) {
  setSizeBeyondAnchors(size - (parent_ ? parent_->size_ : Vec2(0)) * (anchorMax_ - anchorMin_));
}

void Object::setSizeBeyondAnchors(Vec2 size) {
  extraSize_ = size;
  layOut();
}

void Object::setAnchoredPosition(Vec2 position) { setLocalPosition({anchorPoint_ + position, localPosition_.z}); }

void Object::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  layOut();
}

void Object::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  // A new pivot can leave the size unchanged, so the pass to the children has to be forced.
  layOut(true);
}

}  // namespace calm
