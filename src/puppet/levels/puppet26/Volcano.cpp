#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/NumberInName.h"
#include "shell/MyAudios.h"

namespace calm {

/// A stone slab that floats on lava: pushed up while it lies in the lava, harder the deeper it sinks, until it hits
/// the ceiling of the level, after which it sinks for good. The volcano gives it to the slab when it erupts.
class Puppet_Level_26_shiBan_tang : public Component, public TriggerHandler, public ContactHandler {
 public:
  Ref<Body> rigidbody;
  bool isInFuKongArea = false, isFinalCloseFuLi = false;
  float mass = 50;
  Vec3 gravity{0, -9.81f, 0};
  /// The lift of the lava on a slab that lies level with it, in newtons.
  float fuLiForce = 755;
  std::array<float, 3> fuLiForceBeis = {1.0f, 0.8f, 1.2f};
  /// Heights of the slab, in its parent, above which the lava lifts it less, and below which more.
  float highY = 33, lowY = 30.5f;
  static constexpr float kStartImpulse = 100;

 protected:
  void onStart() override {
    rigidbody = object()->get<Body>();
    if (!rigidbody) rigidbody = object()->add<Body>();
    rigidbody->setKinematic(false);
    rigidbody->useGravity = false;
    rigidbody->mass = mass;
    rigidbody->wakeUp();
    rigidbody->addImpulse(-kStartImpulse * kUp);
  }

  void onPhysicsStep() override {
    if (!rigidbody) return;
    Vec3 force = gravity * mass;
    if (isInFuKongArea && !isFinalCloseFuLi) force += lift();
    rigidbody->addForce(force);
  }

  void onTriggerEnter(Ref<Collider> other) override {
    if (other->object()->name == "touch_fuLi") isInFuKongArea = true;
  }
  void onTriggerExit(Ref<Collider> other) override {
    if (other->object()->name == "touch_fuLi") isInFuKongArea = false;
  }
  // The top of the level's walls.
  void onContactBegin(const Contact& contact) override {
    const Ref<Object> wall = contact.object;
    if (wall->name == "top" && wall->parent() && wall->parent()->name == "sides") isFinalCloseFuLi = true;
  }

 private:
  Vec3 lift() const {
    Vec3 up{-gravity.x * mass, fuLiForce - gravity.y * mass, -gravity.z * mass};
    const float y = object()->localPosition().y;
    if (y >= highY) {
      up.y *= 0.8f;
    } else if (y <= lowY) {
      up = {gravity.x * mass * -1.2f, up.y * 1.2f, gravity.z * mass * -1.2f};
    } else {
      up.y *= fuLiForceBeis.at(rng().below(3));
    }
    return up;
  }
};

CALM_COMPONENT(Puppet_Level_26_shiBan_tang) {
  FIELDS(rigidbody, isInFuKongArea, isFinalCloseFuLi, mass, gravity, fuLiForce, fuLiForceBeis, highY, lowY);
}

/// The puppet stands on a stone slab over a volcano's crust. A moment after the start the volcano erupts: the crust
/// breaks up and sinks, the slab is thrown up with the puppet on it and falls back onto the lava, on which it floats;
/// from then on the lava and its fountain break whatever comes into them.
class Puppet_Level_26 : public EnterGame_Puppet {
 public:
  Ref<Object> level_26_yanJiangPen_tx, level_26_shiBan_tang, level_26_shiBan_sui;
  Ref<Object> level_26_yanJiangPen_break_0, level_26_yanLiu_break_0, level_26_touch_fuLi;
  Asset<Clip> level_26_huoShanPenFa;
  Ref<AudioPlayer> level_26_yanJiang;
  /// Lava thrown up where a limb falls in.
  std::vector<Ref<Object>> level_26_splashes;
  /// The slab's rise and fall at the eruption, in its parent.
  float slabTop = 33, slabRest = 32;
  /// Seconds after the start.
  float eruptionAfter = 2;

 private:
  static constexpr float kRiseSeconds = 0.7f, kFallSeconds = 0.3f, kCrackSeconds = 0.1f, kCrackRise = 0.4f;
  static constexpr float kPieceImpulse = 10, kPieceSinkSeconds = 2.5f, kSplashSeconds = 1;

  void InitLevel() override {
    after(eruptionAfter, [this] { erupt(); });
  }
  void InitLevelSound() override { startSound(level_26_yanJiang); }

  void erupt() {
    level_26_yanJiangPen_tx->setActive(true);
    MyAudios::Instance()->PlaySound(level_26_huoShanPenFa);
    tweens.moveLocal(level_26_shiBan_tang, Axis::Y, slabTop, kRiseSeconds)
        .ease(Ease::OutQuad)
        .onComplete([this] {
          tweens.moveLocal(level_26_shiBan_tang, Axis::Y, slabRest, kFallSeconds)
              .ease(Ease::InQuad)
              .onComplete([this] { floatSlab(); })
              .in(allTweens);
        })
        .in(allTweens);
    tweens.moveLocal(level_26_shiBan_sui, Axis::Y, level_26_shiBan_sui->localPosition().y + kCrackRise, kCrackSeconds)
        .onComplete([this] { breakCrust(); })
        .in(allTweens);
  }

  void floatSlab() {
    // It may lie in the lava already, from before it could notice.
    const bool inLava = level_26_touch_fuLi->get<Collider>()->bounds().contains(level_26_shiBan_tang->position());
    level_26_shiBan_tang->add<Puppet_Level_26_shiBan_tang>([inLava](auto& slab) { slab.isInFuKongArea = inLava; });
    for (const Ref<Object>& lava : {level_26_yanJiangPen_break_0, level_26_yanLiu_break_0}) lava->tag = kPuppetToolTag;
  }

  void breakCrust() {
    for (const Ref<Object>& piece : level_26_shiBan_sui->children()) {
      piece->add<Body>([](Body& body) { body.freezePosition = Axes{.z = true}; })
          ->addImpulse({rng().range(-1, 1) * kPieceImpulse, -kPieceImpulse, 0});
    }
    // Under the lava they are out of sight.
    after(kPieceSinkSeconds, [this] { level_26_shiBan_sui->setActive(false); });
  }

  void onToolTrigger(PuppetPlayerMode_Part& bone, Ref<Object> lava) override {
    if (lava != level_26_yanLiu_break_0 && lava != level_26_yanJiangPen_break_0) return;
    const Vec3 at = bone.object()->position();
    flashFirstFree(level_26_splashes, {at.x, lava == level_26_yanLiu_break_0 ? surfaceY() : at.y, at.z},
                   kSplashSeconds);
  }

  float surfaceY() const { return level_26_yanLiu_break_0->get<Collider>()->bounds().max.y; }
};

CALM_COMPONENT(Puppet_Level_26) {
  BASE(EnterGame_Puppet);
  FIELDS(level_26_yanJiangPen_tx, level_26_shiBan_tang, level_26_shiBan_sui, level_26_yanJiangPen_break_0,
         level_26_yanLiu_break_0, level_26_touch_fuLi, level_26_huoShanPenFa, level_26_yanJiang, level_26_splashes,
         slabTop, slabRest, eruptionAfter);
}

}  // namespace calm
