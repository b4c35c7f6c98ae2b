#include <cmath>

#include "driver/PlayTest.h"
#include "engine/host/Options.h"

namespace calm {
namespace {

constexpr int kBlocks = 23;

class Synthesizer : public GameTest {
 protected:
  explicit Synthesizer(Options options = {}) : GameTest("enterGame_dianYin", std::move(options)) {}

  /// The middle of a column, 1 to 8, at a share of the screen's height.
  static Vec2 at(int column, float height) {
    const Vec2 screen = Screen::size();
    return {(float(column) - 0.5f) * screen.x / 8, height * screen.y};
  }
  int blocksUp(int column) {
    int up = 0;
    for (const Ref<Object>& block : game.findAll(format("*/Column{}/Blocks/Block*", column))) up += block->activeSelf();
    return up;
  }
  bool hintShown() { return game.findAll("*/GameCanvas/Hint").at(0)->activeSelf(); }
  float barHeight(int column) { return game.find(format("*/Column{}/Bar", column))->size().y; }
  std::string voiceClip(int voice) {
    return game.field(format("*/Voices/Voice{}", voice), "AudioPlayer", "clip").asText();
  }
  float voicePitch(int voice) {
    return game.field(format("*/Voices/Voice{}", voice), "AudioPlayer", "pitch").asFloat();
  }
  float voiceVolume(int voice) {
    return game.field(format("*/Voices/Voice{}", voice), "AudioPlayer", "volume").asFloat();
  }
  /// Fingers 0 to n - 1 sweep from side to side across the instrument, each at its own height.
  void sweep(int fingers, float seconds) {
    for (int f = 0; f < fingers; ++f) game.down(f, at(1 + f, 0.2f + 0.1f * float(f)));
    for (float t = 0; t < seconds; t += 1.f / 60) {
      for (int f = 0; f < fingers; ++f) {
        const float x = 0.5f + 0.45f * std::sin(t * 1.7f + float(f));
        game.move(f, {x * Screen::size().x, (0.2f + 0.1f * float(f)) * Screen::size().y});
      }
      game.frames();
    }
    for (int f = 0; f < fingers; ++f) game.up(f);
    game.frames();
  }
};

using SynthesizerLooks = InEveryLook<Synthesizer>;
CALM_IN_EVERY_LOOK(SynthesizerLooks);

TEST_P(SynthesizerLooks, FingersRaiseTheirColumnsAndSoundTogetherUntilTheBarIsFull) {
  gallery("dianYin-start");
  EXPECT_TRUE(hintShown());
  started("dianYin/");

  // Three fingers land at once: a high one raises the whole stack, one at 29 % raises 11 blocks.
  game.down(0, at(2, 0.7f));
  game.down(1, at(5, 0.29f));
  game.down(2, at(7, 0.45f));
  game.frames();
  EXPECT_FALSE(hintShown()) << "the first touch puts the advice away";
  EXPECT_GE(blocksUp(2), 1) << "the landing is answered in its own frame";
  game.wait(0.5f);
  EXPECT_EQ(blocksUp(2), kBlocks);
  EXPECT_EQ(blocksUp(5), 11);
  EXPECT_EQ(blocksUp(7), int(0.45f / 0.58f * kBlocks));
  EXPECT_GT(bar(), 0);
  EXPECT_GT(barHeight(2), barHeight(7));
  EXPECT_GT(barHeight(7), barHeight(5));
  // Each finger has its own voice, playing the loop of its column; higher fingers are louder.
  EXPECT_EQ(voiceClip(1), "dianYin/voice2");
  EXPECT_EQ(voiceClip(2), "dianYin/voice5");
  EXPECT_EQ(voiceClip(3), "dianYin/voice7");
  EXPECT_GT(voiceVolume(1), voiceVolume(3));
  EXPECT_GT(voiceVolume(3), voiceVolume(2));
  EXPECT_EQ(started("dianYin/voice"), 3);
  gallery("dianYin-play");

  for (int f = 0; f < 3; ++f) game.up(f);
  game.wait(1);
  EXPECT_EQ(blocksUp(2) + blocksUp(5) + blocksUp(7), 0) << "the stacks fall when the fingers lift";
  EXPECT_LT(voiceVolume(1), 0.2f) << "the voices fade once every finger is off";

  // Several fingers sweeping to and fro feed the bar until it is full.
  for (int round = 0; round < 12 && !popup(); ++round) sweep(4, 2);
  EXPECT_TRUE(popup());
  gallery("dianYin-end");
  game.closePopup();
  game.wait(2);
  EXPECT_EQ(voiceVolume(1), 0);
}

class SynthesizerPlay : public Synthesizer {};

TEST_F(SynthesizerPlay, AVoiceFollowsItsFingerAcrossColumnsButItsLiftLowersWhereItLanded) {
  game.down(0, at(3, 0.6f));
  game.wait(0.4f);
  EXPECT_EQ(voiceClip(1), "dianYin/voice3");
  EXPECT_NEAR(voicePitch(1), 1, 1e-4f) << "the third column plays the loops at their own pitch";

  game.move(0, at(6, 0.6f));
  game.wait(0.4f);
  EXPECT_EQ(voiceClip(1), "dianYin/voice6");
  EXPECT_NEAR(voicePitch(1), std::pow(2.f, 7.f / 12), 1e-4f);
  EXPECT_GT(barHeight(6), 300);
  const int column3 = blocksUp(3);
  EXPECT_EQ(column3, kBlocks);

  game.up(0);
  game.wait(1);
  EXPECT_EQ(blocksUp(3), 0) << "the column where the finger landed falls";
}

TEST_F(SynthesizerPlay, ASidewaysSlideMakesTheColumnClimbAndFallOnce) {
  game.down(0, at(4, 0.5f));
  game.wait(0.5f);
  const float landed = bar();
  // Slides within the column: the first of them starts a climb that falls again by itself.
  Vec2 finger = at(4, 0.5f) - Vec2(40, 0);
  game.move(0, finger);
  game.frames(2);
  game.move(0, finger + Vec2(45, 0));
  game.frames(2);
  EXPECT_NEAR(bar() - landed, 0.2f, 1e-3f) << "every moving frame feeds the bar";
  game.wait(1.2f);
  EXPECT_EQ(blocksUp(4), 0) << "the retriggered stack has fallen though the finger is still down";
  game.up(0);
}

// A finger on the very edge of the screen, or held beside eight others, or lifted after landing on the overlay's
// Home button, costs no error.
TEST_F(SynthesizerPlay, TheRightEdgePlaysTheLastColumn) {
  game.down(0, {Screen::size().x, 0.7f * Screen::size().y});
  game.wait(0.5f);
  EXPECT_EQ(blocksUp(8), kBlocks);
  EXPECT_EQ(voiceClip(1), "dianYin/voice8");
  game.up(0);
  game.wait(1);
}

TEST_F(SynthesizerPlay, ANinthFingerHasNoVoiceAndRaisesNothing) {
  for (int f = 0; f < 8; ++f) game.down(f, at(1 + f % 7, 0.4f));
  game.frames();
  game.down(8, at(8, 0.7f));
  game.wait(0.5f);
  EXPECT_EQ(blocksUp(8), 0);
  game.move(8, at(8, 0.6f));
  game.frames(3);
  game.up(8);
  game.frames(3);
  for (int f = 0; f < 8; ++f) game.up(f);
  game.wait(1);
}

TEST_F(SynthesizerPlay, AFingerThatLandedOnHomeLowersNothingWhenItLifts) {
  const Vec2 home = game.pointOf("*MyGameUI_Home");
  game.down(0, home);
  game.frames(3);
  game.move(0, at(3, 0.5f));
  game.frames(3);
  game.up(0);
  game.wait(0.5f);
  EXPECT_TRUE(game.find("*/Column3"));
  EXPECT_EQ(blocksUp(3), 0);
}

}  // namespace
}  // namespace calm
