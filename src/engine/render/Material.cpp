/*
 * Loads materials from JSON and gives access to their values by name. A name is first looked for
 * among the members of the value's type; failing that, the value goes to or comes from a map for
 * that type.
 */
#include "engine/render/Material.h"

namespace calm {
namespace {

// Applied to both the wanted name and the member's, so "_RimColor" meets `rimColor`. Only one
// underscore is dropped.
std::string plainName(std::string_view name) {
  std::string plain(name.substr(name.starts_with('_')));
  for (char& letter : plain) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return plain == "maintex" ? "texture" : plain;
}

/// The member of that name and type, or null. `Value` is const when the material is.
template <class Value>
Value* memberNamed(auto& material, std::string_view name) {
  const std::string wanted = plainName(name);
  Value* found = nullptr;
  Material::visitMembers(material, [&]<class Member>(const char* memberName, Member& member) {
    // A member of another type does not match: setFloat("color", 1) leaves the colour alone and
    // stores a float beside it.
    if constexpr (std::is_same_v<Member, Value>) {
      if (plainName(memberName) == wanted) found = &member;
    }
  });
  return found;
}

template <class Value>
void setNamed(Material& material, std::map<std::string, Value>& others, std::string_view name, Value value) {
  // Names without a member are kept as spelled, so here case and underscore do count.
  Value* member = memberNamed<Value>(material, name);
  (member ? *member : others[std::string(name)]) = std::move(value);
}

template <class Value>
Value getNamed(const Material& material, const std::map<std::string, Value>& others, std::string_view name) {
  if (const Value* member = memberNamed<const Value>(material, name)) return *member;
  const auto other = others.find(std::string(name));
  return other == others.end() ? Value{} : other->second;
}

}  // namespace

std::shared_ptr<Material> Material::fromJson(const Json& json) {
  auto material = std::make_shared<Material>(decode<Material>(json));
  // Derived only where the template is silent, so a written false holds even for a colour with an
  // alpha of 0.5.
  if (!json.has("transparent")) material->transparent = material->color.a < 1 || material->blend != Blend::Normal;
  if (!json.has("shading") && material->matcap) material->shading = Shading::Matcap;
  return material;
}

void Material::setFloat(std::string_view name, float value) { setNamed(*this, otherFloats_, name, value); }
void Material::setColor(std::string_view name, Color value) { setNamed(*this, otherColors_, name, value); }
void Material::setTexture(std::string_view name, Asset<Texture> value) { setNamed(*this, otherTextures_, name, value); }

float Material::getFloat(std::string_view name) const { return getNamed(*this, otherFloats_, name); }
Color Material::getColor(std::string_view name) const { return getNamed(*this, otherColors_, name); }
Asset<Texture> Material::getTexture(std::string_view name) const { return getNamed(*this, otherTextures_, name); }

}  // namespace calm
