#pragma once

#include "shell/MyAudios.h"
#include "shell/MyTool.h"

namespace calm {

/// How much a gesture adds to the bar: `step`, but only `smallStep` once the bar is past `above`, so that the bar
/// tends to fill together with the end of a round.
struct ProgressStep {
  float step;
  float smallStep = step;
  float above = 100;
};

/// What a toy tells the decompression bar.
namespace Progress {

void report(ProgressStep step);
/// The ranking popup is up.
bool interrupted();

}  // namespace Progress

/// The root component of a toy that is played in rounds.
class MiniGame : public Component {
 public:
  TweenList allTweens{this};

 protected:
  /// A delayed action that ends with the game.
  Tween after(float seconds, Action action) { return MyTool::DelayToDo(std::move(action), seconds, &allTweens); }

  /// With the bar at 90 or more, fills it and restarts when the popup closes. Otherwise restarts by itself: at
  /// once, or after `delay` seconds.
  void endRound(Action restart, float delay = 0);
};

}  // namespace calm
