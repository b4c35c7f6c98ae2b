#include "engine/render/Graphics.h"

#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/gl/Backdrop.h"
#include "engine/render/gl/DynamicResolution.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/render/gl/Signature.h"

namespace calm::Graphics {
namespace {

/// What the backdrop beside the screen takes from its edges, as a share of its height, and how often it follows them.
constexpr float kBackdropReach = 0.1f;
constexpr int kFramesPerBackdrop = 15;
constexpr float kSliver = 0.01f;
/// Left alone this long, a player sees a small part of the picture that keeps moving as idle motion, drawn less often.
constexpr int kFramesToBeLeftAlone = 120;
/// For a part drawn alone, and for one that needs the whole picture drawn.
constexpr int kFramesPerIdlePart = 5, kFramesPerIdlePicture = 10;
constexpr float kShareOfIdleMotion = 0.1f;

std::optional<gl::OffscreenContext> offscreen;
std::optional<gl::Pipeline> pipeline;
std::optional<gl::Backdrop> backdrop;
std::optional<gl::WindowCopy> windowCopy;
/// Where in the window the last picture goes, once one has been drawn.
std::optional<Int2> lastCorner;
/// Of the last picture drawn for the window, and the scale at which its scene was drawn.
gl::Signature drawnSignature;
float drawnScale = 1;
int framesLeftAlone = 0, framesSinceDrawn = 0, pictures = 0;
/// The part of the last picture that a pane is shown, read back.
std::vector<Pixel> readPixels;

/// What the window shows, beside the screen's surface.
struct Shown {
  /// Where it shows the screen, once it shows anything.
  std::optional<Int2> corner;
  /// Whether it shows the last picture drawn, and whether its pixels have been lost since.
  bool isLast = false, lost = false;
  /// Whether its pixels stay from one picture to the next.
  std::optional<bool> keeps;
  /// What has been drawn into the surface since the window was shown it.
  PixelBox drawnSince;
  bool drawnWholeSince = true;
  /// The window's size when it was last shown a picture.
  Int2 window;
  /// Whether the backdrop has yet to follow what the picture shows near it.
  bool backdropBehind = false;
  int framesSinceBackdrop = 0;
} shown;

const FrameHook release(Phase::Shutdown, [] {
  lastCorner.reset();
  drawnSignature.forget();
  drawnScale = 1;
  shown = {};
  framesLeftAlone = framesSinceDrawn = 0;
  backdrop.reset();
  windowCopy.reset();
  readPixels = {};
  pipeline.reset();
  offscreen.reset();
});

/// Shows the surface's picture with its lower left corner at `corner` of the window, or else through the pane that
/// lies there.
void show(gl::Surface& picture, Int2 corner, const Action& swap, const Pane* pane) {
  if (!shown.keeps) shown.keeps = gl::keepWindowPixels();
  // The window centres the screen, and is wider or taller by a pixel where the two do not halve evenly.
  const Int2 window = gl::windowPixels().value_or(2 * corner + picture.size() + 1);
  const bool keeps = *shown.keeps && !shown.lost && shown.corner == corner && shown.window == window;
  // The backdrop follows what changes near the edges that it lies beside, at a slower pace. A sliver of a pixel or two,
  // where the window's shape differs from the screen's by rounding, is drawn once.
  const Int2 sides = glm::greaterThan(Vec2(window - picture.size()), kSliver * Vec2(picture.size()));
  const Int2 reach = sides * int(std::ceil(kBackdropReach * float(picture.size().y)));
  const PixelBox edges{reach, picture.size() - reach};
  // Idle motion near the edges, a twinkle or a sway, would not show in the blurred margins: they wait for a real
  // change.
  const bool idle = framesLeftAlone >= kFramesToBeLeftAlone && !shown.drawnWholeSince;
  shown.backdropBehind = sides != Int2(0) && (shown.backdropBehind || shown.drawnWholeSince ||
                                              (!idle && shown.drawnSince.within(edges) != shown.drawnSince));
  const bool drawsBackdrop = !keeps || (shown.backdropBehind && shown.framesSinceBackdrop >= kFramesPerBackdrop);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Its shaders are made only for a window that has margins.
  const bool hasMargins = window.x > picture.size().x || window.y > picture.size().y;
  if (drawsBackdrop && hasMargins) {
    if (!backdrop) backdrop.emplace();
    backdrop->draw(picture, window, corner);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shown.backdropBehind = false;
    shown.framesSinceBackdrop = 0;
  }
  // With a pane, the window's own surface is drawn and shown only with the margins, and whole, so that it holds the
  // whole picture too where the pane is moved or hidden.
  const bool whole = drawsBackdrop || shown.drawnWholeSince;
  const auto copy = [&](Int2 size, Int2 at) {
    if (!whole && shown.drawnSince.empty()) return;
    if (!windowCopy) windowCopy.emplace();
    windowCopy->draw(picture, size, at, whole ? PixelBox{{}, picture.size()} : shown.drawnSince);
  };
  if (pane && drawsBackdrop) {
    copy(window, corner);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    swap();
  }
  // A part alone is put straight into the pane, where the picture is in memory. A whole picture goes through GL, so
  // that the pane's surface, which does not see the parts, holds a whole picture whenever it is shown.
  if (pane && pane->put && !whole) {
    const PixelBox part = shown.drawnSince.within({{}, picture.size()});
    if (!part.empty()) {
      picture.readBack(part, readPixels);
      pane->put(readPixels, part);
    }
  } else if (pane) {
    pane->use(true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    copy(picture.size(), Int2(0));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    pane->swap();
    pane->use(false);
  } else {
    copy(window, corner);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    swap();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shown.corner = corner;
  shown.window = window;
  shown.isLast = true;
  shown.lost = shown.drawnWholeSince = false;
  shown.drawnSince = {};
}

gl::Pipeline& beginPicture() {
  if (!pipeline) {
    const bool hasContext = glGetString(GL_VERSION);
    if (!hasContext) offscreen.emplace();
    pipeline.emplace();
  }
  Engine::beginPicture();
  gl::drawCalls = 0;
  return *pipeline;
}

/// Without a window, the last picture is done with once it has been drawn to its end, as a window would show it.
void drawOffscreen(float sceneScale) {
  const Int2 asked = options().window;
  gl::Pipeline& drawing = beginPicture();
  drawing.setSceneScale(sceneScale);
  drawing.drawScreen(asked.x > 0 && asked.y > 0 ? asked : options().screen / 2, [&] {
    drawing.finishScreen();
    glFinish();
  });
}

/// Whether a new picture can wait for the slower pace of idle motion.
bool waitsForIdlePace(Int2 pixels) {
  const bool inPart =
      drawnSignature.drawsPartAlone() || (drawnSignature.drawsOverlayAlone() && pipeline->keptSceneAt(pixels));
  const int pace = inPart ? kFramesPerIdlePart : kFramesPerIdlePicture;
  if (framesLeftAlone < kFramesToBeLeftAlone || framesSinceDrawn >= pace) return false;
  return drawnSignature.changedShare() < kShareOfIdleMotion;
}

void presentThrough(Rect area, const Action& swap, const Pane* pane) {
  gl::Pipeline& drawing = beginPicture();
  const Int2 pixels = glm::max(Int2(area.size()), 1), corner(area.min());
  // A picture that would show nothing new is not drawn: the window keeps what it shows, or gets the last one drawn.
  const bool touched =
      Input::touchCount() > 0 || Input::pointerDelta() != Vec2() || Input::wheel() != 0 || !Input::typed().empty();
  framesLeftAlone = touched ? 0 : framesLeftAlone + 1;
  ++framesSinceDrawn;
  ++shown.framesSinceBackdrop;
  // A scene drawn smaller while its frames ran late is drawn again at its new scale, even when nothing in it moves.
  const float scale = gl::sceneScale();
  const bool changed = (drawnSignature.differs(pixels) || scale != drawnScale) && !waitsForIdlePace(pixels);
  if (lastCorner && !changed) {
    gl::drawCalls = 0;
    // A frame that draws nothing is on time, so a still scene comes back to full quality.
    gl::measurePicture(drawing.showedMeshes());
    const bool backdropDue = shown.backdropBehind && shown.framesSinceBackdrop >= kFramesPerBackdrop;
    if (!shown.isLast || shown.lost || shown.corner != corner || backdropDue)
      show(drawing.finishScreen(), corner, swap, pane);
    lastCorner = corner;
    return;
  }
  // The window shows each picture as the next one is begun, so that the rasteriser's threads can finish it while the
  // next frame's logic runs and its meshes and shadows are prepared.
  // Left alone, a scene with meshes is kept under the overlay, so that what moves in the overlay alone, a mascot's
  // idle loop over a still scene, is drawn in its part over it.
  const bool leftAlone = framesLeftAlone >= kFramesToBeLeftAlone;
  const bool overlayAlone =
      leftAlone && drawnSignature.drawsOverlayAlone() && drawing.keptSceneAt(pixels) && scale == drawnScale;
  drawing.keepScene(leftAlone);
  const std::optional<PixelBox> part =
      drawnSignature.drawsPartAlone() || overlayAlone ? drawnSignature.changedPart() : std::optional<PixelBox>();
  if (part && overlayAlone)
    drawing.drawOverlayNextOnlyIn(*part);
  else if (part)
    drawing.drawNextOnlyIn(*part);
  drawnSignature.drawn();
  ++pictures;
  drawnScale = scale;
  framesSinceDrawn = 0;
  drawing.setSceneScale(scale);
  drawing.decodeAhead(pixels, drawnSignature.unsent());
  drawing.drawScreen(pixels, [&] {
    if (lastCorner && (!shown.isLast || shown.lost)) show(drawing.finishScreen(), *lastCorner, swap, pane);
  });
  if (part) shown.drawnSince.include(*part);
  shown.drawnWholeSince = shown.drawnWholeSince || !part;
  shown.isLast = false;
  lastCorner = corner;
  gl::measurePicture(drawing.showedMeshes());
}

}  // namespace

void draw() {
  drawOffscreen(gl::sceneScale());
  gl::measurePicture(pipeline->showedMeshes());
}

void finish() {
  if (pipeline) glFinish();
}

Bitmap capture() {
  drawOffscreen(1);
  Bitmap picture = pipeline->finishScreen().readBack();
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Bitmap capture(const Camera& camera, Int2 size) {
  gl::Pipeline& drawing = beginPicture();
  gl::Surface surface(glm::clamp(size, 1, kLargestTextureSide));
  drawing.drawAlone(camera, surface);
  return surface.readBack();
}

int drawCalls() { return gl::drawCalls; }

void releasingContext() { gl::keepDriverLoaded(); }

void reshow() { shown.lost = true; }

int picturesDrawn() { return pictures; }

bool drawsOnTheCpu() {
  static const bool onTheCpu = [] {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("swrast") != name.npos;
  }();
  return onTheCpu;
}

void present(Rect area, const Action& swap) { presentThrough(area, swap, nullptr); }

void present(Rect area, const Action& swap, const Pane& pane) { presentThrough(area, swap, &pane); }

}  // namespace calm::Graphics
