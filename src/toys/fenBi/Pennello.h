#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "gameplay/Takes.h"
#include "gameplay/paint/BrushSheet.h"

namespace calm {

class TrascinaOggetto_FenBi;

/// Chalk and a board eraser on a blackboard. The first finger's ray hits the board, and the brush is stamped into its
/// texture by the hit's UV, at the tool's tip up and to the left of the finger, all along the way since the last
/// frame. A stroke scrapes, and scrapes again at every sharp turn.
class Pennello : public Component {
 public:
  /// Whichever is shown decides where the tip is.
  Ref<Object> cursorePennello, cursoreCancellino;
  Asset<Texture> pennelloCancellino, pennelloAppannato, pennelloGesso;
  bool vibrazione = true, vetroAppannato = false;
  /// The eraser is the tool; the board is fogged glass.
  bool gomma = false, gommaAppannato = false;
  int resX = 0, resY = 0;
  int resXpennello = 0, resYpennello = 0, resXpennelloCanc = 0, resYpennelloCanc = 0, resXpennelloCanc1 = 0,
      resYpennelloCanc1 = 0;
  /// Stamps between the last frame's point and this one's.
  int precisione = 0;
  int raggio = 0;
  int numColore = 0;
  /// The chalks; the first keeps the brush's own colours.
  std::vector<Color> colori;
  Color colore, coloreFoglio;
  /// The boards, of which each visit draws one.
  std::vector<Asset<Texture>> tex;
  /// Where the last stamp went, in texels.
  Vec2 pixelUV;
  Asset<Clip> suonoTocco, suonoStriscia, suonoCancellino;
  /// More takes of the two scrapes: each stroke plays one, never the same twice running.
  std::vector<Asset<Clip>> strisce, cancellate;
  Vec2 oldDelta;
  float sogliaCambioDirezione = 30, magnitudeStriscia = 0.002f;
  bool mosso = false;
  int diagonaleSchermo = 0;
  std::vector<Asset<Texture>> riferimentoVetro, sfondoVetro;
  int caso = 0;
  Asset<Material> materialeFoglio, materialeSfondo;
  /// By colour: the mark beside the chosen chalk.
  std::vector<Ref<Object>> biTous;
  Ref<TrascinaOggetto_FenBi> TrascinaOggetto_FenBi_1;

  /// Stamps the tool's brush with its lower-left corner at a texel; what lies beyond the board is left out.
  void Paint(int x, int y);
  void CancellaCanvas();
  void DisegnaSfondo();
  /// On the overlay's buttons or on one of the tool buttons.
  bool CheckIsClickUI(Vec2 touchPos) const;
  /// Where the tool's tip is for a finger at a point; a movement is moved the same way.
  Vec2 handOffsetTouchPos(Vec2 originTouchPos) const;
  /// Beyond the board's sides, or above or below where it is drawn on.
  bool CheckIsBeyondAra(Vec2 touchPos) const;
  void CambiaColore(int num);
  void Cancellino();

  const Bitmap& brush() const { return gomma ? cancellino : gommaAppannato ? appanno : gesso; }

 private:
  void onStart() override;
  void onUpdate() override;

  void scrape();
  void followTurns(Vec2 delta);

  Bitmap cancellino, gesso, appanno, originalGesso;
  Ref<Camera> telecamera;
  /// The board, which also keeps the stroke's last hit.
  BrushSheet board_;
  Takes takes_;
};

}  // namespace calm
