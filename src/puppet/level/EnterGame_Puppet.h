#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "gameplay/Takes.h"

namespace calm {

class Camera;
class Line;
class Particles;
class PuppetPlayerMode_Part;
class PuppetPlayerMode_Sum;
class PuppetSumControl;

/// What every puppet level does: it lets the player drag bodies on a spring, keeps whole puppets standing and is won
/// once they are all broken. Each level derives from it, in its own folder under levels/, and overrides the rules that
/// it needs. The drag is in EnterGame_Puppet_drag.cpp.
class EnterGame_Puppet : public Component {
 public:
  /// The running level.
  static inline Ref<EnterGame_Puppet> Instence;

  static int GetCurrLevelBundleStage();
  static std::string GetCurrLevelTemplateName();
  static std::string GetCurrLevelBundelName();

  /// The hand-made level, read from the object's name.
  int currentLevel = 1;
  int needBreakModelNum = 1, hasBreakModelNum = 0;
  /// Input is handled only while this holds.
  bool isGameing = true;
  bool isOver = false;
  Ref<PuppetSumControl> puppetSumControl;
  Ref<Object> gameScene, gameTools;
  TweenList allTweens{this};
  std::vector<Ref<AudioPlayer>> audioSourcesList;

  // The walls. The two at the screen's edges have a local x for 16:9 and one for 20:9.
  Ref<Object> sides, leftSide, rightSide;
  float leftSideX1 = 0, leftSideX2 = 0, rightSideX1 = 0, rightSideX2 = 0;

  // The puppets, and how they stand
  std::vector<Ref<PuppetPlayerMode_Sum>> puppetPlayerMode_Sums;
  std::vector<Ref<Body>> headRbs;
  /// The height that a head is lifted to: by a part of the ground's name, or else `standHeight`.
  std::map<std::string, float> standHeights;
  float standHeight = 0;
  Vec3 standDirection = kUp;
  /// The kilograms that the lift carried last.
  float unGravateForceBei = 40;

  // How they break
  /// Tools break bones above the force in their own name, and not above the usual one.
  bool touchColliderBreakForceUseObjVal = false;
  bool pushesBrokenBones = true, shakesCamera = true;
  Asset<Material> breakMaterial;
  /// Thrown out wherever a bone breaks.
  std::vector<Ref<Particles>> breakEffects;
  /// Shown from the win on.
  Ref<Object> winEffect;

  // The drag
  LayerMask rayLayers;
  Ref<Object> dragObj, SpringRenderer;
  float Spring = 50, Damper = 5, Drag = 10, AngularDrag = 5, Distance = 0.2f, ScrollWheelSensitivity = 5;
  std::vector<Asset<Clip>> grabClips;
  Takes grabs;
  /// While false, whatever is held is let go.
  bool canDrag = true;
  /// Pixels between the points that a press tries.
  float checkMousePosDis = 54;

  /// Wins the level; the result comes up a few seconds later.
  void GameOver();
  /// Scatters a puppet, by default the first, and wins the level.
  void PlayerDie_Common(float breakExplsionForce, int cameraShakelevel, float volume, bool useSecendForce,
                        float minForce, float maxFroce);
  void PlayerDie_Common_TargetPlayer(Ref<PuppetPlayerMode_Sum> puppet, float breakExplsionForce, int cameraShakelevel,
                                     float volume, bool useSecendForce, float minForce, float maxFroce);
  static void ChangePlayerBodyColor(Ref<Object> render, Ref<Camera> camera, int cameraShakeLevel,
                                    Action shakeCameraOverCb, TweenList* tweenList);

  /// A delayed action that ends with the level.
  Tween after(float seconds, Action action);
  void showBreakAt(Vec3 point);
  /// Shows an effect for a while, unless it is showing already.
  bool flash(Ref<Object> effect, Vec3 position, float seconds);
  /// The same with the first of the pool that is free.
  bool flashFirstFree(const std::vector<Ref<Object>>& pool, Vec3 position, float seconds);

  // What the bones ask of a level

  struct BreakScene {
    int shakeLevel = 1;
    Action afterShake;
  };
  /// A bone, whole or broken, has met a tool.
  virtual void onToolContact(PuppetPlayerMode_Part& /*bone*/, const Contact&) {}
  /// A bone, whole or broken, has entered a tool that is a trigger.
  virtual void onToolTrigger(PuppetPlayerMode_Part& /*bone*/, Ref<Object> /*tool*/) {}
  /// The first bone of a puppet has broken.
  virtual BreakScene playBreakScene(PuppetPlayerMode_Part& /*bone*/, Ref<Object> /*tool*/) { return {}; }
  /// The force above which a tool with that number in its name breaks a bone.
  virtual float breakThreshold(float toolNumber) const;
  /// Whether a blow of a tool with a number other than 0 in its name breaks the bone that it meets.
  virtual bool breaksOnBlow(const Contact& contact, float toolNumber) const {
    return glm::length(contact.impulse) / Time::kPhysicsStep > breakThreshold(toolNumber);
  }
  /// Seconds from a touch of a tool that breaks at any touch to the break: a blow lands a moment later.
  virtual float secondsBeforeBreak(Ref<Object> /*tool*/) const { return 0; }

 protected:
  // A level's own rules

  virtual void InitLevel() {}
  virtual void InitLevelSound() {}
  /// In each frame in which nothing is grabbed.
  virtual void checkLevel() {}
  /// In each physics step, after the puppets have been held up.
  virtual void applyLevelForces() {}
  virtual void onGrabbed(Ref<Body>) {}

  void startSound(Ref<AudioPlayer> source, float delay = 0);
  /// One turn about a local axis every `seconds`, for ever.
  void keepTurning(Ref<Object> part, Vec3 axis, float seconds);

  void onWake() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  void onDestroy() override;

 private:
  void PlayerModeAutoStandUp();
  float standHeightOn(const std::string& groundName) const;

  bool grab();
  void createDragger();
  Task DragObject(float distance);
  void UpdatePinnedSprings();

  int m_SpringCount = 1;
  Ref<SpringJoint> m_SpringJoint;
  Ref<Line> m_SpringRenderer;
  RunningTask dragging_;
};

}  // namespace calm
