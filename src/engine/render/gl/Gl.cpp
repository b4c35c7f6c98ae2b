/*
 * Wraps the GL and EGL calls that the renderer shares: making textures, setting blend states,
 * building programs, and asking about the window or creating a context without one. Most functions
 * act on whatever context is current and leave their bindings in place. Programs gather the
 * compilers' messages while they are built and report them together if linking fails.
 */
#include "engine/render/gl/Gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>
#endif

namespace calm::gl {
namespace {

#ifdef __SANITIZE_ADDRESS__
/// Mesa keeps a few allocations of its drawing in globals of the driver that eglTerminate unloads. Kept loaded, the
/// driver still holds them when the leak checker looks at the exit.
void keepLibrariesLoaded() {
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        // The main program is listed with an empty name and is skipped; returning 0 continues the
        // walk.
        if (*library->dlpi_name) static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
        return 0;
      },
      &loaded);
  // RTLD_NOLOAD opens only what is already in memory, and RTLD_NODELETE then pins it there.
  for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

// The version directive has to come before everything else in a shader, so defines and body are
// appended after this.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

// Longer logs are cut to fit the array, and its zero fill makes a log that was never written come
// back empty.
std::string logOf(GLuint name, decltype(glGetShaderInfoLog) read) {
  std::array<char, 2048> log{};
  read(name, log.size(), nullptr, log.data());
  return log.data();
}

/// Returns what the compiler had to say.
std::string attachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
  const std::string source = std::string(kPreamble).append(defines).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  // Compile status is not checked here: a shader that failed makes the link fail, and the
  // constructor throws then.
  glCompileShader(shader);
  glAttachShader(program, shader);
  const std::string log = logOf(shader, glGetShaderInfoLog);
  // While attached, the shader is only marked for deletion; it goes when its program does.
  glDeleteShader(shader);
  return log;
}

}  // namespace

TextureName makeTexture(GLenum format, Int2 size, int levels) {
  TextureName texture;
  // Binding to the work unit leaves the textures that shaders read on other units alone.
  bindTexture(kWorkUnit, texture, 0);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  return texture;
}

void bindTexture(int unit, GLuint texture, GLuint sampler) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, sampler);
}

void floatAttribute(int location, int count, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, false, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

void enable(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void blend(std::optional<Blend> mode) {
  enable(GL_BLEND, mode.has_value());
  // Multiply gives source * target + target * (1 - alpha). Colour 0.5 at alpha 0.5 arrives
  // premultiplied as 0.25; over 0.8 that makes 0.2 + 0.4 = 0.6, halfway between 0.8 and the full
  // product 0.4. Like Add, it leaves the target's alpha unchanged.
  if (mode == Blend::Multiply) {
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  } else if (mode == Blend::Add) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
  std::string log = attachShader(name_, GL_VERTEX_SHADER, defines, vertex);
  log += attachShader(name_, GL_FRAGMENT_SHADER, defines, fragment);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  log += logOf(name_, glGetProgramInfoLog);
  // A constructor that throws gets no destructor call, so the name is released by hand, after its
  // log has been read.
  glDeleteProgram(name_);
  throw DataError("a shader does not compile: " + log);
}

// A missing uniform is remembered as -1, which glUniform calls ignore, so GL is asked about each
// name only once per program.
GLint Program::locate(const char* uniform) {
  const auto known = locations_.find(uniform);
  if (known != locations_.end()) return known->second;
  return locations_[uniform] = glGetUniformLocation(name_, uniform);
}

bool keepWindowPixels() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  // The behaviour is read back after being requested, and only a surface that reports preserved
  // pixels counts.
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

std::optional<Int2> windowPixels() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  Int2 size;
  // A context made current without a surface, such as the offscreen one, ends here with nothing.
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
      !eglQuerySurface(display, surface, EGL_WIDTH, &size.x) ||
      !eglQuerySurface(display, surface, EGL_HEIGHT, &size.y)) {
    return std::nullopt;
  }
  return size;
}

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
#ifdef __SANITIZE_ADDRESS__
  // Mesa never frees a few bytes that it allocates while it starts.
  const __lsan::ScopedDisabler notOurs;
#endif
  const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr))
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, nullptr, wanted);
  // If EGL does not initialise, context_ is still null and this test throws without trying to make
  // it current.
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error("OpenGL ES 3 is not available");
  }
}

void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  keepLibrariesLoaded();
#endif
}

OffscreenContext::~OffscreenContext() {
  // The libraries have to be pinned before eglTerminate can unload them. The context is then
  // released before it is destroyed, since EGL puts off destroying one that is still current.
  keepDriverLoaded();
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglTerminate(display_);
}

}  // namespace calm::gl
