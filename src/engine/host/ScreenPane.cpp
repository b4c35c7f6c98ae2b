/*
 * Puts an X11 child window with its own EGL surface inside an SDL window and fills it either
 * through GL swaps or with pixels sent straight to the X server. inside() either builds the whole
 * pane or returns null, and it leaves the window's own surface current. place() must then size and
 * map the pane before put(), which turns rows over by the size that place() stored. use() switches
 * the one GL context between the two surfaces. Where SDL has no X11 driver, inside() gives null
 * and the other methods do nothing.
 */
#include "engine/host/ScreenPane.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#endif

namespace calm {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

/// The display's library, which SDL has loaded for the window: taken from there rather than linked, so that the
/// program starts with no more libraries than before.
struct Xlib {
  // RTLD_NOLOAD gives a handle only if the library is already in the process. It must stay the
  // first member: members are initialised in order, and each pointer below is looked up through
  // it.
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  template <class Function>
  Function find(const char* name) const {
    // A null here, for want of the library or of the name, shows up later in found().
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
  }
// XFlush, for instance, becomes a member of the type that Xlib.h declares for it, looked up under
// "XFlush", so calls through it are checked as usual.
#define CALM_XLIB(name) decltype(&::name) name = find<decltype(&::name)>(#name);
  CALM_XLIB(XCreateGC)
  CALM_XLIB(XCreateImage)
  CALM_XLIB(XCreateWindow)
  CALM_XLIB(XDestroyWindow)
  CALM_XLIB(XFlush)
  CALM_XLIB(XFree)
  CALM_XLIB(XFreeGC)
  CALM_XLIB(XGetWindowAttributes)
  CALM_XLIB(XListPixmapFormats)
  CALM_XLIB(XMapWindow)
  CALM_XLIB(XMoveResizeWindow)
  CALM_XLIB(XPutImage)
  CALM_XLIB(XUnmapWindow)
#undef CALM_XLIB

  bool found() const {
    // One missing function rules out the pane altogether, which is why the code past inside()'s
    // first test calls these pointers without checking them.
    return XCreateGC && XCreateImage && XCreateWindow && XDestroyWindow && XFlush && XFree && XFreeGC &&
           XGetWindowAttributes && XListPixmapFormats && XMapWindow && XMoveResizeWindow && XPutImage && XUnmapWindow;
  }
};

const Xlib& xlib() {
  // Looked up once, on the first call, and kept. A call before SDL has loaded the library would
  // keep the nulls for the whole run, so inside() asks only after SDL has reported an X11 window.
  static const Xlib loaded;
  return loaded;
}

}  // namespace

// Owns the pane, its graphics context and its EGL surface. The display, the parent, the GL context
// and the window's surface are borrowed from SDL, so this must be destroyed before SDL closes
// them.
struct ScreenPane::Handles {
  Display* display = nullptr;
  ::Window parent = 0, pane = 0;
  EGLDisplay gl = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface window = EGL_NO_SURFACE, surface = EGL_NO_SURFACE;
  /// For putting pixels straight into the pane: null where the display does not take them as 32-bit words of red,
  /// green and blue bytes in this machine's order.
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;

  // Each test allows for a pane half built, since every early return in inside() ends here. The
  // surface goes before the X window that it draws into.
  ~Handles() {
    if (gc) xlib().XFreeGC(display, gc);
    if (surface != EGL_NO_SURFACE) {
      // EGL puts off destroying a surface that is still current, so the window's own is made
      // current first.
      if (eglGetCurrentSurface(EGL_DRAW) == surface) eglMakeCurrent(gl, window, window, context);
      eglDestroySurface(gl, surface);
    }
    if (pane) {
      xlib().XDestroyWindow(display, pane);
      // Xlib only queues requests; without a flush the pane could linger on the display.
      xlib().XFlush(display);
    }
  }
};

std::unique_ptr<ScreenPane> ScreenPane::inside(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller was built with, so it
  // must be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !xlib().found()) return nullptr;
  auto handles = std::make_unique<Handles>();
  handles->display = info.info.x11.display;
  handles->parent = info.info.x11.window;
  // These three come from the calling thread's current state, so the window's GL context must be
  // current here. A context not made through EGL yields none of them, and there is no pane.
  handles->gl = eglGetCurrentDisplay();
  handles->context = eglGetCurrentContext();
  handles->window = eglGetCurrentSurface(EGL_DRAW);
  EGLint id = 0, found = 0;
  EGLConfig config = nullptr;
  if (handles->gl == EGL_NO_DISPLAY || handles->context == EGL_NO_CONTEXT || handles->window == EGL_NO_SURFACE ||
      !eglQueryContext(handles->gl, handles->context, EGL_CONFIG_ID, &id)) {
    return nullptr;
  }
  // Asking by id finds the very config of the context, so that the context can draw into the
  // pane's surface too.
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  if (!eglChooseConfig(handles->gl, wanted, &config, 1, &found) || found != 1) return nullptr;

  // It takes the window's own visual, shows nothing of its own until drawn into, and leaves the input to the window,
  // which gets the pointer's events as if the pane were not there.
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.event_mask = ExposureMask;
  handles->pane = xlib().XCreateWindow(handles->display, handles->parent, 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
  if (!handles->pane) return nullptr;
  XWindowAttributes shown{};
  // put() sends one fixed layout of pixel, so anything else leaves `visual` null and the pane is
  // then drawn through GL alone.
  if (xlib().XGetWindowAttributes(handles->display, handles->pane, &shown) && shown.visual &&
      shown.visual->c_class == TrueColor && shown.visual->red_mask == 0xff0000 && shown.visual->green_mask == 0xff00 &&
      shown.visual->blue_mask == 0xff && (shown.depth == 24 || shown.depth == 32) &&
      ImageByteOrder(handles->display) == LSBFirst) {
    int formats = 0;
    XPixmapFormatValues* format = xlib().XListPixmapFormats(handles->display, &formats);
    for (int i = 0; i < formats; ++i) {
      // A depth of 24 may also be stored in 24 bits; put() needs whole 32-bit words, with rows of
      // width times 4 bytes.
      if (format[i].depth == shown.depth && format[i].bits_per_pixel == 32) handles->visual = shown.visual;
    }
    if (format) xlib().XFree(format);
    handles->depth = shown.depth;
    if (handles->visual) handles->gc = xlib().XCreateGC(handles->display, handles->pane, 0, nullptr);
    // The two stand or fall together, so that puts() need test only the visual.
    if (!handles->gc) handles->visual = nullptr;
  }
  handles->surface = eglCreateWindowSurface(handles->gl, config, EGLNativeWindowType(handles->pane), nullptr);
  if (handles->surface == EGL_NO_SURFACE) return nullptr;
  // Only a pane that keeps its pixels from one picture to the next can be sent the part of a picture that changed.
  EGLint behaviour = 0;
  const bool keeps = eglMakeCurrent(handles->gl, handles->surface, handles->surface, handles->context) &&
                     eglSurfaceAttrib(handles->gl, handles->surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
                     eglQuerySurface(handles->gl, handles->surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
                     behaviour == EGL_BUFFER_PRESERVED;
  // The interval applies to the surface that is current, so it is set before the window's is put
  // back.
  if (keeps) eglSwapInterval(handles->gl, 1);
  // Done on success and failure alike: the caller goes on drawing into the window.
  eglMakeCurrent(handles->gl, handles->window, handles->window, handles->context);
  if (!keeps) return nullptr;
  return std::unique_ptr<ScreenPane>(new ScreenPane(std::move(handles)));
}

bool ScreenPane::place(Rect area, Int2 window) {
  // X counts from the upper left.
  const Int2 size = glm::max(Int2(area.size()), 1);
  // In a window 1000 pixels high, an area 700 high that starts 100 from the bottom lies 1000 - 100
  // - 700 = 200 from the top. The size is at least 1 each way because X refuses an empty window.
  const Int2 low(int(area.x), window.y - int(area.y) - size.y);
  if (shown_ && low == low_ && size == size_) return true;
  xlib().XMoveResizeWindow(handles_->display, handles_->pane, low.x, low.y, unsigned(size.x), unsigned(size.y));
  // Mapped only after the move, so that it never appears at its old place.
  if (!shown_) xlib().XMapWindow(handles_->display, handles_->pane);
  xlib().XFlush(handles_->display);
  low_ = low;
  size_ = size;
  shown_ = true;
  // The caller must now draw the whole picture. This is also the answer after hide(), even if the
  // area is the same.
  return false;
}

void ScreenPane::hide() {
  if (!std::exchange(shown_, false)) return;
  xlib().XUnmapWindow(handles_->display, handles_->pane);
  xlib().XFlush(handles_->display);
}

void ScreenPane::use(bool pane) const {
  const EGLSurface surface = pane ? handles_->surface : handles_->window;
  eglMakeCurrent(handles_->gl, surface, surface, handles_->context);
}

void ScreenPane::swap() const { eglSwapBuffers(handles_->gl, handles_->surface); }

bool ScreenPane::puts() const { return handles_->visual; }

void ScreenPane::put(std::span<const Pixel> pixels, PixelBox part) {
  const Int2 size = part.size();
  // A count of pixels that does not match the part is dropped, as XPutImage would read past the
  // end of a short one.
  if (!puts() || part.empty() || pixels.size() != std::size_t(size.x) * std::size_t(size.y)) return;
  toDisplayRows(pixels, size, rows_);
  XImage* image =
      xlib().XCreateImage(handles_->display, handles_->visual, unsigned(handles_->depth), ZPixmap, 0,
                          reinterpret_cast<char*>(rows_.data()), unsigned(size.x), unsigned(size.y), 32, size.x * 4);
  if (!image) return;
  // A part whose upper edge is 150 from the bottom of a pane 600 high starts at row 450 from the
  // top.
  xlib().XPutImage(handles_->display, handles_->pane, handles_->gc, image, 0, 0, part.low.x, size_.y - part.high.y,
                   unsigned(size.x), unsigned(size.y));
  // The pixels are ours.
  image->data = nullptr;
  // This would free the data along with the image, but the data belongs to rows_. It is a macro
  // that calls through the image itself, so it needs no entry in Xlib.
  XDestroyImage(image);
  xlib().XFlush(handles_->display);
}

bool ScreenPane::isExposedBy(const SDL_Event& event) const {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  // The parent window can be exposed too, so the window is compared as well as the type.
  return x.type == Expose && x.xexpose.window == handles_->pane;
}

#else

// Even without X11 the type must be complete for the destructor below, which deletes it.
struct ScreenPane::Handles {};

std::unique_ptr<ScreenPane> ScreenPane::inside(SDL_Window*) { return nullptr; }
bool ScreenPane::place(Rect, Int2) { return false; }
void ScreenPane::hide() {}
void ScreenPane::use(bool) const {}
void ScreenPane::swap() const {}
bool ScreenPane::isExposedBy(const SDL_Event&) const { return false; }
bool ScreenPane::puts() const { return false; }
void ScreenPane::put(std::span<const Pixel>, PixelBox) {}

#endif

// `pixels` must hold width times height entries. The pixel {0x10, 0x20, 0x30, 0xff} becomes the
// word 0xff102030, and whatever `rows` held is overwritten.
void ScreenPane::toDisplayRows(std::span<const Pixel> pixels, Int2 size, std::vector<std::uint32_t>& rows) {
  rows.resize(pixels.size());
  for (int y = 0; y < size.y; ++y) {
    // With three rows, the output rows 0, 1 and 2 are read from the rows 2, 1 and 0.
    const Pixel* from = &pixels[std::size_t(size.y - 1 - y) * std::size_t(size.x)];
    std::uint32_t* to = &rows[std::size_t(y) * std::size_t(size.x)];
    for (int x = 0; x < size.x; ++x) {
      to[x] = std::uint32_t(from[x].b) | std::uint32_t(from[x].g) << 8 | std::uint32_t(from[x].r) << 16 |
              std::uint32_t(from[x].a) << 24;
    }
  }
}

ScreenPane::ScreenPane(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
ScreenPane::~ScreenPane() = default;

}  // namespace calm
