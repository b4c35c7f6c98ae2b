/*
 * Feeds a toy's gestures into the shared `RankUI` bar and reads that bar back to decide how a
 * finished round restarts.
 */
#include "gameplay/MiniGame.h"

#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr float kNearlyFull = 90;

}  // namespace

void Progress::report(ProgressStep amount) {
  RankUI& bar = *RankUI::Instance();
  // The step is chosen by the value before this addition, so a bar at exactly `above` still gets
  // the full `step`.
  bar.AddJieYaJinDuTiao(bar.jieYaJinDuZhi > amount.above ? amount.smallStep : amount.step);
}

bool Progress::interrupted() { return RankUI::Instance()->isStoppingMiniGame; }

void MiniGame::endRound(Action restart, float delay) {
  RankUI& bar = *RankUI::Instance();
  if (bar.jieYaJinDuZhi >= kNearlyFull) {
    bar.AddJieYaJinDuTiao(RankUI::kFull, whileAlive(restart));
  } else if (delay > 0) {
    after(delay, restart);
  } else {
    restart();
  }
}

}  // namespace calm
