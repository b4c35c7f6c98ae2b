#pragma once

#include "engine/tween/Tween.h"

namespace calm {

/// Covers start-up and every entry into a game. Its bar fills at a steady rate, except while a package downloads,
/// when it shows the share that has arrived.
class ProjectLoadingUI : public Component {
 public:
  /// Fill per physics step.
  float loadSpeed = 0.002f, originLoadSpeed = 0.002f, loadEnterSmallGameLoadSpeed = 0.008f;

  /// Shows the screen at the pace of a game's entry, with the game's icon where there is one.
  void showForGame(Ref<Image> icon);
  void hide();
  /// Takes the bar and the loading text away, for a start-up that cannot go on.
  void stopLoading();

 protected:
  void onEnable() override;
  void onStart() override;
  void onPhysicsStep() override;
  void onDisable() override;

 private:
  friend Declaration<ProjectLoadingUI>;

  void showLogo();
  void showEditionPanel();
  void showOppoPanel();
  void startBackground();
  void loopPiece(Ref<Object> piece);
  void driftToEnd(Ref<Object> piece);
  void showDots(int count);

  Ref<Image> progress, androidPanel_curGameIcon;
  float curProgress = 0;
  /// What rises from the box when no game's icon does.
  Ref<Object> mascot;
  Ref<Object> p1, p2, p3;
  Vec3 p1_start_worldPos, p2_start_worldPos, p3_start_worldPos;
  bool isFirstEnable = true;
  float oneStepTime = 50;
  std::vector<Ref<Object>> cnObjs, enObjs, dians_cn, dians_en;
  Ref<Object> logos, oppoMiniGamePanel, wxMiniGamePanel, androidPanel;
  TweenList allTweens{this};
  Tween nextDot_;
};

}  // namespace calm
