#include "squid/oldRun/OldRunStand.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "squid/oldRun/LevelFour.h"
#include "squid/oldRun/RunningMan.h"

namespace calm {

CALM_COMPONENT(OldRunStand) {
  FIELDS(stage, winPanel, failPanel, hideOnResult, goldText, scene, reportedGold, won, isSetUp);
  HANDLERS(Replay);
}

void OldRunStand::onStart() {
  auto win = [this](int gold) { report(true, gold); };
  auto lose = [this](int gold) { report(false, gold); };
  if (const Ref<LevelFour> marbles = object()->getBelow<LevelFour>()) isSetUp = marbles->StartGame(stage, win, lose);
  else if (const Ref<RunningMan> runner = object()->getBelow<RunningMan>())
    isSetUp = runner->initGameData(stage, win, lose);
}

void OldRunStand::report(bool win, int gold) {
  won = win;
  reportedGold = gold;
  for (const Ref<Object>& covered : hideOnResult)
    if (covered) covered->setActive(false);
  if (goldText) goldText->text = "+" + std::to_string(gold);
  if (const Ref<Object> panel = win ? winPanel : failPanel) panel->setActive(true);
}

void OldRunStand::Replay() {
  if (!scene) return;
  const Ref<Object> parent = object()->parent();
  object()->destroy();
  instantiate(scene, {.parent = parent});
}

}  // namespace calm
