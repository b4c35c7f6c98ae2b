#pragma once

#include "shell/StagedGame.h"

namespace calm {

class Text;

/// The root of a stage template: it creates the campaign's current level and leads from one level to the next.
class PuppetSumControl : public Component, public ContinuableGame {
 public:
  /// The stage that started last.
  static inline Ref<PuppetSumControl> Instance;

  /// Hand-made level r is at r - 1.
  std::vector<Ref<Object>> allLevels;
  /// The parent of the running level.
  Ref<Object> gameSapce;
  Ref<Text> levelTex;
  Ref<Object> tipPanel;
  /// The stage's own, never the shell's overlay: hiding that one would end the game.
  Ref<Object> gameUI;
  Ref<Object> canvas;
  /// The first start of a stage never changes to another stage.
  bool isFirstLift = true;

  void StartGame();
  void NextLevel();
  /// Plays the same level again.
  void Btn_ChongLai();
  /// Ends the running level as won.
  void ToJieSuanJieMian();
  void SetTipPanelPos();
  void continueAfterSettlement() override { NextLevel(); }

 protected:
  void onLoaded() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void showTip(bool shown);
  void removeLevel();
};

}  // namespace calm
