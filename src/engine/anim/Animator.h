#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/scene/Component.h"

namespace calm {

class MeshRenderer;

/// Plays the clips of a ClipSet, one state at a time, on the objects below. What the current clip does not key is
/// left alone, once whatever the clip before moved is back at rest. Disabling the animator leaves the pose as it
/// is and keeps its place; hiding its object makes it begin again with `startState`.
/// Naming a state that the set lacks throws DataError.
class Animator : public Component {
 public:
  Asset<ClipSet> clips;
  /// May be empty.
  std::string startState;
  /// Negative plays backwards, without events.
  float speed = 1;
  bool unscaledTime = false;
  /// With the state's name, when a clip that does not loop reaches its end.
  Event<std::string> finished;

  /// Asking for the current state again changes nothing, unless `startAt` (a fraction of its length) is given.
  /// The objects move in this frame's animation phase.
  void play(const std::string& state, std::optional<float> startAt = {}) { crossFade(state, 0, startAt); }
  /// The same, gliding over from wherever the objects are now.
  void crossFade(const std::string& state, float seconds, std::optional<float> startAt = {});
  /// Plays from the beginning. Templates can bind it.
  void restart(const std::string& state) { play(state, 0); }
  /// Moves to a moment of a state and poses the objects at once, also while disabled.
  void sample(const std::string& state, float normalizedTime);

  /// Empty when nothing was started. A finished state keeps its name and its last pose.
  std::string state() const { return clip_ ? clip_->name : std::string(); }
  bool hasState(std::string_view state) const { return clips && clips->find(state); }
  /// Seconds at speed 1, of the current state or of any; 0 when there is no such state.
  float length() const { return clip_ ? clip_->length : 0; }
  float length(std::string_view state) const { return hasState(state) ? clips->find(state)->length : 0; }
  /// Lengths played so far; it goes on counting past 1.
  float normalizedTime() const;

  /// The engine calls this once a frame.
  void advance();

 protected:
  void onCopied(const Component& original) override;
  void onLoaded() override;
  void onEnable() override;
  void onDisable() override;

 private:
  /// A channel of the set, tied to its object. Rotations are kept as quaternions, x, y, z, w.
  struct Binding {
    ClipSet::Property property;
    Ref<Object> object;
    Ref<Tintable> tintable;
    Ref<MeshRenderer> renderer;
    int blendShape = 0;
    Vec4 rest, fadeFrom;
    /// Of the current clip; null when it leaves this channel alone.
    const ClipSet::Keys* keys = nullptr;
    /// Whether the animator has it away from rest.
    bool moved = false;

    Vec4 read() const;
    void write(Vec4 value) const;
    Vec4 valueAt(float fraction) const;
  };

  void bind();
  Binding bindChannel(const ClipSet::Channel& channel) const;
  void enter(const ClipSet::Clip& clip);
  void pose();
  void sendEvents(double from, double to);
  void send(const ClipSet::Cue& event) const;

  Asset<ClipSet> boundClips_;
  std::vector<Binding> bindings_;
  const ClipSet::Clip* clip_ = nullptr;
  double time_ = 0;
  float fadeSeconds_ = 0, faded_ = 0;
  bool justStarted_ = false, ended_ = false;
  /// Counts changes of state, which the handler of any event may make.
  int turn_ = 0;
};

}  // namespace calm
