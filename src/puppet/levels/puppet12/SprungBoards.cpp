#include "engine/io/Parse.h"
#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// Two sprung trapdoors close a pit of mines. A puppet that stands on them is safe; one thrown down on them is not.
class Puppet_Level_12 : public EnterGame_Puppet {
 public:
  Ref<Body> level_12_banZi_left, level_12_banZi_right;
  Asset<Clip> level_12_baoZhaClip;
  /// The yard's own sound, and the twang of a board that springs shut after it was pushed well open.
  Ref<AudioPlayer> level_12_bgAudio;
  Asset<Clip> level_12_springClip;

 private:
  /// Below this tilt (the z of the local rotation) a board snaps shut.
  static constexpr float kShutTilt = 0.02f, kTwangTilt = 0.12f, kSpringNewtons = 500;
  static constexpr Vec3 kLeftRest{4.58f, -0.42f, 0}, kRightRest{-4.66f, -0.42f, 0};
  static constexpr float kLeastDebrisImpulse = 100, kMostDebrisImpulse = 200, kScatter = 400;

  void InitLevelSound() override { startSound(level_12_bgAudio); }

  void checkLevel() override {
    springBack(level_12_banZi_left, kLeftRest, 1, leftOpened_);
    springBack(level_12_banZi_right, kRightRest, -1, rightOpened_);
  }

  void springBack(Ref<Body> board, Vec3 rest, float side, bool& opened) {
    const float tilt = board->object()->localRotation().z;
    opened = opened || std::abs(tilt) >= kTwangTilt;
    if (std::abs(tilt) <= kShutTilt) {
      if (std::exchange(opened, false)) MyAudios::Instance()->PlaySound(level_12_springClip);
      board->object()->setLocalPosition(rest);
      board->object()->setLocalEuler({});
      board->stop();
    } else {
      board->addForce(kUp * (side * kSpringNewtons * (tilt > 0 ? 1.f : -1.f)));
    }
  }

  void onToolContact(PuppetPlayerMode_Part& /*bone*/, const Contact& contact) override {
    const Ref<Object> hit = contact.object;
    const Ref<Object> mine = hit->name.find("+diLeiSum_break_0") != std::string::npos ? hit
                             : hit->name == "diLei_break_0"                           ? hit->parent()
                                                                                      : nullptr;
    if (!mine || !mine->activeSelf()) return;
    const std::optional<float> number =
        parseNumber<float>(std::string_view(mine->name).substr(0, mine->name.find('+')));
    if (!number) return;
    mine->setActive(false);
    const std::string n = format("{}", int(*number));
    // The blast goes off, with its own sound, as it is shown.
    if (const Ref<Object> blast = mine->parent()->find("explosionTx/" + n)) blast->setActive(true);
    MyAudios::Instance()->PlaySound(level_12_baoZhaClip);
    if (const Ref<Object> debris = mine->parent()->find("explosionObj/" + n)) {
      debris->setActive(true);
      for (const Ref<Object>& piece : debris->children()) {
        if (const Ref<Body> body = piece->get<Body>()) {
          const Vec3 away{rng().range(-1, 1), rng().range(0.3f, 1), rng().range(-1, 1)};
          body->addImpulse(rng().range(kLeastDebrisImpulse, kMostDebrisImpulse) * glm::normalize(away));
        }
      }
    }
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> /*tool*/) override {
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, 1, false, 0, 0);
    return {};
  }

  bool leftOpened_ = false, rightOpened_ = false;
};

CALM_COMPONENT(Puppet_Level_12) {
  BASE(EnterGame_Puppet);
  FIELDS(level_12_banZi_left, level_12_banZi_right, level_12_baoZhaClip, level_12_bgAudio, level_12_springClip);
}

}  // namespace calm
