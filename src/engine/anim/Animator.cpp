/*
 * Moves the current clip on once a frame in the animation phase, poses the bound objects, then
 * sends the events that came due and goes on to the next clip. bind() ties the set's channels to
 * objects and notes their rest values, enter() points those bindings at one clip's keys, and
 * pose() makes values from keys, rest and fade. The clip and key pointers lead into the set held
 * by boundClips_, so binding comes first. Handlers may change the state in mid-loop, which the
 * code notices by comparing turn_ with an earlier copy.
 */
#include "engine/anim/Animator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Roster.h"

namespace calm {
namespace {

using Property = ClipSet::Property;

Roster<Animator> playing;
const FrameHook hook(Phase::Animation,
                     [] { playing.each("animation", [](Animator& animator) { animator.advance(); }); });

Vec4 packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The quaternion is built with w first while the vector keeps it last, so this must stay the
// mirror of packed().
Quat unpacked(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

// A flag has no halfway value, so it takes the new one as soon as a fade begins. Rotations blend
// as quaternions, the rest component by component.
Vec4 between(Property property, Vec4 from, Vec4 to, float share) {
  if (property == Property::Active) return to;
  return property == Property::Rotation ? packed(lerp(unpacked(from), unpacked(to), share)) : glm::mix(from, to, share);
}

}  // namespace

CALM_COMPONENT(Animator) {
  FIELDS(clips, startState, speed, unscaledTime, finished);
  HANDLERS(restart);
}

// Positions count from the anchor, so that a clip holds on a screen of any height.
Vec4 Animator::Binding::read() const {
  switch (property) {
    case Property::Position:
      return {object->anchoredPosition(), object->localPosition().z, 0};
    case Property::Rotation:
      return packed(object->localRotation());
    case Property::Scale:
      return {object->localScale(), 1};
    case Property::Active:
      return Vec4(object->activeSelf());
    case Property::Color:
      return {tintable->tint().r, tintable->tint().g, tintable->tint().b, tintable->tint().a};
    case Property::Alpha:
      return Vec4(tintable->tint().a);
    case Property::BlendWeight:
      return Vec4(renderer->blendWeight(blendShape));
  }
  return {};
}

void Animator::Binding::write(Vec4 value) const {
  switch (property) {
    case Property::Position:
      // Adds back the anchor offset that read() leaves out: with a local y of 7 and an anchored y
      // of 2, the difference of 5 is added to the value. z is stored as it is.
      return object->setLocalPosition(Vec3(value) +
                                      Vec3(Vec2(object->localPosition()) - object->anchoredPosition(), 0));
    case Property::Rotation:
      return object->setLocalRotation(unpacked(value));
    case Property::Scale:
      return object->setLocalScale(Vec3(value));
    case Property::Active:
      return object->setActive(value.x > 0.5f);
    case Property::Color:
      return tintable->setTint({value.r, value.g, value.b, value.a});
    case Property::Alpha:
      return tintable->setTint(tintable->tint().withAlpha(value.x));
    case Property::BlendWeight:
      return renderer->setBlendWeight(blendShape, value.x);
  }
}

// Position, rotation and scale build on the rest value, so a key of 6 over a rest of 1 gives 7;
// colour, alpha and blend weight replace it. The fraction is scaled by the keys' own length, not
// the clip's, which stretches keys inherited from a shorter clip.
Vec4 Animator::Binding::valueAt(float fraction) const {
  if (!keys) return rest;
  const float time = fraction * keys->length;
  // The slack lets a flag change on the frame that rounding puts just short of its key.
  if (property == Property::Active) return keys->track.heldAt(time + float(Time::kSlack));
  const Vec4 value = keys->track.at(time, keys->length);
  switch (property) {
    case Property::Position:
      return rest + value;
    case Property::Rotation:
      return packed(unpacked(rest) * fromEuler(Vec3(value)));
    case Property::Scale:
      return rest * value;
    default:
      return value;
  }
}

Animator::Binding Animator::bindChannel(const ClipSet::Channel& channel) const {
  Binding binding{channel.property, channel.object == "." ? object() : object()->find(channel.object)};
  if (!binding.object) binding.object = object()->findBelow(channel.object);
  const auto require = [&](bool found, std::string_view lack) {
    if (!found) throw DataError(format("a clip keys \"{}\", which {}", channel.object, lack));
  };
  require(bool(binding.object), "is not below the animator");
  if (channel.property == Property::Color || channel.property == Property::Alpha) {
    binding.tintable = binding.object->get<Tintable>();
    require(bool(binding.tintable), "has no colour");
  } else if (channel.property == Property::BlendWeight) {
    binding.renderer = binding.object->get<MeshRenderer>();
    // Without a renderer the index is -1 too, so one check covers both cases.
    binding.blendShape = binding.renderer ? binding.renderer->blendShapeIndex(channel.blendShape) : -1;
    require(binding.blendShape >= 0, format("has no blend shape \"{}\"", channel.blendShape));
  }
  // The pose at the moment of binding becomes the rest that relative keys build on and that fades
  // return to.
  binding.rest = binding.read();
  return binding;
}

void Animator::bind() {
  if (boundClips_ == clips) return;
  // Built aside, so that a DataError from bindChannel() leaves the old bindings together with the
  // set they belong to.
  std::vector<Binding> bindings;
  if (clips) {
    for (const ClipSet::Channel& channel : clips->channels) bindings.push_back(bindChannel(channel));
  }
  bindings_ = std::move(bindings);
  boundClips_ = clips;
  // The pointer led into the former set. Assigning other clips therefore stops the current state,
  // and the new turn ends loops still running over the old bindings.
  clip_ = nullptr;
  ++turn_;
}

// Both animators bind the channels of the same set in the same order, so equal indices mean the
// same channel.
void Animator::onCopied(const Component& original) {
  const auto& source = static_cast<const Animator&>(original);
  if (source.boundClips_ != clips) return;
  bind();
  // The copy may have been taken in mid-stride, which is not its rest pose.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    bindings_[i].rest = source.bindings_[i].rest;
    bindings_[i].moved = source.bindings_[i].moved;
  }
}

void Animator::onLoaded() {
  bind();
  if (!startState.empty() && !hasState(startState)) throw DataError(format("there is no clip \"{}\"", startState));
}

void Animator::onEnable() {
  playing.join(*this, *this);
  // A clip that is still set was only paused by disabling, and goes on from its time.
  if (!clip_ && !startState.empty()) play(startState);
}

void Animator::onDisable() {
  // When the component itself was switched off, the clip and its time stay for onEnable().
  // Otherwise the object was hidden, and the state is dropped.
  if (!enabled()) return;
  clip_ = nullptr;
  ++turn_;
}

// Channel numbers of the clip are indices into bindings_, so the clip must come from the bound
// set. Clearing the keys first sends channels that only the former clip moved back to rest.
void Animator::enter(const ClipSet::Clip& clip) {
  clip_ = &clip;
  ++turn_;
  justStarted_ = true;
  ended_ = false;
  for (Binding& binding : bindings_) binding.keys = nullptr;
  for (const auto& [channel, keys] : clip.keys) bindings_[channel].keys = &keys;
}

void Animator::crossFade(const std::string& state, float seconds, std::optional<float> startAt) {
  bind();
  if (clip_ && clip_->name == state && !startAt) return;
  // Checked before enter(), so that a wrong name leaves the current state playing.
  if (!hasState(state)) throw DataError(format("{} has no clip \"{}\"", object()->path(), state));
  enter(*clips->find(state));
  time_ = startAt.value_or(0) * clip_->length;
  fadeSeconds_ = seconds;
  faded_ = 0;
  // With no fade pose() takes the full share at once and never looks at fadeFrom.
  if (seconds <= 0) return;
  for (Binding& binding : bindings_) {
    if (binding.object) binding.fadeFrom = binding.read();
  }
}

void Animator::sample(const std::string& state, float normalizedTime) {
  play(state, normalizedTime);
  pose();
}

float Animator::normalizedTime() const {
  if (!clip_) return 0;
  // A clip without length counts as played to its end, which also avoids dividing by zero.
  return clip_->length > 0 ? float(time_ / clip_->length) : 1;
}

void Animator::pose() {
  // A loop keeps the part after the whole laps, so 2.25 gives 0.25 and, played backwards, -0.25
  // gives 0.75.
  const float played = normalizedTime(), fraction = clip_->loop ? played - std::floor(played) : clamp01(played);
  const float share = faded_ < fadeSeconds_ ? glm::smoothstep(0.f, fadeSeconds_, faded_) : 1;
  // Showing or hiding an object runs game code, which may change the state.
  const int turn = turn_;
  for (std::size_t i = 0; turn == turn_ && i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    if (!(binding.keys || binding.moved) || !binding.object) continue;
    // A channel without keys stays marked during the fade. On the first pose at full share the
    // mark goes, rest is written one last time, and later frames skip it. This is set before
    // write(), which may run code that replaces the bindings.
    binding.moved = binding.keys || share < 1;
    const Vec4 value = binding.valueAt(fraction);
    binding.write(share < 1 ? between(binding.property, binding.fadeFrom, value, share) : value);
  }
}

void Animator::advance() {
  bind();
  if (!clip_) return;
  const float step = unscaledTime ? Time::unscaledDelta() : Time::delta();
  // Normally the window for events starts where the last one ended. On the first frame it starts
  // one slack before time_, so that an event exactly at the starting point is sent.
  const double before = std::exchange(justStarted_, false) ? time_ - 2 * Time::kSlack : time_;
  // Forward time runs on past the end, so turning back from 2 lengths first clamps to the end
  // instead of waiting there for a whole length.
  if (speed < 0 && !clip_->loop) time_ = std::clamp<double>(time_ + step * speed, 0, clip_->length);
  if (speed > 0 || clip_->loop) time_ += step * speed;
  // Fades run on the frame's step alone, so speed neither shortens nor stops them.
  faded_ += step;

  const int turn = turn_;
  pose();
  if (turn == turn_) sendEvents(before + Time::kSlack, time_ + Time::kSlack);
  // The turn is compared first because clip_ may be null after a handler. ended_ keeps the finish
  // from being reported again while the last pose is held.
  if (turn != turn_ || clip_->loop || ended_ || speed <= 0 || time_ + Time::kSlack < clip_->length) return;
  ended_ = true;
  finished(state());
  // A handler of `finished` that started another state takes precedence. The explicit 0 lets a
  // clip name itself as its next, which would otherwise be ignored as the current state.
  if (turn == turn_ && !clip_->next.empty()) crossFade(clip_->next, clip_->fade, 0);
}

void Animator::sendEvents(double from, double to) {
  const ClipSet::Clip& clip = *clip_;
  if (clip.events.empty()) return;
  // A handler may assign other clips and rebind, which would release the set whose events are
  // being walked.
  const Asset<ClipSet> keptThroughHandlers = boundClips_;
  const bool laps = clip.loop && clip.length > 0;
  const int turn = turn_, lastLap = laps ? int(to / clip.length) : 0;
  // A frame may span several laps. With a length of 0.5, going from 0.45 to 0.55 covers laps 0 and
  // 1, and an event at 0 is due at 0.5.
  for (int lap = laps ? int(from / clip.length) : 0; lap <= lastLap; ++lap) {
    for (const ClipSet::Cue& event : clip.events) {
      const double due = double(lap) * clip.length + event.time;
      if (turn == turn_ && alive() && due > from && due <= to)
        dispatch(this, "an animation's event", [&] { send(event); });
    }
  }
}

// Climbs from the animator's object to the root and calls the first matching handler only. One
// whose argument cannot be made from fixed data is passed over; one without an argument ignores
// the event's.
void Animator::send(const ClipSet::Cue& event) const {
  for (Ref<Object> receiver = object(); receiver; receiver = receiver->parent()) {
    for (Ref<Component> component : receiver->getAll<Component>()) {
      const Component& candidate = *component;
      const ComponentType* type = ComponentType::of(typeid(candidate));
      const HandlerInfo* handler = type ? type->handler(event.handler) : nullptr;
      if (!handler || (handler->argument && !handler->fixedArgument)) continue;
      const std::shared_ptr<void> argument = handler->argument ? handler->fixedArgument->make() : nullptr;
      if (argument && !event.argument.isNull()) {
        handler->fixedArgument->read(argument.get(), event.argument, {object().get(), object()->root().get()});
      }
      return handler->call(*component, argument.get());
    }
  }
  throw DataError(format("nothing on or above {} has the handler \"{}\"", object()->path(), event.handler));
}

}  // namespace calm
