#pragma once

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"

namespace calm {

class ScrollView;

/// The decompression bar's rules, and the simulated leaderboard whose popup is this component's object.
/// A toy reports play with `RankUI::Instance()->AddJieYaJinDuTiao(2)` and ignores input while `isStoppingMiniGame`.
class RankUI : public Component {
 public:
  static constexpr float kFull = 100;
  static constexpr int kLastPlace = 5007;
  /// Leaves room in an int for the rivals above the player and for further credits.
  static constexpr int kHighestScore = 1'000'000'000;

  /// Short for `ProjectStart::Instance->myGameManager->rankUI`.
  static Ref<RankUI> Instance();

  // The bar

  /// 0 to 100.
  float jieYaJinDuZhi = 0;
  /// False while the bar is filling or full.
  bool canAdd = true;
  /// The popup is up.
  bool isStoppingMiniGame = false;
  /// The face shown last.
  int lastStage = 1;

  /// Reports progress. While the bar is busy a report is dropped, unless it ends a round (100 with a callback).
  /// The latest accepted callback runs when the popup closes; it never runs once the game has been left.
  void AddJieYaJinDuTiao(float addVal, Action tanChunagCloseCB = {}, bool isAutoShowRankTanChuang = true);
  /// Celebrates and opens the popup now, whatever the bar's value.
  void FullTanChuang(Action tanChunagCloseCB = {});
  /// Empties the bar.
  void InitJieYaJinDuTiao();
  /// Forgets all that the game which is closing has reported.
  void endGame();
  void Btn_Close();
  /// False while the player's row is climbing.
  bool canClose() const;
  /// From the full bar until the popup closes.
  bool isCelebrating() const { return celebrating_; }
  void PlayYanHuaSound();

  // The leaderboard

  /// The player's score and place.
  int jieYaZhi = 0, jieYaPaiMing = kLastPlace;
  /// By place; entry 0 is not used.
  std::vector<int> scores;
  std::vector<std::string> names;

  /// The saved score, unless a test switch forces another.
  static int storedScore();
  void InitDate();
  void InitScores();
  /// Fills the rows for the current place.
  void ShowUI();
  /// Credits 100 points, moves the player up and stores both.
  void AddJieYaZhi();
  void DebugScores() const;

  std::vector<std::string> name_100;
  Ref<Object> content, winAni;
  /// Dimmed until the popup can be closed.
  Ref<Tintable> closeButton;
  std::vector<Ref<Object>> cnObjs, enObjs;
  Ref<ScrollView> scrollRect;
  Asset<Clip> jinDuTiaoFinish, jieYaTanChuangClip, jieYaPaiMingUpClip;
  Ref<AudioPlayer> yanHuaSource;
  /// Showing the object fills the rows at once.
  bool canEnable = true;
  TweenList allTweens{this};

 protected:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  struct Report {
    float addVal;
    Action closeCallback;
    bool opensPopup;
  };

  void keepRoundEnd(Report report);
  void onFillEnd(bool opensPopup);
  void celebrate();
  void openPopup();
  void showResult();
  void finishRound();
  void allowClosing(bool allowed);

  int placesPassed(int score) const;
  void WatchEndFun();
  void playClimbSounds(int passed);

  Action rankUI_tanChuangCloseCB;
  /// A round's end that arrived during a fill.
  std::optional<Report> waitingRoundEnd_;
  bool celebrating_ = false;
  /// By row number; entry 0 is not used.
  std::array<Ref<Object>, 16> items;
  Ref<Object> playerItem;
};

}  // namespace calm
