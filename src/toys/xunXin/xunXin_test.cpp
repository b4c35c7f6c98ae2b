/*
 * Plays the envelope search by touch, drag and shake, and checks the heap through the controller's
 * own list. Finding the letter means digging: touch where it lies, and if that does not find it,
 * drag away what covers it and try again. The tests cover a whole find, the order of the heap
 * through renewals, the sample that must not win, and the shake.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics3d/Body.h"
#include "toys/tilt/TiltTesting.h"
#include "toys/xunXin/EnvelopeController.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class EnvelopeSearch : public testing::Test {
 protected:
  explicit EnvelopeSearch(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_xinFeng");
    game.wait(0.5f);
  }

  Ref<EnvelopeController> toy() { return game.find("*xinFeng(Clone)")->get<EnvelopeController>(); }
  // Looked up afresh on each call, since a renewal puts another object in the last slot.
  Ref<Object> special() { return toy()->listaBusteObj.back(); }
  // The blocker is on only while a renewal runs, so it tells that a touch has found the letter.
  bool renewing() { return toy()->bloccoIsResetting->activeSelf(); }

  /// Touches the letter to find where it lies; whatever lies over it there is pushed aside to the tray's edge first.
  /// True once the touch finds it.
  bool dig(int tries = 40) {
    for (int i = 0; i < tries; ++i) {
      // Aimed anew each round, because the last drag may have moved the letter too.
      const Vec2 at = game.pointOf(special());
      game.tap(at);
      if (renewing()) return true;
      // Drags to the farther side, by turns higher and lower, so that the envelopes do not pile up
      // in one place: from x 300 to 1000, from x 700 to 80.
      const Vec2 aside{at.x < 540 ? 1000 : 80, at.y + (i % 2 ? 200 : -200)};
      game.drag(at, aside, 0.25f);
      game.wait(0.6f);
    }
    return false;
  }

  Play game;
};

using EnvelopeSearchLooks = InEveryLook<EnvelopeSearch>;
CALM_IN_EVERY_LOOK(EnvelopeSearchLooks);

TEST_P(EnvelopeSearchLooks, PushesTheHeapAsideAndFindsTheLetterWithTheHeart) {
  gallery("xunXin-start");
  const Ref<Object> first = special();
  // The result is dropped, so that the sounds checked below are those started from here on.
  Audio::takeStarted();
  game.drag(game.pointOf(toy()->listaBusteObj.front()), {540, 500}, 0.3f);
  game.wait(0.3f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("xunXin/slide"))) << "a touch on any envelope is heard";
  gallery("xunXin-play");

  ASSERT_TRUE(dig());
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("xunXin/found")));
  game.wait(0.3f);
  gallery("xunXin-end");
  // With the 0.3 seconds above, this outlasts the one-second pause of the renewal.
  game.wait(1);
  EXPECT_FALSE(renewing());
  EXPECT_FALSE(first) << "the found letter is gone";
  EXPECT_NE(special(), first);
  EXPECT_TRUE(game.find("*xinFeng(Clone)/Card/Spot")->children().size() == 1) << "one new letter to find";
}

TEST_F(EnvelopeSearch, KeepsItsHeapAndTheSpecialDeepestThroughRenewals) {
  // A reference to the live list, so it shows each renewal, while plain below is a copy from the
  // start to compare with.
  const auto& heap = toy()->listaBusteObj;
  ASSERT_EQ(std::ssize(heap), toy()->busteDaCreare);
  const float deepest = EnvelopeController::kDepthStep * float(toy()->busteDaCreare);
  const std::vector<Ref<Object>> plain(heap.begin(), heap.end() - 1);
  for (int round = 0; round < 2; ++round) {
    EXPECT_NEAR(special()->position().z, deepest, 1e-4f);
    // Each plain envelope was made at least one step earlier: with 30 in the heap the last of them
    // lies at 0.145 and the special at 0.15.
    for (const Ref<Object>& each : plain) EXPECT_LT(each->position().z, deepest);
    game.key("X");
    game.wait(0.1f);
    ASSERT_TRUE(dig());
    game.wait(1.2f);
    EXPECT_EQ(std::vector<Ref<Object>>(heap.begin(), heap.end() - 1), plain) << "the plain ones stay";
    for (const Ref<Object>& each : heap) EXPECT_EQ(each->get<Body>()->velocity(), Vec3(0)) << "nothing moves at first";
  }
}

TEST_F(EnvelopeSearch, TheSampleTakesNoTouch) {
  const Ref<Object> first = special();
  Audio::takeStarted();
  game.tap("*xinFeng(Clone)/Card/Spot/*");
  // Long enough for a wrongly started renewal to be over, with the blocker off again; the changed
  // special letter would still give it away.
  game.wait(1.5f);
  EXPECT_EQ(special(), first);
  EXPECT_FALSE(renewing());
  EXPECT_THAT(Audio::takeStarted(), testing::Not(Contains(HasSubstr("xunXin/found"))));
}

TEST_F(EnvelopeSearch, AShakeStirsTheHeapWithARustle) {
  std::vector<Vec3> before;
  for (const Ref<Object>& each : toy()->listaBusteObj) before.push_back(each->position());
  Audio::takeStarted();
  game.key("X");
  game.wait(0.5f);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("xunXin/shuffle")));
  int moved = 0;
  // Compares slot by slot, as a shake moves the envelopes but leaves their order in the list
  // alone.
  for (std::size_t i = 0; i < before.size(); ++i)
    moved += glm::distance(before[i], toy()->listaBusteObj[i]->position()) > 0.2f;
  EXPECT_GT(moved, std::ssize(before) / 2);
}

}  // namespace
}  // namespace calm
