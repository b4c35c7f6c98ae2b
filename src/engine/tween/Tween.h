#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace calm {

class Image;
class TweenList;
struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
CALM_ENUM(Loop, Restart, Yoyo, Incremental);
enum class TweenClock { Scaled, Unscaled, PhysicsStep };
enum class Axis { X, Y, Z };
/// Shortest takes each Euler angle the short way round; Full runs the numbers as given, beyond 360 too.
enum class Turn { Shortest, Full };
inline constexpr int kForever = -1;

/// A handle to a running tween, timer or sequence. Settings chain; on an ended tween they do nothing.
/// A tween takes its start value when it begins, lands exactly on its end value, never fires inside the call that
/// made it, outlives the hiding of its target, and dies silently with its target or owner.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween ease(Ease ease) const;
  Tween ease(Curve curve) const;
  Tween delay(float seconds) const;
  /// How many times it plays in all; a yoyo's way back counts as one.
  Tween loops(int count, Loop loop = Loop::Restart) const;
  Tween clock(TweenClock clock) const;
  Tween unscaled() const { return clock(TweenClock::Unscaled); }
  Tween timeScale(float scale) const;
  /// The end value is an offset from the start value.
  Tween relative() const;
  /// Ends with `owner`, so the callbacks may capture it.
  Tween ownedBy(Ref<Living> owner) const;
  /// Joins the list and ends with its owner. A null list does nothing.
  Tween in(TweenList* list) const;
  Tween in(TweenList& list) const { return in(&list); }

  Tween onStart(Action action) const;
  Tween onUpdate(Action action) const;
  /// At the end of every loop, the last too.
  Tween onLoop(Action action) const;
  Tween onComplete(Action action) const;

  // Sequences only. The added tween no longer runs by itself.
  Tween append(Tween tween) const;
  /// Starts together with what was appended last.
  Tween join(Tween tween) const;
  Tween insert(float atSeconds, Tween tween) const;
  Tween appendInterval(float seconds) const;
  Tween appendCallback(Action action) const;
  Tween insertCallback(float atSeconds, Action action) const;

  /// Stops where it is, without onComplete. Safe at any time.
  void kill() const;
  /// Jumps to the end and fires onComplete.
  void complete() const;
  void pause() const;
  void resume() const;
  void restart() const;
  /// Neither finished nor killed; it may be paused.
  bool active() const;
  bool done() const { return !active(); }
  bool playing() const;
  float elapsed() const;

 private:
  std::weak_ptr<TweenState> state_;
};

/// The tweens of one component: `TweenList allTweens{this};`. They end with it, or earlier by killAll().
class TweenList {
 public:
  explicit TweenList(Ref<Living> owner) : owner_(owner) {}
  TweenList(const TweenList&) = delete;
  ~TweenList() { killAll(); }

  Tween add(Tween tween);
  void killAll();
  /// Those still active, oldest first.
  std::vector<Tween> running() const;

 private:
  Ref<Living> owner_;
  std::vector<Tween> tweens_;
};

struct PathOptions {
  enum class Facing {
    Unchanged,
    Forward,  // +z along the path
    Upright,  // the same, turning about y only
    Flat,     // +x along the path, turning about z only
  };
  bool local = false;
  /// A Catmull-Rom curve in place of straight legs.
  bool curved = true;
  bool closed = false;
  Facing facing = Facing::Unchanged;
  /// The path starts at the object's position, which is waypoint 0 (unless the first point is that position).
  std::function<void(int waypoint)> onWaypoint;
};

/// Makes tweens. The three families below share everything but their default ease and their view of what runs.
class TweenFamily {
 public:
  constexpr explicit TweenFamily(Ease defaultEase) : defaultEase_(defaultEase) {}

  /// A timer that ends with `owner`.
  Tween after(Ref<Living> owner, float seconds, Action action) const;
  /// A tween that changes nothing and belongs to nobody: give it an owner before it captures one.
  Tween timer(float seconds) const;
  Tween sequence() const;
  Tween value(Ref<Living> owner, float from, float to, float seconds, std::function<void(float)> set) const;
  Tween value(Ref<Living> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) const;
  Tween value(Ref<Living> owner, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set) const;

  Tween move(Ref<Object> object, Vec3 to, float seconds) const;
  Tween move(Ref<Object> object, Axis axis, float to, float seconds) const;
  Tween moveLocal(Ref<Object> object, Vec3 to, float seconds) const;
  Tween moveLocal(Ref<Object> object, Axis axis, float to, float seconds) const;
  Tween moveAnchored(Ref<Object> object, Vec2 to, float seconds) const;
  Tween jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) const;
  Tween jumpLocal(Ref<Object> object, Vec3 to, float height, int jumps, float seconds) const;
  /// At constant speed along the path.
  Tween path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathOptions options = {}) const;

  Tween rotate(Ref<Object> object, Vec3 euler, float seconds, Turn turn = Turn::Shortest) const;
  Tween rotateLocal(Ref<Object> object, Vec3 euler, float seconds, Turn turn = Turn::Shortest) const;
  Tween rotateLocal(Ref<Object> object, Axis axis, float degrees, float seconds, Turn turn = Turn::Shortest) const;
  Tween rotate(Ref<Object> object, Quat to, float seconds) const;
  /// By any number of degrees about an axis of the object's own.
  Tween spin(Ref<Object> object, Vec3 axis, float degrees, float seconds) const;

  Tween scale(Ref<Object> object, Vec3 to, float seconds) const;
  Tween scale(Ref<Object> object, float to, float seconds) const { return scale(object, Vec3(to), seconds); }
  Tween scale(Ref<Object> object, Axis axis, float to, float seconds) const;
  Tween resize(Ref<Object> object, Vec2 size, float seconds) const;

  Tween color(Ref<Tintable> target, Color to, float seconds) const;
  Tween fade(Ref<Tintable> target, float alpha, float seconds) const;
  Tween fill(Ref<Image> image, float amount, float seconds) const;

  void cancelAll() const;
  /// This family's tweens of the object and of its components.
  void cancel(Ref<Object> object) const;
  bool isTweening(Ref<Object> object) const;

  Ease defaultEase() const { return defaultEase_; }

 private:
  Ease defaultEase_;
};

inline constexpr TweenFamily tweens{Ease::OutQuad};
inline constexpr TweenFamily widgetTweens{Ease::OutQuad};
inline constexpr TweenFamily toyTweens{Ease::Linear};

/// Active tweens of all families.
int tweenCount();

}  // namespace calm
