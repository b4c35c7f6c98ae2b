#pragma once

#include "gameplay/Takes.h"
#include "squid/boLiQiao/Game05Parts.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/panels/squicGame_fuHuoUI.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {

class Image;
class MeshRenderer;

/// A pane that can shatter: its whole mesh gives way to the shards below `fragments`, which fly apart and fall.
class Explodable : public Component {
 public:
  /// Hidden until the pane breaks; each child is a shard with a body.
  Ref<Object> fragments;
  /// How hard the shards leave the middle, and how long they fall before they are put away.
  float force = 14, lifetime = 3.5f;
  bool exploded = false;
  TweenList allTweens{this};

  /// Does nothing the second time. `done` gets the time taken and 0.
  void explode(std::function<void(float, int)> done = {});
};

/// Glass bridge: rows of two panes, one that holds and one that breaks, crossed against the clock.
class BridgeGame : public TQ::BaseGameComponent, public StagedGame, public Revivable {
 public:
  static inline Ref<BridgeGame> Instance;
  /// 1 to 6.
  static inline int curStageIndex = 1;
  static constexpr int kPanes = 16, kMostRows = 8;

  Ref<Object> light_gameing, light_win;
  std::vector<Ref<Object>> npcs;
  Ref<Object> endPoint, tipBg, timeObj;
  Ref<Image> dangerousObj;
  std::vector<Ref<Object>> glassArr;
  /// The beams, posts and rope of each row, shown for the rows that the stage uses.
  std::vector<Ref<Object>> rowFrames;
  Ref<Object> endPlane, endPos;
  Ref<Object> camera_GameingAndGameFail, camera_playerDie, camera_GameWin;
  Ref<Object> curPlayer;
  std::vector<Map_level5> m_level5List;
  bool isCanPlay = false;
  int glassLine = 4;
  float stageTime = 40, showResultAniTime = 0.3f;
  std::vector<int> resultList;
  bool isShowingResult = false;
  int curRow = 0, curFailIndex = 0;
  float jumpPower = 20;
  Asset<Clip> bridgeCrackingSound, boLiSuiKaiSound;
  /// A foot on glass that holds, in several takes.
  std::vector<Asset<Clip>> landingSounds;
  Ref<AudioPlayer> source;
  bool isStartJump = false;
  Ref<Game05GameUI> game05GameUI;
  std::vector<Ref<Object>> resKuais;
  int curWayIndex = 0;
  Ref<Game05Player> game05Player;
  Ref<TimeCount> timeCount;
  Ref<AudioPlayer> qiMaWuAudioSource, bgmAudioSource;
  Ref<Object> qiaoKuangs;
  std::vector<std::string> hasBreakBoLis;
  std::vector<Ref<Animator>> npcAnimators;
  TweenList shingDangerTweens{this}, lastJumpTweens{this};
  bool isFalling = false, isWin = false, isShineDanger = false;
  Ref<Object> finishAni;
  /// Advice while the hint runs, and until the first jump.
  Ref<Object> watchTip, tapTip;
  Tween finishAniTween;
  std::vector<Vec3> boLiCamPosList;
  Tween nextStep1, nextStep2;
  int curBaoZaIndex = 0;

  void initGameData(int difficulty, ResultCallback onWin, ResultCallback onLose);
  void startStage(int difficulty, ResultCallback onWin, ResultCallback onLose) override {
    initGameData(difficulty, std::move(onWin), std::move(onLose));
  }
  void FuHuo() override;
  void showResult();
  void showGameFail();
  void ShineDanger();
  void stopShineDanger();
  void setIsCanPlay(bool canPlay) { isCanPlay = canPlay; }
  bool IsExplodable(Ref<Object> pane) const;
  void ExplodeObject(Ref<Object> pane);
  void OnExplosion(float, int) {}
  /// Every row has been landed on: only the end platform takes a tap.
  bool allRowsPassed() const { return curRow >= glassLine; }
  /// Whether this death's loss has been decided.
  bool deathDecided() const { return deathDecided_; }
  const std::optional<Map_level5>& row() const { return row_; }

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;

  void layOut();
  void beginPlay();
  void checkResult(const std::string& name);
  void holdingTap(int pane);
  void holdingLanding();
  void breakingTap(int pane);
  void breakingLanding();
  void fall();
  void finalJump();
  void winShow();
  void showGameWin();
  void showNextStep(bool show);
  void shrinkNpcs();
  std::array<Tween, 2> moveCamera(Vec3 to, float seconds);
  Tween paneColor(int pane, Color to, float seconds);
  void setPaneColor(int pane, Color color);
  Ref<Object> pane(int number) const;
  Vec3 camPlace(int pane) const;
  void shatterRow(int row);

  std::optional<Map_level5> row_;
  bool deathDecided_ = false;
  Takes landingTakes_;
  /// The body's turn on the bridge, which a revive gives back after a fall has tumbled it.
  Quat standingRotation_;
};

}  // namespace calm
