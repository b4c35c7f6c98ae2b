/*
 * Checks a single piece's knocks, rustles and progress on a bench built from JSON. Speeds are set
 * directly on the body, so the expected volume and sliding time can be worked out by hand.
 * Renaming the running game's object switches the rules for what counts as progress, without
 * launching another game.
 */
#include "toys/wood/CubettoLegno.h"

#include "driver/Testing.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One piece above a long, slippery floor, far from the running game.
class WoodenPiece : public testing::Test {
 protected:
  void SetUp() override {
    game.launch("enterGame_qiQiao");
    // Placed at y = 100, away from the launched game. Gravity, drag and floor friction are off so
    // that a given speed lasts until the piece hits something; the floor reaches 100 units to
    // either side, so a slide does not run off it.
    piece = instantiate(Template::fromJson(Json::parse(R"({"name": "Bench", "position": [0, 100], "children": [
      {"name": "Floor", "position": [0, -1.2], "BoxCollider2D": {"size": [200, 1], "friction": 0}},
      {"name": "Shadow"},
      {"name": "Piece", "Body2D": {"useGravity": false, "angularDrag": 0}, "CircleCollider2D": {},
       "CubettoLegno": {"rigid": ".", "parent": ".", "trans": "../Shadow", "distanza": -0.3, "sogliaRumore": 1,
                        "sogliaSlide": 0.3, "suonoCubetto": "qiQiao/large", "suonoSlide": "qiQiao/slide1"}}]})")))
                ->getBelow<CubettoLegno>();
  }

  std::vector<std::string> heardAt(Vec2 velocity, float seconds = 0.5f) {
    // Discards earlier sounds, so the result holds those started during this wait.
    Audio::takeStarted();
    piece->rigid->setVelocity(velocity);
    game.wait(seconds);
    return Audio::takeStarted();
  }
  float bar() { return game.state()["bar"].asFloat(); }

  Play game;
  Ref<CubettoLegno> piece;
};

TEST_F(WoodenPiece, KnocksAsHardAsItHits) {
  // Returns the piece to its start and halts it for a tenth of a second, dropping whatever is
  // heard then, before sending it down.
  const auto drop = [this](float speed) {
    piece->object()->setLocalPosition({});
    heardAt({}, 0.1f);
    return heardAt({0, -speed});
  };
  EXPECT_THAT(drop(0.9f), IsEmpty());
  for (const float speed : {1.5f, 4.f}) {
    EXPECT_THAT(drop(speed), ElementsAre("qiQiao/large"));
    EXPECT_NEAR(GestoreSuoni::Instance()->channel(SoundChannel::Tap).volume, speed / 5, 0.01f);
  }
  // Two counted knocks at 0.5 each; the one at 0.9 stayed under the threshold of 1.
  EXPECT_EQ(bar(), 1);
  EXPECT_THAT(game.find("/Bench*/Shadow")->position(),
              IsNear(piece->object()->position() + Vec3(0, -0.3f, 0.2f), 1e-3f));

  // Under a name that is none of the counted games, a knock still sounds but adds nothing.
  newUI_mainUI::game->name = "ab1_enterGame_other(Clone)";
  EXPECT_THAT(drop(4), ElementsAre("qiQiao/large"));
  EXPECT_EQ(bar(), 1);
}

TEST_F(WoodenPiece, RustlesOnlyWhileItSlidesAlongSomethingWithoutTurning) {
  EXPECT_THAT(heardAt({3, 0}), IsEmpty()) << "in the air";
  piece->rigid->useGravity = true;
  heardAt({});
  // Read after the piece has settled, since landing may itself knock and count.
  const float before = bar();
  EXPECT_THAT(heardAt({0.9f, 0}), IsEmpty()) << "too slow";
  // Half a second holds one rustle: it comes just past 0.3 seconds, and the 0.2 left over is too
  // short for another.
  EXPECT_THAT(heardAt({3, 0}), ElementsAre("qiQiao/slide1"));
  EXPECT_EQ(bar(), before);

  newUI_mainUI::game->name = "ab3_enterGame_maoQiu(Clone)";
  // The leftover 0.2 seconds of sliding carries over, so this shorter wait reaches the threshold
  // again, once.
  EXPECT_THAT(heardAt({3, 0}, 0.3f), ElementsAre("qiQiao/slide1"));
  EXPECT_EQ(bar(), before + 0.5f);

  // With no angular drag and no friction the spin lasts, and at 5 it is over the limit of 1 for
  // sliding.
  piece->rigid->setAngularVelocity(5);
  EXPECT_THAT(heardAt({3, 0}), IsEmpty()) << "turning";
}

}  // namespace
}  // namespace calm
