#pragma once

#include "engine/render/Texture.h"
#include "shell/MyTool.h"

namespace calm {

class Animator;

namespace MyTool {

// Single tweens, in no list

Tween TweenWorldMove(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease);
Tween TweenLocalMove(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease);
Tween TweenLocalMoveX(Ref<Object> object, float to, float seconds, Action done, int loops, Loop loop, Ease ease);
Tween TweenLocalMoveY(Ref<Object> object, float to, float seconds, int loops, Loop loop, Ease ease);
Tween TweenLocalRota(Ref<Object> object, Vec3 euler, float seconds, int loops, Loop loop, Ease ease);
Tween TweenWorldRota(Ref<Object> object, Vec3 euler, float seconds, int loops, Loop loop, Ease ease);
Tween TweenLocalScale(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease);
/// A move and a turn side by side.
std::array<Tween, 2> TweenWalkMove_World(Ref<Object> object, Vec3 to, Vec3 euler, float seconds, TweenList* list,
                                         Action done, int loops, Loop loop, Ease ease);
std::array<Tween, 2> TweenWalkMove_Local(Ref<Object> object, Vec3 to, Vec3 euler, float seconds, TweenList* list,
                                         int loops, Loop loop, Ease ease);

// Curved paths, facing along the way

using WaypointAction = std::function<void(int)>;
using PathTween = Tween(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                        Action done, TweenList* list, Ease ease);
PathTween DoWorldPathNormal, DoLocalPathNormal, DoLocalPathNormal_UI, DoWorldPathNormal_UI;
/// Stays upright, and stops at the waypoint whose number is one less than the count of points.
PathTween DoWorldPathNotNormal;

/// Seven colours in turn, one for each path.
Color getCurrDoPathColor();
/// `level` is 1 to 3.
void ShakeCamera(Ref<Camera> camera, int level, Action done, TweenList* list);

// Animators. A speed factor of 1 is normal speed, and 0 still 0.7 of it.

void PlayAni(Ref<Animator> animator, const std::string& state, float speedFactor);
/// At the animator's present speed.
float GetAnimatorClipLength(Ref<Animator> animator, const std::string& clip);
Tween SetAnimatorPlayClipOnce(Ref<Animator> animator, const std::string& clip, Action done, float speedFactor);
void SetAnimatorPlayClip_1_L(Ref<Animator> animator, const std::string& first, const std::string& second,
                             float firstFactor, float secondFactor);
std::string GetAnimatorCurrPlayingAniName(Ref<Animator> animator);

// 2D skeletons. A callback runs `delay` seconds after the call.

/// The skin last set on each skeleton, by its object's name.
using SkinRecord = std::map<std::string, std::string>;
/// The animation last started on each skeleton's object.
using PlayingRecord = std::map<Ref<Object>, std::string>;

/// Starts afresh, in the recorded skin.
void UiSkeleton_Play(Ref<Object> object, const std::string& animation, SkinRecord& skinDicts, bool loop,
                     float delay = 0, Action callback = {}, TweenList* list = nullptr, float timeScale = 1);
void UiSkeleton_Play_Initialze_NotDict(Ref<Object> object, const std::string& animation, bool loop, float delay = 0,
                                       Action callback = {}, TweenList* list = nullptr);
void UiSkeleton_SetSkin(Ref<Object> object, const std::string& skin, SkinRecord* skinDicts);
void UiSkeleton_Pause(Ref<Object> object);
std::string UiSkeleton_GetPlayingAnimationName(Ref<Object> object);
/// Joined by "#".
std::string UiSkeleton_GetAllAnimationNames(Ref<Object> object);

/// Does nothing when the record says that the animation already plays.
Tween WorldSkeleton_Play(Ref<Object> object, const std::string& animation, PlayingRecord* playing, bool loop,
                         float delay = 0, Action callback = {}, TweenList* list = nullptr);
void WorldSkeleton_Play_Simple(Ref<Object> object, const std::string& animation, bool loop, float delay = 0,
                               Action callback = {}, TweenList* list = nullptr);
void WorldSkeleton_Play_Initialize(Ref<Object> object, float delay = 0, Action callback = {},
                                   TweenList* list = nullptr);
inline constexpr auto& WorldSkeleton_SetSkin = UiSkeleton_SetSkin;
/// Takes the listed slots from another skin and keeps what the others show.
void Skeleton_World_ChangePartSkin_SkinFun(Ref<Object> object, const std::string& skin,
                                           const std::vector<std::string>& slots);
/// Starts afresh with another picture on one attachment.
void Skeleton_World_ChangePartSkin_CaCaoFun(Ref<Object> object, const std::string& slot, const std::string& attachment,
                                            Asset<Sprite> image);

}  // namespace MyTool
}  // namespace calm
