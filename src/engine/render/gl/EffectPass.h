#pragma once

#include "engine/render/PostEffect.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/gl/Textures.h"

namespace calm::gl {

/// Sends a surface's picture through post effects.
class EffectPass {
 public:
  explicit EffectPass(Textures& textures) : textures_(textures) {}

  void apply(PostEffect& effect, Surface& surface);
  /// Frees its working picture unless that has been used since the last call.
  void trim();
  /// Deletes its programs, with what the driver compiled of them; they are made again when next needed.
  void forgetPrograms() { programs_.clear(); }

 private:
  /// Null for a shader that does not compile.
  Program* programFor(const PostEffect& effect);
  void setUniforms(Program& program, const PostEffect& effect);

  Textures& textures_;
  VertexArray noAttributes_;
  std::map<std::string, std::unique_ptr<Program>> programs_;
  std::optional<Surface> source_;
  bool used_ = false;
};

}  // namespace calm::gl
