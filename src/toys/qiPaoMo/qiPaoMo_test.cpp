#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kRows = 9, kColumns = 5, kBubbles = kRows * kColumns - kRows / 2;

class BubbleWrapSheet : public testing::Test {
 protected:
  explicit BubbleWrapSheet(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_qiPaoMo");
  }

  std::string counter() { return game.find("*qiPaoMo(Clone)/GameCanvas/Counter/Count")->get<Text>()->text; }
  std::string bubble(int number) { return "*qiPaoMo(Clone)/Sheet/Bubble" + std::to_string(number); }
  int popped() {
    int count = 0;
    for (int number = 0; number < kBubbles; ++number)
      count += game.field(bubble(number), "BollaImballaggio", "scoppiata").asBool();
    return count;
  }
  /// The first and the last bubble of each row.
  std::vector<std::pair<int, int>> rows() {
    std::vector<std::pair<int, int>> ends;
    for (int row = 0, first = 0; row < kRows; ++row) {
      const int inRow = row % 2 == 0 ? kColumns : kColumns - 1;
      ends.emplace_back(first, first + inRow - 1);
      first += inRow;
    }
    return ends;
  }
  void sweep(int row) {
    const auto [first, last] = rows().at(std::size_t(row));
    const Vec2 from = game.pointOf(bubble(first)), to = game.pointOf(bubble(last));
    const Vec2 beyond = (to - from) / float(last - first) / 2.f;
    game.drag(from - beyond, to + beyond, 0.5f);
  }

  Play game;
};

using BubbleWrapSheetLooks = InEveryLook<BubbleWrapSheet>;
CALM_IN_EVERY_LOOK(BubbleWrapSheetLooks);

TEST_P(BubbleWrapSheetLooks, IsPoppedRowByRowApplaudedAndMadeWholeAgain) {
  game.wait(1);
  EXPECT_EQ(counter(), "0") << "the tap that opened the toy pops nothing";
  gallery("qiPaoMo-start");
  Audio::takeStarted();
  sweep(0);
  EXPECT_EQ(popped(), kColumns) << "a swept finger pops every bubble it crosses";
  EXPECT_EQ(counter(), std::to_string(kColumns));
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("qiPaoMo/pop")));
  for (int row = 1; row < kRows - 1; ++row) sweep(row);
  gallery("qiPaoMo-play");
  sweep(kRows - 1);
  EXPECT_EQ(counter(), std::to_string(kBubbles));
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("qiPaoMo/applause")));
  game.wait(0.3f);
  EXPECT_TRUE(GestoreSuoni::Instance()->channel(SoundChannel::Stroke).isPlaying())
      << "the last pop leaves the applause";
  gallery("qiPaoMo-end");
  game.wait(2);
  EXPECT_EQ(popped(), 0) << "the sheet is whole again";
  sweep(0);
  EXPECT_EQ(counter(), std::to_string(kBubbles + kColumns)) << "the counter keeps every bubble ever popped";
}

TEST_F(BubbleWrapSheet, TwoFingersOnOneBubblePopItOnce) {
  game.wait(1);
  const Vec2 middle = game.pointOf(bubble(7));
  game.down(0, middle);
  game.down(1, middle + Vec2(6, 0));
  game.frames(2);
  game.up(0);
  game.up(1);
  game.frames(2);
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(game.field("*qiPaoMo(Clone)/Sheet", "GestoreBubbleWrap", "scoppiate").asInt(), 1);
}

}  // namespace
}  // namespace calm
