#pragma once

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/paint/BrushSheet.h"
#include "minigames/caWu/enterGame_caWu_2.h"

namespace calm {

/// Stamps a brush into a sheet along the first finger's path, by the UV of the collider under it. As fogged glass the
/// sheet begins as a picture of fog and the brush is clear; otherwise it is a blank board, with chalk and an eraser.
class Pennello_CaBoLi : public Component {
 public:
  /// The eraser, the fog wiper and the chalk.
  Asset<Texture> pennelloCancellino, pennelloAppannato, pennelloGesso;
  /// The eraser is selected; the sheet is fogged glass.
  bool gomma = false, gommaAppannato = false;
  /// The size of a sheet that has to be created, and then of the one in use.
  int resX = 0, resY = 0;
  /// The stamps between the last frame's spot and this one's.
  int precisione = 0;
  int numColore = 0;
  std::vector<Color> colori;
  Color colore, coloreFoglio;
  /// By picture: the sheet, the fog that fills it, and the clear picture behind it.
  std::vector<Asset<Texture>> huTutexs, riferimentoVetro, sfondoVetro;
  /// Where the last stamp went, in texels.
  Vec2 pixelUV;
  Asset<Clip> suonoTocco, suonoStriscia, suonoCancellino;
  /// The rub of a finger that keeps moving, as loud as it is quick, under the squeaks of its strokes.
  Ref<SpeedSound> strofinio;
  /// The degrees by which a finger must turn, and the share of the screen's diagonal that it must cover in a frame,
  /// to make a new stroke.
  float sogliaCambioDirezione = 0, magnitudeStriscia = 0;
  /// A stroke is under way.
  bool mosso = false;
  int curPaintIndex = 0;
  Asset<Material> materialeFoglio, materialeSfondo;
  Ref<enterGame_caWu_2> enterGame_CaWu_2, enterGame_CaWu_22;
  Ref<Object> tu_Qing_1, tu_Qing_2;
  /// With the texels that have been written.
  Event<Rect> painted;

  /// Stamps with the lower-left corner at a texel, without uploading.
  void Paint(int x, int y);
  void CambiaColore(int num);
  void Cancellino() { gomma = true; }
  void CancellaCanvas() {
    board_.fill(coloreFoglio);
    board_.apply();
  }
  void DisegnaSfondo() { write(riferimentoVetro.at(curPaintIndex)->bitmap()); }

 private:
  void onStart() override;
  void onUpdate() override;

  void write(const Bitmap& picture);
  void copyBlock(const Bitmap& block, Int2 corner);
  void followStroke(const Touch& touch);
  void reportStroke();

  Bitmap cancellino, gesso, appanno, originalGesso;
  Ref<Camera> telecamera;
  /// The sheet in use, which also keeps the stroke's last hit.
  BrushSheet board_;
  Vec2 oldDelta;
  int diagonaleSchermo = 0;
};

}  // namespace calm
