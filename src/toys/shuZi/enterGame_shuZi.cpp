/*
 * Runs one endless tween sequence for each eye over a shared table of times and positions, so that
 * both glance together, at the height the left eye has at the start.
 */
#include "gameplay/MiniGame.h"

namespace calm {
namespace {

struct Glance {
  float seconds, leftX, rightX;
};
constexpr Glance kGlances[] = {
    {0.5f, -0.26f, 0.399f}, {0.8f, -0.406f, 0.253f}, {0.4f, -0.406f, 0.253f},
    {2, -0.328f, 0.321f},   {3, -0.328f, 0.321f},
};

}  // namespace

/// The eyes of the sliding-tile board, which look about for ever.
class enterGame_shuZi : public MiniGame {
 public:
  Ref<Object> leftEye, rightEye;

 private:
  void onStart() override {
    const float y = leftEye->localPosition().y;
    lookAbout(leftEye, &Glance::leftX, y);
    lookAbout(rightEye, &Glance::rightX, y);
  }

  void lookAbout(Ref<Object> eye, float Glance::*x, float y) {
    const Tween glances = tweens.sequence();
    for (const Glance& glance : kGlances) glances.append(tweens.moveLocal(eye, {glance.*x, y, 0}, glance.seconds));
    glances.loops(kForever).in(allTweens);
  }
};

CALM_COMPONENT(enterGame_shuZi) { FIELDS(leftEye, rightEye); }

}  // namespace calm
