#include "engine/render/MeshRenderer.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

/// An inventor's workshop at night. The puppet stands strapped to a board, held still, and beside it a metal cap
/// hangs on a chain from the ceiling, wired to a generator. Pulled down, the chain pays out link by link; the cap put
/// on the puppet's head snaps on, the current goes through it, its wood goes clear to show the skeleton, and it blows
/// apart.
class Puppet_Level_35 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Body>> level_35_lianZi_checkObjs;
  int level_35_lianZi_checkIndex_curr = 0, level_35_lianZi_Index_max = 0;
  int level_35_curDangWei = 1;
  Asset<Material> level_35_material_fade;
  /// The skeleton's flash, the current through the puppet, the sparks at the cap and the blast.
  Ref<Object> level_35_tx_guTou, level_35_tx_dianLiu, level_35_tx_dianHuoHua, level_35_tx_exslion;
  /// The bones that show through the cleared wood, one in each limb.
  std::vector<Ref<Object>> level_35_guTous;
  Asset<Clip> level_35_elect_explsion_soundClip;
  Ref<AudioPlayer> level_35_elect_audio;

  static int Gear(int current) { return current <= 10 ? 1 : 2; }
  static float Threshold(int gear) { return gear == 1 ? 0.0005f : 0.001f; }

  /// The cap is on: the current, then the skeleton, then the blast.
  void electrocute() {
    canDrag = false;
    level_35_tx_dianLiu->setActive(true);
    level_35_tx_dianHuoHua->setActive(true);
    startSound(level_35_elect_audio);
    after(kSkeletonAfter, [this] {
      level_35_tx_guTou->setActive(true);
      for (const Ref<Object>& bone : level_35_guTous) bone->setActive(true);
      for (const Ref<Object>& limb : puppetPlayerMode_Sums.at(0)->object()->find("render")->children()) {
        limb->get<MeshRenderer>()->material = level_35_material_fade;
      }
      after(kBlastAfter, [this] { blowUp(); });
    });
  }

 private:
  static constexpr float kSkeletonAfter = 0.3f, kBlastAfter = 2, kFadeSeconds = 0.7f, kScatter = 100;

  void InitLevel() override {
    level_35_lianZi_Index_max = HangingChain::SetUp(level_35_lianZi_checkObjs, level_35_lianZi_checkIndex_curr);
  }

  // The chain waits for a hand, as the cap settles on it at the start.
  void onGrabbed(Ref<Body>) override { watching_ = true; }

  void checkLevel() override { Level_35_SetLianZi(); }

  void Level_35_SetLianZi() {
    if (!watching_ || level_35_lianZi_checkIndex_curr >= level_35_lianZi_Index_max) return;
    level_35_curDangWei = Gear(level_35_lianZi_checkIndex_curr);
    HangingChain::ReleaseNext(level_35_lianZi_checkObjs, level_35_lianZi_checkIndex_curr, level_35_lianZi_Index_max,
                              Threshold(level_35_curDangWei));
  }

  void blowUp() {
    level_35_tx_dianLiu->setActive(false);
    level_35_tx_dianHuoHua->setActive(false);
    if (MyGameManager::IsOpenSound()) {
      const Ref<AudioPlayer> buzz = level_35_elect_audio;
      tweens.value(buzz, buzz->volume, 0.f, kFadeSeconds, [buzz](float volume) { buzz->volume = volume; })
          .in(allTweens)
          .onComplete([buzz] { buzz->stop(); });
    }
    level_35_tx_guTou->setActive(false);
    for (const Ref<Object>& bone : level_35_guTous) bone->setActive(false);
    level_35_tx_exslion->setActive(true);
    MyAudios::Instance()->PlaySound(level_35_elect_explsion_soundClip);
    // The puppet, held still till now, is let go before it is blown apart.
    for (const Ref<Body>& body : puppetPlayerMode_Sums.at(0)->allRbs) {
      body->useGravity = true;
      body->setKinematic(false);
      body->unfreeze();
      body->wakeUp();
    }
    PlayerDie_Common(kScatter, 1, 0.15f, false, 0, 0);
  }

  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> /*tool*/) override {
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, 0.5f, false, 0, 0);
    return {};
  }

  bool watching_ = false;
};

CALM_COMPONENT(Puppet_Level_35) {
  BASE(EnterGame_Puppet);
  FIELDS(level_35_lianZi_checkObjs, level_35_lianZi_checkIndex_curr, level_35_lianZi_Index_max, level_35_curDangWei,
         level_35_material_fade, level_35_tx_guTou, level_35_tx_dianLiu, level_35_tx_dianHuoHua, level_35_tx_exslion,
         level_35_guTous, level_35_elect_explsion_soundClip, level_35_elect_audio);
}

/// The metal cap. Brought onto the puppet's head, where "targetTriger" waits, it snaps on, once.
class Puppet_Level_35_wan : public Component, public TriggerHandler {
 public:
  bool hasTouchTarget = false;
  /// Where on the head it sits.
  Ref<Object> seat;

 protected:
  void onTriggerEnter(Ref<Collider> other) override {
    if (hasTouchTarget || other->object()->name != "targetTriger") return;
    const Ref<Puppet_Level_35> level = object()->getAbove<Puppet_Level_35>();
    if (!level) return;
    hasTouchTarget = true;
    level->canDrag = false;
    const Ref<Body> body = get<Body>();
    body->setKinematic(true);
    body->useGravity = false;
    body->freezePosition = body->freezeRotation = Axes::all();
    body->stop();
    object()->setParent(seat);
    tweens.moveLocal(object(), Vec3(0), kSnapSeconds).in(level->allTweens).onComplete(whileAlive([level] {
      if (level) level->electrocute();
    }));
    tweens.rotateLocal(object(), Vec3(0), kSnapSeconds).in(level->allTweens);
  }

 private:
  static constexpr float kSnapSeconds = 0.2f;
};

CALM_COMPONENT(Puppet_Level_35_wan) { FIELDS(hasTouchTarget, seat); }

}  // namespace calm
