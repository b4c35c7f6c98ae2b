#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/Painter.h"

// Thin owners of GL's objects. Nothing outside this folder includes GL.
namespace calm::gl {

/// Under the address sanitizer, keeps the GL driver's libraries loaded until the process ends, so that the few
/// allocations Mesa holds in its own globals are still reachable when the leak checker looks. Elsewhere nothing.
void keepDriverLoaded();

template <auto generate, auto release>
class Handle {
 public:
  Handle() { generate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { release(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Marks what has been sent so far, and hands it to the rasteriser.
class Fence {
 public:
  Fence() : sync_(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) { glFlush(); }
  Fence(Fence&& other) noexcept : sync_(std::exchange(other.sync_, nullptr)) {}
  Fence& operator=(Fence&& other) noexcept {
    std::swap(sync_, other.sync_);
    return *this;
  }
  ~Fence() { glDeleteSync(sync_); }

  /// Until all of that has been drawn.
  void wait() const { glClientWaitSync(sync_, 0, GL_TIMEOUT_IGNORED); }

 private:
  GLsync sync_;
};

/// Counted up by whoever draws.
inline int drawCalls = 0;

/// The unit on which textures are made and filled; no shader reads it.
inline constexpr int kWorkUnit = 15;

/// Leaves the new texture bound to the work unit.
TextureName makeTexture(GLenum format, Int2 size, int levels = 1);
void bindTexture(int unit, GLuint texture, GLuint sampler);

template <class List>
void fill(GLenum kind, const Buffer& buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, std::span(items).size_bytes(), items.data(), usage);
}

/// Points a vertex attribute at floats in the bound buffer.
void floatAttribute(int location, int count, std::size_t stride, std::size_t offset);
void enable(GLenum capability, bool on);
/// For premultiplied colours; nothing for none.
void blend(std::optional<Blend> mode);

inline Vec4 toVector(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Vec3 rgbOf(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 premultiplied(Color color) { return {rgbOf(color) * clamp01(color.a), clamp01(color.a)}; }

class Program {
 public:
  /// Both sources follow `defines`. Throws DataError with the compiler's words.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }
  bool has(const char* uniform) { return locate(uniform) >= 0; }

  // For the program in use. Uniforms that it lacks are ignored.
  void set(const char* uniform, int value) { glUniform1i(locate(uniform), value); }
  void set(const char* uniform, float value) { glUniform1f(locate(uniform), value); }
  void set(const char* uniform, Vec2 value) { glUniform2fv(locate(uniform), 1, &value.x); }
  void set(const char* uniform, Int2 value) { glUniform2i(locate(uniform), value.x, value.y); }
  void set(const char* uniform, Vec3 value) { glUniform3fv(locate(uniform), 1, &value.x); }
  void set(const char* uniform, Vec4 value) { glUniform4fv(locate(uniform), 1, &value.x); }
  void set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(locate(uniform), 1, false, &value[0].x); }

 private:
  GLint locate(const char* uniform);

  GLuint name_;
  std::map<std::string, GLint, std::less<>> locations_;
};

/// Asks the current context's window to keep its pixels from one picture to the next, so that only what changed need
/// be copied. False where it cannot, or where there is no window.
bool keepWindowPixels();
/// The size of the current context's window in pixels, or nothing where that cannot be told.
std::optional<Int2> windowPixels();

/// A GL context that needs no display, made current while it lives. Throws std::runtime_error without GL.
class OffscreenContext {
 public:
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_;
  void* context_ = nullptr;
};

}  // namespace calm::gl
