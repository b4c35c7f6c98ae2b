#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"

namespace calm {

/// Keeps the puppet in the picture as it falls, down to a floor of its own.
class Puppet_Level_18_CameraFollow : public Component {
 public:
  Ref<Object> bip001Spine;
  Vec3 offset;
  float posZ = 0;

 protected:
  static constexpr float kLowest = -17;

  void onStart() override {
    offset = object()->position() - bip001Spine->position();
    posZ = object()->position().z;
  }

  void onUpdate() override {
    const Vec3 spine = bip001Spine->position();
    object()->setPosition({spine.x + offset.x, std::max(spine.y + offset.y, kLowest), posZ});
  }
};

CALM_COMPONENT(Puppet_Level_18_CameraFollow) { FIELDS(bip001Spine, offset, posZ); }

/// A cloud that bobs about where it was left.
class Puppet_Level_18_yun : public Component {
 public:
  bool canFuDong = true;
  Vec3 orginPos;

  /// Starts a new drift from where the cloud is.
  void SetFuDong() {
    lastSequence.kill();
    orginPos = object()->position();
    const float a = rng().range(-0.25f, 0.25f), b = rng().range(-0.25f, 0.25f);
    const float c = rng().range(-0.2f, 0.2f), d = rng().range(-0.2f, 0.2f);
    lastSequence = tweens.sequence().loops(kForever).in(EnterGame_Puppet::Instence->allTweens);
    lastSequence.append(tweens.move(object(), orginPos + Vec3(a, b, 0), 1))
        .append(tweens.move(object(), orginPos + Vec3(a + c, b + d, 0), 1))
        .append(tweens.move(object(), orginPos, 1));
  }

 protected:
  void onEnable() override { SetFuDong(); }
  void onDisable() override { lastSequence.kill(); }

 private:
  Tween lastSequence;
};

CALM_COMPONENT(Puppet_Level_18_yun) { FIELDS(canFuDong, orginPos); }

/// A storm cloud drifts beside the puppet on a mountain top; it can be pulled across to it.
class Puppet_Level_18 : public EnterGame_Puppet {
 public:
  Ref<Object> level_18_elect_explsion_tx;
  Asset<Clip> level_18_elect_explsion_soundClip;

 private:
  static constexpr std::string_view kCloud = "dianYun_break_0";
  static constexpr float kZapVolume = 0.5f, kZapSeconds = 1.5f, kScatter = 100;

  // The cloud rests while it is held, and drifts again from where it is let go.
  void onGrabbed(Ref<Body> held) override {
    if (held->object()->name != kCloud) return;
    heldCloud_ = held->get<Puppet_Level_18_yun>();
    if (heldCloud_) heldCloud_->setEnabled(false);
  }

  void checkLevel() override {
    if (heldCloud_ && !Input::held()) std::exchange(heldCloud_, nullptr)->setEnabled(true);
  }

  float breakThreshold(float toolNumber) const override { return toolNumber; }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object->name != kCloud) return;
    if (const Ref<Body> cloud = contact.object->get<Body>()) {
      cloud->stop();
      cloud->setKinematic(true);
    }
    if (bone.hasBreak) return;
    const Ref<Object> zap =
        instantiate(level_18_elect_explsion_tx, {.parent = gameScene, .position = bone.object()->position()});
    zap->setActive(true);
    MyAudios::Instance()->PlaySound(level_18_elect_explsion_soundClip, false, kZapVolume);
    after(kZapSeconds, [zap] {
      if (zap) zap->destroy();
    });
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, 1, false, 0, 0);
    const Ref<Puppet_Level_18_CameraFollow> follow = Camera::main()->get<Puppet_Level_18_CameraFollow>();
    if (follow) follow->setEnabled(false);
    return {.shakeLevel = tool && tool->name == kCloud ? 3 : 1, .afterShake = [follow] {
              if (follow) follow->setEnabled(true);
            }};
  }

  Ref<Puppet_Level_18_yun> heldCloud_;
};

CALM_COMPONENT(Puppet_Level_18) {
  BASE(EnterGame_Puppet);
  FIELDS(level_18_elect_explsion_tx, level_18_elect_explsion_soundClip);
}

/// Marks the storm cloud among the calm ones; the cloud's drift and its lightning are its other components'.
class Puppet_Level_18_dianYun : public Component {};

CALM_COMPONENT(Puppet_Level_18_dianYun) {}

}  // namespace calm
