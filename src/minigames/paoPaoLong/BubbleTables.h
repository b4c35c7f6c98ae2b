#pragma once

#include <array>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// The data of a bubble shooter: its challenges, the share of the aiming guide by level, the points of each kind of
// bubble, and the state of its level editor. No game of the box plays them yet.
namespace calm {

enum class BubbleColor { Red, Green, Blue, Yellow, Purple, Orange };
CALM_ENUM(BubbleColor, Red, Green, Blue, Yellow, Purple, Orange);

enum class BubbleType {
  Normal = 0,
  Lego = 1,
  Copy = 2,
  Spike = 3,
  Morph = 4,
  Lightning = 5,
  Bomb = 7,
  Rainbow = 8,
  Cloud = 9,
  Wood = 10,
  Fusion = 11,
  Rocket = 12,
  Honey = 13,
  Beachball = 14,
  Pinata = 15,
  Rope = 16,
  FrogOpen = 17,
  FrogClose = 18,
  Leaves = 19,
  GhostEnable = 20,
  GhostDisable = 21,
  WaterBomb = 22,
  Wing = 23,
  PlusTurn = 24,
  MinusTurn = 25,
  Bee = 26,
  Ladybird = 27,
  SpikeEnable = 30,
  SpikeDisable = 31,
  Waterballoon = 32,
  Event = 50,
  Plus = 60,
  Minus = 61,
  Paint = 62,
  RubberDuck = 1000,
  Wolf = 1100,
  WolfNeighbor = 1101,
  Carrot = 1200,
  Spinner = 1300,
};

enum class EditClearType { AllBurst, CollectRubberDuck, Spinner };
CALM_ENUM(EditClearType, AllBurst, CollectRubberDuck, Spinner);

enum class BOARD_SHAPE { CUSTOM, HEXAGON, TRIANGLE, STAR, CIRCLE, DIAMOND, PARALLELOGRAM, RECTANGLE, MAX_COUNT };
CALM_ENUM(BOARD_SHAPE, CUSTOM, HEXAGON, TRIANGLE, STAR, CIRCLE, DIAMOND, PARALLELOGRAM, RECTANGLE, MAX_COUNT);

enum class GENERATOR_PACKAGE_NAME {
  ALL,
  HEXA,
  QUAD,
  TRI,
  VER,
  HEXA_QUAD,
  HEXA_TRI,
  HEXA_VER,
  QUAD_TRI,
  QUAD_VER,
  TRI_VER
};
CALM_ENUM(GENERATOR_PACKAGE_NAME, ALL, HEXA, QUAD, TRI, VER, HEXA_QUAD, HEXA_TRI, HEXA_VER, QUAD_TRI, QUAD_VER,
          TRI_VER);

/// One challenge of the seven, a row of the parallel columns below.
struct Challenge {
  const char *sprite, *title, *description;
  int target, reward;
  const char *icon, *progressIcon;
};

struct Common {
  static constexpr int REPEAT_REWARD_LEVEL = 10, STAR_COLLECT_COUNT = 20;
  static constexpr int OUTLINE_ADJUST_LEVEL_A = 51, OUTLINE_ADJUST_LEVEL_BC = 31;
  /// How much of the aiming guide shows, in percent, step by step.
  static constexpr std::array<int, 11> OUTLINE_SHOOTER_PERCENT_A{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
  static constexpr std::array<int, 7> OUTLINE_SHOOTER_PERCENT_B{80, 70, 50, 50, 50, 30, 0};
  static constexpr std::array<int, 7> OUTLINE_SHOOTER_PERCENT_C{100, 100, 100, 100, 100, 50, 0};
  static const std::array<Challenge, 7> CHALLENGES;
};

/// Points for a bubble of each kind that a match removes, and for one that drops.
struct BubbleScore {
  static const std::map<BubbleType, int> matchScore, dropScore;
};

/// The state of one level in the editor. Its commands only tell whoever listens.
class EditLevelConditions : public Component {
 public:
  int prevLevelNumber = 0, levelNumber = 1, move = 40;
  std::vector<BubbleColor> color{BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange};
  std::vector<int> starCount{0, 0, 0};
  std::vector<BubbleColor> fixedBubble;
  EditClearType clearType = EditClearType::AllBurst;
  int rubberDuckCount = 0;
  std::string packageTextName;
  bool isSpinner = false;
  BOARD_SHAPE shape = BOARD_SHAPE::CUSTOM;
  int shapeSize = 1;
  GENERATOR_PACKAGE_NAME selectGeneratorPackageName = GENERATOR_PACKAGE_NAME::ALL;

  Event<int> OnLevelLoad;
  Event<> OnDeleteLevel, OnNew, OnAdd, OnSaveLevel, OnStarCheck, OnMakeBoard, OnMakeLevelInfo, OnGenerator,
      OnRandomGenerator, OnGetRandomGeneratorLevel, OnChangeClearType;
  /// Two level numbers: the two swapped, and the one copied to and the one copied from.
  Event<std::pair<int, int>> OnChangeLevel, OnCopyLevel;
  Event<bool> OnSetSpinner;

  void Init();

  void LoadLevel(int index) { OnLevelLoad(index); }
  void ChangeLevel(int level1, int level2) { OnChangeLevel({level1, level2}); }
  void DeleteLevel() { OnDeleteLevel(); }
  void New() { OnNew(); }
  void Add() { OnAdd(); }
  void SaveLevel() { OnSaveLevel(); }
  void CopyLevel(int toLevelNumber, int fromLevelNumber) { OnCopyLevel({toLevelNumber, fromLevelNumber}); }
  void ChangeClearType() { OnChangeClearType(); }
  void StarCheck() { OnStarCheck(); }
  void MakeBoard() { OnMakeBoard(); }
  void MakeLevelInfo() { OnMakeLevelInfo(); }
  void Generator() { OnGenerator(); }
  void RandomGenerator() { OnRandomGenerator(); }
  void GetRandomGeneratorLevel() { OnGetRandomGeneratorLevel(); }
  void SetSpinner(bool spinner) { OnSetSpinner(spinner); }

  /// The smallest and largest size steps of a board of that shape; 0 for a custom one.
  static int GetMinShapeSize(BOARD_SHAPE shape);
  static int GetMaxShapeSize(BOARD_SHAPE shape);
};

}  // namespace calm
