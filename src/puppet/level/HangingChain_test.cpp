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
