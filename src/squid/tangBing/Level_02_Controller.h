#pragma once

#include "engine/scene/Scene.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/panels/squicGame_fuHuoUI.h"
#include "squid/tables/LoadConfigData.h"

namespace calm {

class Camera;
class Level_02_RoleController;
class Particles;
class SugarCakeMainController;
class Text;
namespace TQ {
class CountDownController;
class SplineComputer;
class SplineFollower;
}  // namespace TQ

/// The sugar cake: choose a covered cake at the table, then carve its shape out with a needle that moves only while
/// a finger is held, never too long at a stretch, before the clock runs out.
class Level_02_Controller : public TQ::BaseGameComponent, public StagedGame, public Revivable {
 public:
  /// Shuffled on wake.
  std::vector<Asset<Template>> m_allSugarCakeTemplateList;
  /// Three voices for a piece breaking off.
  std::vector<Ref<AudioPlayer>> keFinishAudioSources;
  /// The bar that a hold fills, and the countdown's tick.
  Asset<Clip> breakClip;

  Ref<Object> m_ModelCamera;
  Vec3 cam_toBing_worldPos, cam_toBing_worldAngle;
  Ref<Object> m_WarningUIObj, m_Bt_StartGame, m_ChooseTipObj, m_TipOperationNode, m_NeedleObj, m_NeedlePoint;
  Ref<TQ::SplineFollower> m_NeedleCtrl;
  Ref<Text> m_UIRemainTime;
  Ref<Object> m_BloodDripping;
  Ref<TQ::CountDownController> m_CountDownController;
  Ref<Object> m_LightObj, m_TableModel, m_OtherModel;
  Ref<Level_02_RoleController> m_NpcController, m_MainRoleController;
  std::vector<Ref<Level_02_RoleController>> m_PlayerNpcControllerList;
  Ref<SugarCakeMainController> m_CurrentSugarCakeMainController;
  std::vector<Ref<Object>> m_allPlayerObjList, m_allSugarCakeObjList, m_allSugarCakePointObjList,
      m_allSugarCakeLibObjList;
  std::vector<Ref<TQ::SplineComputer>> m_SugarCakePathList;

  bool IsSelectSugarCake = false, IsEngraveCake = false, m_CurrentEngraveCakeState = false, m_IsFirstOpen = true;
  int m_CurrentSelectIndex = -1;
  float m_TotalTime = 40, m_SmallTotalTime = 0;
  bool m_IsStartGame = false;
  float m_WarningTime = 4, m_LoseTime = 1, m_TotalEngraveTime = 4, m_smallEngraveTime = 0;
  int t_CurrentDifficultyIndex = 0;
  double m_CurrentSugerProessValue = 0;
  bool IsStartTime = false, IsTest = false;
  /// From 1, forces one shape on every slot.
  int m_TestIndex = -1;
  bool canCheckUpdate = false;
  float daoJiShiTimer = 1;
  int daoJiShiCount = 0;
  Ref<AudioPlayer> keYingAudioSource;
  Asset<Clip> m_CurrentEngraveingAudio;

  void onInitData(int stage, ResultCallback win, ResultCallback lose);
  void startStage(int difficulty, ResultCallback onWin, ResultCallback onLose) override {
    onInitData(difficulty, std::move(onWin), std::move(onLose));
  }
  void onClickStartGameCB();
  void FuHuo() override;
  void onLevelResultCB(bool win);
  void onSetEngraveCakeState(bool state);
  /// The row of this stage; none while the table has no rows.
  const std::optional<Map_level2>& row() const { return m_CurrentMap_level2Data; }

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;

  void bindObjects();
  void seatPlayers();
  void laySugarCakes();
  void onInput();
  void onRayHitSelectCake(Ref<Object> cover);
  void onSetEngraveCakePath(int index);
  void onPlayFirstOpenCakeAnaimation();
  void onPlayEngraveingAudio();
  void onLetGoScreen();
  void onUpdateTime();
  void onUpdateHoldBar();
  void playResultAnimation(bool win);
  void onResultStep(bool win);
  Tween zoomTo(float fieldOfView, float seconds);
  Ref<Camera> camera() const;

  std::optional<Map_level2> m_CurrentMap_level2Data;
  /// The needle is on its way to the start of the path.
  bool opening_ = false;
};

}  // namespace calm
