/*
 * Plays the dessert game the way a finger would, pressing food buttons, dragging and letting go,
 * then checks the objects, the bar and the clips that result. `drop` carries one food and `dress`
 * chains drops into a whole dessert, while `onCake`, `shows` and `bar` read the outcome. The tests
 * that drag food first call `waitForTheIntroduction`, because the tray gives nothing until
 * `canControl` is set. The last test needs no running game and checks the id parsing and the food
 * table directly.
 */
#include "driver/Looks.h"
#include "minigames/moKuai/enterGame_moKuai.h"

namespace calm {
namespace {

using testing::HasSubstr;

// Food ids, as on the buttons.
constexpr int kVanilla = 0, kPinkCream = 1, kStrawberry = 3, kBlueberry = 4, kCherry = 5, kChocBar = 6, kSticks = 7,
              kHeart = 8, kSponge = 9, kChocCake = 10, kRainbow = 11;

// Googletest builds a new fixture for each test, so each one launches its own game and begins with
// the introduction and an empty stand.
class DessertCake : public testing::Test {
 protected:
  explicit DessertCake(Options options = {}) : game(std::move(options)) { game.launch("enterGame_moKuai"); }

  void waitForTheIntroduction() {
    ASSERT_TRUE(game.waitUntil([&] { return kitchen()->canControl; }, 20));
    game.frames(2);
  }
  Ref<enterGame_tianPinDanGao> kitchen() { return Scene::findAll<enterGame_tianPinDanGao>().at(0); }
  float bar() { return game.state()["bar"].asFloat(); }
  bool shows(const std::string& name) { return bool(game.find("*/" + name)); }
  /// The sprite's name shown by a work-area image, or "" while it is hidden.
  std::string onCake(const std::string& slot) {
    // A hidden image is not found at all, so the sprite is read only when there is one to see.
    const Ref<Object> image = game.find("*/curFoodPar/" + slot);
    return image ? image->get<Image>()->sprite->name() : "";
  }
  Vec2 stand() { return game.pointOf("*/curFoodArea_common"); }
  // Fruit has a target of its own on top of the cake, apart from the one used for base, cream and
  // chocolate. `across` shifts the point sideways.
  Vec2 cakeTop(float across = 0) { return game.pointOf("*/curFoodArea_firuts") + Vec2(across, 0); }

  /// Presses a food's button, carries what it gives along to `to` and lets go there.
  void drop(int food, Vec2 to) {
    const Vec2 from = game.pointOf(format("*/{}_btn", food));
    game.down(0, from);
    game.frames(2);
    constexpr int kSteps = 12;
    // Moves in twelfths, so the game sees the finger on its way: step 3 is a quarter of the way
    // and step 12 lands exactly on `to`.
    for (int step = 1; step <= kSteps; ++step) {
      game.move(0, glm::mix(from, to, float(step) / kSteps));
      game.frames();
    }
    game.frames(4);
    game.up(0);
    game.frames(3);
  }
  // The base has to come first, because toppings are refused on an empty stand.
  void dress(int base, int cream, std::initializer_list<int> fruit, std::initializer_list<int> chocolate) {
    drop(base, stand());
    drop(cream, stand());
    // Raised by 100 before each use, so up to three fruits land at -50, 50 and 150.
    float across = -150;
    for (int berry : fruit) drop(berry, cakeTop(across += 100));
    for (int piece : chocolate) drop(piece, stand());
  }

  Play game;
};

using DessertCakeLooks = InEveryLook<DessertCake>;
CALM_IN_EVERY_LOOK(DessertCakeLooks);

TEST_P(DessertCakeLooks, DessertsAreBuiltLayerByLayerAndServedOntoThePlates) {
  // The introduction: a hand builds one cake to show how. Meanwhile the tray gives nothing.
  game.wait(1.5f);
  gallery("moKuai-start");
  EXPECT_TRUE(shows("Intro"));
  game.tap(game.pointOf("*/9_btn"));
  EXPECT_FALSE(shows("mousePoint")) << "no food during the introduction";
  game.wait(7.5f);
  EXPECT_TRUE(shows("Intro/Demo/Cream"));
  gallery("moKuai-intro");
  waitForTheIntroduction();
  EXPECT_FALSE(shows("Intro"));

  // Base, cream, fruit and chocolate, each one on top of the last, each worth 5.
  game.run("sounds");
  drop(kSponge, stand());
  EXPECT_EQ(onCake("mianBao"), "9_面包_海绵");
  EXPECT_TRUE(shows("btn_canel"));
  EXPECT_FALSE(shows("btn_next")) << "a bare base is no dessert yet";
  EXPECT_FLOAT_EQ(bar(), 5);
  drop(kPinkCream, stand());
  EXPECT_EQ(onCake("curNaiPaoImg"), "1_奶油_草莓");
  EXPECT_TRUE(shows("btn_next"));
  drop(kStrawberry, cakeTop(-90));
  // A cherry held over the cake, then let go there.
  game.down(0, game.pointOf("*/5_btn"));
  game.frames(3);
  game.move(0, cakeTop(40) + Vec2(0, 60));
  game.frames(3);
  game.move(0, cakeTop(90));
  game.frames(4);
  gallery("moKuai-held");
  game.up(0);
  game.frames(3);
  EXPECT_EQ(onCake("curShuiGuoImg_1"), "3_水果_草莓");
  EXPECT_EQ(onCake("curShuiGuoImg_2"), "5_水果_樱桃");
  EXPECT_NEAR(game.pointOf("*/curShuiGuoImg_2").x, cakeTop(90).x, 2) << "fruit stays where it was let go";
  drop(kHeart, stand());
  EXPECT_EQ(onCake("curQiaoKeLi_1"), "8_巧克力_心");
  // Base, cream, two fruits and one chocolate are five layers, 5 * 5 = 25.
  EXPECT_FLOAT_EQ(bar(), 25);
  // Asking for the sounds also empties the list, so this holds only what has started since the
  // request before the first drop.
  const std::string heard = game.run("sounds")["clips"].dump();
  for (const char* clip : {"moKuai/bread", "moKuai/cream", "moKuai/fruit", "moKuai/chocolate"}) {
    EXPECT_THAT(heard, HasSubstr(clip));
  }
  gallery("moKuai-play");

  // Served: the dessert flies to the first plate and the stand is bare again.
  game.tap("*/btn_next");
  // Checked before any wait: the stand must be bare at once, not when the flight ends.
  EXPECT_FALSE(shows("curFoodPar/mianBao"));
  EXPECT_FALSE(shows("btn_next"));
  EXPECT_FALSE(shows("btn_canel"));
  game.wait(0.8f);
  ASSERT_EQ(game.find("*/panZi_1")->childCount(), 1);
  const Ref<Object> served = game.find("*/panZi_1")->child(0);
  EXPECT_THAT(served->localPosition(), IsNear(Vec3(0, 60, 0), 0.01f));
  EXPECT_THAT(served->localScale(), IsNear(Vec3(0.7f, 0.7f, 1), 0.01f));
  EXPECT_TRUE(served->find("mianBao")->activeSelf());
  EXPECT_TRUE(served->find("curQiaoKeLi_1")->activeSelf());
  // Unlike `game.find`, a find on an object also returns inactive children, so the unused slot can
  // be asked for its state.
  EXPECT_FALSE(served->find("curQiaoKeLi_2")->activeSelf());
  EXPECT_THAT(game.run("sounds")["clips"].dump(), HasSubstr("moKuai/serve"));
  gallery("moKuai-served");

  // Two more fill the other plates; the fourth replaces the first plate's.
  dress(kChocCake, kVanilla, {kBlueberry, kStrawberry, kBlueberry}, {kSticks, kChocBar});
  game.tap("*/btn_next");
  // Begun without a wait, so the stand must take a new base while the last dessert may still be
  // flying.
  dress(kRainbow, kPinkCream, {kCherry, kBlueberry}, {kSticks});
  game.tap("*/btn_next");
  game.wait(0.8f);
  for (const char* plate : {"panZi_1", "panZi_2", "panZi_3"})
    EXPECT_EQ(game.find(format("*/{}", plate))->childCount(), 1);
  dress(kSponge, kVanilla, {kStrawberry}, {kHeart});
  game.tap("*/btn_next");
  game.wait(0.8f);
  EXPECT_EQ(game.find("*/panZi_1")->childCount(), 1);
  // The `Ref` turns false once its object is destroyed. The child count alone would be 1 whichever
  // of the two desserts had stayed.
  EXPECT_FALSE(served) << "the first dessert made room";
  EXPECT_EQ(game.field("*/ab3_enterGame_moKuai(Clone)", "enterGame_tianPinDanGao", "lastPanZiIndex"), Json(2));
  game.wait(2);
  // The four desserts have 5, 7, 5 and 4 layers, worth 25 + 35 + 25 + 20 = 105, enough to fill the
  // bar.
  EXPECT_GE(bar(), 100);
  EXPECT_TRUE(game.state()["popup"].asBool());
  gallery("moKuai-end");
}

TEST_F(DessertCake, ToppingsNeedABaseAndABareBaseNeedsAToppingBeforeItIsServed) {
  waitForTheIntroduction();
  for (int food : {kVanilla, kChocBar}) drop(food, stand());
  drop(kStrawberry, cakeTop());
  EXPECT_EQ(bar(), 0) << "nothing lands on an empty stand but a base";
  EXPECT_EQ(onCake("curNaiPaoImg"), "");
  EXPECT_FALSE(shows("btn_canel"));

  drop(kSponge, stand());
  // Fruit goes on the cake's top only, not anywhere on the stand.
  drop(kBlueberry, stand() + Vec2(0, -200));
  EXPECT_EQ(onCake("curShuiGuoImg_1"), "");
  // Only the sponge has counted so far; food that is refused adds nothing.
  EXPECT_FLOAT_EQ(bar(), 5);

  // A new base on a bare one replaces it and serves nothing.
  drop(kRainbow, stand());
  EXPECT_EQ(onCake("mianBao"), "11_面包_彩虹");
  EXPECT_FALSE(shows("btn_next"));
  EXPECT_EQ(game.find("*/panZi_1")->childCount(), 0);
  // The chocolate cake sits at a scale of its own.
  drop(kChocCake, stand());
  // Lets the bounce of the new base finish before its scale is read.
  game.wait(0.5f);
  EXPECT_THAT(game.find("*/mianBao")->localScale(), IsNear(Vec3(1.46f, 1.46f, 2), 0.01f));

  // A base dropped on a dressed cake serves it, with the new base.
  drop(kVanilla, stand());
  ASSERT_TRUE(shows("btn_next"));
  drop(kSponge, stand());
  EXPECT_FALSE(shows("curFoodPar/mianBao"));
  EXPECT_FALSE(shows("btn_next"));
  game.wait(0.8f);
  const Ref<Object> served = game.find("*/panZi_1")->child(0);
  ASSERT_TRUE(served);
  EXPECT_EQ(served->find("mianBao")->get<Image>()->sprite->name(), "9_面包_海绵");
  // The sponge's own scale is 2, so the 1.46 of the chocolate cake it replaced must not carry over
  // either.
  EXPECT_THAT(served->find("mianBao")->localScale(), IsNear(Vec3(2), 0.01f)) << "served settled, not mid-bounce";
}

TEST_F(DessertCake, AFourthFruitAndAThirdChocolateReplaceTheNearest) {
  waitForTheIntroduction();
  drop(kSponge, stand());
  drop(kVanilla, stand());
  for (float across : {-150.f, 0.f, 150.f}) drop(kStrawberry, cakeTop(across));
  // The strawberries lie 290, 140 and 10 away from this point, so the third one gives way.
  drop(kCherry, cakeTop(140));
  EXPECT_EQ(onCake("curShuiGuoImg_1"), "3_水果_草莓");
  EXPECT_EQ(onCake("curShuiGuoImg_2"), "3_水果_草莓");
  EXPECT_EQ(onCake("curShuiGuoImg_3"), "5_水果_樱桃");
  // The tolerance of 2 tells the cherry's own place at 140 from the strawberry's at 150.
  EXPECT_NEAR(game.pointOf("*/curShuiGuoImg_3").x, cakeTop(140).x, 2);

  drop(kChocBar, stand());
  drop(kSticks, stand());
  // Read before the heart is dropped, to compare with afterwards. The drop misses this point by 10
  // across and 60 down, so an image that followed the finger would fail the check.
  const Vec2 second = game.pointOf("*/curQiaoKeLi_2");
  drop(kHeart, second + Vec2(10, -60));
  EXPECT_EQ(onCake("curQiaoKeLi_1"), "6_巧克力_板");
  EXPECT_EQ(onCake("curQiaoKeLi_2"), "8_巧克力_心");
  EXPECT_THAT(game.pointOf("*/curQiaoKeLi_2"), IsNear(second, 0.5f)) << "chocolate stays in its own place";
  // Replacements count too: base, cream, four fruits and three chocolates make 9 * 5 = 45, though
  // only seven layers are left on the cake.
  EXPECT_FLOAT_EQ(bar(), 45);

  // Clearing takes everything away, and the next dessert starts from a bare stand.
  game.tap("*/btn_canel");
  for (const char* slot : {"mianBao", "curNaiPaoImg", "curShuiGuoImg_1", "curQiaoKeLi_1"}) EXPECT_EQ(onCake(slot), "");
  EXPECT_FALSE(shows("btn_canel"));
  EXPECT_FALSE(shows("btn_next"));
  EXPECT_EQ(game.find("*/panZi_1")->childCount(), 0);
}

TEST_F(DessertCake, AFingerOnTheClearButtonHoldsTheFoodWhereItWas) {
  waitForTheIntroduction();
  drop(kSponge, stand());
  const Vec2 from = game.pointOf("*/3_btn");
  game.down(0, from);
  game.frames(3);
  game.move(0, cakeTop());
  game.frames(3);
  const Vec2 held = game.pointOf("*/mousePoint");
  game.move(0, game.pointOf("*/btn_canel"));
  game.frames(3);
  // The food must stay at the top of the cake although the finger has gone on to the button.
  EXPECT_THAT(game.pointOf("*/mousePoint"), IsNear(held, 0.5f));
  game.up(0);
  game.frames(3);
  EXPECT_FALSE(shows("mousePoint"));
  EXPECT_EQ(onCake("curShuiGuoImg_1"), "3_水果_草莓") << "let go, it lands where it was held";
  EXPECT_TRUE(shows("mianBao")) << "a release is no click on the clear button";
}

TEST(DessertCakeFoods, IdsAreReadFromTheFrontOfTheirNames) {
  // An id is the run of digits before the first underscore. With no digits, no underscore, or
  // another character among the digits, the answer is -1.
  const std::pair<const char*, int> table[] = {{"9_面包_海绵", 9}, {"10_btn", 10}, {"0_奶油", 0}, {"_x", -1},
                                               {"12", -1},         {"a_b", -1},    {"3x_y", -1},  {"", -1}};
  for (const auto& [name, id] : table) EXPECT_EQ(foodIdOf(name), id) << name;
  EXPECT_EQ(heldFoodOf(5).colliderOffset, Vec2(0, -8));
  EXPECT_EQ(heldFoodOf(10).scale, Vec3(1.44f, 1.44f, 1));
  // 12 lies past the last food id, 11, and gives an entry of kind `none` instead of failing.
  EXPECT_EQ(heldFoodOf(12).kind, FoodKind::none);
}

}  // namespace
}  // namespace calm
