/*
 * Keeps one table of component types, filled by add() and read by name or by C++ type. add()
 * stores a type with just its setEnabled handler and a pointer to its declare function; the first
 * lookup that finds the type runs that function, which fills in fields, handlers and bases.
 * inherit() looks up the base in the same way, so the base's own declaration is complete before
 * its entries are copied.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>

#include "engine/scene/Component.h"

namespace calm {
namespace {

/// Declarations run on first use, when every type has registered, so a base may live in any file.
struct Entry {
  ComponentType type;
  void (*declare)(ComponentType&);

  const ComponentType* declared() {
    // The pointer is cleared before the call, so the declaration runs once even if it looks up its
    // own type.
    if (declare) std::exchange(declare, nullptr)(type);
    return &type;
  }
};

struct Registry {
  std::unordered_map<std::string_view, Entry> byName;
  // Points into byName, whose entries stay in place when the table grows.
  std::unordered_map<std::type_index, Entry*> byType;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

template <class Info>
const Info* lastNamed(const std::vector<Info>& list, std::string_view name) {
  // Searched from the back: inherit() puts the base's entries in front, so a class's own entry
  // hides an inherited one of the same name.
  const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Info::name);
  return found == list.rend() ? nullptr : &*found;
}

}  // namespace

bool ComponentType::add(std::string_view name, const std::type_info& id, std::unique_ptr<Component> (*create)(),
                        void (*declare)(ComponentType&)) {
  ComponentType type{name, create};
  type.handlers.push_back({"setEnabled", &typeid(bool), &kValueType<bool>,
                           [](Component& owner, void* on) { owner.setEnabled(*static_cast<bool*>(on)); }});
  const auto [entry, isNew] = registry().byName.try_emplace(name, Entry{std::move(type), declare});
  if (!isNew) throw std::logic_error(format("two components are called {}", name));
  registry().byType[id] = &entry->second;
  return true;
}

const ComponentType* ComponentType::named(std::string_view name) {
  const auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : found->second.declared();
}

const ComponentType* ComponentType::of(const std::type_info& type) {
  const auto found = registry().byType.find(type);
  return found == registry().byType.end() ? nullptr : found->second->declared();
}

const FieldInfo* ComponentType::field(std::string_view wanted) const { return lastNamed(fields, wanted); }
const HandlerInfo* ComponentType::handler(std::string_view wanted) const { return lastNamed(handlers, wanted); }

bool ComponentType::isA(std::string_view typeName) const {
  return name == typeName || std::ranges::find(bases, typeName) != bases.end();
}

void ComponentType::inherit(const std::type_info& baseType) {
  const ComponentType* base = of(baseType);
  if (!base) throw std::logic_error(format("the base of {} has no CALM_COMPONENT block", name));
  fields.insert(fields.begin(), base->fields.begin(), base->fields.end());
  handlers.insert(handlers.begin(), base->handlers.begin(), base->handlers.end());
  bases = base->bases;
  bases.push_back(base->name);
  // Zero counts as not set; a number given before this call wins over the base's.
  if (wakeOrder == 0) wakeOrder = base->wakeOrder;
}

void ComponentType::addField(std::string_view fieldName, const ValueType* type, void* (*address)(Component&)) {
  if (fieldName.ends_with('_')) fieldName.remove_suffix(1);
  fields.push_back({fieldName, type, address});
}

}  // namespace calm
