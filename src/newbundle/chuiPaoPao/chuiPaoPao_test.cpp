#include "driver/PlayTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"
#include "newbundle/chuiPaoPao/Drellik_Tool_Static.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_chuiPaoPao";
constexpr const char* kRoot = "*chuiPaoPao(Clone)";
constexpr const char* kControl = "ChuiPaoPao_GameControl";

class BubbleWand : public GameTest {
 protected:
  explicit BubbleWand(Options options = {}) : GameTest(kKey, std::move(options), 0.2f) {
    wand = game.find("*/BangZiPar/BangZi")->get<Skeleton>();
  }

  int field(const char* name) { return game.field(kRoot, kControl, name).asInt(); }
  int alive() { return game.find("*/Living")->childCount(); }
  bool ready() { return game.field(kRoot, kControl, "canControlBangZi").asBool() && wand->animationName() == "daiji2"; }
  Vec2 grip() { return game.pointOf("*/BangZiPar"); }
  void waitReady() {
    ASSERT_TRUE(game.waitUntil([&] { return ready(); }, 7));
  }

  /// Holds the wand and draws it in loops across the screen for `seconds`.
  void blow(float seconds) {
    const Vec2 from = grip();
    game.down(0, from);
    game.frames(1);
    const int steps = int(seconds * 30);
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / 30;
      game.move(0, from + Vec2(260 * std::sin(t * 2.1f), 180 * std::sin(t * 3.3f)));
      game.wait(1.f / 30);
      most = std::max(most, alive());
    }
  }
  /// One round: blows a screenful, lets go and clears it.
  void blowAndClear() {
    waitReady();
    blow(4.2f);
    game.up(0);
    game.frames(1);
    game.tap("*/Clear");
    game.wait(1);
  }
  void tapWand() {
    game.down(0, grip());
    game.frames(2);
    game.up(0);
    game.frames(1);
  }

  /// Seconds from now until a dipping wand is back up by the hand, and until it takes touches.
  std::pair<double, double> dipTimes() {
    // The ring's middle above the grip, in the wand's pixels, when the wand is in the hand.
    constexpr float kRingAtRest = 520;
    const double from = Time::now();
    double up = -1, takes = -1;
    bool wentDown = false;
    while (Time::now() - from < 7 && (up < 0 || takes < 0)) {
      game.frames(1);
      const float below = kRingAtRest - wand->bonePosition("ring").y;
      wentDown = wentDown || below > 300;
      if (wentDown && up < 0 && below < 100) up = Time::now() - from;
      if (takes < 0 && game.field(kRoot, kControl, "canControlBangZi").asBool()) takes = Time::now() - from;
    }
    return {up, takes};
  }

  Ref<Skeleton> wand;
  /// The most bubbles alive at once while blowing.
  int most = 0;
};

using BubbleWandLooks = InEveryLook<BubbleWand>;
CALM_IN_EVERY_LOOK(BubbleWandLooks);

TEST_P(BubbleWandLooks, IsDippedDrawnThroughTheAirAndItsBubblesPopUntilTheBarIsFull) {
  game.wait(1);
  EXPECT_EQ(wand->animationName(), "don1");
  EXPECT_FALSE(game.field(kRoot, kControl, "canControlBangZi").asBool());
  gallery("chuiPaoPao-start");
  waitReady();
  EXPECT_TRUE(game.find("*/YinDao/Hand"));
  const std::string heard = game.run("sounds")["clips"].dump();
  EXPECT_THAT(heard, testing::HasSubstr("chuiPaoPao/dip"));
  EXPECT_THAT(heard, testing::HasSubstr("chuiPaoPao/shake"));

  // One drawn-out stroke: bursts of three every 0.4 s until 30 have come out, then the empty hoop.
  blow(2);
  EXPECT_EQ(wand->animationName(), "chui2");
  EXPECT_FALSE(game.find("*/YinDao/Hand")) << "the first touch hides the guide";
  EXPECT_EQ(alive() % 3, 0);
  EXPECT_GT(alive(), 9);
  gallery("chuiPaoPao-play");
  blow(3);
  EXPECT_EQ(field("bangHasBirthNumOnce"), 30);
  EXPECT_EQ(alive(), 30);
  EXPECT_EQ(wand->animationName(), "daiji3");
  EXPECT_GT(started("chuiPaoPao/birth"), 15);
  // The bar takes one report while it moves, so a burst of three fills it by one.
  EXPECT_GE(bar(), 9);
  game.up(0);
  game.frames(2);
  EXPECT_EQ(wand->animationName(), "don2") << "a spent wand is dipped again";
  waitReady();
  EXPECT_EQ(field("bangHasBirthNumOnce"), 0);

  // Bubbles are bodies: they spread out from the ring, and stay between the walls.
  for (Ref<Object> bubble : game.findAll("*/Living/PaoPao*")) {
    EXPECT_GT(bubble->position().x, -11.4f);
    EXPECT_LT(bubble->position().x, 11.4f);
    EXPECT_GT(bubble->position().y, -12.5f);
  }

  // Two more dips make a crowd in which bubbles that bump each other burst by themselves.
  blow(4.2f);
  game.up(0);
  waitReady();
  blow(4.2f);
  const float beforeCrowd = bar();
  int lowest = alive();
  for (int i = 0; i < 60; ++i) {
    game.frames(1);
    lowest = std::min(lowest, alive());
  }
  EXPECT_GE(field("bangHasBirthNumOnce"), 27);
  EXPECT_GE(most, 80);
  EXPECT_LT(lowest, 80) << "no crowd popped";
  EXPECT_FLOAT_EQ(bar(), beforeCrowd) << "a crowd's pops feed nothing";
  game.up(0);
  gallery("chuiPaoPao-crowd");
  EXPECT_GT(game.findAll("*/Drops/ShuiZhu*").size() + game.findAll("*/Splashes/*").size(), 0u);

  // A finger drawn across the bubbles pops what it passes over.
  game.waitUntil([&] { return ready(); }, 7);
  const float beforeSweep = bar();
  const int beforeSweepAlive = alive();
  game.stroke({{80, 1500}, {1000, 1300}, {80, 1100}, {1000, 900}, {80, 700}}, 1.5f);
  EXPECT_GT(bar(), beforeSweep);
  EXPECT_LT(alive(), beforeSweepAlive);
  EXPECT_GT(started("chuiPaoPao/pop"), 0);

  // The clear-all pops the rest from the top down and adds for them in one go.
  const int rest = alive();
  const float beforeClear = bar();
  game.tap("*/Clear");
  game.wait(0.3f);
  gallery("chuiPaoPao-clear");
  game.wait(1.2f);
  EXPECT_EQ(alive(), 0);
  EXPECT_GT(bar(), beforeClear) << rest << " bubbles cleared";
  gallery("chuiPaoPao-end");

  // Blowing and popping go on until the bar is full.
  for (int round = 0; round < 8 && !popup(); ++round) blowAndClear();
  EXPECT_TRUE(game.waitUntil([&] { return popup(); }, 3));
}

TEST_F(BubbleWand, ATapPuffsThreeWithoutBirthSoundsAndTheEleventhTapDipsAgain) {
  waitReady();
  started("");
  for (int tap = 1; tap <= 10; ++tap) {
    tapWand();
    EXPECT_EQ(wand->animationName(), "chui2");
    EXPECT_EQ(alive(), 3 * tap);
    game.waitUntil([&] { return ready(); }, 2);
  }
  EXPECT_EQ(started("chuiPaoPao/birth"), 0);
  tapWand();
  EXPECT_EQ(wand->animationName(), "don2");
  EXPECT_EQ(alive(), 30);
  game.wait(3.5f);
  EXPECT_EQ(started("chuiPaoPao/shake"), 2);
}

TEST_F(BubbleWand, IsBusyAtItsBowlForAsLongAsItRefusesTouches) {
  // A wand that looks ready in the hand while it still ignores the finger is a dead start. The advice says what it
  // is doing, and nods at a finger that comes too soon.
  const Ref<Object> dipping = game.find("*/DipHint");
  ASSERT_TRUE(dipping);
  game.tap(grip());
  game.frames(2);
  EXPECT_GT(dipping->localScale().x, 1.03f);
  const auto [up, takes] = dipTimes();
  EXPECT_FALSE(game.find("*/DipHint"));
  EXPECT_TRUE(game.find("*/YinDao/Hand"));
  EXPECT_GT(takes, 3.5);
  EXPECT_GE(up, takes - 0.3) << "back in the hand long before it takes touches";
  EXPECT_LE(up, takes + 0.05);

  for (int tap = 0; tap < 11; ++tap) {
    waitReady();
    tapWand();
  }
  ASSERT_EQ(wand->animationName(), "don2");
  const auto [upAgain, takesAgain] = dipTimes();
  EXPECT_GT(takesAgain, 5);
  EXPECT_GE(upAgain, takesAgain - 0.3);
  EXPECT_LE(upAgain, takesAgain + 0.05);
}

TEST_F(BubbleWand, ALockedColourIsUnlockedByAVideoAndStaysUnlocked) {
  waitReady();
  std::set<std::string> seen;
  for (int n : {1, 3, 6}) {
    const std::string button = format("*/Skin_{}", n);
    EXPECT_EQ(bool(game.find(button + "/vedioIcon")), n != 1);
    game.tap(button);
    game.frames(2);
    EXPECT_FALSE(game.find(button + "/vedioIcon"));
    EXPECT_TRUE(game.find(button + "/Mark"));
    const auto marks = game.findAll("*/Skin_*/Mark");
    EXPECT_EQ(std::ranges::count_if(marks, [](Ref<Object> mark) { return mark->activeInHierarchy(); }), 1);
    seen.insert(wand->skin().name);
    game.gallery("chuiPaoPao-skin-" + wand->skin().name);
  }
  EXPECT_THAT(seen, testing::ElementsAre("1red", "3yellow", "6per"));

  game.home();
  game.launch(kKey);
  game.wait(0.2f);
  EXPECT_FALSE(game.find("*/Skin_3/vedioIcon"));
  EXPECT_TRUE(game.find("*/Skin_2/vedioIcon"));
}

TEST_F(BubbleWand, AWandLetGoWhileThePopupIsUpStaysHeldUntilItIsLetGoAgain) {
  for (int round = 0; round < 12 && bar() < 85; ++round) blowAndClear();
  ASSERT_FALSE(popup());
  waitReady();
  // One finger holds the wand away from its rest while another pops bubbles until the bar is full.
  blow(1);
  for (int pop = 0; pop < 60 && !popup(); ++pop) {
    const std::vector<Ref<Object>> living = game.findAll("*/Living/PaoPao*");
    const auto shown = std::ranges::find_if(living, [&](Ref<Object> it) {
      const Vec2 at = game.pointOf(it);
      return it->parent()->name == "Living" && at.y > 500 && at.y < float(Screen::height()) - 300;
    });
    if (shown != living.end()) {
      game.down(1, game.pointOf(*shown));
      game.frames(2);
      game.up(1);
    }
    game.wait(0.3f);
  }
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 3));
  game.up(0);
  game.frames(3);
  EXPECT_TRUE(game.field("*/BangZiPar", "ChuiPaoPao_BangzIPar", "isPressDown").asBool());
  EXPECT_NE(game.find("*/BangZiPar")->localPosition(), Vec3(0, -5, -5));

  game.closePopup();
  game.down(0, grip());
  game.frames(2);
  game.up(0);
  game.frames(2);
  EXPECT_FALSE(game.field("*/BangZiPar", "ChuiPaoPao_BangzIPar", "isPressDown").asBool());
  EXPECT_EQ(game.find("*/BangZiPar")->localPosition(), Vec3(0, -5, -5));
}

TEST(RenderingModes, AreSetAndReadBackAndAMissingMaterialIsAnError) {
  struct Row {
    RenderingMode mode;
    float src, dst, zWrite;
    bool transparent;
  };
  for (const auto& [mode, src, dst, zWrite, transparent] :
       {Row{RenderingMode::Opaque, 1, 0, 1, false}, Row{RenderingMode::Cutout, 1, 0, 1, false},
        Row{RenderingMode::Fade, 5, 10, 0, true}, Row{RenderingMode::Transparent, 1, 10, 0, true}}) {
    Material material;
    Drellik_Tool_Static::SetRenderingMode(&material, mode);
    EXPECT_EQ(Drellik_Tool_Static::GetRenderingMode(&material), mode);
    EXPECT_EQ(material.getFloat("_Mode"), float(mode));
    EXPECT_EQ(material.getFloat("_SrcBlend"), src);
    EXPECT_EQ(material.getFloat("_DstBlend"), dst);
    EXPECT_EQ(material.getFloat("_ZWrite"), zWrite);
    EXPECT_EQ(material.transparent, transparent);
    EXPECT_EQ(material.cutoff > 0, mode == RenderingMode::Cutout);
  }
  Material material;
  Drellik_Tool_Static::SetRenderingMode(&material, RenderingMode(7));
  EXPECT_EQ(material.getFloat("_Mode"), 0) << "another mode changes nothing";
  EXPECT_THROW(Drellik_Tool_Static::GetRenderingMode(nullptr), std::invalid_argument);
  EXPECT_THROW(Drellik_Tool_Static::SetRenderingMode(nullptr, RenderingMode::Fade), std::invalid_argument);
}

}  // namespace
}  // namespace calm
