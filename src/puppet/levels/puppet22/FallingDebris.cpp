#include "engine/math/Random.h"
#include "puppet/level/EnterGame_Puppet.h"
#include "puppet/level/Throwable.h"
#include "puppet/levels/puppet22/ShakePar.h"
#include "shell/MyAudios.h"

namespace calm {

/// The roof of a block under repair. Bricks and railings hang from the crane beside it and drop, one after another,
/// into the street; whatever is grabbed or thrown is replaced on its hook.
class Puppet_Level_22 : public EnterGame_Puppet {
 public:
  std::vector<Ref<Puppet_ThrowObj>> level_22_autoFallObjs;
  Asset<Clip> level_22_tie, level_22_shi;

 private:
  static constexpr float kFirstFall = 0.5f, kLastFall = 15;

  void InitLevel() override {
    // Each hook lets go at its own moment in the first quarter minute.
    for (const Ref<Puppet_ThrowObj>& piece : level_22_autoFallObjs) {
      piece->autoFallTime = rng().range(kFirstFall, kLastFall);
      piece->SetAutoFall();
    }
  }
  float breakThreshold(float toolNumber) const override { return toolNumber; }
};

CALM_COMPONENT(Puppet_Level_22) {
  BASE(EnterGame_Puppet);
  FIELDS(level_22_autoFallObjs, level_22_tie, level_22_shi);
}

/// A hanging piece of debris: it clanks or knocks on the street, and is cleared away a while after it was let go.
class Puppet_Level_22_throwObj : public Component, public ContactHandler {
  static constexpr float kClearSeconds = 12;
  static constexpr std::string_view kStreet = "Ground2_break_5300";
  float idle_ = 0;

  void onUpdate() override {
    const Ref<Puppet_ThrowObj> piece = get<Puppet_ThrowObj>();
    idle_ = piece->isFreeStage && !piece->isDraging ? idle_ + Time::delta() : 0;
    if (idle_ >= kClearSeconds) object()->destroy();
  }

  void onContactBegin(const Contact& contact) override {
    if (contact.object->name != kStreet) return;
    const auto& level = static_cast<const Puppet_Level_22&>(*EnterGame_Puppet::Instence);
    const bool iron = object()->name.find("lanGan") != std::string::npos;
    MyAudios::Instance()->PlaySound(iron ? level.level_22_tie : level.level_22_shi);
  }
};

CALM_COMPONENT(Puppet_Level_22_throwObj) {}

/// Follows what it watches up and down, within the picture of the block.
class Puppet_Level_22_Camera : public Component {
 public:
  bool canFollow = true;
  Ref<Object> target;
  Vec3 offset, originPos;

 protected:
  static constexpr float kLowest = 8.5f, kHighest = 24;

  void onStart() override {
    originPos = object()->position();
    offset = originPos - target->position();
  }
  void onUpdate() override {
    if (!canFollow || !target) return;
    object()->setPosition({originPos.x, std::clamp(target->position().y + offset.y, kLowest, kHighest), originPos.z});
  }
};

CALM_COMPONENT(Puppet_Level_22_Camera) { FIELDS(canFollow, target, offset, originPos); }

/// A building that trembles as the crane works.
class Puppet_Level_22_building : public Component {
 public:
  float shakeAmount = 0.1f, shakeSpeed = 10;
  Vec3 startPosition;

 protected:
  void onStart() override { startPosition = object()->position(); }
  void onUpdate() override {
    const float t = float(Time::now()) * shakeSpeed;
    object()->setPosition(startPosition + Vec3(std::sin(t) * shakeAmount, std::cos(t) * shakeAmount * 0.3f, 0));
  }
};

CALM_COMPONENT(Puppet_Level_22_building) { FIELDS(shakeAmount, shakeSpeed, startPosition); }

CALM_COMPONENT(Puppet_Level_22_shakePar) { FIELDS(shakeSpeed, shakeAmount, originalPosition, shakeTimer); }

void Puppet_Level_22_shakePar::StartShaking(float duration) { shakeTimer = duration; }

void Puppet_Level_22_shakePar::onStart() { originalPosition = object()->localPosition(); }

void Puppet_Level_22_shakePar::onUpdate() {
  if (shakeTimer > 0) {
    object()->setLocalPosition(originalPosition + rng().inSphere() * shakeAmount);
    shakeTimer -= Time::delta() * shakeSpeed;
  } else {
    shakeTimer = 0;
    object()->setLocalPosition(originalPosition);
  }
}

}  // namespace calm
