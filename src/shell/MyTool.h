#pragma once

#include <span>

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"

namespace calm {

class Camera;

/// Helpers that every screen and game may call; MyTool_animation.h has those for tweens, animators and skeletons.
namespace MyTool {

// Timers. One that is in no list runs to its end whatever happens to its caller, so its action must not capture
// `this` unguarded. Every action but a per-step one may be empty.

Tween DelayToDo(Action delayToDo, float delayTime, TweenList* tweenList);
Tween DelayToDo_igNoreTimeScale(Action delayToDo, float delayTime, TweenList* tweenList);
Tween TweenUpdate(Action onUpdate, float tweenTime, Action onComplete, TweenList* tweenList);
/// Calls `onUpdate` in every physics step.
Tween TweenFixedUpdate(Action onUpdate, float tweenTime, TweenList* tweenList, Action onComplete = {});
/// Calls `onUpdate` in every frame, by unscaled time.
Tween TweenFixedUpdate_ignoreTimeScale(Action onUpdate, float tweenTime, TweenList* tweenList, Action onComplete = {});

// Random numbers, both ends included

inline int GetRandomIntNum(int minVal, int maxVal) { return rng().between(minVal, maxVal); }
inline float GetRandomFloatNum(float minVal, float maxVal) { return rng().range(minVal, maxVal); }
template <class List>
List& ShuffleArray(List& array) {
  rng().shuffle(array);
  return array;
}
/// A rising series with one value in each band; the last band lies beyond `maxValue`.
std::vector<float> GenerateRandomFloatArray(float minValue, float maxValue, int length);

// Layout by the screen's shape. Every number on the way is rounded to three decimals.

float GetFloatSubXiaoShu(float val, int xiaoShuWeiShu);
/// The slope and intercept of the line through two points.
std::array<float, 2> GetFun_kxb(float x1, float y1, float x2, float y2);
/// The value for this screen, on the line through its settings for 16:9 and for 20:9.
float SetScreenRepairVal(float x1, float x2);
void Init_2dWorld_LeftRightSides(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                 float right_x1, float right_x2);
void Init_Camera_LeftRightSides_LocalPos(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                         float right_x1, float right_x2);

// Language

void ShowLanguageObjs(const std::vector<Ref<Object>>& cnObjs, const std::vector<Ref<Object>>& enObjs);
inline constexpr auto& InitLanguageObjs = ShowLanguageObjs;

// The tree

/// Shows the parent and, of its children, only those of that name.
void ShowObjTargetChildObj(Ref<Object> parent, std::string_view childName);
void ShowObjAllChildObj(Ref<Object> object);
void HideObjAllChildObj(Ref<Object> object);
inline Ref<Object> GetChildObj(Ref<Object> parent, std::string_view name) { return parent->findBelow(name); }
inline bool IsSubObjectExist(Ref<Object> parent, std::string_view path) { return bool(parent->find(path)); }
void DestroyObjAllChilds(Ref<Object> parent);
void SetObjAllChildsLayer(Ref<Object> object, std::string_view layerName);
void ChangeObjAllChildLayer(Ref<Object> object, int layer);
/// After ten seconds.
void SetObjAndAllChildsIsStatic(Ref<Object> object);

/// The first T of every object of the subtree, inactive ones too.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(Ref<Object> object) {
  std::vector<Ref<T>> all;
  for (Ref<Object> member : object->subtree()) {
    if (Ref<T> component = member->get<T>()) all.push_back(component);
  }
  return all;
}

// Poses

void SetObjLocalTransToZero(Ref<Object> object);
void SetObjPar_LocalTransToZero(Ref<Object> child, Ref<Object> parent);
/// In the origin's axes, whatever its scale.
Vec3 GetRelativePosition(Ref<Object> origin, Vec3 position);
bool IsBehindOnOtherObj(Ref<Object> origin, Ref<Object> other);
inline constexpr auto& Objb_IsBehindof_Obja = IsBehindOnOtherObj;
inline Vec3 getObjChildLocalPosToWorldPos(Ref<Object> object, Vec3 local) { return object->toWorld(local); }
Vec3 getObjChildLocalAngleToWorldAngle(Ref<Object> object, Vec3 localEuler);
/// The world angles in whole degrees, signed as a person would write them.
Vec3 GetInspectorRotaAngle(Ref<Object> object);
/// Points a UI object's up axis away from the middle of its parent.
void SetUIObjLookAt(Ref<Object> object);

// Physics, visibility and input

/// Gives every body below a push in a random direction; without `alongZ` it stays in the xy plane.
void ObjAllSonObjsSanKai(Ref<Object> object, float force, bool alongZ);
void ObjAllSonObjsSanKai_dir_up(Ref<Object> object, float force, bool alongZ);
void SetCollision(std::string_view layerA, std::string_view layerB, bool enable);
/// Inside the camera's view and not behind another collider.
bool ObjIsInView(Ref<Object> object, Ref<Camera> camera);
/// Whether the point is on one of the overlay's buttons or on the slime's selector.
bool isTouchGameUIBtn(Vec2 screenPoint);
bool isTouchTargetUI(Vec2 screenPoint, std::string_view name);
void QuickPauseGameTest();
bool IsTheWeatherSunny();

// Lists and numbers

std::vector<int> RemoveElementFromArray(std::vector<int> array, int value);
inline void CopyIntArray(const std::vector<int>& source, std::vector<int>& destination) { destination = source; }
std::vector<int> CutIntArray(std::vector<int> source, int length);
std::vector<int> GetDifferenceArray(std::vector<int> a, const std::vector<int>& b);
// The result is 0 when the text is no number.
bool TryParseInt(std::string_view text, int& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);

}  // namespace MyTool

/// A stopwatch in real time.
struct TimeHelper {
  double time = Time::real();

  static TimeHelper Create() { return {}; }
  /// Milliseconds.
  float Get() const { return float((Time::real() - time) * 1000); }
};

}  // namespace calm
