#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/HangingChain.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"

namespace calm {

/// A scrapyard at dusk. The puppet is chained by the head to a gantry, just out of reach of a car that burns beside
/// it. Shaken, the chain works loose link by link, in three gears; the burning car breaks whatever touches it, and
/// goes up with it.
class Puppet_Level_31 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Body>> level_31_lianZi_checkObjs;
  int level_31_lianZi_checkIndex_curr = 0, level_31_lianZi_Index_max = 0;
  int level_31_curDangWei = 1;
  /// The whole car, its unbroken body and its fire; the pieces that it flies apart into, and the blast.
  Ref<Object> level_31_car_sum, level_31_car_orginBody, level_31_tx_zhaoHuo, level_31_break_car, level_31_tx_baoZha;
  Ref<AudioPlayer> level_31_baoZha_audioSource;
  /// The fire's roar and its crackle.
  Ref<AudioPlayer> level_31_car_shap_1, level_31_car_shap_2;

  /// The gear of the chain's watched link: the lowest third of the links come loose first, then the middle.
  static int Gear(int current, int last) {
    const int third = last / 3;
    return current < third ? 1 : current < 2 * third ? 2 : 3;
  }
  static float Threshold(int gear) { return gear == 1 ? 0.01f : 0.009f; }

 private:
  static constexpr float kScatter = 100, kBreakVolume = 0.2f, kBlastSeconds = 1.5f;
  static constexpr float kLeastPieceImpulse = 40, kMostPieceImpulse = 90;

  void InitLevel() override {
    level_31_lianZi_Index_max = HangingChain::SetUp(level_31_lianZi_checkObjs, level_31_lianZi_checkIndex_curr);
  }

  void InitLevelSound() override {
    startSound(level_31_car_shap_1);
    startSound(level_31_car_shap_2, 1);
  }

  // The chain waits for a hand: the puppet finding its feet at the start does not shake it loose.
  void onGrabbed(Ref<Body>) override { watching_ = true; }

  void checkLevel() override { Level_31_SetLianZi(); }

  void Level_31_SetLianZi() {
    if (!watching_ || level_31_lianZi_checkIndex_curr >= level_31_lianZi_Index_max) return;
    level_31_curDangWei = Gear(level_31_lianZi_checkIndex_curr, level_31_lianZi_Index_max);
    HangingChain::ReleaseNext(level_31_lianZi_checkObjs, level_31_lianZi_checkIndex_curr, level_31_lianZi_Index_max,
                              Threshold(level_31_curDangWei));
  }

  // The car goes up: its body and fire give way to the pieces, which fly, and a blast.
  BreakScene playBreakScene(PuppetPlayerMode_Part& bone, Ref<Object> /*tool*/) override {
    bone.puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, kBreakVolume, false, 0, 0);
    for (const Ref<Object>& gone : {level_31_car_sum, level_31_car_orginBody, level_31_tx_zhaoHuo}) {
      gone->setActive(false);
    }
    for (const Ref<Object>& shown : {level_31_break_car, level_31_tx_baoZha}) {
      shown->setParent(gameScene);
      shown->setActive(true);
    }
    for (const Ref<Body>& piece : level_31_break_car->getAllBelow<Body>()) {
      const Vec3 away = glm::normalize(Vec3{rng().range(-1, 1), rng().range(0.6f, 1.4f), 0});
      piece->addImpulse(piece->mass * rng().range(kLeastPieceImpulse, kMostPieceImpulse) / 10 * away);
    }
    after(kBlastSeconds, [blast = level_31_tx_baoZha] { blast->setActive(false); });
    if (MyGameManager::IsOpenSound()) {
      level_31_car_shap_1->stop();
      level_31_car_shap_2->stop();
      level_31_baoZha_audioSource->play();
    }
    return {};
  }

  bool watching_ = false;
};

CALM_COMPONENT(Puppet_Level_31) {
  BASE(EnterGame_Puppet);
  FIELDS(level_31_lianZi_checkObjs, level_31_lianZi_checkIndex_curr, level_31_lianZi_Index_max, level_31_curDangWei,
         level_31_car_sum, level_31_car_orginBody, level_31_tx_zhaoHuo, level_31_break_car, level_31_tx_baoZha,
         level_31_baoZha_audioSource, level_31_car_shap_1, level_31_car_shap_2);
}

}  // namespace calm
