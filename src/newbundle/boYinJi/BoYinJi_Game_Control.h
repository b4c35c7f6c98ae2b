#pragma once

#include "gameplay/MiniGame.h"
#include "newbundle/boYinJi/TestMicro.h"
#include "shell/MyTool_animation.h"

namespace calm {

enum class BoYinJi_Game_Sum_State { tingGe, luYin, start };
CALM_ENUM(BoYinJi_Game_Sum_State, tingGe, luYin, start);
enum class BoYinJi_Game_LuYin_State { idle, Luing, playingRecond };
CALM_ENUM(BoYinJi_Game_LuYin_State, idle, Luing, playingRecond);

/// Three dancers before a broadcasting set: listen to their songs, record a voice and hear it back, tap a dancer to
/// make it dance.
class BoYinJi_Game_Control : public MiniGame {
 public:
  std::vector<Tween> needCanelAniTweens;
  Ref<Object> boLangTx;
  std::vector<Ref<Object>> yinFus;
  std::vector<Ref<Object>> characterTxs;
  int curCharacterIndex = 1;
  std::vector<Ref<Object>> characters;
  Ref<Object> luYinTipAni;
  std::vector<Ref<Object>> bgs;
  Ref<Object> tingGeBtn, luYinBtn;
  Ref<TestMicro> testMicro;
  Ref<AudioPlayer> teGeSource;
  Ref<Object> scrollViewContent, tips;
  int curTingGeIndex = 0;
  std::vector<Asset<Clip>> songs;
  BoYinJi_Game_Sum_State boYinJi_Game_Sum_State = BoYinJi_Game_Sum_State::start;
  BoYinJi_Game_LuYin_State boYinJi_Game_LuYin_State = BoYinJi_Game_LuYin_State::idle;
  MyTool::SkinRecord skinDicts;
  std::vector<Ref<AudioPlayer>> allAudioSources;
  Tween playLuYiTween;
  float allStopLupingTimer = 0;
  std::vector<Ref<Object>> selectSkinImgs, vedioIcons;
  /// The speakers, which pump while a song plays.
  std::vector<Ref<Object>> speakers;
  /// How loud the voice is now, from 0 to 1, eased.
  float voiceLevel = 0;

  /// Voice recording is offered: on Android, or in a debug run that stands for it.
  static bool Envir_Is_LuYin_CanOpen();

  void Btn_TingGe();
  void Btn_LuYin();
  void Btn_Select_Skin(Ref<Object> button);
  void AddPaiHangBanVal();
  void ClearNeedCanelAniTweens();
  void PlayYinFu();
  void PlayingYinFu();
  /// False when the recorder could not start; the game then stays idle.
  bool StartLuYin();
  void End();
  void LuYinCheckState();
  void ShowTips();
  /// The pointer went down on the dancer.
  void CharacterPressed();

  Ref<Object> character() const { return characters.at(std::size_t(curCharacterIndex - 1)); }

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  void onDestroy() override;
  /// Swells the wave with the voice that the microphone hears.
  void followVoice();
  void select(Ref<Object> button, int n);
  void loop(Ref<Object> skeleton, const std::string& animation) {
    MyTool::UiSkeleton_Play_Initialze_NotDict(skeleton, animation, true);
  }
  void stopRecorderPlayer();
  void setRecordButton(bool on, bool playing);
  void pumpSpeakers(bool pumping);
};

}  // namespace calm
