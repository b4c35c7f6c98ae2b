#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/toy/Singleton_Placida.h"
#include "shell/ToyLauncher.h"

namespace calm {

class Clip;

/// The toy framework's controller, on "GameRoot/Control": it launches the toys of the older menu, serves that
/// menu's buttons, and keeps the tweens that end with the running toy.
class Controller : public Singleton_Placida<Controller>, public ToyLauncher {
 public:
  /// The key launched last, and its running instance.
  static inline std::string gameName;
  static inline Ref<Object> game;

  Ref<Object> homeBtn, newUI_OPZIONI, menu;
  Asset<Clip> audio;
  bool vibrazione = false;
  /// Active while a restart is pending.
  Tween restartTween;
  TweenList curGameAllTweens{this};

  static Ref<Controller> GetControl();
  /// The tween is killed when the toy is left, by either menu's Home.
  static void AddTween(Tween tween);
  /// After four seconds, unless a restart is pending.
  static void RestartCurGame();

  void EnterGame(Ref<Object> btnObj) override;
  void Btn_Sound(Ref<Object> btnObj);
  void Btn_Vibrazione(Ref<Object> btnObj);
  void Btn_Home();
  void Vibra(std::int64_t milli);
  void ClearCurGameAllTweens() { curGameAllTweens.killAll(); }
  void ReflashUI();

 protected:
  void onWake() override;
  void onStart() override;

 private:
  void GoToGame(const std::string& key);
  void restart();
  void begin(const Asset<Template>& toy);
  void dropToy();
  void playClick();
};

}  // namespace calm
