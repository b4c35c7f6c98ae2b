/*
 * Draws and wipes on a board texture under the first finger, with scraping sounds and a short
 * vibration. On each frame onUpdate shifts the touch to the tool's tip, drops it over buttons or
 * outside the board, and casts a ray; the hit's UV goes to board_, which calls Paint back for each
 * stamp, and apply closes the frame. The button handlers only change gomma, the brush and the
 * cursors, and the next stamp picks these up through brush() and the tip's offset.
 */
#include "toys/fenBi/Pennello.h"

#include "engine/host/Options.h"
#include "engine/physics3d/Physics.h"
#include "gameplay/MiniGame.h"
#include "gameplay/touch/Fingers.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "toys/fenBi/TrascinaOggetto_FenBi.h"

namespace calm {
namespace {

// Divides in whole numbers: a distance of 1000 pixels asks for 333 stamps.
constexpr int kPixelsPerStamp = 3;
constexpr int kStrokeVibrationMs = 7;
constexpr float kBoardLowest = -3.1f, kBoardHighest = 4.1f;
// These must match the buttons' object names, or a touch on a tool would also draw on the board
// behind it.
constexpr std::array kToolButtons{"fenBiBiShua_1", "fenBiBiShua_2", "fenBiBiShua_3", "fenBiBiShua_4", "heiBanCa"};

}  // namespace

CALM_COMPONENT(Pennello) {
  FIELDS(cursorePennello, cursoreCancellino, pennelloCancellino, pennelloAppannato, pennelloGesso, vibrazione,
         vetroAppannato, gomma, gommaAppannato, resX, resY, resXpennello, resYpennello, resXpennelloCanc);
  FIELDS(resYpennelloCanc, resXpennelloCanc1, resYpennelloCanc1, precisione, raggio, numColore, colori, colore,
         coloreFoglio, tex, pixelUV, suonoTocco, suonoStriscia, suonoCancellino, strisce, cancellate, oldDelta);
  FIELDS(sogliaCambioDirezione, magnitudeStriscia, mosso, diagonaleSchermo, riferimentoVetro, sfondoVetro, caso,
         materialeFoglio, materialeSfondo, biTous, TrascinaOggetto_FenBi_1);
  HANDLERS(CambiaColore, Cancellino, CancellaCanvas, DisegnaSfondo);
}

void Pennello::onStart() {
  gesso = originalGesso = pennelloGesso->bitmap();
  // One index serves tex and, on fogged glass, sfondoVetro and riferimentoVetro too, so those
  // lists must be at least as long as tex, since at() throws past the end.
  caso = rng().below(int(tex.size()));
  cancellino = pennelloCancellino->bitmap();
  if (gommaAppannato) appanno = pennelloAppannato->bitmap();
  // Cut to whole pixels: 1080 by 1920 gives 2202, so the default magnitudeStriscia of 0.002 puts
  // the limit for a brisk movement at about 4.4 pixels.
  diagonaleSchermo = int(glm::length(Screen::size()));
  telecamera = Camera::main();

  board_.paintInto(tex.at(caso), resX, resY);
  const Asset<Texture>& board = board_.texture;
  materialeFoglio->texture = board;
  if (gommaAppannato) {
    materialeSfondo->texture = sfondoVetro.at(caso);
    DisegnaSfondo();
  } else {
    CancellaCanvas();
  }
  // The size of the texture really in use replaces the configured one, because Paint checks its
  // bounds against it.
  resX = board->width();
  resY = board->height();
  resXpennello = gesso.width;
  resYpennello = gesso.height;
  resXpennelloCanc = cancellino.width;
  resYpennelloCanc = cancellino.height;
  resXpennelloCanc1 = appanno.width;
  resYpennelloCanc1 = appanno.height;
}

void Pennello::onUpdate() {
  if (Progress::interrupted() || Input::touchCount() == 0) return;
  const Touch& touch = Input::touches().front();
  // Each finger's stroke starts afresh at its first point on the board, wherever the finger came down: one that
  // begins on a button or beside the board is joined to nothing.
  if (touch.phase == TouchPhase::Began) board_.lift();
  if (CheckIsClickUI(touch.position)) return;
  const Vec2 tip = handOffsetTouchPos(touch.position), moved = handOffsetTouchPos(touch.delta);
  if (CheckIsBeyondAra(tip)) return;
  const std::optional<RayHit> hit = Physics::raycast(telecamera->screenRay(tip));
  if (!hit) return;

  // The offset is in both, so this is the finger's distance from the screen's corner, in pixels.
  precisione = int(glm::distance(tip, moved)) / kPixelsPerStamp;
  // Cleared when the finger rests or lifts, so the next brisk movement counts as a new start and
  // scrapes again; in between, only followTurns adds scrapes.
  if (touch.phase == TouchPhase::Stationary || touch.lifted()) mosso = false;
  const bool brisk = glm::length(moved) > magnitudeStriscia * float(diagonaleSchermo);
  if (touch.phase == TouchPhase::Moved && !mosso && brisk) {
    scrape();
    if (!gomma && vibrazione) MyGameManager::Vibrate(kStrokeVibrationMs);
    mosso = true;
  }
  pixelUV = board_.strokeTo(hit->uv, precisione, [this](Int2 texel) { Paint(texel.x, texel.y); });
  if (mosso) followTurns(moved);
  board_.apply();
}

void Pennello::followTurns(Vec2 delta) {
  constexpr float kLeastSquared = 1e-10f, kLeastProduct = 1e-15f;
  const bool both = glm::dot(oldDelta, oldDelta) >= kLeastSquared && glm::dot(delta, delta) >= kLeastSquared;
  if (both && glm::length(delta) > magnitudeStriscia * float(diagonaleSchermo)) {
    const float lengths = glm::length(oldDelta) * glm::length(delta);
    const float angle = lengths < kLeastProduct ? 0 : angleBetween(Vec3(oldDelta, 0), Vec3(delta, 0));
    if (angle > sogliaCambioDirezione) scrape();
  }
  // Stored even when the movement was too small to test, so the next one is compared with the call
  // just before it.
  oldDelta = delta;
}

void Pennello::scrape() {
  const std::vector<Asset<Clip>>& takes = gomma ? cancellate : strisce;
  // The single clip is the fallback for a tool whose list of takes is empty.
  const Asset<Clip> clip = takes.empty() ? (gomma ? suonoCancellino : suonoStriscia) : takes_.next(takes);
  GestoreSuoni::Instance()->Play(clip,
                                 {.channel = SoundChannel::Stroke, .randomPitch = 0.25f, .waitForComplete = true});
}

void Pennello::Paint(int x, int y) {
  // On fogged glass a stamp is dropped whole when its corner lies on texel 0 or off the board;
  // otherwise board_ receives any corner and clips the stamp itself.
  if (gommaAppannato && (x <= 0 || y <= 0 || x >= resX || y >= resY)) return;
  board_.stamp(brush(), {x, y});
}

void Pennello::CancellaCanvas() {
  board_.fill(coloreFoglio);
  board_.apply();
}

void Pennello::DisegnaSfondo() {
  board_.fill(riferimentoVetro.at(caso)->bitmap());
  board_.apply();
}

bool Pennello::CheckIsClickUI(Vec2 touchPos) const {
  return MyTool::isTouchGameUIBtn(touchPos) ||
         std::ranges::any_of(kToolButtons, [&](const char* name) { return MyTool::isTouchTargetUI(touchPos, name); });
}

// The cursor shown decides the shift. On a 1080 by 1920 screen a finger at (640, 900) puts the
// chalk's tip at (478, 1092), and the eraser's at about (543, 933).
Vec2 Pennello::handOffsetTouchPos(Vec2 originTouchPos) const {
  const Vec2 screen = Screen::size();
  return cursorePennello && cursorePennello->activeSelf()
             ? Vec2(originTouchPos.x - 0.15f * screen.x, originTouchPos.y + 0.1f * screen.y)
             : Vec2(originTouchPos.x - 0.09f * screen.x, originTouchPos.y + 0.017f * screen.y);
}

// Compares in world units: the sides come from the mover's two markers, which its onStart sets in
// place, while the height limits are fixed.
bool Pennello::CheckIsBeyondAra(Vec2 touchPos) const {
  const Vec3 point = telecamera->screenToWorld({touchPos, 0});
  const TrascinaOggetto_FenBi& mover = *TrascinaOggetto_FenBi_1;
  return point.x < mover.leftSideObj->position().x || point.x > mover.rightSideObj->position().x ||
         point.y < kBoardLowest || point.y > kBoardHighest;
}

void Pennello::CambiaColore(int num) {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  gomma = false;
  numColore = num;
  colore = colori.at(num);
  cursoreCancellino->setActive(false);
  cursorePennello->setActive(true);
  // Tinted from the untouched original each time, so that one chalk's colour doesn't mix into the
  // next.
  gesso = num == 0 ? originalGesso : BrushSheet::tinted(originalGesso, colore);
  for (std::size_t i = 0; i < biTous.size(); ++i) biTous[i]->setActive(int(i) == num);
}

// Leaves gesso and the marks in biTous alone, so the last chalk stays marked; CambiaColore is the
// way back to drawing.
void Pennello::Cancellino() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  gomma = true;
  cursorePennello->setActive(false);
  cursoreCancellino->setActive(true);
}

}  // namespace calm
