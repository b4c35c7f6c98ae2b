/*
 * Plays the sequin board with driven touches and checks it in two ways: by the rotation of the
 * faces and by the colours in the rendered picture. The fixture holds the controller and both
 * measures. The cases cover a stroke up to a full bar, touches that must add nothing, and the
 * layout of the grid.
 */
#include "driver/PlayTest.h"
#include "toys/linPian/ControllerPeliNuovo.h"

namespace calm {
namespace {

class SequinBoard : public GameTest {
 protected:
  explicit SequinBoard(Options options = {}) : GameTest("enterGame_linPian", std::move(options)) {
    board = game.find("*/Trigger")->get<ControllerPeliNuovo>();
  }

  /// The sequins whose underside faces the viewer.
  int turned() {
    return int(std::ranges::count_if(board->listaSequin, [](const Ref<Object>& sequin) {
      // Above 0.5 means that the face's own z axis is within 60 degrees of the world's. A finished
      // turn gives about 0.97, from the lean of 1 to 4.
      return (sequin->find("sprite")->rotation() * Vec3(0, 0, 1)).z > 0.5f;
    }));
  }
  /// The share of the middle of the picture nearer the underside's colour than the face's.
  float undersidePixels() {
    const Bitmap picture = game.picture();
    // Looks the underside up by the board colour's index without wrapping, so the test needs an
    // underside for each board colour.
    const Color under = board->coloriSotto.at(
        std::size_t(std::ranges::find(board->coloriCausali, board->colore) - board->coloriCausali.begin()));
    const auto far = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    // Between the hint below and the overlay above.
    const int low = picture.height * 3 / 10, high = picture.height * 7 / 10;
    int count = 0;
    for (int y = low; y < high; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Color seen = picture.at(x, y).color();
        count += far(seen, under) < far(seen, board->colore);
      }
    }
    return float(count) / float(picture.width * (high - low));
  }

  Ref<ControllerPeliNuovo> board;
};

using SequinBoardLooks = InEveryLook<SequinBoard>;
CALM_IN_EVERY_LOOK(SequinBoardLooks);

TEST_P(SequinBoardLooks, AStrokeTurnsTheSequinsItCrossesAndFeedsTheBar) {
  gallery("linPian-start");
  ASSERT_GT(board->numeroSequin, 300);
  EXPECT_EQ(turned(), 0);
  const float before = undersidePixels();

  // A quick flick across the board turns a trail, not only the sequins under the lift point.
  game.drag({150, 500}, {950, 1500}, 0.1f);
  // Leaves time for the trigger's run after the lift and for the last faces to finish turning.
  game.wait(0.5f);
  const int trail = turned();
  EXPECT_GT(trail, 12);
  EXPECT_LT(before, 0.05f);
  EXPECT_GT(undersidePixels(), before + 0.02f) << "the undersides show: the sequins turned over";
  EXPECT_EQ(bar(), 2);
  EXPECT_GE(started("linPian/rustle"), 1);

  game.down(0, {200, 1300});
  for (int frame = 0; frame < 20; ++frame) {
    game.move(0, {200 + frame * 30.f, 1300 - frame * 22.f});
    game.frames();
  }
  gallery("linPian-play");
  game.up(0);

  for (int i = 0; i < 80 && !popup(); ++i) {
    // The starts repeat every seven strokes and the ends every five, so the same path comes back
    // only after 35.
    game.drag({120.f + i % 7 * 120, 300}, {200.f + i % 5 * 150, 1700}, 0.3f);
    game.wait(0.8f);
  }
  EXPECT_TRUE(game.waitUntil([&] { return popup(); })) << "a full bar";
  EXPECT_GT(turned(), trail * 4);
  game.closePopup();
  gallery("linPian-end");
}

TEST_F(SequinBoard, AStillFingerTurnsNothingAndTwoQuickStrokesAddOnce) {
  game.down(0, {540, 900});
  game.wait(0.5f);
  // The press sets the trigger and its last measured place to the same point, so there is no
  // movement to turn anything.
  EXPECT_EQ(turned(), 0);
  game.up(0);
  game.frames(2);
  game.drag({300, 900}, {800, 900}, 0.1f);
  game.wait(0.2f);
  // The lift of the still finger already counted as the first stroke end, and gave the 2. The drag
  // ends while that rustle's time is running, so it turns sequins without adding.
  EXPECT_EQ(bar(), 2) << "a second stroke end within the rustle's length adds nothing";
  EXPECT_GT(turned(), 3);
}

TEST_F(SequinBoard, RowsAlternateAndTheCountMatchesTheSequinsLaid) {
  const float left = board->angoloAltoSx->position().x;
  const Ref<Object> first = board->listaSequin.at(0);
  EXPECT_FLOAT_EQ(first->position().x, left);
  // The list is in laying order, row by row, so the first sequin that is clearly lower starts the
  // second row.
  const auto rowStart = std::ranges::find_if(board->listaSequin, [&](const Ref<Object>& sequin) {
    return sequin->position().y < first->position().y - 0.01f;
  });
  ASSERT_NE(rowStart, board->listaSequin.end());
  EXPECT_NEAR((*rowStart)->position().x, left + board->raggioSequin, 1e-5f);
  EXPECT_EQ(int(board->listaSequin.size()), board->numeroSequin);
  // Would be one too many if the template itself lay in the container.
  EXPECT_EQ(int(board->containerSequin->children().size()), board->numeroSequin);
  EXPECT_FALSE(board->templateSequin->activeSelf());
}

}  // namespace
}  // namespace calm
