#pragma once

#include "engine/render/gl/BatchPainter.h"
#include "engine/render/gl/EffectPass.h"
#include "engine/render/gl/MeshPass.h"

namespace calm::gl {

/// Turns the scene into a picture. It needs a current GL context for as long as it lives.
class Pipeline {
 public:
  Pipeline();

  /// Every active camera, then the overlay, into the screen's surface, which is left as it is: see finishScreen().
  /// `showLast` is called at the latest before anything of this picture goes into that surface, while it still
  /// holds the last one. Until then this picture's meshes are prepared and their shadows drawn, while the rasteriser's
  /// threads finish the last picture.
  Surface& drawScreen(Int2 pixels, const Action& showLast = {});
  /// The screen's surface with the last picture in its plain buffer.
  Surface& finishScreen();
  /// The next drawScreen() at the same size draws only inside `part`, over the last picture, which holds the rest.
  /// The picture must show no mesh, post effect or render target.
  void drawNextOnlyIn(PixelBox part) { nextPart_ = part; }
  /// Whether each picture keeps what its cameras showed, under the overlay, as the scene to draw the overlay over
  /// again while the scene stays as it is. Keeping it makes a picture wait for its meshes: only while little moves.
  void keepScene(bool keeps) { keepsScene_ = keeps; }
  /// Whether the last picture at this size kept its scene, over which the overlay alone can be drawn again.
  bool keptSceneAt(Int2 pixels) const { return scene_ && scene_->size() == pixels; }
  /// The next drawScreen() at the same size draws only the overlay, and only inside `part`, over the kept scene. The
  /// scene must be as it was, and have been kept.
  void drawOverlayNextOnlyIn(PixelBox part) { nextOverlayPart_ = part; }
  /// Decodes, side by side, the pictures of these textures that the next drawScreen() at this size sends first.
  void decodeAhead(Int2 pixels, std::span<const Texture* const> textures);
  /// Leaves the picture in the surface's plain buffer.
  void drawAlone(const Camera& camera, Surface& surface);
  /// The part of the screen's resolution at which the cameras on it draw, from the next picture on. Below 1 they draw
  /// without multisampling into a smaller surface, which is stretched over the screen's before the overlay.
  void setSceneScale(float scale) { sceneScale_ = scale; }
  /// Whether the cameras on the screen showed a mesh in the last picture.
  bool showedMeshes() const { return showedMeshes_; }

 private:
  /// Something that is drawn after the solid meshes.
  struct Turn {
    std::tuple<int, int, float> order;
    Renderer* painted;
    const MeshPass::Item* mesh;
  };

  void showLast();
  void drawCameras();
  void drawCamera(const Camera& camera, Surface& surface);
  std::vector<Turn> gather(const View& view);
  void beginSurface(const View& view, Surface& surface);
  /// The bound buffer: only inside the part being drawn when it is the screen's.
  void clearIn(const Surface& surface, std::optional<Color> color);
  void takeTurns(std::vector<Turn> turns);
  /// What has gone since the last picture.
  enum class Left { Nothing, Scene, Meshes };
  /// Frees what has not been used since the last trim. After a scene has gone also what the driver still holds of it,
  /// and once no mesh is left to draw all that was made for meshes.
  void trim(Left left);

  Textures textures_;
  BatchPainter painter_{textures_};
  MeshPass meshes_{textures_};
  EffectPass effects_{textures_};
  std::optional<Surface> screen_;
  /// Where the cameras on the screen draw while the scene is scaled down.
  std::optional<Surface> reduced_;
  float sceneScale_ = 1;
  bool showedMeshes_ = false;
  /// Of the screen's picture, drawn over the last one.
  std::optional<PixelBox> nextPart_, part_;
  /// The cameras' picture under the overlay, while it is kept.
  std::optional<Surface> scene_;
  bool keepsScene_ = false;
  std::optional<PixelBox> nextOverlayPart_;
  Action showLast_;
  int pictures_ = 0;
  std::size_t renderersBefore_ = 0;
  bool hadMeshes_ = false;
};

}  // namespace calm::gl
