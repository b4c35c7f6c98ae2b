#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace calm {

class Template;
class Text;

/// Sets up one of the older run's games where a scene carries it, as its run would have: at a stage, with its win
/// and failure panels for the result. Its replay makes the scene afresh.
class OldRunStand : public Component {
 public:
  int stage = 1;
  Ref<Object> winPanel, failPanel;
  /// What the panels cover, such as the game's own screen.
  std::vector<Ref<Object>> hideOnResult;
  /// Where the win panel shows the gold won.
  Ref<Text> goldText;
  /// What the scene is made from, for a replay.
  Asset<Template> scene;
  /// The result as reported: -1 until then, else the gold (0 for a loss).
  int reportedGold = -1;
  bool won = false;
  /// Whether the game took its set-up.
  bool isSetUp = false;

  void Replay();

 private:
  void onStart() override;
  void report(bool win, int gold);
};

}  // namespace calm
