/*
 * Redraws a surface through an effect's shader, using a copy of its picture as input. Programs are
 * built on demand and kept by their full source text, while the copy is shared by successive
 * effects and remade when the size differs. An effect whose shader reads the previous result also
 * gets its output stored for its next turn.
 */
#include "engine/render/gl/EffectPass.h"

namespace calm::gl {
namespace {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so one triangle covers the whole
// picture, and uv runs from 0 to 1 across the visible part.
constexpr const char* kCoveringTriangle = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kGivenNames = R"(
in vec2 uv;
uniform sampler2D source, previous;
uniform vec2 resolution;
out vec4 result;
#line 1
)";

}  // namespace

Program* EffectPass::programFor(const PostEffect& effect) {
  std::string source;
  for (const auto& [keyword, isOn] : effect.keywords) {
    if (isOn) source += "#define " + keyword + "\n";
  }
  source += kGivenNames + effect.shader->source;
  // A failed compile leaves a null entry behind, so the error is logged once and not retried until
  // the programs are forgotten.
  auto [entry, isNew] = programs_.try_emplace(source);
  try {
    if (isNew) entry->second = std::make_unique<Program>(kCoveringTriangle, source);
  } catch (const DataError& error) {
    Log::error("{}: {}", effect.object()->path(), error.what());
  }
  return entry->second.get();
}

void EffectPass::setUniforms(Program& program, const PostEffect& effect) {
  program.set("resolution", Vec2(source_->size()));
  for (const auto& [name, value] : effect.floats) program.set(name.c_str(), value);
  for (const auto& [name, color] : effect.colors) program.set(name.c_str(), toVector(color));

  int unit = 0;
  auto setPicture = [&](const char* name, Binding binding) {
    binding.bind(unit);
    program.set(name, unit++);
  };
  const Binding source{source_->texture(), textures_.sampler(Textures::Filter::Linear)};
  setPicture("source", source);
  // Without a stored result of the right size, the shader sees the current picture as the previous
  // one.
  setPicture("previous", effect.lastResult ? textures_.forPainting(effect.lastResult.get()) : source);
  for (const auto& [name, texture] : effect.textures) setPicture(name.c_str(), textures_.forMesh(texture.get(), false));
}

void EffectPass::apply(PostEffect& effect, Surface& surface) {
  Program* program = effect.shader ? programFor(effect) : nullptr;
  if (!program) return;
  const Int2 size = surface.size();
  if (!source_ || source_->size() != size) source_.emplace(size);
  if (effect.lastResult && effect.lastResult->state().size != size) effect.lastResult = {};
  used_ = true;
  surface.copyTo(*source_);

  surface.bindPlain();
  program->use();
  setUniforms(*program, effect);
  blend({});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noAttributes_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;

  if (!program->has("previous")) return;
  if (!effect.lastResult) effect.lastResult = Texture::createTarget(size.x, size.y);
  surface.copyTo(Surface::of(*effect.lastResult));
}

void EffectPass::trim() {
  // The copy survives the first trim after a use and goes at the second if no effect ran between.
  if (!std::exchange(used_, false)) source_.reset();
}

}  // namespace calm::gl
