#pragma once

#include "engine/scene/Fields.h"

// A component declares itself once, in its .cpp file, inside namespace calm:
//
//   CALM_COMPONENT(Lamp) {
//     BASE(Switchable);           // optional: takes over a base component's fields and handlers
//     FIELDS(bulb, click, lit);   // set by templates, copied into clones, read by the driver
//     HANDLERS(Btn_Toggle);       // bound to events by templates, reached by Object::send
//   }
//
// A class that lists private members says `friend Declaration<Lamp>;`. A trailing underscore is not part of the name.
namespace calm {

struct FieldInfo {
  std::string_view name;
  const ValueType* type;
  void* (*address)(Component& owner);
};

struct HandlerInfo {
  std::string_view name;
  const std::type_info* argument;  // null when it takes none
  const ValueType* fixedArgument;  // null when a template cannot write the argument
  void (*call)(Component& owner, void* argument);
};

struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)() = nullptr;  // null for an abstract class
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<std::string_view> bases;
  /// On one object, components wake by this number and then by name. The engine's own use negative numbers.
  int wakeOrder = 0;

  static const ComponentType* named(std::string_view name);
  /// Null for a class that has no declaration.
  static const ComponentType* of(const std::type_info& type);
  static bool add(std::string_view name, const std::type_info& type, std::unique_ptr<Component> (*create)(),
                  void (*declare)(ComponentType&));

  const FieldInfo* field(std::string_view name) const;
  const HandlerInfo* handler(std::string_view name) const;
  bool isA(std::string_view typeName) const;
  void inherit(const std::type_info& base);
  void addField(std::string_view name, const ValueType* type, void* (*address)(Component&));
};

template <class T>
struct Declaration {
  using Self = T;
  static void declare(ComponentType& type);
  static const bool registered;

  static std::unique_ptr<Component> (*creator())() {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return [] { return std::unique_ptr<Component>(new T()); };
    }
  }

  template <auto member>
  static void field(ComponentType& type, std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
    static_assert(Storable<Value>, "this field's type has no Codec: see engine/scene/Fields.h");
    type.addField(name, &kValueType<Value>,
                  [](Component& owner) -> void* { return &(static_cast<T&>(owner).*member); });
  }

  template <auto method, class Result, class Owner>
  static HandlerInfo handler(std::string_view name, Result (Owner::*)()) {
    return {name, nullptr, nullptr, [](Component& owner, void*) { (static_cast<T&>(owner).*method)(); }};
  }
  template <auto method, class Result, class Owner, class Parameter>
  static HandlerInfo handler(std::string_view name, Result (Owner::*)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    HandlerInfo info{name, &typeid(Value), nullptr, [](Component& owner, void* argument) {
                       (static_cast<T&>(owner).*method)(*static_cast<Value*>(argument));
                     }};
    if constexpr (Storable<Value>) info.fixedArgument = &kValueType<Value>;
    return info;
  }
};

#define CALM_COMPONENT(Type)                                                                               \
  template <>                                                                                              \
  void Declaration<Type>::declare(ComponentType& type);                                                    \
  template <>                                                                                              \
  const bool Declaration<Type>::registered = ComponentType::add(#Type, typeid(Type), creator(), &declare); \
  template <>                                                                                              \
  void Declaration<Type>::declare([[maybe_unused]] ComponentType& type)

#define BASE(Type) type.inherit(typeid(Type))
#define FIELDS(...) CALM_EACH(CALM_FIELD, __VA_ARGS__)
#define HANDLERS(...) CALM_EACH(CALM_HANDLER, __VA_ARGS__)
#define CALM_FIELD(name) field<&Self::name>(type, #name);
#define CALM_HANDLER(name) type.handlers.push_back(handler<&Self::name>(#name, &Self::name));

}  // namespace calm
