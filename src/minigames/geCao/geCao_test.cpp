/*
 * Plays the biscuit game through the driver, with taps, drags and two fingers at once, and checks
 * the pieces, the glaze, the crunches, the bar and the popup. The fixture finds objects by their
 * paths in the scene and turns a piece or a screen point into what the other needs. Many waits are
 * measured against the game's own delays: 0.5 s between bite animations, 1 s before the next
 * biscuit and 2 s until an animation is put away.
 */
#include "driver/PlayTest.h"
#include "engine/ui/Image.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kKey = "enterGame_geCao";
constexpr const char* kPieces = "*/paintPar/*(Clone)/Piece*";

class Biscuit : public GameTest {
 protected:
  explicit Biscuit(Options options = {}) : GameTest(kKey, std::move(options)) {}

  // A bite only deactivates its piece, so a bitten one may still be in this list; callers look at
  // activeSelf().
  std::vector<Ref<Object>> pieces() { return game.findAll(kPieces); }
  int piecesLeft() {
    return int(std::ranges::count_if(pieces(), [](Ref<Object> piece) { return piece->activeSelf(); }));
  }
  /// A point well inside what the piece draws, as near its middle as there is one.
  Vec2 pointOn(Ref<Object> piece) {
    const Ref<Image> image = piece->get<Image>();
    const Rect area = piece->rect();
    // A point counts as solid if it and the four points 18 units to its sides take a tap, which
    // keeps taps off the soft edge.
    constexpr float kMargin = 18;
    std::optional<Vec2> best;
    for (float y = area.y; y < area.y + area.height; y += 6) {
      for (float x = area.x; x < area.x + area.width; x += 6) {
        const Vec2 at(x, y);
        const bool solid = std::ranges::all_of(
            std::array{Vec2(0), Vec2(kMargin, 0), Vec2(-kMargin, 0), Vec2(0, kMargin), Vec2(0, -kMargin)},
            [&](Vec2 offset) { return image->covers(at + offset); });
        if (solid && (!best || glm::length(at) < glm::length(*best))) best = at;
      }
    }
    EXPECT_TRUE(best) << piece->name << " draws nothing";
    // The offset found in the piece's own units is added unscaled to its screen point, so one unit
    // is taken as one screen unit here.
    return game.pointOf(piece) + best.value_or(Vec2());
  }
  /// How opaque the glaze is at a screen point.
  float glazeAt(Vec2 point) {
    const Ref<Object> icing = game.find("*/Treat/Icing");
    const Texture& glaze = *icing->get<TextureImage>()->texture;
    // The offset from the icing's middle is scaled to texels and moved by half the texture, so the
    // middle itself reads texel (width / 2, height / 2).
    const Vec2 texel = (point - game.pointOf(icing)) / icing->size() * Vec2(glaze.width(), glaze.height()) +
                       Vec2(glaze.width(), glaze.height()) / 2.f;
    // The tint counts too: a finished glaze is hidden through its colour while its texels stay as
    // they were.
    return glaze.pixel(int(texel.x), int(texel.y)).a * icing->get<TextureImage>()->color.a;
  }
  int bitesShown() {
    const std::vector<Ref<Object>> shown = game.find("*/GameCanvas/Bites")->children();
    return int(std::ranges::count_if(shown, [](Ref<Object> one) { return one->activeSelf(); }));
  }
  Ref<Object> biscuit() { return game.find("*/paintPar/*(Clone)"); }
  /// Bites every piece that is left, slowly enough for each to show its animation.
  void eatUp() {
    for (Ref<Object> piece : pieces()) {
      if (!piece->activeSelf()) continue;
      game.tap(pointOn(piece));
      game.wait(0.55f);
    }
  }
};

using BiscuitLooks = InEveryLook<Biscuit>;
CALM_IN_EVERY_LOOK(BiscuitLooks);

TEST_P(BiscuitLooks, EachTapBitesAPieceOffAndThreeBiscuitsFillTheBar) {
  gallery("geCao-start");
  for (int round = 1; round <= 3; ++round) {
    const Ref<Object> eaten = biscuit();
    ASSERT_TRUE(eaten);
    // StartGame goes through two templates and wraps, so the rounds use index 0, 1 and 0.
    EXPECT_EQ(eaten->name, round == 2 ? "square(Clone)" : "round(Clone)");
    const std::vector<Ref<Object>> all = pieces();
    ASSERT_EQ(piecesLeft(), 9);
    for (std::size_t n = 0; n < all.size(); ++n) {
      const Vec2 at = pointOn(all[n]);
      const float barBefore = bar();
      // Called for its effect alone: the count checked after the tap must hold just this bite's
      // crunch.
      started("geCao/crunch");
      game.tap(at);
      EXPECT_FALSE(all[n]->activeSelf()) << all[n]->name;
      EXPECT_EQ(glazeAt(at), 0) << "the glaze on " << all[n]->name << " goes with it";
      EXPECT_EQ(started("geCao/crunch"), 1);
      // The ninth bite leaves no active piece and goes to Finish instead of reporting a step, so
      // only the first eight are checked, 8 * 4 = 32 a round.
      if (n + 1 < all.size()) {
        game.wait(0.02f);
        EXPECT_EQ(bar(), barBefore + (barBefore > 95 ? 0.1f : 4));
      }
      if (round == 1 && n == 4) gallery("geCao-play");
      // Longer than the 0.5 s pause, so that the next bite may animate and crunch again.
      game.wait(0.55f);
    }
    if (round == 1) gallery("geCao-end");
    if (round < 3) {
      EXPECT_FALSE(popup());
      game.wait(1);
      // StartGame destroys the old biscuit, after which the reference held here reads as empty.
      EXPECT_FALSE(eaten) << "the next biscuit has come";
    }
  }
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 3));
  EXPECT_EQ(bar(), 100);
  game.closePopup();
  game.wait(1);
  EXPECT_EQ(piecesLeft(), 9);
  EXPECT_EQ(bar(), 0);
}

TEST_F(Biscuit, BitesFasterThanHalfASecondApartAllCountButOnlyTheFirstCrunches) {
  const std::vector<Ref<Object>> all = pieces();
  started("geCao/crunch");
  for (int n = 0; n < 3; ++n) {
    // Taps 0.05 s apart fall within the pause: the piece still goes and the bar still gets its
    // step, but PlayBingGangAni returns before the sound.
    game.tap(pointOn(all.at(n)));
    game.wait(0.05f);
  }
  EXPECT_EQ(piecesLeft(), 6);
  EXPECT_EQ(started("geCao/crunch"), 1);
  // Three bites of 4 each.
  EXPECT_TRUE(game.waitUntil([&] { return bar() == 12; }, 1));
  // Two seconds after it started the animation is put away.
  EXPECT_EQ(bitesShown(), 1);
  game.wait(2);
  EXPECT_EQ(bitesShown(), 0);
  game.tap(pointOn(all.at(3)));
  EXPECT_EQ(started("geCao/crunch"), 1);
}

TEST_F(Biscuit, RubbingLicksTheGlazeWithoutBitingAndLickingItAllEndsTheBiscuit) {
  const Ref<Object> icing = game.find("*/Treat/Icing");
  const Vec2 middle = game.pointOf(icing);
  ASSERT_GT(glazeAt(middle + Vec2(-120, 40)), 0.9f);
  game.drag(middle + Vec2(-200, 40), middle + Vec2(200, 40), 0.5f);
  game.wait(0.1f);
  EXPECT_EQ(glazeAt(middle + Vec2(-120, 40)), 0);
  // This point lies 180 units from the line of the rub, out of the finger's reach.
  EXPECT_GT(glazeAt(middle + Vec2(-120, -140)), 0.9f);
  EXPECT_EQ(piecesLeft(), 9) << "a rub bites nothing";

  const Ref<Object> eaten = biscuit();
  // checkComplete sets m_IsDrag once enough glaze is gone, and cover clears it for the next
  // biscuit; it does not tell whether a finger is dragging.
  const auto licked = [&] { return game.field("*/Treat", "chiBingGang_ChangeTexturePixel", "m_IsDrag").asBool(); };
  // Rows 40 units apart from -240 to 200. The loop stops once the glaze is done, since the next
  // biscuit would clear the flag.
  for (int pass = 0; pass < 12 && !licked(); ++pass) {
    const float y = -240 + 40 * float(pass);
    game.drag(middle + Vec2(-260, y), middle + Vec2(260, y + 20), 0.4f);
  }
  ASSERT_TRUE(licked());
  EXPECT_TRUE(eaten);
  game.wait(1.1f);
  EXPECT_FALSE(eaten) << "licked clean, the biscuit is done with";
  EXPECT_EQ(piecesLeft(), 9);
  EXPECT_GT(glazeAt(middle), 0.9f) << "the next comes glazed";
}

// The second-last bite sets the bar filling, and the last comes while it still fills: the round's end must not be
// lost with that report, or no biscuit comes again.
TEST_F(Biscuit, LastTwoPiecesTakenFiftyMillisecondsApartNearAFullBarStillBringTheNextBiscuit) {
  std::vector<Ref<Object>> all = pieces();
  // Leaves two pieces. The 0.3 s between taps is too short for each to animate, but bites count
  // without that.
  for (std::size_t n = 0; n + 2 < all.size(); ++n) {
    game.tap(pointOn(all[n]));
    game.wait(0.3f);
  }
  // Seven bites gave 28, so this adds 60; taking the difference lands on 88 whatever the bar held.
  RankUI::Instance()->AddJieYaJinDuTiao(88 - bar());
  game.wait(3);
  ASSERT_EQ(bar(), 88);

  // Both points are found beforehand, so that nothing but frames passes between the two fingers'
  // moves.
  const Vec2 secondLast = pointOn(all.at(all.size() - 2)), last = pointOn(all.back());
  game.down(0, secondLast);
  // The second finger goes down before the first lifts, so the two taps overlap and end three
  // frames apart.
  game.down(1, last);
  game.frames(2);
  game.up(0);
  game.frames(3);
  game.up(1);
  game.frames(2);
  ASSERT_EQ(piecesLeft(), 0);
  ASSERT_TRUE(game.waitUntil([&] { return popup(); }, 3));
  game.closePopup();
  game.wait(0.5f);
  EXPECT_FALSE(popup());
  EXPECT_EQ(piecesLeft(), 9) << "the next biscuit is on the plate";
  EXPECT_EQ(bar(), 0);
}

}  // namespace
}  // namespace calm
