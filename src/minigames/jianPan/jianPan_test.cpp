#include "driver/Testing.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

struct Screenful {
  int height;
  const char* language;
  const char *gallery, *infinity, *minusInfinity, *undefined;
};

class Calculator : public testing::TestWithParam<Screenful> {
 protected:
  void SetUp() override {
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
  std::string shot(const char* moment) { return format("jianPan{}-{}", GetParam().gallery, moment); }

  Play game{{.language = GetParam().language, .screen = {1080, GetParam().height}}};
};

using Lines = std::pair<std::string, std::string>;

TEST_P(Calculator, ShowsRoundedResultsAndStartsAgainAfterThem) {
  game.gallery(shot("start"));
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
      {"-2^.5=", "-2^.5", GetParam().undefined},
      {"-1/0=", "-1/0", GetParam().minusInfinity},
      {"1/0=", "1/0", GetParam().infinity},
  };
  for (const Step& step : steps) {
    type(step.keys);
    EXPECT_EQ(display(), Lines(step.input, step.result)) << step.keys;
    EXPECT_EQ(bool(game.find("*/Display/Zero")), step.input.empty()) << step.keys;
  }
  game.wait(0.5f);  // the result has settled
  game.gallery(shot("play"));
  // That was the fiftieth press, which filled the bar.
  ASSERT_FLOAT_EQ(bar(), 100);
  game.closePopup();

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

TEST_P(Calculator, KeepsFifteenCharactersAndFillsTheBarByTwoAtEveryPress) {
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
  game.gallery(shot("held"));
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(seven->find("Down")->activeInHierarchy());
  EXPECT_TRUE(seven->find("Up")->activeInHierarchy());
  EXPECT_EQ(line("Input"), "7");
  EXPECT_THAT(game.run("sounds")["clips"].dump(),
              testing::AllOf(testing::HasSubstr("jianPan/keyDown"), testing::HasSubstr("jianPan/keyUp")));

  type("*6=");
  while (bar() < 96) type("1");
  EXPECT_FLOAT_EQ(bar(), 96);
  type("+");
  EXPECT_FLOAT_EQ(bar(), 98);
  type("=");
  game.wait(1.5f);
  EXPECT_TRUE(game.state()["popup"].asBool());
  game.gallery(shot("end"));
  game.closePopup();
  EXPECT_EQ(bar(), 0);
  type("8");
  EXPECT_FLOAT_EQ(bar(), 2);
}

INSTANTIATE_TEST_SUITE_P(, Calculator,
                         testing::Values(Screenful{1920, "en", "", "Infinity", "-Infinity", "Undefined"},
                                         Screenful{2400, "zh", "-tall", "无穷大", "负无穷大", "无定义"}),
                         [](const auto& screen) { return std::string(screen.param.language); });

}  // namespace
}  // namespace calm
