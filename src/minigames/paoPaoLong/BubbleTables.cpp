/*
 * Holds the fixed data of the bubble shooter and the few rules of its level editor that need a
 * body. The two score tables are written as rows of kinds sharing a value, and a helper turns them
 * into maps looked up by kind while static objects are initialised, so static initialisers in
 * other source files must not read them. The editor's part resets a level's conditions and gives
 * the range of board sizes for a shape.
 */
#include "minigames/paoPaoLong/BubbleTables.h"

namespace calm {

const std::array<Challenge, 7> Common::CHALLENGES{{
    {"img_bbls_green", "Green Leaf", "Pop 100 Green Bubbles!", 100, 30, "btn_bbl_green", "icon_bble_green"},
    {"img_bbls_red", "Red Heart", "Pop 100 Red Bubbles!", 100, 30, "btn_bbl_red", "icon_bble_red"},
    {"img_3stars", "3 Star", "Win 5 levels with 3 Star!", 5, 30, "btn_stars", "icon_3stars"},
    {"img_bbls_blue", "Blue Cloud", "Pop 100 Blue Bubbles!", 100, 30, "btn_bbl_blue", "icon_bble_blue"},
    {"img_50moves", "50 Moves", "Get a total of 50\nremaining moves!", 50, 30, "btn_bbl_50moves", "icon_50moves"},
    {"img_bbls_yellow", "Yellow Petal", "Pop 100 Yellow Bubbles!", 100, 30, "btn_bbl_yellow", "icon_bble_yellow"},
    {"img_firstattempt", "1st Attempt", "Win 5 levels\nin your first attempt.", 5, 30, "btn_trophy", "icon_1stattempt"},
}};

namespace {

using enum BubbleType;

/// Kinds by the points that they are worth.
std::map<BubbleType, int> scores(std::initializer_list<std::pair<int, std::initializer_list<BubbleType>>> rows) {
  // A kind listed in two rows keeps the points of the later one, as each assignment overwrites; a
  // kind in no row gets no entry, so at() throws for it.
  std::map<BubbleType, int> points;
  for (const auto& [worth, kinds] : rows) {
    for (BubbleType kind : kinds) points[kind] = worth;
  }
  return points;
}

}  // namespace

// Event needs its full name here and below, because the plain one would be ambiguous with the
// Event template of calm.
const std::map<BubbleType, int> BubbleScore::matchScore = scores({
    {0, {Lego, Honey, Spike, WolfNeighbor, Rope, FrogOpen, FrogClose, Leaves, Wing, Bee, Ladybird}},
    {10,
     {Normal, Copy, Morph, Lightning, Bomb, Rainbow, Rocket, Wood, BubbleType::Event, Plus, Minus, Fusion, Paint,
      WaterBomb, Waterballoon, Beachball, Pinata, PlusTurn, MinusTurn}},
    {50, {RubberDuck, Cloud, SpikeEnable, SpikeDisable, GhostEnable, GhostDisable}},
    {500, {Wolf, Spinner}},
    {510, {Carrot}},
});

const std::map<BubbleType, int> BubbleScore::dropScore = scores({
    {0, {Honey, WolfNeighbor, Rope, FrogOpen, FrogClose, Leaves, Wing, Bee, Ladybird}},
    {10, {Cloud}},
    {20,
     {Normal, Morph, Lightning, Bomb, Rainbow, Rocket, BubbleType::Event, Plus, Minus, Fusion, WaterBomb, Waterballoon,
      Beachball, Pinata, PlusTurn, MinusTurn}},
    {50, {Lego, Copy, Spike, Carrot, Wood, SpikeEnable, SpikeDisable, GhostEnable, GhostDisable, Paint}},
    {100, {RubberDuck}},
    {500, {Wolf, Spinner}},
});

CALM_COMPONENT(EditLevelConditions) {
  FIELDS(prevLevelNumber, levelNumber, move, color, starCount, fixedBubble, clearType, rubberDuckCount, packageTextName,
         isSpinner, shape, shapeSize, selectGeneratorPackageName, OnLevelLoad, OnDeleteLevel, OnChangeLevel, OnNew,
         OnAdd, OnSaveLevel, OnCopyLevel, OnStarCheck, OnMakeBoard, OnMakeLevelInfo, OnGenerator, OnRandomGenerator,
         OnGetRandomGeneratorLevel, OnSetSpinner, OnChangeClearType);
  HANDLERS(Init, DeleteLevel, New, Add, SaveLevel, ChangeClearType, StarCheck, MakeBoard, MakeLevelInfo, Generator,
           RandomGenerator, GetRandomGeneratorLevel);
}

// Puts back the conditions only and raises no event: level number, shape, spinner flag and
// generator package keep their values.
void EditLevelConditions::Init() {
  move = 40;
  color = {BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange};
  starCount = {0, 0, 0};
  fixedBubble.clear();
  clearType = EditClearType::AllBurst;
}

int EditLevelConditions::GetMinShapeSize(BOARD_SHAPE shape) {
  return shape >= BOARD_SHAPE::HEXAGON && shape <= BOARD_SHAPE::RECTANGLE ? 2 : 0;
}

// The sizes follow the order of BOARD_SHAPE from HEXAGON on, so a new or moved shape needs its
// entry moved too. STAR is 3, giving index 2 and size 3; CUSTOM gives -1 and MAX_COUNT 7, both
// outside the array, hence 0.
int EditLevelConditions::GetMaxShapeSize(BOARD_SHAPE shape) {
  constexpr int kLargest[] = {4, 3, 3, 4, 3, 3, 4};
  const int index = int(shape) - int(BOARD_SHAPE::HEXAGON);
  return index >= 0 && index < std::ssize(kLargest) ? kLargest[index] : 0;
}

}  // namespace calm
