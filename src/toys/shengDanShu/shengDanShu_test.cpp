#include "driver/Looks.h"
#include "engine/audio/Audio.h"
#include "engine/physics3d/Body.h"
#include "engine/render/Camera.h"
#include "toys/shengDanShu/Pino.h"
#include "toys/tilt/TiltTesting.h"

namespace calm {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ChristmasTreeToy : public testing::Test {
 protected:
  explicit ChristmasTreeToy(Options options = {}) : game(olderMenu(std::move(options))) {
    game.launch("enterGame_shengDan");
    game.wait(0.5f);
  }

  static std::string path(const std::string& name) { return "*enterGame_shengDan(Clone)/" + name; }
  /// Wherever it hangs.
  Ref<Object> bauble(int i) { return game.find("*/Bauble" + std::to_string(i)); }
  Ref<Body> body(int i) { return bauble(i)->get<Body>(); }
  Ref<Pino> toy() { return game.find("*enterGame_shengDan(Clone)")->get<Pino>(); }
  Vec2 on(int i) { return game.pointOf(bauble(i)); }
  /// On the screen, in front of the needles.
  static Vec2 at(float x, float y) { return Vec2(Camera::main()->worldToScreen({x, y, Pino::kZAttaccata})); }
  bool hanging(int i) { return bauble(i) && !body(i)->isDynamic(); }

  /// Lifts a bauble, carries it there, and holds still before letting go.
  void hang(int i, Vec2 to) {
    carry(i, to);
    game.wait(0.4f);
    game.up(0);
    game.frames(2);
  }
  /// Lifts a bauble and carries it there in a third of a second; the finger stays down.
  void carry(int i, Vec2 to) {
    const Vec2 from = on(i);
    game.down(0, from);
    game.frames(2);
    for (int k = 1; k <= 20; ++k) {
      game.move(0, glm::mix(from, to, k / 20.f));
      game.frames(1);
    }
  }

  Play game;
};

using ChristmasTreeToyLooks = InEveryLook<ChristmasTreeToy>;
CALM_IN_EVERY_LOOK(ChristmasTreeToyLooks);

TEST_P(ChristmasTreeToyLooks, BaublesHangOnTheBranchesAndAShakeBreaksThem) {
  gallery("shengDanShu-start");
  Audio::takeStarted();
  hang(1, at(-1.2f, -3.6f));
  EXPECT_TRUE(hanging(1)) << "let go still over the branches, it stays";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shengDanShu/clink")));
  hang(8, at(0.6f, 0.4f));
  hang(4, at(1.4f, -1.6f));
  EXPECT_TRUE(hanging(8) && hanging(4));
  gallery("shengDanShu-play");

  game.shake();
  gallery("shengDanShu-shatter");
  game.wait(0.3f);
  EXPECT_FALSE(bauble(1) || bauble(8) || bauble(4)) << "a shake breaks every hanging bauble";
  EXPECT_THAT(Audio::takeStarted(), Contains(HasSubstr("shengDanShu/shatter")));
  EXPECT_TRUE(game.find(path("Shards/Shards1"))->activeSelf()) << "its shards stay when it has gone";
  game.wait(1.5f);
  gallery("shengDanShu-end");
}

}  // namespace
}  // namespace calm
