#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "gameplay/Flick.h"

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

namespace calm {

class RedCardController;
class SquidGameController;

/// The card-flip round of the run: a swipe throws the blue card down at the red one. When the red card turns over,
/// the run moves on a game, the purse counts up and the reward panel opens; a miss brings the blue card back.
class CardTable : public Component {
 public:
  Ref<Object> blueCard, redCard, rewardPanel, hint;
  /// Where the red card lies before it is struck.
  Vec3 redAt{0, 0.05f, 0};
  Ref<SquidGameController> run;
  /// Where the blue card waits, in the table's space, and how far a swipe across the screen moves where it lands.
  Vec3 holdAt{0, 3.8f, -3.2f};
  /// The blue card is held tilted towards the player, face up.
  Vec3 holdTilt{-35, 0, 0};
  float aimPerPixel = 0.02f;
  int reward = 30;
  bool isHeld = true, isSettled = false;
  int throws = 0, flips = 0;

 private:
  void onStart() override;
  void onUpdate() override;
  void hold();
  void flipped();
  void missed();
  /// After the reward: both cards are laid out again for the next game of the run.
  void again();
  Vec2 pressAt_;
  /// Whether the finger now down came down while the card was in hand.
  bool aiming_ = false;
  Tween watchdog_;
  Flick<Vec2> flick_;
  TweenList allTweens{this};
};

}  // namespace calm
