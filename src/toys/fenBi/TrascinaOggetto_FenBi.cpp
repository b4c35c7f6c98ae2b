/*
 * Keeps the tool's cursor at the tip position that Pennello works out for the first finger, and
 * reports progress while that finger moves. onStart places the side markers and measures the span
 * between them, which onUpdate then uses to map screen to world.
 */
#include "toys/fenBi/TrascinaOggetto_FenBi.h"

#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "gameplay/MiniGame.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "toys/fenBi/Pennello.h"

namespace calm {
namespace {

constexpr ProgressStep kMovingProgress{.step = 0.1f};
constexpr float kLeftAt16By9 = -2.8f, kLeftAt20By9 = -2.25f;
/// The world's height that the camera shows, and its lowest point.
constexpr float kWorldHeight = 10, kWorldBottom = -5;

}  // namespace

CALM_COMPONENT(TrascinaOggetto_FenBi) {
  FIELDS(oggetto, z, teleCamera, vibrazione, audioclip, leftSideObj, rightSideObj, minX, xDis, pennello);
}

void TrascinaOggetto_FenBi::onStart() {
  // Without both markers minX and xDis keep their 0, and the cursor stays at x = 0.
  if (!leftSideObj || !rightSideObj) return;
  MyTool::Init_2dWorld_LeftRightSides(leftSideObj, rightSideObj, kLeftAt16By9, kLeftAt20By9, -kLeftAt16By9,
                                      -kLeftAt20By9);
  minX = leftSideObj->position().x;
  xDis = rightSideObj->position().x - minX;
}

void TrascinaOggetto_FenBi::onUpdate() {
  if (Progress::interrupted() || Input::touchCount() == 0) return;
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Moved) {
    // Comes before the button check, so moving over a button feeds the bar although the cursor
    // stays put.
    Progress::report(kMovingProgress);
    if (vibrazione > 0) MyGameManager::Vibrate(std::int64_t(vibrazione));
    if (audioclip) {
      GestoreSuoni::Instance()->Play(audioclip,
                                     {.channel = SoundChannel::Stroke, .randomPitch = 0.2f, .waitForComplete = true});
    }
  }
  if (pennello->CheckIsClickUI(touch.position)) return;
  const Vec2 tip = pennello->handOffsetTouchPos(touch.position), screen = Screen::size();
  // With sides at -2.8 and 2.8, a tip a quarter of the way across and up lands at (-1.4, -2.5).
  object()->setPosition({minX + tip.x / screen.x * xDis, tip.y / screen.y * kWorldHeight + kWorldBottom, 0});
}

}  // namespace calm
