#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace calm {

class Component;

/// A value of any type, lent to a handler for the length of one call.
struct Argument {
  const std::type_info* type = nullptr;
  void* value = nullptr;

  template <class T>
  static Argument of(T& value) {
    return {&typeid(T), const_cast<std::remove_const_t<T>*>(&value)};
  }
};

/// A node of the scene: a name, a place in the tree, a pose, a rectangle (for UI) and its components.
class Object final : public Living {
 public:
  static Ref<Object> create(std::string name, Ref<Object> parent = {});
  ~Object() override;

  std::string name;
  std::string tag;
  int layer = 0;
  /// A hint that the object will not move.
  bool isStatic = false;

  /// "/top/child/this"
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Wakes, enables or disables the components below inside the call, parents first.
  void setActive(bool active);

  /// At the end of the frame, or of the frame in which `delay` seconds of game time have passed.
  void destroy(float delay = 0);
  void destroyNow();
  /// Lets this top-level object survive the loading of another scene.
  void keepAcrossScenes() { kept_ = true; }

  // The tree

  Ref<Object> parent() const { return parent_; }
  Ref<Object> root();
  void setParent(Ref<Object> parent, bool keepWorldPose = true);
  int childCount() const { return int(children_.size()); }
  /// Empty when out of range.
  Ref<Object> child(int index) const;
  /// A copy, so the loop over it may change the tree.
  std::vector<Ref<Object>> children() const;
  /// This object and everything below it, depth first.
  std::vector<Ref<Object>> subtree(bool includeInactive = true);
  int siblingIndex() const;
  /// Clamped; later siblings are drawn on top.
  void setSiblingIndex(int index);
  void moveToFront() { setSiblingIndex(1 << 30); }
  /// True for the object itself too.
  bool isBelow(Ref<Object> ancestor) const;
  /// A child by name or by path ("a/b", "../c"), active or not.
  Ref<Object> find(std::string_view path);
  /// The first object of that name in subtree().
  Ref<Object> findBelow(std::string_view name);

  // Components. T may be a base class or an interface.

  template <class T>
  Ref<T> get() const;
  template <class T>
  std::vector<Ref<T>> getAll() const;
  /// On this object or the nearest ancestor.
  template <class T>
  Ref<T> getAbove() const;
  template <class T>
  Ref<T> getBelow(bool includeInactive = false);
  template <class T>
  std::vector<Ref<T>> getAllBelow(bool includeInactive = false);
  /// The new component wakes at once on an active object, after `setUp` has filled in its fields.
  template <class T, class SetUp = void (*)(T&)>
  Ref<T> add(SetUp setUp = [](T&) {});
  /// Calls the declared handler of that name on every component that has one. False when none has.
  bool send(std::string_view handler, Argument argument = {});

  // Pose

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEuler() const { return toEuler(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(Vec3 scale);
  void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  Quat rotation() const;
  Vec3 euler() const { return toEuler(rotation()); }
  /// The scale along the object's own axes, as near as skew allows.
  Vec3 worldScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void translateLocal(Vec3 alongOwnAxes) { setPosition(position() + rotation() * alongOwnAxes); }
  void translateWorld(Vec3 offset) { setPosition(position() + offset); }
  void rotateLocal(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
  void rotateWorld(Vec3 degrees) { setRotation(fromEuler(degrees) * rotation()); }
  void orbit(Vec3 center, Vec3 axis, float degrees);
  /// Looking at the object's own position changes nothing.
  void lookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& worldMatrix() const;
  Vec3 toWorld(Vec3 localPoint) const { return transformPoint(worldMatrix(), localPoint); }
  /// An axis that is scaled to zero reads 0.
  Vec3 toLocal(Vec3 worldPoint) const;

  // Rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

  /// In local space, around the pivot.
  Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  /// The size less the distance between the anchors; the size itself when they coincide.
  Vec2 sizeBeyondAnchors() const { return extraSize_; }
  void setSizeBeyondAnchors(Vec2 size);
  /// The pivot's offset from the anchors, which is kept when the parent changes size.
  Vec2 anchoredPosition() const { return Vec2(localPosition_) - anchorPoint_; }
  void setAnchoredPosition(Vec2 position);
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);

  // For the engine's own systems

  /// Views that a change of the tree invalidates: run no game code while looping over them.
  std::span<const std::unique_ptr<Object>> ownChildren() const { return children_; }
  std::span<const std::unique_ptr<Component>> ownComponents() const { return components_; }
  /// Changes whenever the world pose may have, by this object's doing or an ancestor's.
  std::uint32_t worldVersion() const { return worldMatrix(), worldVersion_; }
  /// Where the object is drawn: worldMatrix(), unless it or an ancestor has a drawn pose.
  const Mat4& drawnMatrix() const;
  /// Shows the object at another world pose in the coming picture only. Call it in Phase::BeforeDraw.
  void setDrawnPose(Vec3 position, Quat rotation);

 private:
  friend class Component;
  friend struct World;

  Object() = default;
  void attach(std::unique_ptr<Component> component);
  void moved();
  void layOut(bool pivotMoved = false);

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true, activeInHierarchy_ = false, kept_ = false, dying_ = false;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, extraSize_, size_, anchorPoint_;

  mutable Mat4 world_, drawn_;
  mutable Quat worldRotation_;
  mutable std::uint32_t worldVersion_ = 0, drawnPicture_ = 0;
  mutable bool worldStale_ = true, drawnApart_ = false;
};

/// Layers are numbered 0 to 31 and named by the resource "layers".
namespace Layers {
inline constexpr int kDefault = 0, kNoRays = 2, kUi = 5;
/// -1 for an unknown name.
int number(std::string_view name);
std::string name(int number);
}  // namespace Layers

/// A set of layers. Templates write a list of names or numbers, or {except: [...]}.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static LayerMask only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }
  static LayerMask only(std::string_view name) { return only(Layers::number(name)); }
  bool has(int layer) const { return bits & only(layer).bits; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  LayerMask operator~() const { return {~bits}; }
};

}  // namespace calm
