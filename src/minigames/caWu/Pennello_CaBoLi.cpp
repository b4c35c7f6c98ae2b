/*
 * Draws into a sheet under the first finger and turns the finger's movement into strokes that
 * sound and count. Each frame a ray finds the spot on the pane, the board lays stamps up to it
 * through Paint, and copyBlock tells the listeners of painted which texels were written.
 * Alongside, followStroke decides when a stroke begins or turns, and reportStroke plays its clip
 * and adds its progress. The sheet has to be set up in onStart before a stamp can land.
 */
#include "minigames/caWu/Pennello_CaBoLi.h"

#include "engine/host/Options.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/touch/Fingers.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kStrokeProgress{.step = 0.4f, .smallStep = 0.001f, .above = 99};
constexpr int kPixelsPerStamp = 3;
constexpr int kStrokeVibrationMs = 7;

}  // namespace

CALM_COMPONENT(Pennello_CaBoLi) {
  FIELDS(pennelloCancellino, pennelloAppannato, pennelloGesso, gomma, gommaAppannato, resX, resY, precisione, numColore,
         colori, colore, coloreFoglio, huTutexs, pixelUV, suonoTocco, suonoStriscia, suonoCancellino, strofinio);
  FIELDS(sogliaCambioDirezione, magnitudeStriscia, mosso, riferimentoVetro, sfondoVetro, curPaintIndex, materialeFoglio,
         materialeSfondo, enterGame_CaWu_2, enterGame_CaWu_22, tu_Qing_1, tu_Qing_2);
  HANDLERS(CambiaColore, Cancellino, CancellaCanvas, DisegnaSfondo);
}

void Pennello_CaBoLi::onStart() {
  gesso = originalGesso = pennelloGesso->bitmap();
  cancellino = pennelloCancellino->bitmap();
  if (gommaAppannato) appanno = pennelloAppannato->bitmap();
  // Rounds count from 1 and pictures from 0, so round 2 shows tu_Qing_2 and takes the second entry
  // of each picture list.
  curPaintIndex = enterGame_CaWu_2->index - 1;
  tu_Qing_1->setActive(curPaintIndex == 0);
  tu_Qing_2->setActive(curPaintIndex == 1);
  diagonaleSchermo = int(glm::length(Screen::size()));
  telecamera = Camera::main();

  board_.paintInto(huTutexs.at(curPaintIndex), resX, resY);
  // The sheet in use may differ in size from the one asked for, and Paint checks its edges against
  // these two.
  resX = board_.texture->width();
  resY = board_.texture->height();
  materialeFoglio->texture = board_.texture;
  if (gommaAppannato) {
    materialeSfondo->texture = sfondoVetro.at(curPaintIndex);
    DisegnaSfondo();
  } else {
    CancellaCanvas();
  }
}

void Pennello_CaBoLi::onUpdate() {
  if (Progress::interrupted() || enterGame_CaWu_22->isEnd || Input::touchCount() == 0) return;
  const Touch& touch = Input::touches().front();
  const bool began = touch.phase == TouchPhase::Began;
  // A stroke that begins beside the pane, or before the round, has no earlier spot to be joined to.
  if (began) board_.lift();
  const std::optional<RayHit> hit = Physics::raycast(telecamera->screenRay(touch.position));
  if (!hit) return;

  if (began && !gomma) GestoreSuoni::Instance()->Play(suonoTocco, {.randomPitch = 0.1f});
  followStroke(touch);
  precisione = int(glm::distance(touch.position, touch.delta)) / kPixelsPerStamp;
  pixelUV = board_.strokeTo(hit->uv, precisione, [this](Int2 texel) { Paint(texel.x, texel.y); });
  // Stamps change only the bitmap, so one upload here serves all of this frame's.
  board_.apply();
}

void Pennello_CaBoLi::followStroke(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary || touch.lifted()) mosso = false;
  // With a share of 0.01 on a 1080 by 1920 screen the diagonal is 2202, so a finger must cover
  // more than 22 pixels in the frame.
  const bool brisk = glm::length(touch.delta) > magnitudeStriscia * float(diagonaleSchermo);
  // The exchange comes last, so mosso is set only by a brisk move, and a stroke is reported once
  // however long it goes on.
  if (touch.phase == TouchPhase::Moved && brisk && !std::exchange(mosso, true)) {
    reportStroke();
    if (!gomma) MyGameManager::Vibrate(kStrokeVibrationMs);
  }
  if (!mosso) return;
  if (strofinio && touch.phase == TouchPhase::Moved && !gomma) strofinio->follow(glm::length(touch.delta));
  const Vec3 before(std::exchange(oldDelta, touch.delta), 0), now(touch.delta, 0);
  // A sharp turn counts as another stroke without the finger lifting; a slow one does not.
  if (brisk && Fingers::isMovement(before) && angleBetween(before, now) > sogliaCambioDirezione) reportStroke();
}

void Pennello_CaBoLi::reportStroke() {
  GestoreSuoni::Instance()->Play(gomma ? suonoCancellino : suonoStriscia,
                                 {.channel = SoundChannel::Stroke, .randomPitch = 0.25f, .waitForComplete = true});
  if (!gomma) Progress::report(kStrokeProgress);
}

void Pennello_CaBoLi::Paint(int x, int y) {
  // Fog refuses a stamp whose corner is in the first column or row or outside the sheet. Chalk and
  // eraser may start at a negative corner and are clipped by the board.
  if (gommaAppannato && (x < 1 || y < 1 || x >= resX || y >= resY)) return;
  copyBlock(gomma ? cancellino : gommaAppannato ? appanno : gesso, {x, y});
}

void Pennello_CaBoLi::write(const Bitmap& picture) {
  copyBlock(picture, {});
  board_.apply();
}

void Pennello_CaBoLi::copyBlock(const Bitmap& block, Int2 corner) {
  if (const std::optional<Rect> written = board_.stamp(block, corner)) painted(*written);
}

void Pennello_CaBoLi::CambiaColore(int num) {
  colore = colori.at(num);
  numColore = num;
  gomma = false;
  // Tinting starts from the untouched chalk each time, so one colour never mixes with the one
  // before.
  gesso = num == 0 ? originalGesso : BrushSheet::tinted(originalGesso, colore);
}

}  // namespace calm
