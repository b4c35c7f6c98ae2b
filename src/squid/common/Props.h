#pragma once

// Small components that the staged games' templates carry and that work by themselves.
#include "engine/physics3d/Physics.h"
#include "engine/ui/Image.h"
#include "squid/common/BaseGameComponent.h"
#include "squid/common/CommonTQ.h"

namespace calm {
namespace TQ {

/// Buzzes and sounds when it lands. `m_ModelName` says what it is.
class CollierLister : public BaseGameComponent, public ContactHandler {
 public:
  std::string m_ModelName;
  bool IsGoIn = false;
  int t_goinCount = 0;

 private:
  static constexpr int kLandingMilliseconds = 150, kFirstBounceMilliseconds = 500, kBounceFadeMilliseconds = 50;

  void onContactBegin(const Contact& contact) override {
    if (m_ModelName == "Money") {
      if (contact.object->tag == "Ground") landOnce();
    } else if (contact.object->name != "ground") {
      return;
    } else if (m_ModelName == "GlassBallSelf") {
      bounce();
    } else if (landOnce()) {
      onPlayAudio("UI_box");
    }
  }

  bool landOnce() {
    if (std::exchange(IsGoIn, true)) return false;
    CommonTQ::onPlayIphoneShakeByTime(kLandingMilliseconds);
    return true;
  }

  void bounce() {
    onPlayAudio("marble_bound_sand");
    const int milliseconds = kFirstBounceMilliseconds - kBounceFadeMilliseconds * t_goinCount++;
    if (milliseconds > 0) CommonTQ::onPlayIphoneShakeByTime(milliseconds);
  }
};

/// Shows the frames in turn on its object's image.
class SpriteAnimation : public Component {
 public:
  std::vector<Asset<Sprite>> m_SpriteList;
  /// Euler angles for the first frames.
  std::vector<Vec3> m_SpriteAngleList;
  /// A frame lasts the product of these two, in seconds.
  float m_AnimationSpeed = 1, m_totaltime = 5;
  bool IsStart = false;
  /// The frame that comes next.
  int m_CurrentIndex = 0;

  void onSetImageSprite() {
    if (m_CurrentIndex >= std::ssize(m_SpriteList)) m_CurrentIndex = 0;
    if (m_image) {
      m_image->sprite = m_SpriteList.at(m_CurrentIndex);
      if (m_CurrentIndex < std::ssize(m_SpriteAngleList)) object()->setLocalEuler(m_SpriteAngleList.at(m_CurrentIndex));
    }
    ++m_CurrentIndex;
  }

 private:
  void onStart() override {
    if (!m_SpriteList.empty()) m_image = get<Image>();
    IsStart = bool(m_image);
    if (IsStart) onSetImageSprite();
  }

  void onUpdate() override {
    if (!IsStart || (m_smalltime += Time::delta()) < m_totaltime * m_AnimationSpeed) return;
    m_smalltime = 0;
    onSetImageSprite();
  }

  Ref<Image> m_image;
  float m_smalltime = 0;
};

}  // namespace TQ

/// Travels for ever through the places where its first child's children stood when it woke.
class AniamationontrollerTQ : public Component {
 public:
  /// Seconds for one pass.
  float m_speedtime = 10;
  std::vector<Vec3> t_path;

  void onPlayAniamtion() {
    if (t_path.empty()) return;
    tweens.path(object(), t_path, m_speedtime, {.curved = false}).ease(Ease::Linear).ownedBy(this).onComplete([this] {
      onPlayAniamtion();
    });
  }

 private:
  void onWake() override {
    t_path.clear();
    if (const Ref<Object> route = object()->child(0)) {
      for (const Ref<Object>& point : route->children()) t_path.push_back(point->position());
    }
    onPlayAniamtion();
  }
};

/// Follows the player from straight behind.
class GameraFollow : public Component {
 public:
  Ref<Object> curPlayer, playerTrans;
  Vec3 offset;

 protected:
  /// Keeps the present distance along the axes that are 1 in `kept`.
  void attach(Vec3 kept) {
    playerTrans = curPlayer;
    offset = (object()->position() - playerTrans->position()) * kept;
  }

 private:
  void onWake() override { attach({0, 1, 1}); }
  void onLateUpdate() override {
    if (playerTrans) object()->setPosition(smoothPosition(playerTrans) + offset);
  }
};

/// Follows the player from the side.
class GameraFollow1 : public GameraFollow {
  void onWake() override {
    logPlayer();
    attach({1, 1, 0});
    logPlayer();
  }
  void logPlayer() const { Log::info("playerTrans == {}", curPlayer->name); }
};

}  // namespace calm
