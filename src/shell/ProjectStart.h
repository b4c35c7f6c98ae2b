#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

namespace calm {

class AssestBundleManager;
class Font;
class MyGameManager;
class newUI_gameUI;
class newUI_mainUI;

/// Boots the game from the first scene. Screens and games reach the shell through `Instance`.
class ProjectStart : public Component {
 public:
  static inline Ref<ProjectStart> Instance;

  Ref<Object> fpsUI, projectLoadingUI, testHideObjPar;
  Ref<AssestBundleManager> assestBundleManager;
  Asset<Font> SIMHEI_Font;

  // Found during start-up
  Ref<Object> game_scene_root;
  Ref<MyGameManager> myGameManager;
  Ref<newUI_mainUI> mainUI;
  Ref<newUI_gameUI> gameUI;
  Asset<Font> systemArialFont;

  /// Maps the puppet campaign's levels onto the hand-made ones: in order at first, then at random.
  static void InitLevelNums();
  /// False when `value` is among the twenty entries before `currentIndex`.
  static bool MuOuRenLevel_IsValueValid(std::span<const int> array, int value, int currentIndex);
  void InitGame();
  /// The game's own files cannot be read: says so in the player's language and ends the game with exit code 1 once
  /// the notice has been read. Logs `why`. Only the first call counts.
  static void StopForDamagedFiles(const std::string& why);

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void downloadRoot();
  void buildRootFromPackage();
  void activateRoot(Ref<Object> root);
  /// Shows `notice` and ends the game with exit code 1 when it has been up long enough to be read.
  void endWithNotice(void (*notice)(float seconds));

  // The launch ad and the start-up package can end in either order; the later one builds the root.
  bool hasHandleLoadAd = false, hasLoadFinishStartAssest = false;
};

}  // namespace calm
