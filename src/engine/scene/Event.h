#pragma once

#include "engine/scene/ComponentType.h"

namespace calm {

/// What every Event shares. A template binds an event field to a list of calls:
///   {target: "#Board", call: "Board.Btn_Reset"}               a handler without an argument
///   {target: "#Board", call: "Board.Select", with: 3}         a fixed value, or a link from the event's object
///   {target: "#Board", call: "Board.OnDrag"}                  the event's own argument, when the handler takes one
///   {target: "#Hint", call: "setActive", with: false}         shows or hides the target
///   {target: "#Hint", call: "Blinker.setEnabled", with: true}
/// The target defaults to "^": the nearest object upwards that has the component.
class EventBase {
 public:
  /// Calls bound in the template, apart from listeners added in code.
  int boundCount() const { return int(bindings_.size()); }
  int listenerCount() const;
  /// Removes the listeners that `owner` added.
  void remove(Ref<Living> owner);
  void removeListeners() { listeners_.clear(); }

  void bind(const Json& calls, const Linker& linker, const std::type_info* argument);
  /// Turns a copy into the clone's own event: bindings point into the clone, listeners stay behind.
  void relink(const Copies& copies);

 protected:
  void listen(Ref<Living> owner, std::function<void(void*)> listener);
  void fire(void* argument) const;

 private:
  struct Binding {
    Ref<Living> target;
    const HandlerInfo* handler = nullptr;  // null for setActive
    std::shared_ptr<void> fixed;
  };
  struct Listener {
    Ref<Living> owner;
    std::function<void(void*)> call;
  };

  std::vector<Binding> bindings_;
  std::vector<Listener> listeners_;
};

/// Calls the template's bindings, then the listeners. A listener ends with its owner, so it may capture `this`.
template <class Value = void>
class Event : public EventBase {
 public:
  template <class Callback>
  void add(Ref<Living> owner, Callback callback) {
    listen(owner, [callback](void* value) mutable { callback(*static_cast<Value*>(value)); });
  }
  void operator()(const Value& value) const { fire(const_cast<Value*>(&value)); }
};

template <>
class Event<void> : public EventBase {
 public:
  void add(Ref<Living> owner, Action callback) {
    listen(owner, [callback](void*) { callback(); });
  }
  void operator()() const { fire(nullptr); }
};

template <class Value>
struct Codec<Event<Value>> {
  static void read(EventBase& event, const Json& json, const Linker& linker) {
    event.bind(json, linker, std::is_void_v<Value> ? nullptr : &typeid(Value));
  }
  static Json write(const EventBase& event) { return event.boundCount(); }
  static void relink(EventBase& event, const Copies& copies) { event.relink(copies); }
};

}  // namespace calm
