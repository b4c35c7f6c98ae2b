/*
 * Turns stored JSON, or an existing object, into live objects. Both ways first make the whole tree
 * asleep with its components, then fill in the component fields, so that a field can refer to
 * something made later. Names and poses are set in between or just after, onLoaded follows, and
 * the waking of components comes last. Builder gathers mistakes as text and carries on, while
 * Cloner keeps a map from originals to copies for the fields to follow.
 */
#include <bit>

#include "engine/scene/World.h"

namespace calm {
namespace {

constexpr std::array<std::string_view, 13> kObjectMembers{"name",     "tag",      "layer",  "active", "position",
                                                          "rotation", "scale",    "size",   "anchor", "pivot",
                                                          "children", "resource", "package"};

// Whatever the placement leaves out keeps the value from the template or the original.
void place(Object& object, const Placement& placement) {
  if (placement.position) object.setPosition(*placement.position);
  if (placement.rotation) object.setRotation(*placement.rotation);
}

void readAnchors(Object& object, const Json& json) {
  // Two numbers serve as both corners, so [0.5, 1] becomes 0.5, 1, 0.5, 1 and the object is
  // anchored to a point.
  const Vec4 anchors = json.size() == 4 ? decode<Vec4>(json) : Vec4(decode<Vec2>(json), decode<Vec2>(json));
  object.setAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
}

// The single value is wrapped in an array to be read as a mask, whose lowest set bit is the
// layer's index: binary 1000 gives 3.
int readLayer(const Json& json) { return std::countr_zero(decode<LayerMask>(Json::array({json})).bits); }

}  // namespace

/// Makes a template's objects in two passes, so that links can point forwards.
struct World::Builder {
  // `fields` points into the template's JSON, which therefore has to outlive the builder.
  struct Pending {
    Component* component;
    const ComponentType* type;
    const Json* fields;
  };

  std::vector<Pending> pending;
  std::vector<std::string> mistakes;

  // Catches the error of one step and notes it with the object's path, so that one bad value
  // doesn't keep the rest from being read.
  template <class Step>
  void attempt(const Object& object, std::string_view part, std::string_view field, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      mistakes.push_back(format("{}: {}{}{}: {}", object.path(), part, field.empty() ? "" : ".", field, error.what()));
    }
  }

  Object& build(const Json& json, Object* parent) {
    Object& root = createObject(json, parent, Layers::kDefault);
    // Runs once the whole tree exists, with the root passed along for fields that look something
    // up in it.
    for (const Pending& item : pending) readFields(item, root);
    return root;
  }

  // Kept apart from build so that callers can name, place or detach the objects before onLoaded
  // sees them.
  void finish() {
    for (const Pending& item : pending) {
      attempt(*item.component->object_, item.type->name, "", [&] { item.component->onLoaded(); });
    }
  }

  void logMistakes(const Template& stored) const {
    for (const std::string& mistake : mistakes) Log::error("template \"{}\": {}", stored.path, mistake);
  }

  // The layer handed in holds unless the JSON names one. Members are applied in the order written
  // here, not in that of the JSON.
  Object& createObject(const Json& json, Object* parent, int layer) {
    Object& object = createAsleep(parent);
    object.layer = layer;
    const auto read = [&](std::string_view member, auto apply) {
      if (const Json& value = json[member]; !value.isNull()) attempt(object, member, "", [&] { apply(value); });
    };
    read("name", [&](const Json& v) { object.name = v.asText(); });
    read("tag", [&](const Json& v) { object.tag = v.asText(); });
    read("layer", [&](const Json& v) { object.layer = readLayer(v); });
    read("active", [&](const Json& v) { object.activeSelf_ = v.asBool(); });
    read("anchor", [&](const Json& v) { readAnchors(object, v); });
    read("pivot", [&](const Json& v) { object.setPivot(decode<Vec2>(v)); });
    read("size", [&](const Json& v) { object.setSizeBeyondAnchors(decode<Vec2>(v)); });
    // The position is added to the local position the object has once its anchors, pivot and size
    // are in place, so this has to follow them.
    read("position", [&](const Json& v) { object.setLocalPosition(object.localPosition() + decode<Vec3>(v)); });
    read("rotation", [&](const Json& v) { object.setLocalRotation(decode<Quat>(v)); });
    read("scale", [&](const Json&) { object.setLocalScale(decode(json, "scale", Vec3(1))); });
    // Components come before the children, so `pending`, and with it the order of onLoaded, lists
    // a parent's components ahead of those below it.
    createComponents(json, object);
    read("children", [&](const Json& v) { createChildren(v, object); });
    return object;
  }

  // Nested lists are flattened and nulls skipped: [[a, b], null, c] makes the three children a, b
  // and c under the same parent.
  void createChildren(const Json& list, Object& parent) {
    for (const Json& item : list.items()) {
      if (item.isObject()) {
        // The parent's own layer has been read by now, so a child inherits that one.
        createObject(item, &parent, parent.layer);
      } else if (!item.isNull()) {
        createChildren(item, parent);
      }
    }
  }

  // Any member that isn't one of kObjectMembers names a component type; a list as its value makes
  // one component per entry.
  void createComponents(const Json& json, Object& object) {
    std::vector<Pending> own;
    for (const auto& [name, value] : json.members()) {
      if (value.isNull() || std::ranges::find(kObjectMembers, name) != kObjectMembers.end()) continue;
      const ComponentType* type = ComponentType::named(name);
      if (!type || !type->create) {
        mistakes.push_back(format("{}: {}: unknown component", object.path(), name));
      } else if (value.isArray()) {
        for (const Json& fields : value.items()) own.push_back({nullptr, type, &fields});
      } else {
        own.push_back({nullptr, type, &value});
      }
    }
    // Components with equal wake order stay in the order of the JSON. Only this object's own are
    // sorted, not those already pending.
    std::ranges::stable_sort(own, {}, [](const Pending& item) { return item.type->wakeOrder; });
    for (Pending& item : own) {
      attachAsleep(object, item.type->create());
      item.component = object.components_.back().get();
      pending.push_back(item);
    }
  }

  void readFields(const Pending& item, Object& root) {
    Object& object = *item.component->object_;
    // The outer attempt catches fields that can't be listed at all, the inner one the error of a
    // single field, after which the next field is still read.
    attempt(object, item.type->name, "", [&] {
      for (const auto& [name, value] : item.fields->members()) {
        attempt(object, item.type->name, name, [&] {
          if (const FieldInfo* field = item.type->field(name)) {
            field->type->read(field->address(*item.component), value, {&object, &root});
          } else if (name == "enabled") {
            // Reached only if the type declares no field called "enabled" itself.
            item.component->enabled_ = value.asBool();
          } else {
            throw DataError("unknown field");
          }
        });
      }
    });
  }
};

struct World::Cloner {
  struct Pair {
    Component *original, *copy;
    const ComponentType* type;
  };

  // Maps the life slot of each original object and component to its copy, and is complete before
  // copyFields hands it to the fields.
  Copies copies;
  std::vector<Pair> pairs;
  Object* root = nullptr;

  Object& copyObject(const Object& from, Object* parent) {
    Object& to = createAsleep(parent);
    // The first object copied is the root. It joins its parent before any list of children is
    // walked, so no list grows during its own loop, even when that parent lies inside the
    // original.
    if (!root) root = &to;
    copies.bySlot[from.life().slot] = &to;
    to.name = from.name;
    to.tag = from.tag;
    to.layer = from.layer;
    to.isStatic = from.isStatic;
    to.activeSelf_ = from.activeSelf_;
    to.anchorMin_ = from.anchorMin_;
    to.anchorMax_ = from.anchorMax_;
    to.pivot_ = from.pivot_;
    to.extraSize_ = from.extraSize_;
    to.anchorPoint_ = from.anchorPoint_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    to.layOut();
    for (const auto& component : from.components_) copyComponent(*component, to);
    for (const auto& child : from.children_) {
      if (child.get() != root) copyObject(*child, &to);  // the copy may be going inside its own original
    }
    return to;
  }

  void copyComponent(Component& original, Object& to) {
    const ComponentType* type = ComponentType::of(typeid(original));
    if (!type) return Log::error("{} has a component without a declaration, which is not copied", to.path());
    attachAsleep(to, type->create());
    Component& copy = *to.components_.back();
    copy.enabled_ = original.enabled_;
    copies.bySlot[original.life().slot] = &copy;
    pairs.push_back({&original, &copy, type});
  }

  // Works in three rounds over all pairs: every field is copied before the first onCopied, and
  // every onCopied runs before the first onLoaded. A callback can therefore read any other copy
  // with its fields filled in.
  void copyFields() {
    for (const auto& [original, copy, type] : pairs) {
      for (const FieldInfo& field : type->fields)
        field.type->copy(field.address(*copy), field.address(*original), copies);
    }
    for (const Pair& pair : pairs) dispatch(pair.copy, "copying", [&] { pair.copy->onCopied(*pair.original); });
    for (const Pair& pair : pairs) dispatch(pair.copy, "loading", [&] { pair.copy->onLoaded(); });
  }
};

std::shared_ptr<Template> Template::load(const std::string& path) {
  auto stored = std::make_shared<Template>();
  stored->root = Json::parse(Resources::readFile(path + ".template"));
  if (!stored->root.isObject()) throw DataError("a template is an object");
  return stored;
}

std::shared_ptr<Template> Template::fromJson(const Json& json) {
  auto stored = std::make_shared<Template>();
  stored->root = json.members();
  return stored;
}

// Builds the template on trial. The objects are never woken, though onLoaded does run, and they
// are freed at once because the owner returned by detach is dropped.
std::vector<std::string> Template::mistakes() const {
  World::Builder builder;
  Object& object = builder.build(root, nullptr);
  builder.finish();
  World::detach(object);
  return std::move(builder.mistakes);
}

Ref<Object> instantiate(const Asset<Template>& stored, const Placement& placement) {
  World::Builder builder;
  Ref<Object> object = &builder.build(stored->root, placement.parent.get());
  // The template's own name counts only if the object has none: an unnamed root from "crate"
  // becomes "crate(Clone)".
  object->name = (object->name.empty() ? stored->name() : object->name) + "(Clone)";
  place(*object, placement);
  // Comes after placing, so that onLoaded finds the final pose, and before refreshActivity, which
  // calls onWake.
  builder.finish();
  builder.logMistakes(*stored);
  World::refreshActivity(*object);
  return object;
}

Ref<Object> instantiate(Ref<Object> original, const Placement& placement) {
  World::Cloner cloner;
  Ref<Object> copy = &cloner.copyObject(*original, placement.parent.get());
  copy->name += "(Clone)";
  place(*copy, placement);
  cloner.copyFields();
  World::refreshActivity(*copy);
  return copy;
}

// The scene's root serves only as a holder: its children become top-level objects and the holder
// is destroyed before anything wakes.
void World::spawnScene(const Template& scene) {
  Builder builder;
  Object& holder = builder.build(scene.root, nullptr);
  const auto objects = holder.children();
  for (Ref<Object> object : objects) {
    topLevel.push_back(detach(*object));
    object->moved();
  }
  // The holder must still exist here, since its own components, if it has any, are among those
  // pending.
  builder.finish();
  builder.logMistakes(scene);
  holder.destroyNow();
  // Every flag first, so that what wakes early can already find the rest of the scene.
  std::vector<Ref<Component>> waking;
  for (Ref<Object> object : objects) markActivity(*object, waking);
  for (Ref<Component> component : waking) {
    // The handle is tested because a component that woke earlier may have destroyed this one.
    if (component) refreshComponent(*component);
  }
}

}  // namespace calm
