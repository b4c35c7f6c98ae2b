/*
 * Colours the mandala by tapping the screen, from the drawings picked at the start to the last
 * white shape. Each tap lands on a point that pointOn has found through the hit test, so a shape
 * that others partly cover is touched where a finger can really reach it. One test plays a whole
 * colouring with undo, zoom and finish, and the other runs fixed seeds to reach the remaining
 * drawings. An image counts as a shape when it is hittable, the flag that Mandala also goes by
 * when it looks for white ones.
 */
#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Color kWhite{1, 1, 1, 1};

/// A point of the screen where the shape is the first thing that a finger meets, searched over its rectangle.
std::optional<Vec2> pointOn(const Ref<Image>& shape) {
  const Rect box = shape->object()->rect();
  constexpr int kSteps = 24;
  // Searches in growing squares from the centre, so the point found is near the middle where
  // possible. Ring 12 is offset by 12/24 of the box, which puts it on the edges.
  for (int ring = 0; ring <= kSteps / 2; ++ring) {
    for (int i = -ring; i <= ring; ++i) {
      for (const Vec2& step : {Vec2(i, -ring), Vec2(i, ring), Vec2(-ring, i), Vec2(ring, i)}) {
        const Vec2 local = box.center() + step / float(kSteps) * box.size();
        const Vec2 screen = screenPointOf(shape->object(), Vec3(local, 0));
        const std::vector<PointerHit> hits = Pointer::hitsAt(screen);
        // Being among the hits is not enough: an image in front would take the tap instead.
        if (!hits.empty() && hits.front().object == shape->object()) return screen;
      }
    }
  }
  // No point of the grid reached the shape; in a box 240 wide the points are 10 apart, so a
  // thinner visible strip can be missed.
  return std::nullopt;
}

class MandalaColouring : public testing::Test {
 protected:
  explicit MandalaColouring(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_manTuoLuo");
    game.wait(0.5f);
  }

  Ref<Object> below(const std::string& path) {
    const Ref<Object> found = game.find("*manTuoLuo(Clone)/" + path);
    EXPECT_TRUE(found) << path;
    return found;
  }
  /// The shapes that can be filled, the bands under them included.
  std::vector<Ref<Image>> shapes() {
    std::vector<Ref<Image>> found;
    for (const Ref<Image>& image : below("GameCanvas/Viewport/Mandala")->getAllBelow<Image>()) {
      if (image->hittable) found.push_back(image);
    }
    return found;
  }
  Ref<Object> undo() { return below("GameCanvas/Paints")->find("Undo"); }
  Ref<Image> swatch(int n) { return below("GameCanvas/Paints/Colours/Colour" + std::to_string(n))->get<Image>(); }

  /// The swatch that a player who likes warm middles and cool edges takes for a shape.
  static int colourFor(const Ref<Object>& shape) {
    const std::string& name = shape->name;
    // The fifth character picks the entry: Band1 takes swatch 5 and Band3 swatch 11.
    if (name.starts_with("Band")) return std::array{5, 8, 11}.at(name[4] - '1');
    // The ring's number comes from the drawing two levels up, 2 for Ring2_3. The shape's own name
    // gives the set as its second character and the copy as the number from its fourth on; stoi
    // throws if there is none.
    const int ring = shape->parent()->parent()->name[4] - '0', set = name[1] - '0', copy = std::stoi(name.substr(3));
    if (ring == 1) return std::array{1, 3, 4}.at(set - 1);
    if (ring == 2) return set == 1 ? 2 : 10;
    // In the outer ring's first set odd copies take swatch 9 and even ones 12, so neighbours in
    // number differ.
    return set == 1 ? (copy % 2 ? 9 : 12) : 6;
  }

  void fill(const Ref<Image>& shape) {
    const std::optional<Vec2> at = pointOn(shape);
    // A failed assertion leaves only this helper, not the test that called it, which goes on to
    // its own checks.
    ASSERT_TRUE(at) << shape->object()->name << " cannot be touched";
    game.tap(*at);
    game.frames(2);
  }

  Play game;
};

using MandalaColouringLooks = InEveryLook<MandalaColouring>;
CALM_IN_EVERY_LOOK(MandalaColouringLooks);

TEST_P(MandalaColouringLooks, IsFilledShapeByShapeUntilNoWhiteIsLeft) {
  gallery("manTuoLuo-start");
  for (int ring = 1; ring <= 3; ++ring) {
    int shown = 0;
    for (int n = 1; n <= 3; ++n)
      shown += below("GameCanvas/Viewport/Mandala")->find(format("Ring{}_{}", ring, n))->activeSelf();
    EXPECT_EQ(shown, 1) << "ring " << ring << " shows one of its drawings";
  }
  const std::vector<Ref<Image>> all = shapes();
  ASSERT_GT(all.size(), 20u);
  for (const Ref<Image>& shape : all) EXPECT_EQ(shape->color, kWhite);

  // The first touch fills at once with the colour already chosen, and the colour runs out from the finger.
  Audio::takeStarted();
  const Ref<Image> first = all.back();
  fill(first);
  EXPECT_EQ(first->color, swatch(1)->color);
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("manTuoLuo/dab")));
  EXPECT_TRUE(first->object()->get<Mask>()->enabled()) << "the shape masks the blot while it spreads";
  const Ref<Object> blot = first->object()->findBelow("Blot");
  ASSERT_TRUE(blot);
  const float early = blot->size().x;
  game.wait(0.2f);
  EXPECT_GT(blot->size().x, early);
  // Together with the wait above this makes a full second, past the 0.8 seconds that the blot
  // takes to spread before its objects are destroyed and the mask is switched off.
  game.wait(0.8f);
  EXPECT_FALSE(first->object()->findBelow("Blot"));
  EXPECT_FALSE(first->object()->get<Mask>()->enabled());
  ASSERT_TRUE(undo()->activeSelf());

  // Another colour moves the marker and changes no shape and no undo.
  game.tap(game.pointOf(swatch(9)->object()));
  game.frames(2);
  // The marker takes over the swatch's anchored position, so the two compare exactly.
  EXPECT_EQ(below("GameCanvas/Paints/Colours/Marker")->anchoredPosition(), swatch(9)->object()->anchoredPosition());
  EXPECT_EQ(first->color, swatch(1)->color);
  EXPECT_TRUE(undo()->activeSelf());

  // The same colour twice makes a shape white again, and undo brings the colour back.
  const Ref<Image> second = all[all.size() / 2];
  fill(second);
  EXPECT_EQ(second->color, swatch(9)->color);
  // This tap is the one that undo takes back: it remembers swatch 9's colour as the shape's last,
  // so undo returns to that and not to white.
  fill(second);
  EXPECT_EQ(second->color, kWhite);
  game.tap(game.pointOf("*/Paints/Undo"));
  game.wait(0.8f);
  EXPECT_EQ(second->color, swatch(9)->color);
  // Only one tap is remembered, so the button goes once it is used.
  EXPECT_FALSE(undo()->activeSelf());

  // Zoomed in, and back.
  const Ref<Object> zoom = below("GameCanvas/Paints/Zoom");
  // Aims 400 to the side of the slider's own point, so that the handle is pushed to the end of its
  // range. The second drag leaves the scale at 1 for the taps that follow.
  game.drag(game.pointOf(zoom->findBelow("Handle")), game.pointOf(zoom) + Vec2(400, 0), 0.4f);
  EXPECT_NEAR(below("GameCanvas/Viewport/Mandala")->localScale().x, 1.7f, 0.01f);
  game.drag(game.pointOf(zoom->findBelow("Handle")), game.pointOf(zoom) - Vec2(400, 0), 0.4f);
  EXPECT_NEAR(below("GameCanvas/Viewport/Mandala")->localScale().x, 1, 0.01f);

  // Every white shape gets a colour, picked ring by ring as a player would.
  Audio::takeStarted();
  // Swatch 9 was tapped above. Tracking the choice here saves a tap on a swatch whenever the next
  // shape wants the same colour.
  int filled = 0, chosen = 9;
  for (const Ref<Image>& shape : all) {
    // The two shapes coloured earlier are passed over; a tap with the colour that they already
    // have would make them white again.
    if (shape->color != kWhite) continue;
    if (const int wanted = colourFor(shape->object()); wanted != chosen) {
      game.tap(game.pointOf(swatch(chosen = wanted)->object()));
      game.frames(2);
    }
    fill(shape);
    EXPECT_NE(shape->color, kWhite) << shape->object()->name;
    if (++filled == 30) gallery("manTuoLuo-play");
  }
  // Checked again at the end, because a later tap that landed on a shape already filled could have
  // whitened it.
  for (const Ref<Image>& shape : all) EXPECT_NE(shape->color, kWhite) << shape->object()->name;
  // The sound belongs to the last fill: the check for remaining white runs only when a tap turns a
  // white shape into a coloured one.
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("manTuoLuo/finish"))) << "the finished mandala rings";
  game.wait(0.3f);
  gallery("manTuoLuo-sparkle");
  game.wait(2);
  gallery("manTuoLuo-end");
}

/// Seeds whose mandalas show, between them, each of the nine drawings of the rings once.
struct Drawings {
  // Which drawings a seed shows depends on the order of the random draws, so a new draw ahead of
  // the mandala's can change the rings expected here.
  std::uint64_t seed;
  std::array<const char*, 3> rings;
};

class EveryDrawing : public testing::TestWithParam<Drawings> {};

TEST_P(EveryDrawing, TakesAFingerOnEachOfItsShapes) {
  Play game(olderMenu({.seed = GetParam().seed}));
  game.launch("enterGame_manTuoLuo");
  game.wait(0.5f);
  const Ref<Object> mandala = game.find("*manTuoLuo(Clone)/GameCanvas/Viewport/Mandala");
  for (const char* ring : GetParam().rings) {
    EXPECT_TRUE(mandala->find(ring)->activeSelf()) << ring << ": choose seeds that show every drawing again";
  }
  int shapes = 0;
  for (const Ref<Image>& shape : mandala->getAllBelow<Image>()) {
    if (!shape->hittable) continue;
    const std::optional<Vec2> at = pointOn(shape);
    ASSERT_TRUE(at) << shape->object()->name << " of " << shape->object()->parent()->parent()->name;
    // No swatch is chosen first, so this relies on the mandala starting with a colour other than
    // white. One tap per shape also keeps any from being toggled back.
    game.tap(*at);
    game.frames(2);
    EXPECT_NE(shape->color, kWhite) << shape->object()->name << " of " << shape->object()->parent()->parent()->name;
    ++shapes;
  }
  EXPECT_GT(shapes, 20);
}

// Read down the rows, rings 1 and 2 go through drawings 3, 2, 1 and ring 3 through 3, 1, 2. A
// replaced seed has to keep each column complete.
INSTANTIATE_TEST_SUITE_P(Seeds, EveryDrawing,
                         testing::Values(Drawings{2, {"Ring1_3", "Ring2_3", "Ring3_3"}},
                                         Drawings{5, {"Ring1_2", "Ring2_2", "Ring3_1"}},
                                         Drawings{8, {"Ring1_1", "Ring2_1", "Ring3_2"}}));

}  // namespace
}  // namespace calm
