/*
 * Keeps the tweens that run and moves them on in each frame or physics step. TweenState::start()
 * puts a state in the shared list, advance() adds the elapsed time to it, playTo() turns that time
 * into loops and callbacks, and show() writes the value or plays the parts of a sequence. Tween
 * handles hold only weak pointers, so a call on a tween that has left the list and is held by no
 * sequence does nothing. Killing just sets a flag; the state is removed at the end of the next
 * pass.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace calm {
namespace {

/// Twice the slack of a wait, so that a tween ends no later than a wait of the same length.
constexpr double kSlack = 2 * Time::kSlack;
// Bounds the catching up after a long frame. With 100 loops due, 64 are played now and the others
// in later passes, since loopsDone is kept.
constexpr int kMostLoopsPerFrame = 64;

// Owns the states, in order of creation. A tween put in a sequence leaves at the next pass and is
// then held by the sequence's parts.
std::vector<std::shared_ptr<TweenState>> running;

bool runsByItself(const TweenState& tween) { return !tween.nested && !tween.finished && tween.alive(); }

void advance(bool inPhysicsStep) {
  // Tweens made by a callback wait for the next pass.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& tween = *running[i];
    if (tween.paused || (tween.clock == TweenClock::PhysicsStep) != inPhysicsStep || !runsByItself(tween)) continue;
    const float seconds = tween.clock == TweenClock::Unscaled ? Time::unscaledDelta() : Time::delta();
    // While the clock stands still nothing is played, not even onUpdate.
    if (seconds > 0) tween.playTo(tween.time + seconds * tween.timeScale);
  }
  // Moved out first: a dying callback may own things whose destructors kill or start tweens.
  const auto ended = std::stable_partition(running.begin(), running.end(), [](auto& t) { return runsByItself(*t); });
  const decltype(running) leaving(std::make_move_iterator(ended), std::make_move_iterator(running.end()));
  running.erase(ended, running.end());
}

const FrameHook stepping(Phase::StepTweens, [] { advance(true); });
const FrameHook updating(Phase::Tweens, [] { advance(false); });
// The list is emptied before the states die, so destructors that look at it find it empty.
const FrameHook ending(Phase::Shutdown, [] { std::exchange(running, {}); });

template <class Change>
Tween change(const std::weak_ptr<TweenState>& handle, Change apply) {
  // The lock keeps the state alive while the change is applied.
  if (const auto state = handle.lock()) apply(*state);
  return Tween(handle);
}

}  // namespace

Tween TweenState::start(const TweenFamily& family, float seconds, std::optional<Ref<Living>> target, Beginner begin) {
  const auto tween = running.emplace_back(std::make_shared<TweenState>());
  tween->family = &family;
  tween->ease = family.defaultEase();
  // A negative length or NaN becomes 0 as well.
  tween->duration = seconds > 0 ? seconds : 0;
  // Only stored here; playTo() calls it after the delay, so the start value is read at that
  // moment.
  tween->begin = std::move(begin);
  if (target) {
    tween->needs.push_back(*target);
    const Ref<Component> component = target->as<Component>();
    tween->object = component ? component->object() : target->as<Object>();
  }
  return Tween(tween);
}

// A part that was killed or has finished doesn't matter, but one that lost its target while still
// due ends the whole sequence.
bool TweenState::alive() const {
  const auto targetsLive = [](const Part& part) {
    return part.tween->killed || part.tween->finished || part.tween->alive();
  };
  return !killed && std::ranges::all_of(needs, &Ref<Living>::get) && std::ranges::all_of(parts, targetsLive);
}

bool TweenState::touches(const Object& target) const {
  return object.get() == &target ||
         std::ranges::any_of(parts, [&](const Part& part) { return part.tween->touches(target); });
}

void TweenState::call(const Action& action) {
  // A copy, since the callback may replace itself.
  if (action && alive()) dispatch(nullptr, "a tween's callback", Action(action));
}

// Leaves begun and killed alone: the start value is not read again, onStart does not fire twice,
// and a killed tween stays dead.
void TweenState::rewind() {
  time = 0;
  loopsDone = 0;
  finished = false;
  for (const Part& part : parts) part.tween->rewind();
}

// Goes from the last part to the first, so that where two parts drive the same value the earlier
// one has the final word. It calls show() and not playTo() on the parts, so their own callbacks
// stay silent on the way back.
void TweenState::showPartsBackwards(float position) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    TweenState& tween = *part->tween;
    const float local = std::max(0.f, position - part->at);
    // Skips parts that have not come this far, or whose end still lies before the position. With a
    // part at 1 that lasts 2, position 2 gives local 1 and shows it half way.
    if (local >= tween.time || local >= tween.span() || !tween.alive()) continue;
    tween.time = local;
    const float loopsIn = tween.duration > 0 ? std::max(0.f, local - tween.delay) / tween.duration : 0;
    tween.show(int(loopsIn), loopsIn - std::floor(loopsIn));
  }
}

void TweenState::show(int loopIndex, float fraction) {
  const bool backwards = loop == Loop::Yoyo && loopIndex % 2 == 1;
  if (backwards) fraction = 1 - fraction;
  // A curve with keys goes before the ease. It is stretched to the tween: with its last key at 2,
  // fraction 0.5 reads it at 1.
  const float progress = curve.keys.empty() ? eased(ease, fraction) : curve.at(fraction * curve.keys.back().time);
  if (write) {
    // A writer that throws would throw in every frame, so it ends the tween.
    bool written = false;
    dispatch(nullptr, "a tween", [&] {
      // Incremental adds one whole run per loop done: half way through the third, a linear tween
      // writes 2.5.
      write(progress + float(loop == Loop::Incremental ? loopIndex : 0));
      written = true;
    });
    killed |= !written;
  }
  if (backwards) return showPartsBackwards(progress * duration);
  for (std::size_t i = 0; i < parts.size() && alive(); ++i) {
    // A copy, since a callback run by the part may insert into parts.
    const Part part = parts[i];
    const double local = progress * duration - part.at;
    // The slack may let a part start a touch early, hence the clamp to 0. Finished parts are left
    // out until a rewind, so their onComplete doesn't fire again.
    if (local >= -kSlack && !part.tween->finished && part.tween->alive()) part.tween->playTo(std::max(local, 0.0));
  }
}

void TweenState::playTo(double newTime) {
  time = newTime;
  const double played = time - delay + kSlack;
  if (played < 0) return;
  // Marked as begun before any callback runs, so a callback that plays this tween again cannot
  // begin it twice. onStart goes first and may still move the target before the start value is
  // read.
  if (!std::exchange(begun, true)) {
    call(onStart);
    if (begin && alive()) dispatch(nullptr, "a tween", [&] { write = begin(relative); });
  }
  // Without a length, a tween with a set count plays all its loops at once, and an endless one
  // plays a single loop per call.
  const double loopsDue = duration > 0 ? std::floor(played / duration) : loopsDone + std::max(loops, 1);
  bool last = false;
  for (int budget = kMostLoopsPerFrame; loopsDone < loopsDue && !last && budget > 0 && alive(); --budget) {
    // Each loop that has passed is shown at its very end, however long the frame. With length 0.5
    // and time 1.2, loops 0 and 1 are shown at 1, and then loop 2 at 0.4.
    show(loopsDone, 1);
    last = ++loopsDone == loops;
    if (last) break;
    // A yoyo's parts are rewound only after the way back, which needs to know how far they had
    // come.
    if (loop != Loop::Yoyo || loopsDone % 2 == 0) {
      for (const Part& part : parts) part.tween->rewind();
    }
    call(onLoop);
  }
  // The clamp covers a time just short of the loop, let in by the slack, and loops left over when
  // the budget ran out.
  if (!last && duration > 0 && alive()) show(loopsDone, clamp01(float((time - delay) / duration - loopsDone)));
  call(onUpdate);
  if (!last || finished) return;
  // Set before the callbacks, so that complete() called from one of them does nothing, while
  // restart() can clear it and keep the tween in the list.
  finished = true;
  call(onLoop);
  call(onComplete);
}

Tween Tween::ease(Ease ease) const {
  return change(state_, [&](TweenState& t) { t.ease = ease; });
}
Tween Tween::ease(Curve curve) const {
  return change(state_, [&](TweenState& t) { t.curve = std::move(curve); });
}
Tween Tween::delay(float seconds) const {
  return change(state_, [&](TweenState& t) { t.delay = std::max(seconds, 0.f); });
}
Tween Tween::clock(TweenClock clock) const {
  return change(state_, [&](TweenState& t) { t.clock = clock; });
}
Tween Tween::timeScale(float scale) const {
  return change(state_, [&](TweenState& t) { t.timeScale = std::max(scale, 0.f); });
}
Tween Tween::relative() const {
  return change(state_, [](TweenState& t) { t.relative = true; });
}
Tween Tween::ownedBy(Ref<Living> owner) const {
  return change(state_, [&](TweenState& t) { t.needs.push_back(owner); });
}
Tween Tween::in(TweenList* list) const { return list ? list->add(*this) : *this; }
Tween Tween::onStart(Action action) const {
  return change(state_, [&](TweenState& t) { t.onStart = action; });
}
Tween Tween::onUpdate(Action action) const {
  return change(state_, [&](TweenState& t) { t.onUpdate = action; });
}
Tween Tween::onLoop(Action action) const {
  return change(state_, [&](TweenState& t) { t.onLoop = action; });
}
Tween Tween::onComplete(Action action) const {
  return change(state_, [&](TweenState& t) { t.onComplete = action; });
}

Tween Tween::loops(int count, Loop loop) const {
  return change(state_, [&](TweenState& t) {
    // Any negative count means forever, and 0 counts as 1.
    t.loops = count < 0 ? kForever : std::max(count, 1);
    t.loop = loop;
  });
}

Tween Tween::insert(float atSeconds, Tween tween) const {
  const auto part = tween.state_.lock();
  if (!part) return *this;
  part->nested = true;
  return change(state_, [&](TweenState& t) {
    // Sorted by start; parts with the same start keep the order in which they were added.
    t.parts.insert(std::ranges::upper_bound(t.parts, atSeconds, {}, &TweenState::Part::at), {atSeconds, part});
    // The span is read once, so the part's delay and loops must be set before it is inserted. A
    // part of 0.5 put at 0.8 stretches a sequence of 1 to 1.3.
    t.duration = std::max(t.duration, atSeconds + part->span());
  });
}

Tween Tween::append(Tween tween) const {
  // Remembers the old end as the start for join(). On a sequence of length 1, a tween of 2 starts
  // at 1 and makes the length 3; one joined next starts at 1 too.
  return change(state_, [&](TweenState& t) { insert(t.lastAppendedAt = t.duration, tween); });
}

Tween Tween::join(Tween tween) const {
  return change(state_, [&](TweenState& t) { insert(t.lastAppendedAt, tween); });
}
Tween Tween::appendInterval(float seconds) const { return append(tweens.timer(seconds)); }
// A timer of length 0 adds no time, yet a join() after it counts from this point.
Tween Tween::appendCallback(Action action) const { return append(tweens.timer(0).onComplete(std::move(action))); }

Tween Tween::insertCallback(float atSeconds, Action action) const {
  return insert(atSeconds, tweens.timer(0).onComplete(std::move(action)));
}

void Tween::kill() const {
  change(state_, [](TweenState& t) { t.killed = true; });
}
void Tween::pause() const {
  change(state_, [](TweenState& t) { t.paused = true; });
}
void Tween::resume() const {
  change(state_, [](TweenState& t) { t.paused = false; });
}

void Tween::complete() const {
  // An endless tween has no end to jump to, so it is killed without onComplete. Others play a
  // second past their span, through playTo(), so one still waiting begins first.
  if (active())
    change(state_, [](TweenState& t) { t.loops == kForever ? void(t.killed = true) : t.playTo(t.span() + 1); });
}

void Tween::restart() const {
  // Clears finished, so a tween can restart itself from onComplete; after that pass the state may
  // be gone and the handle does nothing.
  change(state_, [](TweenState& t) { t.rewind(); }).resume();
}

bool Tween::active() const {
  const auto state = state_.lock();
  return state && !state->finished && state->alive();
}

bool Tween::playing() const { return active() && !state_.lock()->paused; }
float Tween::elapsed() const { return active() ? std::max(0.f, float(state_.lock()->time) - state_.lock()->delay) : 0; }

Tween TweenList::add(Tween tween) {
  // Drops ended handles only when the vector is about to grow, which keeps adding cheap without
  // letting the list pile up.
  if (tweens_.size() == tweens_.capacity()) std::erase_if(tweens_, std::mem_fn(&Tween::done));
  return tweens_.emplace_back(tween.ownedBy(owner_));
}

void TweenList::killAll() {
  for (const Tween& tween : std::exchange(tweens_, {})) tween.kill();
}

std::vector<Tween> TweenList::running() const {
  std::vector<Tween> active;
  std::ranges::copy_if(tweens_, std::back_inserter(active), &Tween::active);
  return active;
}

void TweenFamily::cancelAll() const {
  // Parts are spared here, since they end with their sequence.
  for (const auto& tween : running) tween->killed |= tween->family == this && !tween->nested;
}

void TweenFamily::cancel(Ref<Object> object) const {
  // The family is that of the sequence, and touches() looks into its parts, so one part on the
  // object ends the whole sequence.
  for (const auto& tween : running) tween->killed |= object && tween->family == this && tween->touches(*object);
}

bool TweenFamily::isTweening(Ref<Object> object) const {
  return object && std::ranges::any_of(running, [&](const auto& tween) {
           return tween->family == this && runsByItself(*tween) && tween->touches(*object);
         });
}

int tweenCount() {
  // Paused tweens count, and a sequence counts as one whatever it holds.
  return int(std::ranges::count_if(running, [](const auto& tween) { return runsByItself(*tween); }));
}

}  // namespace calm
