#include "driver/Looks.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

class Calculator : public testing::Test {
 protected:
  explicit Calculator(Options options = {}) : game(std::move(options)) {
    game.launch("enterGame_jianPan");
    game.wait(3);
  }

  /// One tap a key, each key found by its name: "btn_" and what it types. Names such as "btn_*" are no patterns.
  void type(const std::string& keys) {
    const std::vector<Ref<Object>> all = game.findAll("*/Keys/*");
    for (const char key : keys) {
      const auto named = std::ranges::find(all, format("btn_{}", key), [](Ref<Object> it) { return it->name; });
      ASSERT_NE(named, all.end()) << key;
      game.tap(game.pointOf(*named));
    }
  }
  std::string line(const char* name) { return game.find(format("*/Display/{}", name))->get<Text>()->text; }
  std::pair<std::string, std::string> display() { return {line("Input"), line("Result")}; }
  float bar() { return game.state()["bar"].asFloat(); }

  Play game;
};

using Lines = std::pair<std::string, std::string>;
using CalculatorLooks = InEveryLook<Calculator>;
CALM_IN_EVERY_LOOK(CalculatorLooks);

TEST_P(CalculatorLooks, ShowsRoundedResultsAndStartsAgainAfterThem) {
  gallery("jianPan-start");
  EXPECT_TRUE(game.find("*/Display/Zero"));

  // Keys, then what the input and the result lines show.
  struct Step {
    std::string keys, input, result;
  };
  const Step steps[] = {
      {"=", "", ""},
      {"1/3=", "1/3", "0.33333"},
      {"=", "1/3", "0.33333"},
      {"+", "+", ""},
      {"2/3=", "+2/3", "0.66667"},
      {"0.000005=", "0.000005", "0"},
      {"0.00001=", "0.00001", "1E-05"},
      {"(99999^4)=", "(99999^4)", "9.99960000599996E+19"},
      {"-2^.5=", "-2^.5", inChinese() ? "无定义" : "Undefined"},
      {"-1/0=", "-1/0", inChinese() ? "负无穷大" : "-Infinity"},
      {"1/0=", "1/0", inChinese() ? "无穷大" : "Infinity"},
  };
  for (const Step& step : steps) {
    type(step.keys);
    EXPECT_EQ(display(), Lines(step.input, step.result)) << step.keys;
    EXPECT_EQ(bool(game.find("*/Display/Zero")), step.input.empty()) << step.keys;
  }
  game.wait(0.5f);  // the result has settled
  gallery("jianPan-play");
  // That was the fiftieth press, which filled the bar.
  ASSERT_FLOAT_EQ(bar(), 100);
  game.wait(1.5f);
  gallery("jianPan-end");
  game.closePopup();
  EXPECT_EQ(bar(), 0);

  // Sums that cannot be read empty the display; one that is left open keeps it as it is.
  for (const char* sum : {"*5=", "5+=", "1.2.3=", "2+3)="}) {
    type(sum);
    EXPECT_EQ(display(), Lines("", "")) << sum;
  }
  type("(2+3=");
  EXPECT_EQ(display(), Lines("(2+3", ""));
  type(")=");
  EXPECT_EQ(display(), Lines("(2+3)", "5"));
}

TEST_F(Calculator, KeepsFifteenCharactersAndFillsTheBarByTwoAtEveryPress) {
  type("123456789012345");
  EXPECT_EQ(display(), Lines("123456789012345", ""));
  type("6");
  EXPECT_EQ(display(), Lines("", ""));
  EXPECT_FLOAT_EQ(bar(), 32);

  // A key shows its sunk cap while it is held, and types when it comes up.
  const Ref<Object> seven = game.find("*/Keys/btn_7");
  game.down(0, game.pointOf(seven));
  game.frames(2);
  EXPECT_TRUE(seven->find("Down")->activeInHierarchy());
  EXPECT_FALSE(seven->find("Up")->activeInHierarchy());
  EXPECT_EQ(line("Input"), "");
  game.gallery("jianPan-held");
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(seven->find("Down")->activeInHierarchy());
  EXPECT_TRUE(seven->find("Up")->activeInHierarchy());
  EXPECT_EQ(line("Input"), "7");
  EXPECT_THAT(game.run("sounds")["clips"].dump(),
              testing::AllOf(testing::HasSubstr("jianPan/keyDown"), testing::HasSubstr("jianPan/keyUp")));

  type("*6=");
  for (int press = 0; press < 60 && bar() < 96; ++press) type("1");
  EXPECT_FLOAT_EQ(bar(), 96);
  type("+");
  EXPECT_FLOAT_EQ(bar(), 98);
  type("=");
  game.wait(1.5f);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  type("8");
  EXPECT_FLOAT_EQ(bar(), 2);
}

}  // namespace
}  // namespace calm
