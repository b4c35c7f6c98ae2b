#pragma once

#include "engine/scene/Component.h"

// Parts of the older loading and reward screens.
namespace calm {

class Button;

/// A button that goes back to the main scene.
class Loading_Main : public Component {
 public:
  Ref<Button> btn;

  void OnClickBtn();

 protected:
  void onWake() override;
  void onStart() override;
};

/// Shows the video lock of the mode that its object is named after: "Mode_3" is mode 3.
class LoadingHaap : public Component {
 public:
  Ref<Object> vedioIcon;

 protected:
  void onLoaded() override { mode(); }
  void onEnable() override;

 private:
  std::string mode() const;
};

class AppStart : public Component {
 public:
  /// Runs at the start, when it is set.
  Action OnDidAcceptTOSWorld;

 protected:
  void onStart() override;
};

/// One day in a list of daily rewards.
class DailyItem : public Component {
 public:
  Ref<Object> item, day, today, checkIcon, curtain, rewardBox, rewardList;

  /// `i` counts days from today, backwards for those that are past.
  void SetUI(int i);
  void GetReward();
};

class OnClickReturnBtn : public Component {
 public:
  void OnClickReturn();
};

class StartUp {};

}  // namespace calm
