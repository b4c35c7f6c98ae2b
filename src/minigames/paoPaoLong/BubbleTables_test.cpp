/*
 * Checks the score tables, the challenges, the guide's percentages, the level editor and the board
 * sizes. Only the editor's test builds a game fixture, since the rest reads static data and static
 * functions.
 */
#include "minigames/paoPaoLong/BubbleTables.h"

#include "driver/Testing.h"

namespace calm {
namespace {

using testing::ElementsAre;

TEST(BubbleShooter, EveryKindHasItsPointsForAMatchAndForADrop) {
  // The number of enumerators in BubbleType, whose values have gaps. A new kind must raise it and
  // get a row in both tables, or the sizes differ.
  constexpr int kKinds = 39;
  EXPECT_EQ(BubbleScore::matchScore.size(), kKinds);
  EXPECT_EQ(BubbleScore::dropScore.size(), kKinds);
  const struct {
    BubbleType kind;
    int match, drop;
  } kSome[] = {{BubbleType::Normal, 10, 20}, {BubbleType::Lego, 0, 50},         {BubbleType::Cloud, 50, 10},
               {BubbleType::Honey, 0, 0},    {BubbleType::RubberDuck, 50, 100}, {BubbleType::Carrot, 510, 50},
               {BubbleType::Wolf, 500, 500}, {BubbleType::Paint, 10, 50},       {BubbleType::Spike, 0, 50}};
  for (const auto& [kind, match, drop] : kSome) {
    EXPECT_EQ(BubbleScore::matchScore.at(kind), match) << int(kind);
    EXPECT_EQ(BubbleScore::dropScore.at(kind), drop) << int(kind);
  }
}

TEST(BubbleShooter, TheChallengesAndTheGuidesShareAreThere) {
  // Wrapping one side in std::string compares the text; two bare char pointers would be compared
  // by address.
  EXPECT_EQ(Common::CHALLENGES[4].description, std::string("Get a total of 50\nremaining moves!"));
  EXPECT_EQ(Common::CHALLENGES[6].progressIcon, std::string("icon_1stattempt"));
  int targets = 0;
  for (const Challenge& challenge : Common::CHALLENGES) targets += challenge.target;
  EXPECT_EQ(targets, 100 * 4 + 5 + 50 + 5);
  EXPECT_EQ(Common::OUTLINE_SHOOTER_PERCENT_A.back(), 0);
  EXPECT_EQ(Common::OUTLINE_SHOOTER_PERCENT_B[2], 50);
}

TEST(BubbleShooter, TheEditorLoadsItsLevelStartsAfreshAndPassesItsCommandsOn) {
  Fixture game;
  // The shape, package and colours expected next differ from the member defaults, so they show
  // that the prefab's stored fields were read.
  const Ref<EditLevelConditions> editor = game.spawn("paoPaoLong-fixtures/editor")->get<EditLevelConditions>();
  EXPECT_EQ(editor->shape, BOARD_SHAPE::STAR);
  EXPECT_EQ(editor->selectGeneratorPackageName, GENERATOR_PACKAGE_NAME::HEXA_TRI);
  EXPECT_THAT(editor->color, ElementsAre(BubbleColor::Purple, BubbleColor::Yellow));

  std::vector<std::string> heard;
  editor->OnLevelLoad.add(editor, [&](int index) { heard.push_back(format("load {}", index)); });
  // The pair carries the target level first, so CopyLevel(8, 7) is heard as "copy 8 from 7".
  editor->OnCopyLevel.add(editor, [&](std::pair<int, int> levels) {
    heard.push_back(format("copy {} from {}", levels.first, levels.second));
  });
  editor->OnSetSpinner.add(editor, [&](bool spinner) { heard.push_back(format("spinner {}", spinner)); });
  editor->LoadLevel(7);
  editor->CopyLevel(8, 7);
  editor->SetSpinner(false);
  editor->MakeBoard();  // nobody listens: nothing happens
  EXPECT_THAT(heard, ElementsAre("load 7", "copy 8 from 7", "spinner false"));
  // The test adds no listener for saving or for a new level, so what happens to the Saved object
  // comes from the spawned prefab's own wiring.
  editor->SaveLevel();
  EXPECT_TRUE(game.find("*/Saved"));
  editor->New();
  EXPECT_FALSE(game.find("*/Saved"));

  // Colours and move limit return to their starting values, while levelNumber must survive, as
  // Init does not touch it.
  editor->Init();
  EXPECT_EQ(editor->move, 40);
  EXPECT_THAT(editor->color, ElementsAre(BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange));
  EXPECT_THAT(editor->starCount, ElementsAre(0, 0, 0));
  EXPECT_TRUE(editor->fixedBubble.empty());
  EXPECT_EQ(editor->clearType, EditClearType::AllBurst);
  EXPECT_EQ(editor->levelNumber, 7) << "the level itself stays";
}

TEST(BubbleShooter, ABoardsSizeStepsDependOnItsShape) {
  using enum BOARD_SHAPE;
  // CUSTOM and MAX_COUNT sit just outside the run from HEXAGON to RECTANGLE, one at each end, and
  // so check both bounds of the lookup.
  const std::pair<BOARD_SHAPE, std::pair<int, int>> kSizes[] = {
      {CUSTOM, {0, 0}},  {HEXAGON, {2, 4}},       {TRIANGLE, {2, 3}},  {STAR, {2, 3}},     {CIRCLE, {2, 4}},
      {DIAMOND, {2, 3}}, {PARALLELOGRAM, {2, 3}}, {RECTANGLE, {2, 4}}, {MAX_COUNT, {0, 0}}};
  for (const auto& [shape, sizes] : kSizes) {
    EXPECT_EQ(EditLevelConditions::GetMinShapeSize(shape), sizes.first) << int(shape);
    EXPECT_EQ(EditLevelConditions::GetMaxShapeSize(shape), sizes.second) << int(shape);
  }
}

}  // namespace
}  // namespace calm
