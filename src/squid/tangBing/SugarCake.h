#pragma once

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"

namespace calm {

class Animator;
class Image;

/// One of the characters at the table: the seven players and the guard.
class Level_02_RoleController : public Component {
 public:
  bool IsNPC = false;
  Ref<Animator> m_animator;
  /// The guard's bat, shown when it strikes.
  Ref<Object> m_BatObj;
  /// Where the mark of the carved shape appears; none for the players.
  Ref<Object> m_TargPointeObj;
  Asset<Clip> beHitAudioClip;
  TweenList allTweens{this};
  Ref<AudioPlayer> qiMaWuAudioSource;

  void PlayEnemyStandIdle();
  void onPlayStandIdle();
  void onPlayAttactAniamtion(Action done);
  void onPlayJumpAnimaiton(Action done);
  void onPlayTargePoint(const std::string& cakeName);
  static Task DetimeFunc(Action action, float seconds);

 private:
  void onDisable() override;
  void crossFade(const std::string& state);
};

class SugerCakeSmallController;

/// A cake whose pieces break off one by one as the needle passes the marks along its path.
class SugarCakeMainController : public Component {
 public:
  /// From 0 to 1, rising.
  std::vector<float> m_PerList;
  /// In mark order.
  std::vector<Ref<Object>> m_FragmentObjList;
  std::vector<Ref<SugerCakeSmallController>> m_FragmentCtrlList;
  std::map<int, Ref<SugerCakeSmallController>> m_ctrlDic;
  std::map<int, int> m_IsUsingDic;
  int m_logBeforIndex = -1;

  /// At most one piece a call, the first reached mark not yet used. True when one broke now.
  bool onFragmentFunc(double progress, bool success, Action done);

 private:
  void onStart() override;
};

/// One piece of a cake, or the crack piece that moves in its place when a break fails.
class SugerCakeSmallController : public Component {
 public:
  /// Its x and z are where the piece goes.
  Vec3 m_SeparatePosition;
  bool m_IsHaveBaby = false;
  Ref<Object> m_BabyFragmentObj;
  int ID = -1;
  bool IsReadyFragmentation = false;
  TweenList allTweens{this};

  void onPlayFragmentationAniamtion(bool success, Action done);
  void onInitSugerCakeData(int id) { ID = id; }
  bool m_IsReadyFragmentation() const { return IsReadyFragmentation; }
  void m_IsReadyFragmentation(bool ready) { IsReadyFragmentation = ready; }
};

namespace TQ {

/// The bar that fills while a finger is held down.
class CountDownController : public Component {
 public:
  Ref<Image> m_UIProess;

  void onSetPlayerProessValue(float fraction);

 private:
  void onWake() override;
};

}  // namespace TQ
}  // namespace calm
