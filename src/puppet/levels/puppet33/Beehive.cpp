#include "engine/math/Random.h"
#include "puppet/body/PuppetPlayerMode_Part.h"
#include "puppet/body/PuppetPlayerMode_Sum.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"

namespace calm {

class Puppet_Level_33_miFeng;

/// An orchard in the afternoon, with a beehive hanging from a branch of its tree. A hive knocked hard enough breaks,
/// and once the puppet lies still the bees come out at it: it falls apart under the swarm.
class Puppet_Level_33 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Puppet_Level_33_miFeng>> level_33_miFengss;
  /// Points on the puppet, one for each bee.
  std::vector<Ref<Object>> level_33_playerBodyPoints;
  std::vector<Ref<AudioPlayer>> level_33_audioSourceMiFengs;
  Asset<Clip> level_33_touch_fengChao_clip;
  /// A puff where a bee stings, from a pool.
  std::vector<Ref<Object>> level_33_tx_stings;

 private:
  void InitLevelSound() override {
    startSound(level_33_audioSourceMiFengs.at(0));
    startSound(level_33_audioSourceMiFengs.at(1), 1);
  }
};

CALM_COMPONENT(Puppet_Level_33) {
  BASE(EnterGame_Puppet);
  FIELDS(level_33_miFengss, level_33_playerBodyPoints, level_33_audioSourceMiFengs, level_33_touch_fengChao_clip,
         level_33_tx_stings);
}

/// One bee. It hovers up and down in a band, at the hive, on its sting and after it.
class Puppet_Level_33_miFeng : public Component {
 public:
  TweenList allTweens{this};
  bool isFirstStateMove = false;
  Vec3 firstStateMoveDir = -kUp;
  float firstStateMoveSpeed = 0.01f;
  float maxY = 0, minY = 0;
  bool isDingYaoState = false, isLastFreeState = false;

  /// Stings: it hovers just above where it arrived.
  void SetDingYaoY() {
    const float y = object()->position().y;
    minY = y - 0.15f;
    maxY = y;
  }
  void SetLastFreeStateY() {
    const float y = object()->position().y;
    minY = y;
    maxY = y + 0.1f;
    tweens.rotateLocal(object(), {0, object()->localEuler().y, 0}, 0.5f).in(allTweens);
  }
  void ClearAllTweens() { allTweens.killAll(); }

  static constexpr float kLowest = -5.3f;

 protected:
  void onStart() override {
    const float y = object()->localPosition().y;
    minY = y - 0.15f;
    maxY = y + 0.2f;
  }

  void onPhysicsStep() override {
    if (isFirstStateMove) {
      hover(object()->localPosition().y);
      object()->setLocalPosition(object()->localPosition() +
                                 object()->localRotation() * (firstStateMoveDir * firstStateMoveSpeed));
    }
    if (isDingYaoState) {
      hover(object()->position().y);
      const Vec3 moved = object()->position() + object()->rotation() * (firstStateMoveDir * firstStateMoveSpeed);
      object()->setPosition({moved.x, std::max(moved.y, kLowest), moved.z});
    }
    if (isLastFreeState) {
      const float y = object()->position().y;
      if (y >= maxY) firstStateMoveDir = -kUp;
      if (y <= minY) firstStateMoveDir = kUp;
      const Vec3 moved = object()->position() + firstStateMoveDir * kFreeStep;
      object()->setPosition({moved.x, std::max(moved.y, kLowest), moved.z});
    }
  }

 private:
  static constexpr float kFreeStep = 0.01f;

  void hover(float y) {
    if (y >= maxY) {
      firstStateMoveDir = -kUp;
      firstStateMoveSpeed = rng().range(0.01f, 0.02f);
    } else if (y <= minY) {
      firstStateMoveDir = kUp;
      firstStateMoveSpeed = rng().range(0.01f, 0.02f);
    }
  }
};

CALM_COMPONENT(Puppet_Level_33_miFeng) {
  FIELDS(isFirstStateMove, firstStateMoveDir, firstStateMoveSpeed, maxY, minY, isDingYaoState, isLastFreeState);
}

/// The hive. A hard enough knock breaks it, and the bees come out once the puppet lies still.
class Puppet_Level_33_fengChao : public Component, public ContactHandler {
 public:
  bool hasBreak = false;
  /// The hive's mouth, and a point outside it, on the bees' way out.
  Ref<Object> node_1, node_2;
  TweenList allTweens{this};
  /// Shown when it breaks: a crack and a spray of wax.
  Ref<Object> brokenLook;

  static constexpr float kSoundedForce = 5000, kBoneForce = 10000, kGroundForce = 16000, kHardForce = 25000;
  /// Seconds that the bees wait for the puppet to lie still, before they come out at it anyway.
  static constexpr float kLongestWait = 120;

  /// The force that breaks the hive against a thing of that name, or none.
  static std::optional<float> BreakingForce(const std::string& name, bool isBone) {
    if (name.find("Ground") != std::string::npos) return kGroundForce;
    if (isBone) return kBoneForce;
    if (name == "shuGan" || name == "stone") return kHardForce;
    return std::nullopt;
  }

  void miFengGoWay() {
    if (std::exchange(beesOut_, true)) return;
    Puppet_Level_33& level = this->level();
    if (MyGameManager::IsOpenSound()) {
      for (const Ref<AudioPlayer>& buzz : level.level_33_audioSourceMiFengs) buzz->stop();
      swell(level.level_33_audioSourceMiFengs.at(0));
      level.after(1, whileAlive([this] { swell(this->level().level_33_audioSourceMiFengs.at(1)); }));
    }
    for (const int i : {0, 1}) {
      if (i >= int(level.level_33_miFengss.size()) || i >= int(level.level_33_playerBodyPoints.size())) break;
      const Ref<Puppet_Level_33_miFeng> bee = level.level_33_miFengss[i];
      const Ref<Object> point = level.level_33_playerBodyPoints[i];
      bee->isFirstStateMove = false;
      bee->object()->setParent(level.gameTools);
      TweenMove(bee->object(), {point->position()}, {0, point->euler().y, 0}, kStraightSeconds,
                whileAlive([this, bee] { arrive(bee); }));
    }
    FengChaoMiFengGoWay_sonFun(2);
  }
  void FengChaoMiFengGoWay() { FengChaoMiFengGoWay_sonFun(2); }

  void FengChaoMiFengGoWay_sonFun(int index) {
    Puppet_Level_33& level = this->level();
    if (index >= int(level.level_33_playerBodyPoints.size())) {
      const Ref<PuppetPlayerMode_Sum> puppet = level.puppetPlayerMode_Sums.at(0);
      level.PlayerDie_Common(0, 1, 0.5f, true, 5, 7);
      puppet->hasBreak = true;
      for (const Ref<Puppet_Level_33_miFeng>& bee : level.level_33_miFengss) hoverFree(bee);
      return;
    }
    const Ref<Puppet_Level_33_miFeng> bee = level.level_33_miFengss.at(index);
    const Ref<Object> point = level.level_33_playerBodyPoints.at(index);
    bee->isFirstStateMove = false;
    bee->object()->setParent(level.gameTools);
    TweenMove(bee->object(), {node_1->position()}, {0, 0, 0}, kOutSeconds, whileAlive([this, bee, point, index] {
                FengChaoMiFengGoWay_sonFun(index + 1);
                const float turn = point->position().x > bee->object()->position().x ? 0 : 180;
                TweenMove(
                    bee->object(), {node_2->position()}, {0, turn, 0}, kAwaySeconds, whileAlive([this, bee, point] {
                      const Vec3 at = point->position();
                      TweenMove(bee->object(), {{at.x, std::max(at.y, Puppet_Level_33_miFeng::kLowest), at.z}},
                                {0, point->euler().y, 0}, kToPointSeconds, whileAlive([this, bee] { arrive(bee); }));
                    }));
              }));
  }

  /// Moves an object along straight legs, turning it to `euler` over the same time.
  void TweenMove(Ref<Object> moved, std::vector<Vec3> path, Vec3 euler, float seconds, Action onDone) {
    path.insert(path.begin(), moved->position());
    tweens.path(moved, path, seconds, {.curved = false}).ease(Ease::Linear).in(allTweens).onComplete(std::move(onDone));
    tweens.rotate(moved, euler, seconds).in(allTweens);
  }
  void ClearAllTweens() { allTweens.killAll(); }

 protected:
  void onContactBegin(const Contact& contact) override {
    static constexpr std::array<std::string_view, 5> kWalls = {"up", "forward", "back", "left", "right"};
    const std::string& name = contact.object->name;
    const float force = glm::length(contact.impulse) / Time::kPhysicsStep;
    if (force > kSoundedForce && std::ranges::find(kWalls, name) == kWalls.end()) {
      MyAudios::Instance()->PlaySound(level().level_33_touch_fengChao_clip);
    }
    if (name.find("miFeng_") != std::string::npos || hasBreak) return;
    const std::optional<float> needed = BreakingForce(name, bool(contact.object->get<PuppetPlayerMode_Part>()));
    if (!needed || force < *needed) return;
    breakHive();
  }

  void onDestroy() override { allTweens.killAll(); }

 private:
  static constexpr float kStraightSeconds = 2, kOutSeconds = 0.2f, kAwaySeconds = 0.3f, kToPointSeconds = 1;
  static constexpr float kSwellSeconds = 0.5f, kStingSeconds = 0.6f;

  Puppet_Level_33& level() const { return static_cast<Puppet_Level_33&>(*EnterGame_Puppet::Instence); }

  void breakHive() {
    hasBreak = true;
    Log::info("fengChao has break......");
    if (brokenLook) brokenLook->setActive(true);
    Puppet_Level_33& level = this->level();
    level.canDrag = false;
    const Ref<PuppetPlayerMode_Sum> puppet = level.puppetPlayerMode_Sums.at(0);
    if (puppet->IsStatyState()) return miFengGoWay();
    // The bees wait for the puppet to lie still; if it never does, they come out at it all the same.
    restWatch_ = MyTool::TweenFixedUpdate(whileAlive([this, puppet] {
                                            if (!puppet->IsStatyState()) return;
                                            restWatch_.kill();
                                            miFengGoWay();
                                          }),
                                          kLongestWait, &allTweens, whileAlive([this] { miFengGoWay(); }));
  }

  void swell(Ref<AudioPlayer> buzz) {
    buzz->volume = 0;
    buzz->play();
    tweens.value(buzz, 0.f, 1.f, kSwellSeconds, [buzz](float volume) { buzz->volume = volume; }).in(allTweens);
  }

  void arrive(Ref<Puppet_Level_33_miFeng> bee) {
    Puppet_Level_33& level = this->level();
    if (!level.puppetPlayerMode_Sums.at(0)->hasBreak) {
      bee->isDingYaoState = true;
      bee->SetDingYaoY();
      level.flashFirstFree(level.level_33_tx_stings, bee->object()->position(), kStingSeconds);
    } else {
      hoverFree(bee);
    }
  }

  static void hoverFree(Ref<Puppet_Level_33_miFeng> bee) {
    bee->isDingYaoState = false;
    bee->SetLastFreeStateY();
    bee->isLastFreeState = true;
  }

  bool beesOut_ = false;
  Tween restWatch_;
};

CALM_COMPONENT(Puppet_Level_33_fengChao) { FIELDS(hasBreak, node_1, node_2, brokenLook); }

}  // namespace calm
