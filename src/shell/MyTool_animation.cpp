/*
 * Starts movement tweens and paths, shakes the camera, and plays and re-dresses animators and 2D
 * skeletons. The path functions pass through `follow`, which also advances a colour counter shared
 * by the whole program. Animator playback sets the speed first and then derives the waiting time
 * from it. Skeleton playback goes through `awaken`, then starts an animation or resets the
 * skeleton, and leaves the callback to a separate timer. The caller owns the records of skins and
 * playing animations, and these functions read and update them.
 */
#include "shell/MyTool_animation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"

namespace calm::MyTool {
namespace {

using Facing = PathOptions::Facing;

// Counts from 1 to 7 and is shared by all paths, so a colour depends on how many were asked for
// before.
int curColorIndex = 1;

Tween follow(Ref<Object> object, std::vector<Vec3> points, float seconds, PathOptions options, Action done,
             TweenList* list, Ease ease) {
  // Called for its side effect: the colour is dropped, but the counter moves on by one for this
  // path.
  getCurrDoPathColor();
  return tweens.path(object, std::move(points), seconds, std::move(options)).ease(ease).onComplete(done).in(list);
}

/// The object's skeleton, enabled and no longer paused.
Skeleton& awaken(Ref<Object> object) {
  // Dereferenced without a test, so the object must carry a Skeleton.
  const Ref<Skeleton> skeleton = object->get<Skeleton>();
  skeleton.as<Component>()->setEnabled(true);
  skeleton->paused = false;
  return *skeleton;
}

Tween callLater(Action callback, float delay, TweenList* list) {
  // Without a callback no timer is started and the returned Tween is an empty one. The delay
  // counts from this call and is not tied to the animation's length.
  return callback ? DelayToDo(std::move(callback), delay, list) : Tween();
}

}  // namespace

Tween TweenWorldMove(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease) {
  return tweens.move(object, to, seconds).loops(loops, loop).ease(ease).onComplete(done);
}

Tween TweenLocalMove(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease) {
  return tweens.moveLocal(object, to, seconds).loops(loops, loop).ease(ease).onComplete(done);
}

Tween TweenLocalMoveX(Ref<Object> object, float to, float seconds, Action done, int loops, Loop loop, Ease ease) {
  return tweens.moveLocal(object, Axis::X, to, seconds).loops(loops, loop).ease(ease).onComplete(done);
}

Tween TweenLocalMoveY(Ref<Object> object, float to, float seconds, int loops, Loop loop, Ease ease) {
  return tweens.moveLocal(object, Axis::Y, to, seconds).loops(loops, loop).ease(ease);
}

Tween TweenLocalRota(Ref<Object> object, Vec3 euler, float seconds, int loops, Loop loop, Ease ease) {
  return tweens.rotateLocal(object, euler, seconds).loops(loops, loop).ease(ease);
}

Tween TweenWorldRota(Ref<Object> object, Vec3 euler, float seconds, int loops, Loop loop, Ease ease) {
  return tweens.rotate(object, euler, seconds).loops(loops, loop).ease(ease);
}

Tween TweenLocalScale(Ref<Object> object, Vec3 to, float seconds, Action done, int loops, Loop loop, Ease ease) {
  return tweens.scale(object, to, seconds).loops(loops, loop).ease(ease).onComplete(done);
}

std::array<Tween, 2> TweenWalkMove_World(Ref<Object> object, Vec3 to, Vec3 euler, float seconds, TweenList* list,
                                         Action done, int loops, Loop loop, Ease ease) {
  // `done` hangs on the turn alone, so that it runs once for the pair. Both tweens share their
  // duration, loops and ease, so the move ends along with it.
  return {TweenWorldMove(object, to, seconds, {}, loops, loop, ease).in(list),
          TweenWorldRota(object, euler, seconds, loops, loop, ease).onComplete(done).in(list)};
}

std::array<Tween, 2> TweenWalkMove_Local(Ref<Object> object, Vec3 to, Vec3 euler, float seconds, TweenList* list,
                                         int loops, Loop loop, Ease ease) {
  return {TweenLocalMove(object, to, seconds, {}, loops, loop, ease).in(list),
          TweenLocalRota(object, euler, seconds, loops, loop, ease).in(list)};
}

Tween DoWorldPathNormal(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                        Action done, TweenList* list, Ease ease) {
  return follow(object, points, seconds, {.facing = Facing::Forward, .onWaypoint = onWaypoint}, done, list, ease);
}

Tween DoLocalPathNormal(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                        Action done, TweenList* list, Ease ease) {
  return follow(object, points, seconds, {.local = true, .facing = Facing::Forward, .onWaypoint = onWaypoint}, done,
                list, ease);
}

Tween DoLocalPathNormal_UI(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                           Action done, TweenList* list, Ease ease) {
  return follow(object, points, seconds, {.local = true, .facing = Facing::Flat, .onWaypoint = onWaypoint}, done, list,
                ease);
}

Tween DoWorldPathNormal_UI(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                           Action done, TweenList* list, Ease ease) {
  return follow(object, points, seconds, {.facing = Facing::Flat, .onWaypoint = onWaypoint}, done, list, ease);
}

Tween DoWorldPathNotNormal(Ref<Object> object, std::vector<Vec3> points, float seconds, WaypointAction onWaypoint,
                           Action done, TweenList* list, Ease ease) {
  // The waypoint callback has to pause the very tween that it belongs to, which does not exist
  // yet. It therefore captures this shared slot, which the return statement fills.
  const auto self = std::make_shared<Tween>();
  // Waypoints count from 0 here, so a path of four points stops at number 3.
  const auto stopAtLast = [=, last = int(points.size()) - 1](int waypoint) {
    if (onWaypoint) onWaypoint(waypoint);
    if (waypoint != last) return;
    // The order matters to callers: their waypoint action has already run, then the path halts and
    // the object is levelled, keeping its heading, and `done` sees that final pose.
    self->pause();
    object->setLocalEuler({0, object->localEuler().y, 0});
    if (done) done();
  };
  // The completion action is left empty because stopAtLast runs `done` itself; passing it here as
  // well could run it twice.
  return *self = follow(object, points, seconds, {.facing = Facing::Upright, .onWaypoint = stopAtLast}, {}, list, ease);
}

Color getCurrDoPathColor() {
  constexpr std::array kColors{0xff0000u, 0xffff00u, 0x0000ffu, 0x00ff00u, 0x808080u, 0x000000u, 0xffffffu};
  // The exchange yields the old counter while storing the next: 1 is followed by 2, and 7 by 7 % 7
  // + 1 = 1. Subtracting 1 turns the counter into an array index.
  return Color::rgb(kColors[std::exchange(curColorIndex, curColorIndex % int(kColors.size()) + 1) - 1]);
}

void ShakeCamera(Ref<Camera> camera, int level, Action done, TweenList* list) {
  // Level 1 shakes by up to 0.5 for 1 second, level 2 by 0.8 and level 3 by 1.2, both for 1.5
  // seconds. Other levels get 0.5 for 1.5 seconds.
  const float reach = level == 2 ? 0.8f : level == 3 ? 1.2f : 0.5f, seconds = level == 1 ? 1 : 1.5f;
  const Ref<Object> eye = camera->object();
  // Read once, at the call. Every jolt is measured from here, so the offsets do not add up and the
  // camera cannot drift; other movement of the camera during the shake is overwritten.
  const Vec3 rest = eye->position();
  const auto jolt = [=] { eye->setPosition(rest + Vec3{rng().range(-reach, reach), rng().range(-reach, reach), 0}); };
  TweenFixedUpdate(jolt, seconds, list, [=] {
    // Back at rest before `done` runs, so that `done` may move the camera itself.
    eye->setPosition(rest);
    if (done) done();
  }).ownedBy(eye);
}

void PlayAni(Ref<Animator> animator, const std::string& state, float speedFactor) {
  // A null animator is quietly ignored.
  if (!animator) return;
  // Softens the factor: 2 gives a speed of 1.3, not 2.
  animator->speed = speedFactor * 0.3f + 0.7f;
  animator->play(state);
}

float GetAnimatorClipLength(Ref<Animator> animator, const std::string& clip) {
  // Corrects the length of a few clips by name; the names must match exactly, and others keep
  // their full length.
  const float factor = clip == "kuaLan"                        ? 2
                       : clip == "Pickup"                      ? 1 / 1.4f
                       : clip == "Throw" || clip == "LeftMove" ? 0.5f
                                                               : 1;
  // A "Throw" clip of 2 seconds at speed 1.3 gives 2 * 0.5 / 1.3, about 0.77 seconds. The speed
  // must not be 0.
  return animator->length(clip) * factor / animator->speed;
}

Tween SetAnimatorPlayClipOnce(Ref<Animator> animator, const std::string& clip, Action done, float speedFactor) {
  // Must come first, since it sets the speed by which the clip's length is then divided.
  PlayAni(animator, clip, speedFactor);
  return tweens.after(animator, GetAnimatorClipLength(animator, clip), done);
}

void SetAnimatorPlayClip_1_L(Ref<Animator> animator, const std::string& first, const std::string& second,
                             float firstFactor, float secondFactor) {
  // The second clip starts when the first one's computed time is up, and sets its own speed then.
  SetAnimatorPlayClipOnce(
      animator, first, [=] { PlayAni(animator, second, secondFactor); }, firstFactor);
}

std::string GetAnimatorCurrPlayingAniName(Ref<Animator> animator) { return animator->state(); }

void UiSkeleton_Play(Ref<Object> object, const std::string& animation, SkinRecord& skinDicts, bool loop, float delay,
                     Action callback, TweenList* list, float timeScale) {
  // Comes first because it resets the skeleton; the speed and the recorded skin are then put on
  // the fresh state.
  UiSkeleton_Play_Initialze_NotDict(object, animation, loop, delay, std::move(callback), list);
  Skeleton& skeleton = *object->get<Skeleton>();
  skeleton.speed = timeScale;
  const auto worn = skinDicts.find(object->name);
  // Without an entry the skin stays as the reset left it, and a recorded default skin is not set
  // again. Entries go by object name, so objects of the same name share one.
  if (worn != skinDicts.end() && worn->second != skeleton.data->defaultSkin().name) skeleton.setSkin(worn->second);
}

void UiSkeleton_Play_Initialze_NotDict(Ref<Object> object, const std::string& animation, bool loop, float delay,
                                       Action callback, TweenList* list) {
  Skeleton& skeleton = awaken(object);
  // Both start values have to be in place before the reset, which begins the animation from them.
  skeleton.startAnimation = animation;
  skeleton.startLoop = loop;
  skeleton.reset();
  callLater(std::move(callback), delay, list);
}

void UiSkeleton_SetSkin(Ref<Object> object, const std::string& skin, SkinRecord* skinDicts) {
  object->get<Skeleton>()->setSkin(skin);
  // This is the entry that UiSkeleton_Play looks up later; with a null record the choice is not
  // remembered.
  if (skinDicts) (*skinDicts)[object->name] = skin;
}

// awaken clears the pause and this sets it again, so the net effect is a skeleton that is enabled
// but paused.
void UiSkeleton_Pause(Ref<Object> object) { awaken(object).paused = true; }
std::string UiSkeleton_GetPlayingAnimationName(Ref<Object> object) { return object->get<Skeleton>()->animationName(); }

std::string UiSkeleton_GetAllAnimationNames(Ref<Object> object) {
  const Ref<Skeleton> skeleton = object->get<Skeleton>();
  if (!skeleton) {
    Log::error("skeletonGraphic == null");
    return {};
  }
  std::string names;
  // The separator goes in front of all names but the first, as in "idle#run".
  for (const auto& animation : skeleton->data->animations) names += (names.empty() ? "" : "#") + animation.name;
  return names;
}

Tween WorldSkeleton_Play(Ref<Object> object, const std::string& animation, PlayingRecord* playing, bool loop,
                         float delay, Action callback, TweenList* list) {
  // Stores the new name and compares the old one in a single step. On a match the callback is
  // dropped too, and an empty Tween is returned. An object new to the record starts from an empty
  // name.
  if (playing && std::exchange((*playing)[object], animation) == animation) return {};
  awaken(object).play(animation, loop);
  return callLater(std::move(callback), delay, list);
}

void WorldSkeleton_Play_Simple(Ref<Object> object, const std::string& animation, bool loop, float delay,
                               Action callback, TweenList* list) {
  // With no record the animation restarts even if it already plays, and a record kept elsewhere
  // for this object is left unchanged.
  WorldSkeleton_Play(object, animation, nullptr, loop, delay, std::move(callback), list);
}

void WorldSkeleton_Play_Initialize(Ref<Object> object, float delay, Action callback, TweenList* list) {
  awaken(object).reset();
  callLater(std::move(callback), delay, list);
}

void Skeleton_World_ChangePartSkin_SkinFun(Ref<Object> object, const std::string& skinName,
                                           const std::vector<std::string>& slots) {
  Skeleton& skeleton = *object->get<Skeleton>();
  // Checked before anything is built, so an unknown skin leaves the skeleton untouched.
  const Skin* donor = skeleton.data->skin(skinName);
  if (!donor) throw DataError(format("there is no skin \"{}\"", skinName));
  Skin mixed("NewSkin");
  for (int slot = 0; slot < int(skeleton.data->slots.size()); ++slot) {
    const std::string& name = skeleton.data->slots[slot].name;
    // The slot's own name serves as the attachment's key, so the donor must store its attachments
    // under their slots' names. With slots "hat" and "body" and only "hat" listed, the hat comes
    // from the donor and the body stays as shown now. Listed names that match no slot have no
    // effect.
    mixed.set(slot, name, std::ranges::count(slots, name) ? donor->find(slot, name) : skeleton.attachment(slot));
  }
  skeleton.setSkin(std::move(mixed));
}

void Skeleton_World_ChangePartSkin_CaCaoFun(Ref<Object> object, const std::string& slotName,
                                            const std::string& attachment, Asset<Sprite> image) {
  Skeleton& skeleton = *object->get<Skeleton>();
  skeleton.reset();
  // Looks up the worn skin by name among those in the data. If it is not there, the function logs
  // and returns, with the reset already done.
  const Skin* base = skeleton.data->skin(skeleton.skin().name);
  if (!base) return Log::error("tSkin2 == null");
  Skin equips("Equips");
  // Works on a copy, so the skin in the skeleton's data keeps its own picture.
  equips.add(*base);
  const int slot = skeleton.data->slotIndex(slotName);
  const auto original = base->find(slot, attachment);
  // Keeps the original attachment's other properties and swaps the picture. If the base skin has
  // none by that name, an empty entry is stored instead.
  equips.set(slot, attachment, original ? original->withSprite(image) : nullptr);
  skeleton.setSkin(std::move(equips));
}

}  // namespace calm::MyTool
