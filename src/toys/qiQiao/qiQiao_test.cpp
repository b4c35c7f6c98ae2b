#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"

namespace calm {
namespace {

/// The side of the small square, in world units.
constexpr float kSide = 1.04f;
const float kRoot2 = std::sqrt(2.f);

class Tangram : public testing::Test {
 protected:
  explicit Tangram(Options options = {}) : game(std::move(options)) { game.launch("enterGame_qiQiao"); }

  Ref<Object> piece(const std::string& name) { return game.find("*/Pieces/" + name); }

  /// Lifts a piece and holds it over a place that is measured in sides from the tray's middle.
  void liftTo(const std::string& name, Vec2 place) {
    game.down(0, game.pointOf(piece(name)));
    game.wait(0.3f);
    game.move(0, screenPointOf(game.find("*/Pieces"), Vec3(place * kSide, 0)));
    game.wait(0.7f);
  }

  void turn(const std::string& name, int notches) {
    for (int i = 0; i < notches; ++i) {
      game.tap(game.pointOf(piece(name)));
      game.wait(0.3f);
    }
  }

  Play game;
};

TEST_F(Tangram, ItsSevenPiecesFillTheSquare) {
  game.wait(1);
  constexpr int kSamples = 240;
  const Ref<Object> pieces = game.find("*/Pieces");
  std::map<std::string, float> areas;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const Vec2 inSquare = (Vec2(i % kSamples, i / kSamples) + Vec2(0.25f, 0.5f)) / float(kSamples) - 0.5f;
    const Vec3 point = pieces->toWorld(Vec3(inSquare * 2.f * kRoot2 * kSide, 0));
    if (const Ref<Collider2D> hit = Physics2D::overlapPoint(point))
      areas[hit->object()->name] += 8.f / kSamples / kSamples;
  }
  const std::map<std::string, float> wanted{{"Large1", 2},    {"Large2", 2}, {"Medium", 1},  {"Small1", 0.5f},
                                            {"Small2", 0.5f}, {"Square", 1}, {"Rhomboid", 1}};
  // The seams take a little from each.
  for (const auto& [name, area] : wanted) EXPECT_NEAR(areas[name], area - 0.07f, 0.05f) << name;
  EXPECT_EQ(game.state()["bar"].asFloat(), 0) << "nothing stirs by itself";
}

using TangramLooks = InEveryLook<Tangram>;
CALM_IN_EVERY_LOOK(TangramLooks);

TEST_P(TangramLooks, TheHouseOfTheFirstCardCanBeLaid) {
  game.wait(1);
  gallery("qiQiao-start");
  struct Place {
    const char* name;
    int notches;
    Vec2 middle;
  };
  const Place house[] = {
      {"Large2", 6, {0, -2.379f}},       {"Medium", 6, {0.943f, -1.907f}},    {"Small1", 4, {-1.179f, -2.143f}},
      {"Small2", 4, {-0.707f, -1.671f}}, {"Rhomboid", 0, {-1.068f, -1.082f}}, {"Square", 1, {-0.85f, -0.229f}},
      {"Large1", 4, {0.7f, -0.964f}},
  };
  for (const Place& place : house) {
    turn(place.name, place.notches);
    liftTo(place.name, place.middle);
    if (&place == &house[4]) gallery("qiQiao-play");
    game.up(0);
    game.wait(0.2f);
  }
  game.wait(0.5f);
  gallery("qiQiao-end");
  EXPECT_GT(game.state()["bar"].asFloat(), 0) << "a piece knocks as it lands";
  for (const Place& place : house) {
    EXPECT_THAT(Vec2(piece(place.name)->localPosition()) / kSide, IsNear(place.middle, 0.05f)) << place.name;
    EXPECT_NEAR(deltaAngle(piece(place.name)->euler().z, -45.f * float(place.notches)), 0, 0.01f) << place.name;
  }
}

TEST_F(Tangram, RoughHandlingFeedsTheBarAndLeavesEveryPieceSquareInTheTray) {
  for (const char* name : {"Large1", "Square", "Large2"}) {
    game.stroke({game.pointOf(piece(name)), {0, 0}, {1079, 900}, {300, 1900}}, 0.8f);
    turn(name, 3);
    game.wait(0.5f);
  }
  game.wait(2);
  EXPECT_THAT(Audio::takeStarted(), testing::Contains(testing::HasSubstr("qiQiao/slide")));
  EXPECT_GT(game.state()["bar"].asFloat(), 3);
  for (const Ref<Object>& each : game.find("*/Pieces")->children()) {
    EXPECT_TRUE(Rect(-2.48f, -3.05f, 4.96f, 6.1f).contains(each->localPosition())) << each->name;
    EXPECT_NEAR(std::remainder(each->euler().z, 45.f), 0, 0.01f) << each->name;
    EXPECT_LT(each->get<Body2D>()->speed(), 0.01f) << each->name;
  }
}

}  // namespace
}  // namespace calm
