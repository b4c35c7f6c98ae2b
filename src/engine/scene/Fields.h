#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/Json.h"
#include "engine/scene/Object.h"

// How the values of declared fields are read from templates, shown to the driver and carried into clones.
namespace calm {

/// Resolves the links of a template while it is being built. A link is a text:
///   "."  "child/leaf"  "../sibling"   a path from the object that holds the field
///   "/"  "/Canvas/Board"              a path from the template's root (in a scene, from the top level)
///   "#Board"  "#Board/leaf"           the nearest object of that name: below this object, else below its parent...
///   "^"                               this object or the nearest ancestor with a component of the field's type
/// A link to a component means the first of that type on the object; "path:1" means the second.
struct Linker {
  Object* self = nullptr;
  Object* root = nullptr;

  Object& object(std::string_view link) const;
  Component& component(std::string_view link, const std::function<bool(Component&)>& fits) const;
};

/// Maps the objects and components of a subtree to their copies.
struct Copies {
  std::unordered_map<std::uint32_t, Living*> bySlot;

  Living* of(Life original) const;
};

/// Specialise for a new field type: read (throws DataError), write, and relink where the value holds links.
template <class T>
struct Codec;

template <class T>
concept Storable = requires(T& value, const Json& json, const Linker& linker) {
  Codec<T>::read(value, json, linker);
};

template <class T>
void relink(T& value, const Copies& copies) {
  if constexpr (requires { Codec<T>::relink(value, copies); }) Codec<T>::relink(value, copies);
}

/// Reads a value that holds no links.
template <class T>
T decode(const Json& json) {
  T value{};
  Codec<T>::read(value, json, Linker{});
  return value;
}

/// Reads a member that may be absent.
template <class T>
T decode(const Json& object, std::string_view key, T fallback) {
  if (!object[key].isNull()) Codec<T>::read(fallback, object[key], Linker{});
  return fallback;
}

/// Throws DataError naming the first member of `object` that is not in `known` ("a, b, c").
void requireKnownMembers(const Json& object, std::string_view known);

#define CALM_PLAIN_CODEC(Type)                                      \
  template <>                                                       \
  struct Codec<Type> {                                              \
    static void read(Type& value, const Json& json, const Linker&); \
    static Json write(const Type& value);                           \
  }
CALM_PLAIN_CODEC(bool);
CALM_PLAIN_CODEC(int);
CALM_PLAIN_CODEC(std::int64_t);
CALM_PLAIN_CODEC(float);
CALM_PLAIN_CODEC(double);
CALM_PLAIN_CODEC(std::string);
CALM_PLAIN_CODEC(Json);
CALM_PLAIN_CODEC(Int2);
CALM_PLAIN_CODEC(Vec2);  // [x, y], or one number for both
CALM_PLAIN_CODEC(Vec3);  // [x, y, z], [x, y] (z keeps its default), or one number for all
CALM_PLAIN_CODEC(Vec4);
CALM_PLAIN_CODEC(Quat);  // Euler angles, or one number for a turn about z
CALM_PLAIN_CODEC(Color);
CALM_PLAIN_CODEC(Rect);
CALM_PLAIN_CODEC(Curve);
CALM_PLAIN_CODEC(LayerMask);

/// The position of `name` in `names` ("a, b, c"); throws DataError when it is not there.
int indexOfName(std::string_view names, std::string_view name);

/// An enumeration is written as its number or, after CALM_ENUM, as its name. After CALM_ENUM a number must be that
/// of a member.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void read(T& value, const Json& json, const Linker&) {
    if constexpr (requires { enumNames(value); }) {
      if (json.isText()) {
        value = T(indexOfName(enumNames(value), json.asText()));
        return;
      }
      const std::string_view names = enumNames(value);
      if (json.asInt() < 0 || json.asInt() > std::ranges::count(names, ',')) {
        throw DataError(json.dump() + " is none of " + std::string(names));
      }
    }
    value = T(json.asInt());
  }
  static Json write(T value) { return int(value); }
};

/// Beside an enumeration numbered from 0: CALM_ENUM(Asse, x, y, z);
#define CALM_ENUM(Type, ...) \
  [[maybe_unused]] constexpr std::string_view enumNames(Type) { return #__VA_ARGS__; }

/// The path of an object, or of a component's object; null for none.
Json describeLink(const Living* target);

template <class T>
struct Codec<Ref<T>> {
  static void read(Ref<T>& value, const Json& json, const Linker& linker) {
    if (json.isNull()) {
      value = {};
    } else if constexpr (std::is_same_v<T, Object>) {
      value = &linker.object(json.asText());
    } else {
      auto& found = linker.component(json.asText(), [](auto& component) { return !!dynamic_cast<T*>(&component); });
      value = to(&found);
    }
  }
  static Json write(const Ref<T>& value) { return describeLink(dynamic_cast<const Living*>(value.get())); }
  static void relink(Ref<T>& value, const Copies& copies) {
    if (Living* copy = copies.of(value.life())) value = to(copy);
  }
  static Ref<T> to(auto* target) { return {dynamic_cast<T*>(target), target->life()}; }
};

template <class List>
struct ListCodec {
  static void read(List& list, const Json& json, const Linker& linker) {
    const Json::Array& items = json.items();
    if constexpr (requires { list.resize(0); }) list.resize(items.size());
    if (list.size() != items.size()) throw DataError("expected " + std::to_string(list.size()) + " items");
    for (std::size_t i = 0; i < items.size(); ++i) {
      typename List::value_type item{};
      Codec<typename List::value_type>::read(item, items[i], linker);
      list[i] = std::move(item);
    }
  }
  static Json write(const List& list) {
    Json json = Json::array();
    for (const auto& item : list) json.push(Codec<typename List::value_type>::write(item));
    return json;
  }
  static void relink(List& list, const Copies& copies) {
    if constexpr (!std::is_arithmetic_v<typename List::value_type>) {
      for (auto& item : list) calm::relink(item, copies);
    }
  }
};
template <Storable T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <Storable T, std::size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <Storable T>
struct Codec<std::map<std::string, T>> {
  static void read(std::map<std::string, T>& map, const Json& json, const Linker& linker) {
    map.clear();
    for (const auto& [key, item] : json.members()) Codec<T>::read(map[key], item, linker);
  }
  static Json write(const std::map<std::string, T>& map) {
    Json json = Json::object();
    for (const auto& [key, item] : map) json.set(key, Codec<T>::write(item));
    return json;
  }
  static void relink(std::map<std::string, T>& map, const Copies& copies) {
    for (auto& entry : map) calm::relink(entry.second, copies);
  }
};

template <Storable T>
struct Codec<std::optional<T>> {
  static void read(std::optional<T>& value, const Json& json, const Linker& linker) {
    value.reset();
    if (!json.isNull()) Codec<T>::read(value.emplace(), json, linker);
  }
  static Json write(const std::optional<T>& value) { return value ? Codec<T>::write(*value) : Json(); }
  static void relink(std::optional<T>& value, const Copies& copies) {
    if (value) calm::relink(*value, copies);
  }
};

/// A plain struct that lists its members with CALM_RECORD is written as an object; absent members keep their defaults.
template <class T>
requires requires { T::kMemberNames; }
struct Codec<T> {
  static void read(T& record, const Json& json, const Linker& linker) {
    requireKnownMembers(json, T::kMemberNames);
    T::visitMembers(record, [&]<class M>(const char* name, M& member) {
      try {
        if (const Json* value = json.find(name)) Codec<M>::read(member, *value, linker);
      } catch (const DataError& error) {
        throw DataError(std::string(name) + ": " + error.what());
      }
    });
  }
  static Json write(const T& record) {
    Json json = Json::object();
    T::visitMembers(record,
                    [&]<class M>(const char* name, const M& member) { json.set(name, Codec<M>::write(member)); });
    return json;
  }
  static void relink(T& record, const Copies& copies) {
    T::visitMembers(record, [&](const char*, auto& member) { calm::relink(member, copies); });
  }
};

// CALM_EACH(f, a, b) is f(a) f(b), for up to 64 names.
#define CALM_EACH(f, ...) __VA_OPT__(CALM_RESCAN(CALM_EACH_STEP(f, __VA_ARGS__)))
#define CALM_EACH_STEP(f, first, ...) f(first) __VA_OPT__(CALM_EACH_AGAIN CALM_PARENS(f, __VA_ARGS__))
#define CALM_EACH_AGAIN() CALM_EACH_STEP
#define CALM_PARENS ()
#define CALM_RESCAN(...) CALM_RESCAN2(CALM_RESCAN2(CALM_RESCAN2(CALM_RESCAN2(__VA_ARGS__))))
#define CALM_RESCAN2(...) CALM_RESCAN1(CALM_RESCAN1(CALM_RESCAN1(CALM_RESCAN1(__VA_ARGS__))))
#define CALM_RESCAN1(...) CALM_RESCAN0(CALM_RESCAN0(CALM_RESCAN0(CALM_RESCAN0(__VA_ARGS__))))
#define CALM_RESCAN0(...) __VA_ARGS__

/// Inside a plain struct: CALM_RECORD(time, value);
#define CALM_RECORD(...)                                                                           \
  static void visitMembers(auto& record, auto visit) { CALM_EACH(CALM_VISIT_MEMBER, __VA_ARGS__) } \
  static constexpr std::string_view kMemberNames = #__VA_ARGS__
#define CALM_VISIT_MEMBER(name) visit(#name, record.name);

/// A codec with its type erased.
struct ValueType {
  std::shared_ptr<void> (*make)();
  void (*read)(void* value, const Json& json, const Linker& linker);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from, const Copies& copies);
};

template <class T>
inline constexpr ValueType kValueType{
    [] {
      return std::shared_ptr<void>(
          new T(), +[](void* value) { delete static_cast<T*>(value); });
    },
    [](void* value, const Json& json, const Linker& linker) { Codec<T>::read(*static_cast<T*>(value), json, linker); },
    [](const void* value) { return Codec<T>::write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const Copies& copies) {
      relink(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }};

}  // namespace calm
