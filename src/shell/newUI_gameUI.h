#pragma once

#include "engine/tween/Tween.h"

namespace calm {

class Image;

/// The overlay of every game: Home, the bar's widgets, the stage header and the offer of another game.
/// Hiding it ends the running game.
class newUI_gameUI : public Component {
 public:
  Ref<Object> mainUIObj, backMainUIBtn, btn_nextRandomNextGame;
  Ref<Image> nextGameImage;
  /// The menu icon that the next-game button offers.
  Ref<Object> curTargetGameBtn;
  /// Fires at the end of the teardown, for layers above the shell that keep something per game.
  Event<> gameEnded;

  /// The template of the staged game that runs.
  std::string squicGameName;
  Ref<Object> squicGame_gameUI_obj, squicGamePro_green, squicGamePro_target;

  Ref<Object> jieYaJinDu_ui, jieYaJinDu_full, headAni, zhuTouAni, starAni, biaoQings;
  Ref<Image> jieYaJinDuProgress;
  bool zhuTouAniIsPlaying = false;

  TweenList allTweens{this};
  TweenList jieYaAllTweens{this};

  void Btn_Home();
  void BtnRandomNextGame();
  void HideSquicGameUI();
  void SetSquicGameProgress();
  void SetRandomNextGameIcon();
  void ShowAd();
  void HideAd();

  // The bar's widgets, which RankUI drives
  void InitJieYaJinDuUI();
  void showFace(int face, bool changed);
  Tween fillBar(float amount, float seconds);
  void showFullBar();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void offerNextGame();
  void placeHead(float amount);
};

}  // namespace calm
