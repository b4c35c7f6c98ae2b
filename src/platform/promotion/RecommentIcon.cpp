#include "engine/ui/Text.h"
#include "platform/QxGameAnalytics.h"
#include "platform/QxTimer.h"
#include "platform/QxUtils.h"
#include "platform/ads/PlaceholderAds.h"

namespace calm {

/// An icon that promotes another game. It wobbles, rests, and wobbles again.
class RecommentIcon : public Component {
 public:
  std::string gameId, gameTitle;
  /// The part that wobbles and hides.
  Ref<Object> backGround;
  Ref<Text> txtTitle;
  /// Its z is the angle.
  Vec3 dir;
  /// Degrees a frame.
  float ra_speed = 2;
  /// 1 while the angle rises, 0 while it falls.
  int dirZ = 0;
  int maxRotate = 3;
  /// Swings so far in this wobble.
  int count = 0;
  bool isRotate = true;

  void OnBtnClickListener();

 protected:
  void onWake() override { txtTitle->text = gameTitle; }
  void onEnable() override { backGround->setActive(true); }
  void onUpdate() override;

 private:
  static constexpr int kSwings = 6;
  static constexpr float kRestSeconds = 5;

  void endSwing();
};

CALM_COMPONENT(RecommentIcon) {
  FIELDS(gameId, gameTitle, backGround, txtTitle, dir, ra_speed, dirZ, maxRotate, count, isRotate);
  HANDLERS(OnBtnClickListener);
}

void RecommentIcon::onUpdate() {
  if (!isRotate) {
    if (dir.z <= 0) dir.z = std::min(dir.z + ra_speed, 0.f);
  } else if (dirZ == 1) {
    dir.z += ra_speed;
    if (dir.z > maxRotate) dirZ = 0;
  } else {
    dir.z -= ra_speed;
    if (dir.z < -maxRotate) endSwing();
  }
  backGround->setLocalEuler({0, 0, dir.z});
}

void RecommentIcon::endSwing() {
  dirZ = 1;
  if (++count < kSwings) return;
  isRotate = false;
  QxTimer::SetTimeout(kRestSeconds, whileAlive([this] {
                        count = 0;
                        isRotate = true;
                      }));
}

void RecommentIcon::OnBtnClickListener() {
  const std::string button = pressedButtonName();
  if (button == "BtnClose") backGround->setActive(false);
  if (!isDownloadButton(button)) return;
  Log::info("点击了互推");
  if (gameId.empty()) return Log::error("未设置跳转小游戏的appID");
  QxGameAnalytics::EventWithName("点击了互推");
  QxUtils::goMiniGame(gameId);
}

}  // namespace calm
