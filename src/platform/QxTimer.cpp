/*
 * Keeps the timers in one static list, which a single component on a scene-independent object
 * advances each frame. SetInterval() creates that object on first use, and onUpdate() calls what
 * is due unless the game is paused.
 */
#include "platform/QxTimer.h"

#include <set>

namespace calm {
namespace {

std::vector<QxTimer::TimerComponent> _components;
int _tagCount = 1000;
std::set<void (*)()> lateChannel;
bool _inited = false;

auto findTimer(int tag) { return std::ranges::find(_components, tag, &QxTimer::TimerComponent::tag); }

void leaveLateChannel(const Action& func) {
  // The target is null for anything but a plain function pointer, so other actions leave the set
  // alone.
  if (const auto* function = func.target<void (*)()>()) lateChannel.erase(*function);
}

}  // namespace

CALM_COMPONENT(QxTimer) {}

void QxTimer::Init() {
  if (std::exchange(_inited, true)) return;
  const Ref<Object> node = Object::create("TimerNode");
  node->keepAcrossScenes();
  node->add<QxTimer>();
}

int QxTimer::SetInterval(float interval, Action func, int times) {
  Init();
  _components.push_back({.tag = ++_tagCount, .life = interval, .count = times, .func = std::move(func)});
  return _tagCount;
}

void QxTimer::CallerLate(float delay, void (*func)()) {
  if (lateChannel.insert(func).second) SetTimeout(delay, func);
}

void QxTimer::ClearTimer(int tag) {
  const auto timer = findTimer(tag);
  if (timer == _components.end()) throw std::out_of_range(format("no timer has the tag {}", tag));
  _components.erase(timer);
}

std::optional<QxTimer::TimerComponent> QxTimer::GetTimer(int tag) {
  const auto timer = findTimer(tag);
  return timer == _components.end() ? std::nullopt : std::optional(*timer);
}

void QxTimer::ClearTimers() {
  _components.clear();
  lateChannel.clear();
}

void QxTimer::onUpdate() {
  if (isBackground) return;
  // Actions add and clear timers, so the walk goes by tag, which rises along the list.
  for (int tag = 0;;) {
    const auto timer = std::ranges::upper_bound(_components, tag, {}, &TimerComponent::tag);
    if (timer == _components.end()) return;
    tag = timer->tag;
    timer->tm += Time::delta();
    if (timer->tm + Time::kSlack < timer->life) continue;
    // The excess is kept so that the period does not drift: with a life of 1 and 1.25 gathered,
    // 0.25 carries over.
    timer->tm -= timer->life;
    // A copy, because the erase below, or the action itself, may destroy or move the stored one.
    // Erasing before the call also lets a function pass itself to CallerLate() again.
    const Action func = timer->func;
    if (timer->count == 1) {
      _components.erase(timer);
      leaveLateChannel(func);
    } else if (timer->count > 1) {
      --timer->count;
    }
    func();
  }
}

}  // namespace calm
