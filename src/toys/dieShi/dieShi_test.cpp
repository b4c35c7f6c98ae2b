/*
 * Drives the stone-piling toy with simulated touches and reads the outcome from its public state.
 * The fixture launches the toy and waits for its first stone; the helpers then turn world
 * positions into screen points and move a finger one frame at a time. A loss shows as the running
 * restart tween of Controller, and a new round as a different SassiZen found under the same root
 * name. The helpers therefore look the toy up afresh at each call instead of keeping a reference.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/effects/Particles.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "gameplay/toy/Controller.h"
#include "toys/dieShi/SassiZen.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kRoot = "*enterGame_taShi(Clone)";

class ZenStones : public testing::Test {
 protected:
  explicit ZenStones(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_taShi");
    // EXPECT, because a fatal ASSERT returns from its function and cannot be used in a
    // constructor.
    EXPECT_TRUE(game.waitUntil([&] { return toy()->pietreMesse == 1; }, 3)) << "the first stone comes in";
    game.wait(0.4f);
  }

  Ref<SassiZen> toy() { return game.find(kRoot)->get<SassiZen>(); }
  Ref<Object> stone(int index) { return toy()->sassi.at(std::size_t(index)); }
  /// The stone that waits at the top.
  Ref<Object> waiting() { return stone(toy()->pietreMesse - 1); }
  std::string text() { return game.find(std::string(kRoot) + "/Advice")->getBelow<Text>()->text; }
  static Vec2 screen(Vec3 world) {
    const Vec3 pixels = Camera::main()->worldToScreen(world);
    return {pixels.x, pixels.y};
  }
  /// The top of the pile, or of the sand where there is none, and where across it is.
  Vec2 top() {
    Vec2 highest{0, game.find(std::string(kRoot) + "/Pavimento")->get<MeshRenderer>()->bounds().max.y};
    // pietreMesse counts the waiting stone too, so the loop stops before it. At 1 no stone is
    // measured and the result is the sand's top at x = 0; at 3, stones 0 and 1 are compared.
    for (int i = 0; i + 1 < toy()->pietreMesse; ++i) {
      const Bounds bounds = stone(i)->get<MeshRenderer>()->bounds();
      if (bounds.max.y > highest.y) highest = {bounds.center().x, bounds.max.y};
    }
    return highest;
  }
  /// Takes the stone under a finger to `to` (its middle), holds it there a moment, and lets go.
  void carry(Ref<Object> what, Vec3 to, float seconds = 0.8f) {
    const Vec3 from = what->position();
    game.down(0, screen(from));
    game.frames(2);
    // One step per frame at 60 frames a second: the default 0.8 s gives 48 steps, and the last of
    // them lands exactly on `to`.
    const int steps = int(seconds * 60);
    for (int i = 1; i <= steps; ++i) {
      game.move(0, screen(lerp(from, to, float(i) / float(steps))));
      game.frames(1);
    }
    game.wait(0.5f);
    game.up(0);
    game.frames(1);
  }
  /// Lays the waiting stone on top of the pile, a little above it, and lets it settle.
  void stack() {
    const Ref<Object> next = waiting();
    const float height = next->get<MeshRenderer>()->bounds().size().y;
    const Vec2 pile = top();
    // carry() places the middle, so half the height brings the underside level with the pile, and
    // 0.08 leaves a gap. Over a top at -3, a stone 0.6 high is let go at -2.62.
    carry(next, {pile.x, pile.y + height / 2 + 0.08f, 0});
    game.wait(1.2f);
  }
  bool lost() { return Controller::GetControl()->restartTween.active(); }

  Play game;
};

using ZenStonesLooks = InEveryLook<ZenStones>;
CALM_IN_EVERY_LOOK(ZenStonesLooks);

TEST_P(ZenStonesLooks, PileUpUnderAFingerAndAShakeBringsThemDown) {
  gallery("dieShi-start");
  EXPECT_EQ(text(), GetParam().language == std::string_view("zh") ? "拖石头" : "Drag Stone");
  // The result is dropped on purpose, so that the check after the loop sees only sounds started
  // while piling.
  Audio::takeStarted();
  for (int placed = 1; placed <= 9; ++placed) {
    stack();
    // Fatal, since after a loss the remaining rounds would work on a toy that is restarting.
    ASSERT_FALSE(lost()) << "stone " << placed << " stays on the pile";
    if (placed == 4) gallery("dieShi-play");
  }
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("dieShi/clack")));
  EXPECT_EQ(toy()->pietreMesse, 9) << "nine come in, and no tenth";
  // The count stays at 9 after the ninth stone is laid, so top() measures stones 0 to 7 here.
  EXPECT_GT(top().y, -0.5f) << "nine stones high";
  EXPECT_FALSE(stone(9)->activeSelf());

  game.shake();
  EXPECT_TRUE(game.waitUntil([&] { return lost(); }, 4)) << "the pile falls and a stone lands on the sand";
  game.wait(1.2f);
  EXPECT_EQ(text(), GetParam().language == std::string_view("zh") ? "游戏失败" : "Game failed");
  EXPECT_EQ(game.find(std::string(kRoot) + "/Advice")->localPosition(), Vec3(0.02f, 5.44f, 6.84f));
  gallery("dieShi-end");
  // Kept for comparison: once toy() finds another component, the restart has replaced the toy.
  const Ref<SassiZen> before = toy();
  EXPECT_TRUE(game.waitUntil([&] { return toy() != before && toy()->pietreMesse == 1; }, 6)) << "a new round";
  // The new round starts unarmed, so its own first stone may land on the sand again.
  EXPECT_FALSE(toy()->stoneIsTouchDownDie);
}

TEST_F(ZenStones, OnlyTheFirstStoneMayTouchTheSand) {
  // Kept by reference, because waiting() names another stone as soon as pietreMesse goes up.
  const Ref<Object> first = waiting();
  carry(first, {-1.5f, top().y + 1.5f, 0});
  EXPECT_TRUE(game.waitUntil([&] { return toy()->stoneIsTouchDownDie; }, 2)) << "its landing arms the rule";
  EXPECT_GT(game.find(std::string(kRoot) + "/Dust")->get<Particles>()->count(), 0) << "and kicks up sand";
  game.wait(1);
  // Picked up and put down again, it may land as often as it likes.
  carry(first, {1.5f, top().y + 1.5f, 0});
  game.wait(1);
  EXPECT_FALSE(lost());

  // Well to the side of the first stone, which was let go at x = 1.5, so this one meets the sand
  // and not the other stone.
  carry(waiting(), {-2.6f, -3.6f, 0});
  EXPECT_TRUE(game.waitUntil([&] { return lost(); }, 2)) << "a second stone on the sand loses";
  EXPECT_EQ(text(), "Game failed");
  const Ref<SassiZen> before = toy();
  carry(waiting(), {2.8f, -3.6f, 0});
  game.wait(1);
  EXPECT_EQ(toy(), before) << "a second loss waits for the first restart";
  EXPECT_TRUE(game.waitUntil([&] { return toy() != before; }, 4));
}

TEST_F(ZenStones, OnlyTheFirstGrabHidesTheAdvice) {
  const Ref<Object> advice = game.find(std::string(kRoot) + "/Advice");
  EXPECT_GT(advice->localScale().x, 0.9f);
  carry(waiting(), {0, top().y + 0.6f, 0});
  game.wait(0.5f);
  EXPECT_EQ(advice->localScale().x, 0);
  // Shown again by hand: if a later grab ran the hiding once more, the scale would leave 1.
  advice->setLocalScale(1);
  stack();
  EXPECT_EQ(advice->localScale().x, 1) << "the second stone leaves it be";
}

TEST_F(ZenStones, AShakeSparesTheHeldStoneAndThoseNotYetIn) {
  // Leaves stone 0 on the pile and stone 1 waiting to be held, with stone 2 not yet in.
  stack();
  const Ref<Object> held = waiting();
  const Vec3 at = held->position();
  game.down(0, screen(at));
  game.frames(3);
  game.shake();
  EXPECT_LT(glm::distance(held->position(), at), 0.2f) << "the stone under a resting finger stays put";
  EXPECT_FALSE(stone(2)->activeSelf());
  game.up(0);
  game.frames(1);
}

}  // namespace
}  // namespace calm
