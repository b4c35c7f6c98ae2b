#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// A knife-thrower's act with darts: the puppet stands on a step against a great dartboard, and an upward flick of
/// the finger throws the dart that lies ready at the bottom of the picture.
class Puppet_Level_23 : public EnterGame_Puppet {
 public:
  /// The hint: a hand that flicks up, over and over, and the advice, both gone once a finger is down.
  Ref<Object> level_23_hand, level_23_tipUI;
  bool level_23_canShoot = true;
  Ref<Object> level_23_curFeiBiao, level_23_shootFeiBiao_template, level_23_hit_tx;
  std::vector<Ref<Object>> level_23_tab_feiBiaos;
  Asset<Clip> level_23_shoot_clip;
  Vec2 level_23_slideStartPosition;
  float level_23_mouseDown_time = 0;

 private:
  static constexpr std::string_view kFlying = "feiBiao_break_0", kLanded = "feiBiao_break_100000";
  static constexpr Vec3 kReady = {0, 0.5f, -36}, kReadyTurn = {-35, 0, 0};
  /// Where a dart that reaches the board sticks, and the floor that a short throw drops to.
  static constexpr float kBoardZ = 5.131f, kFloorY = -3.2f;
  static constexpr float kFlightSeconds = 1, kNextSeconds = 2, kClearSeconds = 6;
  static constexpr float kHandRise = 300, kHandSeconds = 1;

  void InitLevel() override {
    tweens.moveLocal(level_23_hand, Axis::Y, level_23_hand->localPosition().y + kHandRise, kHandSeconds)
        .loops(kForever, Loop::Restart)
        .in(allTweens);
    readyDart();
  }

  void checkLevel() override {
    if (level_23_tipUI && level_23_tipUI->activeSelf() && Input::held()) level_23_tipUI->setActive(false);
    if (!level_23_canShoot) return;
    const Vec2 scale = Screen::size() / Vec2(1080, 1920);
    if (Input::pressed()) {
      level_23_slideStartPosition = Input::pointer() / scale;
      level_23_mouseDown_time = float(Time::now());
    }
    if (!Input::released()) return;
    const Vec2 end = Input::pointer() / scale;
    if (end.y <= level_23_slideStartPosition.y) return;
    const float distance = glm::distance(end, level_23_slideStartPosition);
    const float seconds = std::max(float(Time::now()) - level_23_mouseDown_time, Time::kFrame);
    throwDart(std::clamp(distance / seconds / 3000, 0.f, 1.f), std::clamp(distance / 3000, 0.f, 1.f),
              std::clamp((end.x - level_23_slideStartPosition.x) / 800, -1.f, 1.f));
  }

  /// Speed decides whether the dart reaches the board, power how high it lands, and the swipe's slant how far aside.
  void throwDart(float speed, float power, float side) {
    MyAudios::Instance()->PlaySound(level_23_shoot_clip);
    const float extra = power > 0.5f ? 0.6f : power >= 0.4f ? 0.3f : 0;
    const float fraction = power > 0.5f    ? (power - 0.5f) * 2 * 0.4f
                           : power >= 0.4f ? (power - 0.4f) / 0.1f * 0.3f
                                           : power / 0.4f * 0.3f;
    level_23_canShoot = false;
    const Ref<Object> dart = level_23_curFeiBiao;
    const Vec3 from = dart->localPosition();
    std::vector<Vec3> path;
    float trailSeconds = 0.3f;
    if (speed >= 0.9f) {
      const float height = 6.6f + 6.4f * (fraction + extra);
      path = {{2.025f * side, height + 0.1f * (height - from.y), from.z + 0.75f * (kBoardZ - from.z)},
              {2.7f * side, height, kBoardZ}};
      trailSeconds = 0.6f;
    } else if (speed > 0.7f) {
      path = {{(from.x + 2.7f * side) / 2, from.y + 2, (from.z + 0.9083f) / 2}, {6 * side, kFloorY, 1}};
    } else {
      path = {{(from.x + 2.7f * side) / 2, from.y + 1, (from.z - 8.9607f) / 2}, {4 * side, kFloorY, -4}};
    }
    if (const Ref<Object> glow = dart->find("Ready")) glow->setActive(false);
    if (const Ref<Object> trail = dart->find("tx")) after(trailSeconds, [trail] { trail->setActive(false); });
    tweens.path(dart, path, kFlightSeconds, {.local = true, .facing = PathOptions::Facing::Forward})
        .ease(Ease::Linear)
        .in(allTweens)
        .onComplete(whileAlive([this, dart] { land(dart); }));
  }

  void land(Ref<Object> dart) {
    const Ref<Body> body = dart->get<Body>();
    body->setKinematic(false);
    after(0.1f, [dart] { dart->name = std::string(kLanded); });
    after(0.1f + kNextSeconds, whileAlive([this, dart] {
            if (puppetPlayerMode_Sums.at(0)->hasBreak) return;
            after(kClearSeconds, [dart] { dart->destroy(); });
            readyDart();
          }));
  }

  /// Takes a dart from the table, restocked when it is empty, and lays it ready to throw.
  void readyDart() {
    if (std::ranges::none_of(level_23_tab_feiBiaos, [](const Ref<Object>& dart) { return dart->activeSelf(); })) {
      for (const Ref<Object>& dart : level_23_tab_feiBiaos) dart->setActive(true);
    }
    for (const Ref<Object>& dart : level_23_tab_feiBiaos) {
      if (dart->activeSelf()) {
        dart->setActive(false);
        break;
      }
    }
    level_23_curFeiBiao = instantiate(level_23_shootFeiBiao_template, {.parent = gameTools});
    level_23_curFeiBiao->name = std::string(kFlying);
    level_23_curFeiBiao->setLocalPosition(kReady);
    level_23_curFeiBiao->setLocalEuler(kReadyTurn);
    level_23_curFeiBiao->setActive(true);
    level_23_canShoot = true;
  }

  /// A flying dart breaks the bone that it meets, once: it then counts as landed.
  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object->name != kFlying || bone.hasBreak) return;
    const Vec3 at = bone.object()->position();
    flash(level_23_hit_tx, {at.x, at.y, level_23_hit_tx->position().z}, 1);
    // The bone's own contact breaks it right after this, by the dart's flying name.
    after(0, [dart = contact.object] {
      if (dart) dart->name = std::string(kLanded);
    });
  }
};

CALM_COMPONENT(Puppet_Level_23) {
  BASE(EnterGame_Puppet);
  FIELDS(level_23_hand, level_23_tipUI, level_23_canShoot, level_23_curFeiBiao, level_23_shootFeiBiao_template,
         level_23_hit_tx, level_23_tab_feiBiaos, level_23_shoot_clip, level_23_slideStartPosition,
         level_23_mouseDown_time);
}

}  // namespace calm
