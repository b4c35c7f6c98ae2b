/*
 * Converts template JSON to field values and back, and turns link texts into objects and
 * components. Linker::object picks where a link's search starts and refuses results outside the
 * root; Linker::component then looks for a fitting component from there. Some codecs build on
 * simpler ones, as Rect does on Vec4. Input that does not fit ends in a DataError, by which time
 * the value may be partly changed.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Component.h"

namespace calm {
namespace {

/// The position of `name` in "a, b, c", or -1.
int positionIn(std::string_view names, std::string_view name) {
  // Looking for "y" in "x, y, z" compares "x", cuts the text to "y, z" and returns 1.
  for (int index = 0; !names.empty(); ++index) {
    const std::size_t end = std::min(names.find_first_of(", "), names.size());
    if (names.substr(0, end) == name) return index;
    names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
  }
  return -1;
}

// The first object that bears the name decides: if the rest of the path leads nowhere from it, the
// result is null and no other object is tried.
Object* nearest(Object& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (Ref<Object> around = &from; around; around = around->parent()) {
    if (Ref<Object> found = around->findBelow(path.substr(0, slash))) {
      return slash == path.npos ? found.get() : found->find(path.substr(slash + 1)).get();
    }
  }
  return nullptr;
}

// One number fills all components. A list shorter than N, where `fewest` allows it, leaves the
// rest alone: [1, 2] read into (0, 0, 5) gives (1, 2, 5).
template <int N>
void readFloats(glm::vec<N, float>& value, const Json& json, std::size_t fewest = N) {
  if (json.isNumber()) {
    value = glm::vec<N, float>(json.asFloat());
    return;
  }
  if (json.items().size() < fewest || json.size() > N) throw DataError(format("expected {} numbers", N));
  for (std::size_t i = 0; i < json.size(); ++i) value[int(i)] = json[i].asFloat();
}

template <int N, class T>
Json writeNumbers(glm::vec<N, T> value) {
  Json json;
  for (int i = 0; i < N; ++i) json.push(value[i]);
  return json;
}

// An unknown name comes back as -1 and fails the range check too. The limit of 31 keeps the mask
// codec's shift within 32 bits.
int readLayer(const Json& json) {
  const int layer = json.isText() ? Layers::number(json.asText()) : json.asInt();
  if (layer < 0 || layer > 31) throw DataError("there is no layer " + json.dump());
  return layer;
}

/// Gives the keys that state no slopes the slope from neighbour to neighbour; ends and peaks stay flat.
void smoothSlopes(Curve& curve, const Json& json) {
  // Item i of the JSON made key i, so its length tells whether a slope was stated. Values 0, 1, 4
  // at times 0, 1, 3 give the middle key a slope of 4 / 3.
  for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
    const Curve::Key &before = curve.keys[i - 1], &after = curve.keys[i + 1];
    Curve::Key& key = curve.keys[i];
    if (json[i].size() > 2 || (key.value - before.value) * (after.value - key.value) <= 0) continue;
    key.slopeIn = key.slopeOut = (after.value - before.value) / (after.time - before.time);
  }
}

}  // namespace

Object& Linker::object(std::string_view link) const {
  // decode() passes a Linker without objects, so links in values read that way end here.
  if (!self) throw DataError("a link cannot be written here");
  Object* found = link.starts_with('#')   ? nearest(*self, link.substr(1))
                  : link.starts_with('/') ? root->find(link.substr(1)).get()
                                          : self->find(link).get();
  // Both ".." and the search by name can climb past the root, so the result is checked; the root
  // itself passes.
  if (!found || !found->isBelow(root)) throw DataError(format("the link \"{}\" leads nowhere", link));
  return *found;
}

Component& Linker::component(std::string_view link, const std::function<bool(Component&)>& fits) const {
  int skip = 0;
  std::string_view path = link;
  if (link.size() > 2 && link[link.size() - 2] == ':') {
    skip = link.back() - '0';
    path.remove_suffix(2);
  }
  for (Object* holder = &object(path == "^" ? "." : path); holder; holder = holder->parent().get()) {
    for (const auto& component : holder->ownComponents()) {
      // Only a fitting component uses up a skip. With "^" the count runs on through the ancestors,
      // so "^:1" may find its second match on a higher object.
      if (fits(*component) && skip-- == 0) return *component;
    }
    if (path != "^" || holder == root) break;
  }
  throw DataError(format("the link \"{}\" finds no component of the right type", link));
}

// Null for a dead original or one outside the cloned subtree; the codec for Ref then leaves the
// link as it was copied.
Living* Copies::of(Life original) const {
  const auto found = original.alive() ? bySlot.find(original.slot) : bySlot.end();
  return found == bySlot.end() ? nullptr : found->second;
}

void requireKnownMembers(const Json& object, std::string_view known) {
  for (const auto& member : object.members()) {
    if (positionIn(known, member.first) < 0) {
      throw DataError(format("unknown member \"{}\" (known: {})", member.first, known));
    }
  }
}

int indexOfName(std::string_view names, std::string_view name) {
  const int index = positionIn(names, name);
  if (index < 0) throw DataError(format("\"{}\" is not one of {}", name, names));
  return index;
}

// A component is described by its object's path alone, so which component was meant is not kept.
Json describeLink(const Living* target) {
  if (const auto* component = dynamic_cast<const Component*>(target)) return component->object()->path();
  return target ? Json(static_cast<const Object*>(target)->path()) : Json();
}

#define SCALAR_CODEC(Type, reading)                                                         \
  void Codec<Type>::read(Type& value, const Json& json, const Linker&) { value = reading; } \
  Json Codec<Type>::write(const Type& value) { return value; }
SCALAR_CODEC(bool, json.asBool())
SCALAR_CODEC(int, json.asInt())
SCALAR_CODEC(std::int64_t, json.asInteger())
SCALAR_CODEC(float, json == "infinity" ? INFINITY : json.asFloat())
SCALAR_CODEC(double, json.asDouble())
SCALAR_CODEC(std::string, json.asText())
SCALAR_CODEC(Json, json)

void Codec<Int2>::read(Int2& value, const Json& json, const Linker&) {
  const auto [x, y] = decode<std::array<int, 2>>(json);
  value = {x, y};
}
void Codec<Vec2>::read(Vec2& value, const Json& json, const Linker&) { readFloats(value, json); }
void Codec<Vec3>::read(Vec3& value, const Json& json, const Linker&) { readFloats(value, json, 2); }
void Codec<Vec4>::read(Vec4& value, const Json& json, const Linker&) { readFloats(value, json); }
Json Codec<Int2>::write(const Int2& value) { return writeNumbers(value); }
Json Codec<Vec2>::write(const Vec2& value) { return writeNumbers(value); }
Json Codec<Vec3>::write(const Vec3& value) { return writeNumbers(value); }
Json Codec<Vec4>::write(const Vec4& value) { return writeNumbers(value); }

void Codec<Quat>::read(Quat& value, const Json& json, const Linker&) {
  value = fromEuler(json.isNumber() ? Vec3(0, 0, json.asFloat()) : decode<Vec3>(json));
}
Json Codec<Quat>::write(const Quat& value) { return writeNumbers(toEuler(value)); }

void Codec<Color>::read(Color& value, const Json& json, const Linker&) {
  if (json.isText()) {
    const auto parsed = Color::parse(json.asText());
    if (!parsed) throw DataError(json.dump() + " is not a colour");
    value = *parsed;
    return;
  }
  // Three numbers leave alpha at 1, while a single number fills alpha as well.
  Vec4 channels(1);
  readFloats(channels, json, 3);
  value = {channels.r, channels.g, channels.b, channels.a};
}
Json Codec<Color>::write(const Color& value) { return writeNumbers(Vec4(value.r, value.g, value.b, value.a)); }

void Codec<Rect>::read(Rect& value, const Json& json, const Linker&) {
  const Vec4 v = decode<Vec4>(json);
  value = {v[0], v[1], v[2], v[3]};
}
Json Codec<Rect>::write(const Rect& value) { return writeNumbers(Vec4(value.min(), value.size())); }

void Codec<Curve>::read(Curve& value, const Json& json, const Linker&) {
  value.keys.clear();
  for (const Json& item : json.items()) {
    Vec4 key(0);
    readFloats(key, item, 2);
    if (!value.keys.empty() && key[0] <= value.keys.back().time) throw DataError("a curve's times must rise");
    value.keys.push_back({key[0], key[1], key[2], key[3]});
  }
  // Has to wait for the whole list, since a slope needs the key that follows.
  smoothSlopes(value, json);
}
Json Codec<Curve>::write(const Curve& value) {
  Json json = Json::array();
  // With all four numbers written, a curve that is read back keeps its slopes and is not smoothed
  // again.
  for (const auto& key : value.keys) json.push(writeNumbers(Vec4(key.time, key.value, key.slopeIn, key.slopeOut)));
  return json;
}

void Codec<LayerMask>::read(LayerMask& value, const Json& json, const Linker&) {
  if (json.isObject()) {
    requireKnownMembers(json, "except");
    value = ~decode<LayerMask>(json["except"]);
    return;
  }
  // [0, 5] gives 1 + 32 = 33; a layer listed twice changes nothing.
  value.bits = 0;
  for (const Json& layer : json.items()) value.bits |= 1u << readLayer(layer);
}
Json Codec<LayerMask>::write(const LayerMask& value) { return value.bits; }

}  // namespace calm
