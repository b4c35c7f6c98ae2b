#pragma once

#include "shell/Singleton.h"

namespace calm {

class Image;
class UiGroup;

/// A boot screen that loads the scene "Main" behind itself and has faded away by the run's first 1 / `velocita`
/// seconds.
class Fader : public Component {
 public:
  float velocita = 1;
  Ref<Object> fader;
  Ref<UiGroup> faderGroup;

 protected:
  void onStart() override { run(boot()); }

 private:
  Task boot();
  Task loadMain();
};

/// Lays a colour over the whole screen.
class GUISceneFader : public SingletonComponent<GUISceneFader> {
 public:
  Color fadeColor{0, 0, 0, 0.3f};

  /// To nothing.
  static void FadeIn(float sec) { FadeOut(sec, 0); }
  /// To black of that alpha.
  static void FadeOut(float sec, float alpha);

 protected:
  void onStart() override;
  void onLateUpdate() override;

 private:
  Ref<Image> veil_;
};

}  // namespace calm
