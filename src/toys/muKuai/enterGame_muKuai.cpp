/*
 * Fits the two side walls to the screen's proportions once, at the start, and a second later sets
 * the flag that marks the end of settling.
 */
#include "toys/muKuai/enterGame_muKuai.h"

#include "engine/host/Options.h"

namespace calm {

CALM_COMPONENT(enterGame_muKuai) { FIELDS(leftSide, rightSide, screenBiLi, canCheckAddJieYaZhi); }

namespace {

constexpr float kSettlingSeconds = 1;

/// A wall's x, as a straight line over the screen's ratio.
struct WallLine {
  float slope, offset;
};
// At 1920 by 1080 the ratio rounds to 1.778, which puts the walls at about -3.316 and 3.313; a
// taller screen brings them closer together.
constexpr WallLine kLeftWall{1.275f, -5.583f}, kRightWall{-1.27f, 5.571f};

void place(Object& wall, WallLine line, float ratio) {
  Vec3 position = wall.position();
  position.x = ratio * line.slope + line.offset;
  wall.setPosition(position);
}

}  // namespace

void enterGame_muKuai::onStart() {
  after(kSettlingSeconds, [this] { canCheckAddJieYaZhi = true; });
  screenBiLi = std::round(Screen::size().y / Screen::size().x * 1000) / 1000;
  place(*leftSide, kLeftWall, screenBiLi);
  place(*rightSide, kRightWall, screenBiLi);
}

}  // namespace calm
