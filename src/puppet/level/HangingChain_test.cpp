#include "puppet/level/HangingChain.h"
#include "puppet/levels/PuppetLevelTesting.h"

// The chains that carry the puppet over the sea and over the diamond.
namespace calm {
namespace {

struct HangingPuppet {
  int level;
  std::string holder;
  float restLength;
};

class ChainCarriesThePuppet : public PuppetLevelPlay, public testing::WithParamInterface<HangingPuppet> {};
INSTANTIATE_TEST_SUITE_P(, ChainCarriesThePuppet,
                         testing::Values(HangingPuppet{15, "Bip001 R Hand", 12 * 0.8f},
                                         HangingPuppet{16, "Bip001 Head", 10 * 0.75f}),
                         [](const auto& info) { return format("Level{}", info.param.level); });

TEST_P(ChainCarriesThePuppet, ComesLooseWhenSwungAndHardlyStretches) {
  const HangingPuppet& hanging = GetParam();
  start(hanging.level);
  game.wait(1);
  const std::vector<Ref<Object>> links = part("Chain")->children();
  const Ref<HingeJoint> hold = part(hanging.holder)->get<HingeJoint>();
  float longest = 0;
  const auto measure = [&] {
    Vec3 above = part("Chain")->position();
    float length = glm::distance(links.back()->position(), hold->worldAnchor());
    for (const Ref<Object>& link : links)
      length += glm::distance(std::exchange(above, link->position()), link->position());
    longest = std::max(longest, length);
  };
  pickUp("Bip001 L Foot");
  for (const float dx : {120.f, -240.f, 120.f}) {
    const Vec2 to = finger + Vec2(dx, 0);
    for (int frame = 1; frame <= 60; ++frame) {
      game.move(0, glm::mix(finger, to, frame / 60.f));
      game.frames();
      measure();
    }
    finger = to;
  }
  game.up(0);
  for (int frame = 0; frame < 120; ++frame) {
    game.frames();
    measure();
  }
  ASSERT_TRUE(hold) << "the hold let go of a gentle swing";
  EXPECT_TRUE(links.front()->get<Body>()->isDynamic());
  EXPECT_FALSE(level()->isOver);
  EXPECT_LT(longest, hanging.restLength * 1.05f);
  EXPECT_GT(longest, hanging.restLength * 0.95f);
}

}  // namespace
}  // namespace calm

namespace calm {
namespace {

class StillChain : public PuppetLevelPlay {};

// The solver leaves a still link trembling at about a ten-thousandth of a unit a second, which the smallest thresholds
// took for a shake: such a chain came loose by itself at one moment and not at the next. A real swing lets go.
TEST_F(StillChain, TremblingIsNoShakeAndASwingIs) {
  // This level's chain waits for a hand, so nothing but the test lets its links go.
  start(17);
  game.wait(3);
  std::vector<Ref<Body>> links;
  for (const Ref<Object>& link : part("Chain")->children()) links.push_back(link->get<Body>());
  int current = 0;
  const int last = HangingChain::SetUp(links, current);
  for (const float trembling : {0.0003f, 0.001f, 0.05f}) {
    links[0]->setVelocity({trembling, 0, 0});
    EXPECT_FALSE(HangingChain::ReleaseNext(links, current, last, 0.0001f)) << trembling;
  }
  EXPECT_FALSE(links[1]->isDynamic());
  links[0]->setVelocity({0.3f, -0.4f, 0});
  EXPECT_TRUE(HangingChain::ReleaseNext(links, current, last, 0.0001f));
  EXPECT_TRUE(links[1]->isDynamic());
}

}  // namespace
}  // namespace calm
