#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyTool.h"

namespace calm {

enum class Puppet_Level_40_miFeng_state { startIdle, goWay, attack, lastIdle };
CALM_ENUM(Puppet_Level_40_miFeng_state, startIdle, goWay, attack, lastIdle);

/// One bee of the hive by the third door: it hovers where it is, and when sent flies to a point and stings there.
class Puppet_Level_40_miFeng : public Component {
 public:
  Puppet_Level_40_miFeng_state puppet_Level_40_MiFeng_State = Puppet_Level_40_miFeng_state::startIdle;
  /// The band of heights that it hovers in.
  float minY = 0, maxY = 0;
  Vec3 upDownDir{0, -1, 0};
  float upDownSpeed = 0.01f;
  TweenList allTweens{this};

  void Set_StartIde() {
    const float y = object()->position().y;
    minY = y - rng().range(kStartBand[0], kStartBand[1]);
    maxY = y + rng().range(kStartBand[0], kStartBand[1]);
  }
  void Set_Attack() {
    maxY = object()->position().y;
    minY = maxY - kStingBand;
  }
  /// Along the points, straight from one to the next, turning to the angles on the way.
  void TweenMove(Ref<Object> mover, std::vector<Vec3> path, Vec3 angles, float seconds, Action done = {}) {
    Tween move = tweens.path(mover, std::move(path), seconds).in(allTweens);
    if (done) move.onComplete(std::move(done));
    tweens.rotate(mover, angles, seconds).in(allTweens);
  }

 protected:
  static constexpr float kStartBand[2] = {0.1f, 0.15f}, kStingBand = 0.3f, kSlowest = 0.01f, kFastest = 0.04f;

  void onStart() override { Set_StartIde(); }

  void onPhysicsStep() override {
    using enum Puppet_Level_40_miFeng_state;
    if (puppet_Level_40_MiFeng_State != startIdle && puppet_Level_40_MiFeng_State != attack) return;
    const float y = object()->position().y;
    if (y >= maxY) {
      upDownDir = {0, -1, 0};
      upDownSpeed = rng().range(kSlowest, kFastest);
    } else if (y <= minY) {
      upDownDir = {0, 1, 0};
      upDownSpeed = rng().range(kSlowest, kFastest);
    }
    object()->setPosition(object()->position() + object()->rotation() * upDownDir * upDownSpeed);
  }
};

CALM_COMPONENT(Puppet_Level_40_miFeng) { FIELDS(puppet_Level_40_MiFeng_State, minY, maxY, upDownDir, upDownSpeed); }

/// A laboratory of doors. The puppet that walks into the door on the upper floor comes out of one of the other three,
/// chosen at random: over the spinning gear, over the vat of green poison, or by the beehive, whose bees then sting it.
class Puppet_Level_40 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Puppet_Level_40_miFeng>> level_40_miFengs;
  /// On the third waiting puppet, one for each bee.
  std::vector<Ref<Object>> level_40_playerBodyPoints;
  /// The entry first, then the three exits.
  std::vector<Ref<Object>> level_40_chuanSongMengs;
  /// The puppets that wait, hidden, in the three exits.
  std::vector<Ref<PuppetPlayerMode_Sum>> level_40_truePlayers;
  /// How far each comes out of its door.
  std::vector<Vec3> level_40_exitMoves;
  std::vector<Ref<AudioPlayer>> level_40_audioSource_bees, level_40_audioSource_chiLuns;
  Ref<AudioPlayer> level_40_audioSource_duYe;
  Ref<Object> level_40_chiLun;
  std::vector<Ref<Object>> level_40_tx_shuiHuas, level_40_huoHuaHitTxs;
  /// Where the bees sting, from their points: in front of the limbs, so that they show.
  Vec3 level_40_stingOffset{0, 0, -1.2f};
  /// Seconds that the bees wait for the puppet by the hive to lie still before they come anyway.
  float level_40_restSeconds = 30;
  /// The exit taken, 1 to 3; 0 until the door is entered.
  int level_40_exit = 0;

  void Play_Level_40_tx_hitHuoHua(Vec3 point) { flashFirstFree(level_40_huoHuaHitTxs, point, kEffectSeconds); }

  /// A splash on the poison where a bone falls in.
  void Level_40_touchShuiHua(Vec3 point) {
    const auto free =
        std::ranges::find_if(level_40_tx_shuiHuas, [](Ref<Object> splash) { return !splash->activeSelf(); });
    if (free == level_40_tx_shuiHuas.end()) return;
    flash(*free, {point.x, (*free)->position().y, (*free)->position().z}, kEffectSeconds);
  }

  /// The door: the puppet goes in, and one of the three waiting ones comes out of another door a moment later.
  void Hnad_Level_40_touch_meng() {
    if (!canDrag) return;
    canDrag = false;
    puppetPlayerMode_Sums.at(0)->object()->setActive(false);
    sides->setActive(false);
    after(kExitAfter, [this] { comeOut(MyTool::GetRandomIntNum(1, 3)); });
  }

 private:
  static constexpr float kGearTurnSeconds = 0.15f, kEffectSeconds = 1, kExitAfter = 0.4f, kDoorsCloseAfter = 1,
                         kDoorsCloseSeconds = 0.7f, kStingSeconds = 3.5f, kTurnSeconds = 0.2f;

  void InitLevel() override { keepTurning(level_40_chiLun, {0, 0, 1}, kGearTurnSeconds); }

  void InitLevelSound() override {
    startSound(level_40_audioSource_bees.at(0));
    startSound(level_40_audioSource_bees.at(1), 1);
    startSound(level_40_audioSource_chiLuns.at(0));
    startSound(level_40_audioSource_chiLuns.at(1), 1.5f);
    startSound(level_40_audioSource_duYe);
  }

  void onToolContact(PuppetPlayerMode_Part& bone, const Contact& contact) override {
    if (contact.object == level_40_chiLun) Play_Level_40_tx_hitHuoHua(bone.object()->position());
  }

  void onToolTrigger(PuppetPlayerMode_Part& bone, Ref<Object> tool) override {
    if (tool->name == "tang_break_0") Level_40_touchShuiHua(bone.object()->position());
    if (tool->name == "chuangSongMeng_0" && !bone.hasBreak && bone.puppetPlayerMode_Sum == puppetPlayerMode_Sums.at(0))
      Hnad_Level_40_touch_meng();
  }

  void comeOut(int exit) {
    level_40_exit = exit;
    const Ref<PuppetPlayerMode_Sum> puppet = level_40_truePlayers.at(exit - 1);
    puppet->object()->setActive(true);
    after(kDoorsCloseAfter, [this] {
      for (const Ref<Object>& door : level_40_chuanSongMengs) tweens.scale(door, 0, kDoorsCloseSeconds).in(allTweens);
    });
    // Out of the door, quicker from the first two.
    const float seconds = exit == 3 ? 0.4f : 0.2f;
    const Vec3 velocity = level_40_exitMoves.at(exit - 1) / seconds;
    MyTool::TweenFixedUpdate(
        [puppet, velocity] {
          for (const Ref<Body>& body : puppet->allRbs) body->setVelocity(velocity);
        },
        seconds, &allTweens);
    after(seconds, [this, exit, puppet] {
      if (exit >= 2) sides->setActive(true);
      if (exit == 3) waitForRest(puppet);
    });
  }

  /// The bees come once the puppet lies still, or when they have waited long enough for it.
  void waitForRest(Ref<PuppetPlayerMode_Sum> puppet) {
    MyTool::TweenFixedUpdate(
        [this, puppet] {
          if (!beesSent_ && puppet->IsStatyState()) sendBees(puppet);
        },
        level_40_restSeconds, &allTweens, [this, puppet] { sendBees(puppet); });
  }

  void sendBees(Ref<PuppetPlayerMode_Sum> puppet) {
    if (std::exchange(beesSent_, true)) return;
    for (std::size_t i = 0; i < level_40_playerBodyPoints.size() && i < level_40_miFengs.size(); ++i) {
      const Ref<Puppet_Level_40_miFeng> bee = level_40_miFengs[i];
      const Ref<Object> point = level_40_playerBodyPoints[i];
      bee->puppet_Level_40_MiFeng_State = Puppet_Level_40_miFeng_state::goWay;
      const auto fly = [this, bee, point] {
        const Vec3 at = point->position() + level_40_stingOffset;
        bee->TweenMove(bee->object(), {bee->object()->position(), at}, {0, toEuler(point->rotation()).y, 0},
                       MyTool::GetRandomFloatNum(0.7f, 1.3f), [bee] {
                         bee->Set_Attack();
                         bee->puppet_Level_40_MiFeng_State = Puppet_Level_40_miFeng_state::attack;
                       });
      };
      if (i == 2 || i == 5 || i == 6) {
        tweens.rotate(bee->object(), {0, 180, 0}, kTurnSeconds).onComplete(fly).in(bee->allTweens);
      } else {
        fly();
      }
    }
    after(kStingSeconds, [this, puppet] { PlayerDie_Common_TargetPlayer(puppet, 200, 1, 1, true, 1, 1); });
  }

  bool beesSent_ = false;
};

CALM_COMPONENT(Puppet_Level_40) {
  BASE(EnterGame_Puppet);
  FIELDS(level_40_miFengs, level_40_playerBodyPoints, level_40_chuanSongMengs, level_40_truePlayers, level_40_exitMoves,
         level_40_audioSource_bees, level_40_audioSource_chiLuns, level_40_audioSource_duYe, level_40_chiLun,
         level_40_tx_shuiHuas, level_40_huoHuaHitTxs, level_40_stingOffset, level_40_restSeconds, level_40_exit);
}

}  // namespace calm
