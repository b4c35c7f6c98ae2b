/*
 * Makes shaders from GLSL text; load() wraps the file's text in JSON, so both ways in share the
 * checks of fromJson.
 */
#include "engine/render/PostEffect.h"

namespace calm {

CALM_COMPONENT(PostEffect) { FIELDS(shader, floats, colors, textures, keywords); }

std::shared_ptr<Shader> Shader::load(const std::string& path) {
  return fromJson(Json::object({{"source", Resources::readFile(path + ".glsl")}}));
}

std::shared_ptr<Shader> Shader::fromJson(const Json& json) {
  requireKnownMembers(json, "source");
  auto shader = std::make_shared<Shader>();
  shader->source = json["source"].asText();
  return shader;
}

}  // namespace calm
