#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyTool_animation.h"

namespace calm {

/// The puppet stands on a boulder in a quarry, and a hammer hangs on its rack. Three hard blows split the stone, and
/// the puppet with it.
class Puppet_Level_13 : public EnterGame_Puppet {
 public:
  Ref<PuppetPlayerMode_Part> level_13_bodyCent_PPP;
  Ref<AudioPlayer> level_13_bg_audio;
  Ref<Object> level_13_qiaoJiTx;
  Asset<Clip> level_13_audioClip_zaShiTou, level_13_audioClip_shiTouSuiKai;
  /// The stone's cracks, shown one a blow, and its pieces, which fly apart at the last.
  std::vector<Ref<Object>> level_13_cracks;
  Ref<Object> level_13_stoneWhole, level_13_stonePieces;
  int level_13_blows = 0;

  /// A blow hard enough to chip the stone, at that point.
  void strikeStone(Vec3 point) {
    MyAudios::Instance()->PlaySound(level_13_audioClip_zaShiTou);
    flash(level_13_qiaoJiTx, point, kChipSeconds);
    // A hammer that bounces on the stone strikes it once.
    if (isOver || Time::now() - std::exchange(lastBlow_, Time::now()) < kSecondsBetweenBlows) return;
    MyTool::ShakeCamera(Camera::main(), 1, {}, &allTweens);
    if (level_13_blows < int(level_13_cracks.size())) level_13_cracks[level_13_blows]->setActive(true);
    if (++level_13_blows > int(level_13_cracks.size())) Level_13_stoneCB();
  }

  /// The stone splits, and the puppet on it.
  void Level_13_stoneCB() {
    MyAudios::Instance()->PlaySound(level_13_audioClip_shiTouSuiKai);
    level_13_stoneWhole->setActive(false);
    for (const Ref<Object>& crack : level_13_cracks) crack->setActive(false);
    for (const Ref<Collider>& collider : level_13_stoneWhole->parent()->getAll<Collider>()) collider->setEnabled(false);
    level_13_stonePieces->setActive(true);
    for (const Ref<Body>& piece : level_13_stonePieces->getAllBelow<Body>()) {
      piece->object()->setParent(gameScene);
      piece->addImpulse(kPieceImpulse * glm::normalize(Vec3{rng().range(-1, 1), rng().range(0.2f, 1), 0}));
    }
    level_13_bodyCent_PPP->BreakBody(nullptr, {});
    level_13_bodyCent_PPP->puppetPlayerMode_Sum->BodyAllSanZhaKai(kScatter, 1, false, 0, 0);
  }

 private:
  static constexpr float kChipSeconds = 1.5f, kScatter = 300, kPieceImpulse = 260, kSecondsBetweenBlows = 0.3f;
  double lastBlow_ = -1;

  void InitLevelSound() override { startSound(level_13_bg_audio); }
};

CALM_COMPONENT(Puppet_Level_13) {
  BASE(EnterGame_Puppet);
  FIELDS(level_13_bodyCent_PPP, level_13_bg_audio, level_13_qiaoJiTx, level_13_audioClip_zaShiTou,
         level_13_audioClip_shiTouSuiKai, level_13_cracks, level_13_stoneWhole, level_13_stonePieces, level_13_blows);
}

/// The boulder. It notices the hammer's blows.
class Puppet_Level_13_stone : public Component, public ContactHandler {
 private:
  static constexpr float kChippingNewtons = 1000;

  void onContactBegin(const Contact& contact) override {
    if (contact.object->name != "chuiZi" || glm::length(contact.impulse) / Time::kPhysicsStep < kChippingNewtons)
      return;
    object()->getAbove<Puppet_Level_13>()->strikeStone(contact.point);
  }
};

CALM_COMPONENT(Puppet_Level_13_stone) {}

}  // namespace calm
