#pragma once

#include "engine/physics3d/Physics.h"
#include "engine/tween/Tween.h"

namespace calm {

class Animator;
class AudioPlayer;
class BridgeGame;
class Clip;
class Text;

/// Shows one of the three panels of the glass bridge: the start, the tip and the play panel.
class Game05UIManage : public Component {
 public:
  static inline Ref<Game05UIManage> Instance;
  Ref<Object> StartUI, GameUI, GameTip;

  void ShowStartUI(bool show);
  void ShowGameTip(bool show);
  void ShowGameUI(bool show);

 private:
  void onWake() override;
};

/// The start panel: its touch-to-start text pulses, and it hands over to the rules at once.
class Game05StartUI : public Component {
 public:
  static inline Ref<Game05StartUI> Instance;
  /// Plays its state "textAni".
  Ref<Object> touchText;

  void Btn_StartGame();

 private:
  void onWake() override;
};

/// The rules, and after the first tap a short reminder that fades before the hint.
class Game05GameTip : public Component {
 public:
  static inline Ref<Game05GameTip> Instance;
  Ref<Object> gameTip, rememberTip;
  /// Taps count only while it is 0.
  int curUI = 0;
  TweenList allTweens{this};

  void showGameTip(bool show);
  void showRememberTip(bool show);
  void hideEnd();

 private:
  void onWake() override;
  void onUpdate() override;
};

/// The play panel, with the clock.
class Game05GameUI : public Component {
 public:
  static inline Ref<Game05GameUI> Instance;
  Ref<Object> time;

  void showTime(bool show);
  void setTime(float seconds);
  void startCountTime();
  void stopCountTime();

 private:
  void onWake() override;
};

/// Counts the bridge's time down, beeps in the last seconds and ends the game when it runs out.
class TimeCount : public Component {
 public:
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  /// 1 while it counts.
  int a = 0;
  float timeSpend = 0;
  float daoJiShiTimer = 1;
  int daoJiShiTimeCount = 0;
  TweenList allTweens{this};
  /// May be empty: the clock then never flashes the danger.
  Ref<BridgeGame> bridgeGame;

  void setTime(float seconds);
  void startCount() { a = 1; }
  void stopCount() { a = 0; }
  void timeOut();

 private:
  void onUpdate() override;
  void onDisable() override { allTweens.killAll(); }
  void split();
  void show();
  /// Its own text, or that of its child "Digits".
  Ref<Text> digits() const;
};

/// The player's body: its animation states, the fall's triggers and its landing far below.
class Game05Player : public Component, public ContactHandler, public TriggerHandler {
 public:
  static inline Ref<Game05Player> Instance;
  /// States "Idle", "Jump", "Jump_1", "Jumping", "Falling" and "Gangnam Style".
  Ref<Animator> animator;
  /// Its box collider is a trigger on the bridge and solid while it falls.
  Ref<Object> stickMan;
  Ref<Object> blood;
  Asset<Clip> playerScreemSound, fallPaDiShang;
  Ref<AudioPlayer> source;
  Ref<BoxCollider> boxCollider;
  Ref<Body> rigidbody;
  bool isShock = false;
  float shockTime = 0;

  void playJumpAni(int kind);
  void playIdle();
  void playDance();
  void playFalling();
  void startShoke();
  void stopShoke() { isShock = false; }
  void JumpEnd() {}

 private:
  void onWake() override;
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(Ref<Collider> other) override;
  void onContactBegin(const Contact& contact) override;
  void play(const std::string& state, bool fromStart = false);
};

/// On contact, lets the glass around the point fall, with a push outwards.
class BrokeBall : public Component, public ContactHandler {
 private:
  void onContactBegin(const Contact& contact) override;
};

/// Holds a ball that drops when `playEffect` runs.
class BrokeGlass : public Component {
 public:
  Ref<Object> ball;
  void playEffect();
};

/// Moves towards a target on a jittered pace, arriving after about `LerpTime` seconds.
class TweenFragment : public Component {
 public:
  Ref<Object> TargetPos;
  float LerpTime = 1;
  Vec3 initPos;
  float time = 0;

 private:
  void onStart() override;
  void onUpdate() override;
};

/// Shatters its own object as soon as it starts.
class QuickStart : public Component {
 private:
  void onStart() override;
};

}  // namespace calm
