#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A great fan set in a workshop's floor blows a column of air straight up, which holds up whatever comes over it. A
/// puppet pushed down into the blades jams them: the fan grinds to a halt, its motor smokes and buzzes, and it blows
/// up, throwing pieces of its blades and of the puppet into the air.
class Puppet_Level_28 : public EnterGame_Puppet {
 public:
  bool level_28_hasTouchStopTriger = false, level_28_canShouFuLi = true;
  Ref<Object> level_28_fengShanYeZiZong, level_28_feng_tx, level_28_tx_yan, level_28_tx_baoZha;
  Ref<Object> level_28_fengShang_centerNode;
  Tween level_28_fengShan_tween1;
  Ref<AudioPlayer> level_28_audioSource_fengShan, level_28_elce_audio;
  Asset<Clip> level_28_baoZha_audioClip;
  std::vector<Ref<Object>> level_28_fengShang_yezis_sui, level_28_fengShang_yezis_origin;
  /// The bone that the air lifts, and how hard, in newtons, give or take a fifth.
  std::string level_28_liftBone = "Bip001 Spine1";
  float level_28_liftNewtons = 900;

  /// A bone is in the column of air above the fan.
  void liftInAir(PuppetPlayerMode_Part& bone) {
    if (!level_28_canShouFuLi || bone.object()->name != level_28_liftBone) return;
    bone.get<Body>()->addForce(kUp * level_28_liftNewtons * rng().range(0.8f, 1.2f));
  }

  /// A whole bone has come down into the blades.
  void jamFan() {
    if (std::exchange(level_28_hasTouchStopTriger, true)) return;
    level_28_canShouFuLi = false;
    canDrag = false;
    level_28_fengShan_tween1.kill();
    if (MyGameManager::IsOpenSound()) {
      const Ref<AudioPlayer> hum = level_28_audioSource_fengShan;
      tweens.value(hum, hum->volume, 0, kFadeSeconds, [hum](float volume) { hum->volume = volume; })
          .onComplete([hum] { hum->stop(); })
          .in(allTweens);
    }
    tweens.scale(level_28_feng_tx, kGustScale, kGustSeconds)
        .onComplete([this] { level_28_feng_tx->setActive(false); })
        .in(allTweens);
    tweens.spin(level_28_fengShanYeZiZong, kUp, kLastTurn, kStallSeconds)
        .ease(Ease::OutQuad)
        .onComplete([this] { smoke(); })
        .in(allTweens);
  }

 private:
  static constexpr float kSpinSeconds = 1.5f, kFadeSeconds = 1, kGustSeconds = 1, kStallSeconds = 2, kLastTurn = 180;
  static constexpr Vec3 kGustScale{3, 3, 4};
  static constexpr float kSmokeSeconds = 2, kPiecesAfter = 0.3f, kCentreAfter = 1, kBlastSeconds = 2;
  static constexpr float kPiecesImpulse = 30, kScatter = 200;

  void InitLevel() override {
    level_28_fengShan_tween1 =
        tweens.spin(level_28_fengShanYeZiZong, kUp, 360, kSpinSeconds).ease(Ease::Linear).loops(kForever).in(allTweens);
  }
  void InitLevelSound() override { startSound(level_28_audioSource_fengShan); }

  void smoke() {
    level_28_tx_yan->setActive(true);
    startSound(level_28_elce_audio);
    after(kSmokeSeconds, [this] { blowUp(); });
  }

  void blowUp() {
    level_28_tx_yan->setActive(false);
    level_28_elce_audio->stop();
    level_28_tx_baoZha->setActive(true);
    MyAudios::Instance()->PlaySound(level_28_baoZha_audioClip);
    after(kPiecesAfter, [this] {
      for (const Ref<Object>& piece : level_28_fengShang_yezis_sui) {
        piece->setParent(gameTools);
        piece->setActive(true);
        scatterUp(piece);
      }
      PlayerDie_Common(kScatter, 1, 1, false, 0, 0);
      for (const Ref<Object>& blade : level_28_fengShang_yezis_origin) blade->setActive(false);
    });
    after(kCentreAfter, [this] { level_28_fengShang_centerNode->setActive(false); });
    after(kBlastSeconds, [this] { level_28_tx_baoZha->setActive(false); });
  }

  /// Throws every body of a piece upwards and aside, in the picture's plane.
  static void scatterUp(Ref<Object> piece) {
    for (const Ref<Body>& body : piece->getAllBelow<Body>(true)) {
      const Vec3 way = glm::normalize(Vec3{rng().range(-1, 1), 1, 0});
      body->addImpulse(way * rng().range(0.8f, 1.2f) * kPiecesImpulse);
    }
  }
};

CALM_COMPONENT(Puppet_Level_28) {
  BASE(EnterGame_Puppet);
  FIELDS(level_28_hasTouchStopTriger, level_28_canShouFuLi, level_28_fengShanYeZiZong, level_28_feng_tx,
         level_28_tx_yan, level_28_tx_baoZha, level_28_fengShang_centerNode, level_28_audioSource_fengShan,
         level_28_elce_audio, level_28_baoZha_audioClip, level_28_fengShang_yezis_sui, level_28_fengShang_yezis_origin,
         level_28_liftBone, level_28_liftNewtons);
}

/// The column of air over the fan, and the blades at its foot, which a whole bone jams.
class Puppet_Level_28_air : public Component, public TriggerHandler {
 public:
  /// This is the blades, not the air.
  bool isBlades = false;

 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    const auto [bone, level] = boneAndLevel(other);
    if (isBlades && bone && !bone->hasBreak && level) level->jamFan();
  }
  void onTriggerStay(Ref<Collider> other) override {
    const auto [bone, level] = boneAndLevel(other);
    if (!isBlades && bone && level) level->liftInAir(*bone);
  }

 private:
  std::pair<Ref<PuppetPlayerMode_Part>, Ref<Puppet_Level_28>> boneAndLevel(Ref<Collider> other) {
    return {other->object()->get<PuppetPlayerMode_Part>(), object()->getAbove<Puppet_Level_28>()};
  }
};

CALM_COMPONENT(Puppet_Level_28_air) { FIELDS(isBlades); }

}  // namespace calm
