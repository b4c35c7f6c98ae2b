#pragma once

#include "engine/tween/Tween.h"

namespace calm {

class Image;

/// A staged game that can put its player back into play.
class Revivable {
 public:
  virtual void FuHuo() = 0;

 protected:
  ~Revivable() = default;
};

/// Freezes the game after a loss and offers, for five seconds, to revive it for a video.
class squicGame_fuHuoUI : public Component {
 public:
  static constexpr int kOfferSeconds = 5;

  /// The shell's panel; empty where there is no shell.
  static Ref<squicGame_fuHuoUI> instance();

  TweenList allTweens{this};
  std::vector<Ref<Object>> cnObjs, enObjs;
  Ref<Image> jinDuQuanImg;
  /// Holds the digits, named "1" to "5".
  Ref<Object> nums;
  int remainTime = kOfferSeconds;
  float remainTimeFloat = kOfferSeconds;
  /// Each game writes itself, `get<Revivable>()`, into its own when it wakes.
  Ref<Revivable> woodenManController, level_02_Controller, bridgeGame, kuPao_SumControl_1;

  void Btn_VedioFuHuo();
  void Btn_no();

 private:
  void onWake() override;
  void onEnable() override { ReEnable(); }
  void onDisable() override;

  void ReEnable();
  void initTween();
  void countDown();
  void SetRemainTime();
  void onVideoAnswered(int request, bool watched);
  Ref<Revivable> runningGame() const;

  float sinceTick_ = 0;
  bool videoPending_ = false;
  /// Tells the answer to this showing's video from a late one to an earlier showing's.
  int videoRequest_ = 0;
};

}  // namespace calm
