/*
 * Calls what is attached to an event: bindings, read from template data by bind(), and listeners,
 * added in code by listen(). fire() runs the bindings first and then the listeners. A binding
 * without a handler stands for setActive on an object; the others call a component's handler with
 * a fixed value or with the event's own argument. After copying, relink() points the bindings at
 * the copied targets and drops the listeners.
 */
#include "engine/scene/Event.h"

#include "engine/scene/Component.h"

namespace calm {

int EventBase::listenerCount() const {
  return int(std::ranges::count_if(listeners_, [](const Listener& listener) { return bool(listener.owner); }));
}

void EventBase::remove(Ref<Living> owner) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::listen(Ref<Living> owner, std::function<void(void*)> listener) {
  remove(nullptr);
  listeners_.push_back({owner, std::move(listener)});
}

void EventBase::bind(const Json& calls, const Linker& linker, const std::type_info* argument) {
  bindings_.clear();
  for (const Json& call : calls.items()) {
    requireKnownMembers(call, "target, call, with");
    const std::string& name = call["call"].asText();
    if (name == "setActive") {
      bindings_.push_back(
          {&linker.object(call["target"].asText()), nullptr, std::make_shared<bool>(call["with"].asBool())});
      continue;
    }
    const std::size_t dot = name.rfind('.');
    const ComponentType* type = ComponentType::named(std::string_view(name).substr(0, dot));
    // Without a dot, substr(0, npos) is the whole name and may match a type, so the npos test is
    // what rejects a bare "Lamp".
    const HandlerInfo* handler = type && dot != name.npos ? type->handler(name.substr(dot + 1)) : nullptr;
    if (!handler) throw DataError(format("there is no handler \"{}\"", name));
    Component& target = linker.component(decode<std::string>(call, "target", "^"), [&](Component& component) {
      const ComponentType* candidate = ComponentType::of(typeid(component));
      return candidate && candidate->isA(type->name);
    });
    Binding binding{&target, handler, nullptr};
    if (call.has("with")) {
      if (!handler->fixedArgument) throw DataError(format("\"{}\" takes no value from a template", name));
      binding.fixed = handler->fixedArgument->make();
      handler->fixedArgument->read(binding.fixed.get(), call["with"], linker);
    } else if (handler->argument && (!argument || *argument != *handler->argument)) {
      // The handler casts its void* argument unchecked, so the event's type must match exactly.
      throw DataError(format("\"{}\" needs a \"with\": the event has no argument of its type", name));
    }
    bindings_.push_back(std::move(binding));
  }
}

void EventBase::relink(const Copies& copies) {
  listeners_.clear();
  for (Binding& binding : bindings_) {
    if (Living* copy = copies.of(binding.target.life())) binding.target = copy;
    if (!binding.handler || !binding.fixed) continue;
    const ValueType& type = *binding.handler->fixedArgument;
    // A copy of a binding shares its fixed value through the pointer, so a new one is made here;
    // writing in place would change the original's too.
    const auto original = std::exchange(binding.fixed, type.make());
    type.copy(binding.fixed.get(), original.get(), copies);
  }
}

void EventBase::fire(void* argument) const {
  // Both lists are copied, since a callback may change them.
  for (const Binding& binding : std::vector(bindings_)) {
    if (!binding.target) continue;
    if (!binding.handler) {
      static_cast<Object&>(*binding.target).setActive(*static_cast<bool*>(binding.fixed.get()));
      continue;
    }
    auto& target = static_cast<Component&>(*binding.target);
    dispatch(&target, binding.handler->name,
             [&] { binding.handler->call(target, binding.fixed ? binding.fixed.get() : argument); });
  }
  // Copied only now, so a listener added by a binding above is still called in this firing, while
  // one added by a listener waits for the next.
  for (const Listener& listener : std::vector(listeners_)) {
    if (listener.owner) dispatch(listener.owner.as<Component>().get(), "a listener", [&] { listener.call(argument); });
  }
}

}  // namespace calm
