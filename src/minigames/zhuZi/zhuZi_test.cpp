#include <set>

#include "driver/PlayTest.h"

namespace calm {
namespace {

class WindChime : public GameTest {
 protected:
  explicit WindChime(Options options = {}) : GameTest("enterGame_zhuZi", std::move(options), 1.5f) {
    sail = game.find("*/Chime/Sail");
  }

  /// A stroke across the middle of the screen, `share` of its width long, starting at `fromShare` of it.
  void swipe(float share, float fromShare = 0.2f, float seconds = 0.25f) {
    const float width = float(Screen::width()), y = float(Screen::height()) * 0.45f;
    game.drag({width * fromShare, y}, {width * (fromShare + share), y + 12}, seconds);
  }

  /// The different notes heard since the last look: "C5", "G5"...
  std::set<std::string> notes() {
    const Json sounds = game.run("sounds");
    std::set<std::string> heard;
    for (const Json& clip : sounds["clips"].items()) {
      const std::string name = clip.asText();
      if (name.starts_with("zhuZi/") && name.find('-') != std::string::npos)
        heard.insert(name.substr(6, name.find('-') - 6));
    }
    return heard;
  }

  /// The clapper hangs between the two middle tubes, however they lean.
  bool between() {
    const Vec3 clapper = game.find("*/Chime/Clapper")->position();
    const auto xAt = [&](const char* name) {
      const Ref<Object> tube = game.find(std::string("*/Chime/") + name);
      const Vec3 up = tube->rotation() * kUp;
      return tube->position().x + up.x / up.y * (clapper.y - tube->position().y);
    };
    return xAt("Tube3") < clapper.x && clapper.x < xAt("Tube4");
  }

  Ref<Object> sail;
};

using WindChimeLooks = InEveryLook<WindChime>;
CALM_IN_EVERY_LOOK(WindChimeLooks);

TEST_P(WindChimeLooks, SwipesSwingTheChimeAndItsTubesRingUntilTheBarIsFull) {
  gallery("zhuZi-start");
  const Ref<Object> hint = game.find("*/Hint");
  EXPECT_TRUE(hint->activeInHierarchy());
  const float rest = sail->position().x;
  game.run("sounds");
  swipe(0.6f);
  EXPECT_EQ(started("zhuZi/brush"), 1) << "the swipe is answered as the finger lifts";
  // At rest the push goes towards -x, whichever way the finger went.
  game.wait(0.4f);
  EXPECT_LT(sail->position().x, rest - 0.3f);
  gallery("zhuZi-play");
  game.wait(1.5f);
  EXPECT_GE(notes().size(), 2u) << "the clapper meets the tubes, and each rings its own note";
  EXPECT_NEAR(bar(), 2, 0.01f);

  std::set<std::string> all;
  bool clapperBetween = true;
  for (int i = 0; i < 60 && !popup(); ++i) {
    swipe(i % 2 ? -0.5f : 0.5f, i % 2 ? 0.8f : 0.2f);
    for (int frame = 0; frame < 12; ++frame) {
      game.frames();
      clapperBetween &= between();
    }
    for (const std::string& note : notes()) all.insert(note);
  }
  EXPECT_FALSE(hint->activeInHierarchy());
  EXPECT_TRUE(game.waitUntil([&] { return clapperBetween &= between(), popup(); })) << "a full bar";
  EXPECT_TRUE(clapperBetween) << "the clapper never passes through a tube";
  EXPECT_GE(all.size(), 4u) << "swinging on, the chime rings most of its tubes";
  game.closePopup();
  game.wait(1);
  gallery("zhuZi-end");
  EXPECT_EQ(game.state()["errors"].asInt(), 0);
}

TEST_F(WindChime, OnlyASwipeOfAFifthOfTheScreenOrMorePushes) {
  // Pixels of a screen 1080 wide: 205 is 0.19 of it, 217 just over 0.2, 1400 more than the whole width.
  for (const auto& [pixels, pushes] : {std::pair(205.f, false), {217.f, true}, {-217.f, true}, {60.f, false}}) {
    const float before = bar();
    game.run("sounds");
    game.drag({500, 900}, {500 + pixels, 900}, 0.3f);
    game.frames(2);
    EXPECT_EQ(bar() > before, pushes) << pixels;
    EXPECT_EQ(started("zhuZi/whoosh") == 1, pushes) << pixels;
    game.wait(4);
  }
}

TEST_F(WindChime, AFlickCountsWhenItsLastMoveComesWithTheLift) {
  game.down(0, {300, 900});
  game.frames(3);
  game.move(0, {900, 900});
  game.up(0);
  game.frames(2);
  EXPECT_NEAR(bar(), 2, 0.01f);
}

TEST_F(WindChime, HangsSilentUntilPushedAndPushesNoHarderPastTheWholeWidth) {
  game.run("sounds");
  game.wait(3);
  EXPECT_TRUE(notes().empty()) << "a chime at rest does not ring";

  // The push grows with the swipe up to the whole width, and no further; the chime's lean sets its way.
  const float full = game.field("*zhuZi(Clone)", "enterGame_zhuZi", "forceStandVal").asFloat();
  for (const auto& [from, to, share] : {std::tuple(300.f, 840.f, 0.5f), {0.f, 1080.f, 1.f}, {-500.f, 1600.f, 1.f}}) {
    game.drag({from, 900}, {to, 900}, 0.3f);
    game.frames(1);
    const Json push = game.field("*zhuZi(Clone)", "enterGame_zhuZi", "horizontalForce");
    EXPECT_NEAR(std::abs(push[0].asFloat()), share * full, 0.01f) << from << " to " << to;
  }
}

TEST_F(WindChime, TheTrailFollowsTheFingerAndItsStretchesEndThemselves) {
  const auto stretches = [&] { return game.findAll("*/Trails/TrailTemplate(Clone)"); };
  game.down(0, {200, 700});
  game.frames(2);
  for (int frame = 1; frame <= 40; ++frame) {
    game.move(0, {200 + 16.f * frame, 700 + 6.f * frame});
    game.frames();
  }
  float nearest = 1e9f;
  for (const Ref<Object>& stretch : stretches())
    nearest = std::min(nearest, glm::distance(game.pointOf(stretch), {840, 940}));
  EXPECT_LT(nearest, 30);
  EXPECT_GE(stretches().size(), 2u) << "a stroke of two thirds of a second is handed on";
  game.up(0);
  // A stretch lives for three of the intervals at which they are handed on, so no more than three are ever there.
  for (int look = 0; look < 4; ++look) {
    game.wait(1.1f);
    EXPECT_LE(stretches().size(), 3u) << "the stretches left behind have gone";
  }
}

}  // namespace
}  // namespace calm
