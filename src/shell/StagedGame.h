#pragma once

#include "engine/scene/Component.h"

// What the shell needs of the staged games, which live in a layer above it.
namespace calm {

/// Takes a reward in gold.
using ResultCallback = std::function<void(int)>;

/// Implemented by a component on the root of a staged game's template; called right after it has woken.
class StagedGame {
 public:
  /// `difficulty` is the stage less one, 0 to 5.
  virtual void startStage(int difficulty, ResultCallback onWin, ResultCallback onLose) = 0;

 protected:
  ~StagedGame() = default;
};

/// Implemented by a component of a game that goes on behind the result screen.
class ContinuableGame {
 public:
  /// The player has asked for the next level, or for another try.
  virtual void continueAfterSettlement() = 0;

 protected:
  ~ContinuableGame() = default;
};

enum class LevelGame_Type { youYu, muOu, duMuQiao };

/// The base of the result screen: set the three fields, then show its object.
class SettlementPanel : public Component {
 public:
  LevelGame_Type levelGame_Type = LevelGame_Type::youYu;
  int level = 1;
  bool isWin = false;

  void show(LevelGame_Type kind, int shownLevel, bool won) {
    levelGame_Type = kind;
    level = shownLevel;
    isWin = won;
    object()->setActive(true);
  }
};

/// One of the five staged games, as the shell knows it.
struct StagedGameInfo {
  static constexpr int kStages = 6;

  const char *templateName, *name, *displayName;

  /// By template name or by short name; null for any other game.
  static const StagedGameInfo* find(std::string_view templateOrName);

  int storedDifficulty() const;
  void storeDifficulty(int difficulty) const;
  /// The stored difficulty, unless a test switch forces another.
  int difficulty() const;
};

}  // namespace calm
