#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace calm {

/// The body of a GLSL ES 3 fragment shader. It declares its own uniforms and a main() that sets `result`, given:
///   in vec2 uv;                  (0, 0) is the bottom-left of the picture
///   uniform sampler2D source;    what has been drawn so far
///   uniform sampler2D previous;  this effect's last result; `source` the first time
///   uniform vec2 resolution;     in pixels drawn
///   out vec4 result;
class Shader : public Resource {
 public:
  /// The file `path`.glsl.
  static std::shared_ptr<Shader> load(const std::string& path);
  /// {source: "..."}, such as {source: importstr 'fold.glsl'}.
  static std::shared_ptr<Shader> fromJson(const Json& json);

  std::string source;
};

/// Beside a Camera: sends its picture through a shader. Several run in their order on the object. A shader that
/// does not compile is logged once and leaves the picture as it is.
class PostEffect : public Component {
 public:
  Asset<Shader> shader;
  // The shader's uniforms by name; one that it does not have is ignored.
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Asset<Texture>> textures;
  /// Each one that is true is #defined in the shader.
  std::map<std::string, bool> keywords;

  /// What `previous` reads; kept only for a shader that uses it.
  Asset<Texture> lastResult;

 protected:
  void onDisable() override { lastResult = {}; }
};

}  // namespace calm
