/*
 * Wraps engine services in free functions for timers, layout, object trees, poses, physics,
 * pointer tests and integer lists. The functions keep no state of their own between calls; what
 * lasts lives in the engine, such as the tween system, the random generator and the time scale.
 * The functions that return a Tween build on DelayToDo, adding a per-step action or another clock
 * to its timer. Layout values go from SetScreenRepairVal through GetFun_kxb, with
 * GetFloatSubXiaoShu rounding on the way.
 */
#include "shell/MyTool.h"

#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/io/Parse.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "shell/MyGameManager.h"

namespace calm::MyTool {
namespace {

constexpr float kRatio16To9 = 1.778f, kRatio20To9 = 2.222f;
constexpr float kStaticAfterSeconds = 10;

float threeDecimals(float value) { return GetFloatSubXiaoShu(value, 3); }

// Takes a world or a local position alike; the caller must write the result back in the same space
// that it read.
Vec3 withScreenX(Vec3 position, float x16To9, float x20To9) {
  return {SetScreenRepairVal(x16To9, x20To9), position.y, position.z};
}

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (Ref<Object> object : objects) object->setActive(active);
}

/// `lift` is the direction's y before it is normalised; without one that is random too.
void scatter(Ref<Object> object, float force, bool alongZ, std::optional<float> lift) {
  for (Ref<Body> body : GetComponentsInChildren<Body>(object)) {
    // With a lift of 2 and the other parts within -1 to 1, y makes up at least 2 / sqrt(6), about
    // 0.82, of the normalised direction, so the push goes mostly upwards.
    const Vec3 direction{rng().range(-1, 1), lift ? *lift : rng().range(-1, 1), alongZ ? rng().range(-1, 1) : 0};
    // Normalising first keeps the random vector's length out of the strength: a force of 10 gives
    // an impulse between 8 and 12.
    body->addImpulse(normalized(direction) * force * rng().range(0.8f, 1.2f));
  }
}

bool isOverlayControl(Ref<Object> object) {
  constexpr std::array kNames{"MyGameUI_Home",     "MyGameUI_Sound_bg",  "MyGameUI_Vibrate_bg", "MyGameUI_Home_img",
                              "shiLaiMu_btn_left", "shiLaiMu_btn_right", "ShiLaiMu_Viewport",   "ShiLaiMu_Scroll View"};
  // Looks at the object and its direct parent, no higher. The parent's name need only contain the
  // text, so numbered selector buttons match too.
  return std::ranges::count(kNames, object->name) ||
         (object->parent() && object->parent()->name.find("btnShiLaiMuSelect_") != std::string::npos);
}

template <class Number>
bool tryParse(std::string_view text, Number& result) {
  const auto number = parseNumber<Number>(text);
  // Written on failure as well, so a default that the caller put into `result` beforehand is lost.
  result = number.value_or(0);
  return number.has_value();
}

}  // namespace

Tween DelayToDo(Action delayToDo, float delayTime, TweenList* tweenList) {
  return tweens.timer(delayTime).onComplete(std::move(delayToDo)).in(tweenList);
}

Tween DelayToDo_igNoreTimeScale(Action delayToDo, float delayTime, TweenList* tweenList) {
  // Goes on while the time scale is 0, as it is after QuickPauseGameTest has paused the game.
  return DelayToDo(std::move(delayToDo), delayTime, tweenList).unscaled();
}

Tween TweenUpdate(Action onUpdate, float tweenTime, Action onComplete, TweenList* tweenList) {
  return DelayToDo(std::move(onComplete), tweenTime, tweenList).onUpdate(std::move(onUpdate));
}

Tween TweenFixedUpdate(Action onUpdate, float tweenTime, TweenList* tweenList, Action onComplete) {
  return TweenUpdate(std::move(onUpdate), tweenTime, std::move(onComplete), tweenList).clock(TweenClock::PhysicsStep);
}

Tween TweenFixedUpdate_ignoreTimeScale(Action onUpdate, float tweenTime, TweenList* tweenList, Action onComplete) {
  return TweenUpdate(std::move(onUpdate), tweenTime, std::move(onComplete), tweenList).unscaled();
}

std::vector<float> GenerateRandomFloatArray(float minValue, float maxValue, int length) {
  // For 0 to 10 and a length of 5 the step is 2.5: the first value lies in 0 to 2.5, the last in
  // 10 to 12.5. The lower bound of 1 avoids a division by zero for a single value, which then
  // falls anywhere in the range.
  const float step = (maxValue - minValue) / float(std::max(length - 1, 1));
  std::vector<float> series;
  for (int i = 0; i < length; ++i) series.push_back(minValue + step * float(i) + rng().range(0, step));
  return series;
}

float GetFloatSubXiaoShu(float val, int xiaoShuWeiShu) {
  // Through the float's shortest decimal, so that 0.0005 counts as the tie that it is written as.
  const double unit = std::pow(10.0, xiaoShuWeiShu), scaled = Json(val).asDouble() * unit;
  // The nudge has the sign of the value and lifts a product that landed just under a half. At
  // three decimals 0.0005 becomes 0.5000001 and so 0.001, and -0.0005 becomes -0.001.
  return float(std::round(scaled + std::copysign(1e-7, scaled)) / unit);
}

std::array<float, 2> GetFun_kxb(float x1, float y1, float x2, float y2) {
  // Rounds the by-value parameters in place. x1 and x2 must still differ afterwards, because the
  // slope divides by their difference.
  for (float* value : {&x1, &y1, &x2, &y2}) *value = threeDecimals(*value);
  // For (1.778, 5) and (2.222, 6) the slope is 1 / 0.444 = 2.252 and the intercept 5 - 1.778 *
  // 2.252 = 0.996.
  const float slope = threeDecimals((y2 - y1) / (x2 - x1));
  return {slope, threeDecimals(y1 - x1 * slope)};
}

float SetScreenRepairVal(float x1, float x2) {
  const Vec2 size = Screen::size();
  // Longer side over shorter, so portrait and landscape give the same ratio; 1920 by 1080 gives
  // 1.778.
  const float ratio = threeDecimals(std::max(size.x, size.y) / std::min(size.x, size.y));
  const auto [slope, intercept] = GetFun_kxb(kRatio16To9, x1, kRatio20To9, x2);
  // Not clamped to the two settings: with 5 and 6, a 4:3 screen gives 1.333 * 2.252 + 0.996 =
  // 3.998.
  return threeDecimals(ratio * slope + intercept);
}

void Init_2dWorld_LeftRightSides(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                 float right_x1, float right_x2) {
  leftSide->setPosition(withScreenX(leftSide->position(), left_x1, left_x2));
  rightSide->setPosition(withScreenX(rightSide->position(), right_x1, right_x2));
}

void Init_Camera_LeftRightSides_LocalPos(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                         float right_x1, float right_x2) {
  leftSide->setLocalPosition(withScreenX(leftSide->localPosition(), left_x1, left_x2));
  rightSide->setLocalPosition(withScreenX(rightSide->localPosition(), right_x1, right_x2));
}

void ShowLanguageObjs(const std::vector<Ref<Object>>& cnObjs, const std::vector<Ref<Object>>& enObjs) {
  setAllActive(cnObjs, MyGameManager::isChinese());
  // Runs second, so an object that is in both lists follows the English setting.
  setAllActive(enObjs, !MyGameManager::isChinese());
}

void ShowObjTargetChildObj(Ref<Object> parent, std::string_view childName) {
  parent->setActive(true);
  // Direct children only. If none has the name, the parent stays visible with all of them hidden.
  for (Ref<Object> child : parent->children()) child->setActive(child->name == childName);
}

void ShowObjAllChildObj(Ref<Object> object) { setAllActive(object->children(), true); }
void HideObjAllChildObj(Ref<Object> object) { setAllActive(object->children(), false); }

void DestroyObjAllChilds(Ref<Object> parent) {
  for (Ref<Object> child : parent->children()) child->destroy();
}

void SetObjAllChildsLayer(Ref<Object> object, std::string_view layerName) {
  // A negative number marks an unknown name. It is stopped here because ChangeObjAllChildLayer
  // writes whatever number it gets.
  if (Layers::number(layerName) < 0) return Log::error("there is no layer \"{}\"", layerName);
  ChangeObjAllChildLayer(object, Layers::number(layerName));
}

void ChangeObjAllChildLayer(Ref<Object> object, int layer) {
  for (Ref<Object> member : object->subtree()) member->layer = layer;
}

void SetObjAndAllChildsIsStatic(Ref<Object> object) {
  tweens.after(object, kStaticAfterSeconds, [object] {
    // The subtree is walked when the timer fires, so objects added during the wait are included.
    for (Ref<Object> member : object->subtree()) member->isStatic = true;
  });
}

void SetObjLocalTransToZero(Ref<Object> object) {
  object->setLocalPosition({});
  object->setLocalRotation({});
  object->setLocalScale(1);
}

void SetObjPar_LocalTransToZero(Ref<Object> child, Ref<Object> parent) {
  // Must come before the reset, since local values are measured from the parent.
  child->setParent(parent);
  SetObjLocalTransToZero(child);
}

Vec3 GetRelativePosition(Ref<Object> origin, Vec3 position) {
  // The conjugate of a unit quaternion is its inverse, so this turns the world offset back into
  // the origin's axes.
  return conjugate(origin->rotation()) * (position - origin->position());
}

bool IsBehindOnOtherObj(Ref<Object> origin, Ref<Object> other) {
  // A point exactly level with the origin, at z = 0, does not count as behind.
  return GetRelativePosition(origin, other->position()).z < 0;
}

Vec3 getObjChildLocalAngleToWorldAngle(Ref<Object> object, Vec3 localEuler) {
  return toEuler(object->rotation() * fromEuler(localEuler));
}

Vec3 GetInspectorRotaAngle(Ref<Object> object) {
  const Vec3 euler = object->euler();
  // Upside down, the pitch is taken past the vertical: an euler.x of 60 is shown as 120. Otherwise
  // 350 is shown as -10.
  const float x = object->up().y < 0 ? 180 - euler.x : deltaAngle(0, euler.x);
  return roundEven(Vec3(x, deltaAngle(0, euler.y), deltaAngle(0, euler.z)));
}

void SetUIObjLookAt(Ref<Object> object) {
  constexpr float kMiddleBandPixels = 380;
  Vec3 away = object->localPosition();
  const float beyond = std::abs(away.y) - kMiddleBandPixels;
  // Within 380 of the middle only the sign of y survives, so the object points almost sideways: y
  // = 100 becomes 1, y = 500 becomes 120 and y = -500 becomes -120.
  away.y = glm::sign(away.y) * (beyond > 0 ? beyond : 1);
  object->setRotation(rotationBetween(kUp, away));
}

void ObjAllSonObjsSanKai(Ref<Object> object, float force, bool alongZ) { scatter(object, force, alongZ, {}); }
void ObjAllSonObjsSanKai_dir_up(Ref<Object> object, float force, bool alongZ) { scatter(object, force, alongZ, 2); }

void SetCollision(std::string_view layerA, std::string_view layerB, bool enable) {
  Physics::setLayersCollide(Layers::number(layerA), Layers::number(layerB), enable);
}

bool ObjIsInView(Ref<Object> object, Ref<Camera> camera) {
  const Vec3 point = camera->worldToViewport(object->position());
  // The bounds may be partly in view, but the depth test uses the object's position. The object
  // must have a Renderer.
  if (!camera->sees(object->get<Renderer>()->bounds()) || point.z < camera->nearPlane || point.z > camera->farPlane) {
    return false;
  }
  const auto hit = Physics::raycast(camera->viewportRay(point));
  // The ray goes through the object's position, so a cover over that one point is enough for
  // false. Hitting nothing gives false too.
  return hit && hit->object == object;
}

bool isTouchGameUIBtn(Vec2 screenPoint) {
  // Tests every hit under the point, so a control counts even when it is not the first of them.
  return std::ranges::any_of(Pointer::hitsAt(screenPoint), isOverlayControl, &PointerHit::object);
}

bool isTouchTargetUI(Vec2 screenPoint, std::string_view name) {
  return std::ranges::any_of(Pointer::hitsAt(screenPoint),
                             [&](const PointerHit& hit) { return hit.object->name == name; });
}

void QuickPauseGameTest() {
  // Has to be polled, as it reads the key at the moment of the call. Resuming sets the scale to 1,
  // whatever it was before the pause.
  if (Input::keyPressed("D")) Time::setScale(Time::scale() == 0 ? 1 : 0);
}

bool IsTheWeatherSunny() {
  // The answer is whether this object is found, so renaming anything along the path changes it.
  return bool(Scene::find("Drellik_MainScene_Root_Par/Drellik_MainScene_Root/GameWorldSpace/Env/TeXiaos/Leaf"));
}

std::vector<int> RemoveElementFromArray(std::vector<int> array, int value) {
  std::erase(array, value);
  return array;
}

std::vector<int> CutIntArray(std::vector<int> source, int length) {
  // The clamp turns a negative length into 0 and stops a longer one from padding the list with
  // zeros: {4, 5, 6} cut to 9 stays as it is.
  source.resize(std::clamp(length, 0, int(source.size())));
  return source;
}

std::vector<int> GetDifferenceArray(std::vector<int> a, const std::vector<int>& b) {
  // Removes all copies of a value and keeps the order of the rest: {1, 2, 2, 3} without {2} is {1,
  // 3}.
  for (const int value : b) std::erase(a, value);
  return a;
}

bool TryParseInt(std::string_view text, int& result) { return tryParse(text, result); }
bool TryParseFloat(std::string_view text, float& result) { return tryParse(text, result); }
bool TryParseDouble(std::string_view text, double& result) { return tryParse(text, result); }

}  // namespace calm::MyTool
