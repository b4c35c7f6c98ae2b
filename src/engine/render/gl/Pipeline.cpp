#include "engine/render/gl/Pipeline.h"

#include <malloc.h>

#include "engine/host/Options.h"
#include "engine/render/Typeface.h"

namespace calm::gl {
namespace {

// Every thread allocates from the one heap. A heap of a thread's own keeps the top that the thread freed for good
// under the threshold set below, and no trim gives it back: a package unpacked aside would hold its pages long after
// the package is gone. Set before the first thread starts.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);

constexpr Color kEmptyScreen = Color::rgb(0xfdf1dc);
constexpr int kPicturesBetweenTrims = 180;
constexpr int kKeptHeapBytes = 64 << 20;

/// The software rasteriser keeps what its last few batches of work drew into and with, such as the samples, shadow
/// map and programs of a scene that has gone, until it takes those batches up again for new work. A run of empty
/// ones makes it let go.
void releaseLastBatches() {
  constexpr int kBatches = 16;
  Surface spare({1, 1});
  for (int batch = 0; batch < kBatches; ++batch) {
    spare.bindPlain();
    clear(Color{0, 0, 0, 0});
    glFlush();
  }
}

Ref<Sky> skyOf(const Camera& camera) {
  const Ref<Sky> sky = camera.get<Sky>();
  return sky && sky->enabled() ? sky : nullptr;
}

}  // namespace

Pipeline::Pipeline() {
  // The software rasteriser allocates and frees megabytes in every picture. If the allocator hands them back to the
  // system each time, the page faults make a triangle three times as dear.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Surface& Pipeline::drawScreen(Int2 pixels, const Action& showLast) {
  showLast_ = showLast;
  // Also right after a good part of the scene has gone, as when a game is left, so that its memory goes back at once.
  const std::vector<Renderer*> all = Renderer::all();
  const bool hasMeshes =
      std::ranges::any_of(all, [](Renderer* renderer) { return dynamic_cast<MeshRenderer*>(renderer); });
  // Nothing made for the meshes can be needed before a mesh renderer is enabled again.
  const bool meshesLeft = std::exchange(hadMeshes_, hasMeshes) && !hasMeshes;
  const bool sceneLeft = all.size() * 4 < renderersBefore_ * 3 || meshesLeft;
  const bool trims = ++pictures_ % kPicturesBetweenTrims == 0 || sceneLeft;
  renderersBefore_ = all.size();
  const bool replaces = !screen_ || screen_->size() != pixels;
  if (screen_ && (trims || replaces)) this->showLast();
  if (trims) trim(meshesLeft ? Left::Meshes : sceneLeft ? Left::Scene : Left::Nothing);
  if (replaces) screen_.emplace(pixels);
  part_ = replaces ? std::nullopt : std::exchange(nextPart_, {});
  nextPart_.reset();
  const std::optional<PixelBox> overlayPart =
      replaces || !keptSceneAt(pixels) ? std::nullopt : std::exchange(nextOverlayPart_, {});
  nextOverlayPart_.reset();
  textures_.setPictureScale(float(pixels.y) / Screen::height());
  if (overlayPart) {
    // The scene is as it was: only the overlay moved, over it.
    this->showLast();
    scene_->copyTo(*screen_, *overlayPart);
    part_ = overlayPart;
  } else {
    drawCameras();
    if (keepsScene_ && showedMeshes_) {
      // The scene is resolved before the overlay, so this picture waits for its meshes.
      this->showLast();
      if (!keptSceneAt(pixels)) scene_.emplace(pixels);
      screen_->copyTo(*scene_);
    } else {
      scene_.reset();
    }
  }

  // Over a picture with meshes, the overlay goes into the samples too: resolving them first would hold this thread
  // until the rasteriser had drawn them.
  this->showLast();
  const View overlay = View::overlay(pixels);
  screen_->bindCurrent();
  painter_.begin(overlay, false, part_.value_or(PixelBox{{}, pixels}));
  takeTurns(gather(overlay));
  textures_.forgetAhead();
  glFlush();
  return *screen_;
}

void Pipeline::decodeAhead(Int2 pixels, std::span<const Texture* const> textures) {
  textures_.setPictureScale(float(pixels.y) / Screen::height());
  textures_.decodeAhead(textures);
}

Surface& Pipeline::finishScreen() {
  screen_->bindPlain();
  return *screen_;
}

void Pipeline::showLast() {
  if (showLast_) std::exchange(showLast_, {})();
}

void Pipeline::drawCameras() {
  // Render targets come first, since the screen may show them. A camera that clears hides those before it.
  std::vector<Ref<Camera>> onScreen;
  for (const Ref<Camera>& camera : Camera::all()) {
    if (camera->target) {
      drawAlone(*camera, Surface::of(*camera->target));
      camera->target->state().drawnSinceRead = true;
      continue;
    }
    if (camera->clear == Camera::Clear::Color) onScreen.clear();
    onScreen.push_back(camera);
  }
  showedMeshes_ = false;
  if (onScreen.empty() || onScreen.front()->clear != Camera::Clear::Color) {
    showLast();
    reduced_.reset();
    screen_->bindPlain();
    clearIn(*screen_, kEmptyScreen);
  } else if (sceneScale_ < 1) {
    const Int2 size = glm::max(Int2(glm::round(Vec2(screen_->size()) * sceneScale_)), 1);
    if (!reduced_ || reduced_->size() != size) reduced_.emplace(size);
    for (const Ref<Camera>& camera : onScreen) drawCamera(*camera, *reduced_);
    if (showedMeshes_) {
      showLast();
      reduced_->stretchTo(*screen_);
      return;
    }
    // A flat scene would only lose its sharpness, and such a picture might be kept for a while: full size again.
  }
  reduced_.reset();
  for (const Ref<Camera>& camera : onScreen) drawCamera(*camera, *screen_);
}

void Pipeline::drawAlone(const Camera& camera, Surface& surface) {
  drawCamera(camera, surface);
  surface.bindPlain();
}

void Pipeline::drawCamera(const Camera& camera, Surface& surface) {
  const View view = View::through(camera, surface.size());
  std::vector<Turn> turns = gather(view);
  // Before this picture's first pixels, but after its meshes are prepared and its shadows sent.
  const bool onScreen = &surface == &*screen_ || (reduced_ && &surface == &*reduced_);
  if (onScreen) showLast();
  beginSurface(view, surface);

  const bool hasMeshes = meshes_.showsAnything();
  if (onScreen) showedMeshes_ |= hasMeshes;
  if (hasMeshes) meshes_.drawSolids();
  const bool inPart = part_ && &surface == &*screen_;
  painter_.begin(view, hasMeshes || camera.clear == Camera::Clear::Nothing,
                 inPart ? *part_ : PixelBox{{}, surface.size()});
  if (const Ref<Sky> sky = skyOf(camera); sky && camera.clear == Camera::Clear::Color) {
    painter_.fillRows(0, sky->horizonHeight, sky->bottom.withAlpha(1), sky->horizon.withAlpha(1));
    painter_.fillRows(sky->horizonHeight, 1, sky->horizon.withAlpha(1), sky->top.withAlpha(1));
  }
  takeTurns(std::move(turns));

  for (const Ref<PostEffect>& effect : camera.object()->getAll<PostEffect>()) {
    if (effect->enabled()) effects_.apply(*effect, surface);
  }
}

std::vector<Pipeline::Turn> Pipeline::gather(const View& view) {
  std::vector<Turn> turns;
  std::vector<const MeshRenderer*> meshRenderers;
  const Frustum frustum(view.worldToClip);
  for (Renderer* renderer : Renderer::all()) {
    dispatch(renderer, "culling", [&] {
      if (!renderer->showsIn(view.camera)) return;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) return meshRenderers.push_back(mesh);
      const Bounds bounds = view.camera ? renderer->bounds() : Bounds{};
      if (view.camera && !frustum.touches(bounds)) return;
      turns.push_back({{renderer->sortingLayer, renderer->sortingOrder, -view.depthOf(bounds.center())}, renderer});
    });
  }
  if (!view.camera) return turns;

  meshes_.prepare(view, meshRenderers);
  for (const MeshPass::Item* item : meshes_.seeThroughItems()) {
    turns.push_back({{item->renderer->sortingLayer, item->renderer->sortingOrder, -item->depth}, nullptr, item});
  }
  return turns;
}

void Pipeline::beginSurface(const View& view, Surface& surface) {
  const Camera::Clear clearing = view.camera->clear;
  const bool keepsColor = clearing != Camera::Clear::Color, keepsDepth = clearing == Camera::Clear::Nothing;
  if (!keepsColor) surface.discard();
  const bool reduced = reduced_ && &surface == &*reduced_;
  if (reduced || (!meshes_.showsAnything() && !(keepsDepth && surface.isMultisampled()))) {
    surface.bindPlain();
  } else if (surface.bindMultisampled() && keepsColor) {
    clear(Color{0, 0, 0, 0});
    painter_.begin(view, false);
    painter_.fillRows(0, 1, {}, {}, Binding{surface.texture(), textures_.sampler(Textures::Filter::Nearest)});
    painter_.flush();
    return;
  }
  if (!keepsColor && !skyOf(*view.camera)) return clearIn(surface, view.camera->background);
  if (!keepsDepth) clearIn(surface, {});
}

void Pipeline::clearIn(const Surface& surface, std::optional<Color> color) {
  const bool inPart = part_ && &surface == &*screen_;
  if (inPart) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part_->low.x, part_->low.y, part_->size().x, part_->size().y);
  }
  clear(color);
  if (inPart) glDisable(GL_SCISSOR_TEST);
}

void Pipeline::takeTurns(std::vector<Turn> turns) {
  std::ranges::stable_sort(turns, {}, &Turn::order);
  for (const Turn& turn : turns) {
    if (turn.mesh) {
      painter_.flush();
      meshes_.drawSeeThrough(*turn.mesh);
    } else {
      dispatch(turn.painted, "painting", [&] { turn.painted->paint(painter_); });
      painter_.nextTurn();
    }
  }
  painter_.flush();
}

void Pipeline::trim(Left left) {
  // Their programs hold what the driver compiled of them for each state they were drawn in, which is large. A scene
  // without meshes is another scene: the effects that it still uses are compiled again.
  if (left == Left::Meshes) {
    meshes_.forget();
    effects_.forgetPrograms();
  }
  meshes_.trim();
  effects_.trim();
  if (screen_) {
    screen_->trim();
    // Its samples are for meshes, however lately they were drawn: a second call frees them.
    if (left == Left::Meshes) screen_->trim();
  }
  if (left != Left::Nothing) {
    Typeface::closeAll();
    releaseLastBatches();
  }
  // What the caches and the last game freed lies in holes all over the heap, which the threshold above keeps from
  // the system for good. Hand them back: the next picture alone pays for the pages that it takes again.
  malloc_trim(0);
}

}  // namespace calm::gl
